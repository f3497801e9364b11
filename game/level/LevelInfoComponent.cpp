/*
 * Copies the level record and camera bounds onto the component, replacing both.
 */
#include "game/level/LevelInfoComponent.h"

namespace game {

void LevelInfoComponent::SetFrom(const LevelInfo &record, const CameraBounds &bounds)
{
	info = record;
	cameraBounds = bounds;
}

} // namespace game
