/*
 * Stands in as a scene's level context and records reports: achievement amounts are summed per id
 * and stop here, while boss progress is also passed on to the base class.
 */
#include "support/RecordingPlayContext.h"

#include "engine/scene/Scene.h"

namespace test {

RecordingPlayContext::RecordingPlayContext(engine::Scene &scene) : scene(scene) { Set(scene, this); }

RecordingPlayContext::~RecordingPlayContext()
{
	// Clears the slot only while this object holds it, so a context set later stays.
	if(Of(scene) == this)
		Set(scene, nullptr);
}

void RecordingPlayContext::AddAchievementProgress(std::string_view id, int32_t amount)
{
	achievements[std::string(id)] += amount;
}

void RecordingPlayContext::BossProgress(double current, double max)
{
	bossProgress.emplace_back(current, max);
	LevelContext::BossProgress(current, max);
}

bool RecordingPlayContext::IsSquadMember(const engine::GameObject &parent) const
{
	return squadMember ? squadMember(parent) : LevelContext::IsSquadMember(parent);
}

} // namespace test
