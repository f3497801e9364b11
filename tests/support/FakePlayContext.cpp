/*
 * Registers itself as its scene's play context and keeps the squad lists and achievement totals
 * that tests read.
 */
#include "support/FakePlayContext.h"

#include "game/squad/CharacterZombieBase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace test {

FakePlayContext::FakePlayContext(engine::Scene &scene) : scene(scene) { Set(scene, this); }

FakePlayContext::~FakePlayContext()
{
	// Clears the entry only if it is still this one, so a context set later stays in place.
	if(Of(scene) == this)
		Set(scene, nullptr);
}

void FakePlayContext::RemoveSquadMember(game::CharacterZombieBase &member)
{
	// A member missing from either list is simply not erased there.
	std::erase(squad, &member);
	std::erase(aliveSquad, &member.Owner().GetTransform());
}

bool FakePlayContext::IsSquadMember(const engine::GameObject &parent) const
{
	return squadMember ? squadMember(parent) : parent.GetComponent<game::CharacterZombieBase>() != nullptr;
}

void FakePlayContext::AddAchievementProgress(std::string_view id, int32_t amount)
{
	achievements[std::string(id)] += amount;
}

} // namespace test
