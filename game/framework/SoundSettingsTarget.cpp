#include "game/framework/SoundSettingsTarget.h"

#include "engine/scene/Services.h"

namespace game {

namespace {
SoundSettingsTarget *active = nullptr;
SoundSettingsTarget::Provider provider;

// Cleared with the other services, so a test's target never outlives its fixture.
void TrackReset()
{
	static const bool tracked = [] {
		engine::Services::Track([] {
			active = nullptr;
			provider = nullptr;
		});
		return true;
	}();
	(void)tracked;
}
} // namespace

SoundSettingsTarget *SoundSettingsTarget::Active() { return active; }

void SoundSettingsTarget::SetActive(SoundSettingsTarget *target)
{
	TrackReset();
	active = target;
}

void SoundSettingsTarget::SetProvider(Provider p)
{
	TrackReset();
	provider = std::move(p);
}

bool SoundSettingsTarget::ApplyStored(SoundSettingsTarget &target)
{
	if(!provider)
		return false;
	provider(target);
	return true;
}

} // namespace game
