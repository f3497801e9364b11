#include "game/data/SoundSettingsTarget.h"

#include "engine/scene/Services.h"

namespace game {

namespace {
SoundSettingsTarget *active = nullptr;
}

SoundSettingsTarget *SoundSettingsTarget::Active() { return active; }

void SoundSettingsTarget::SetActive(SoundSettingsTarget *target)
{
	// Cleared with the other services, so a test's target never outlives its fixture.
	static const bool tracked = [] {
		engine::Services::Track([] { active = nullptr; });
		return true;
	}();
	(void)tracked;
	active = target;
}

} // namespace game
