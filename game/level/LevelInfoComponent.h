#pragma once

#include "engine/scene/Component.h"
#include "game/level/LevelData.h"

namespace game {

// The level's record on the root of a built level: its LevelInfo (lighting, mini-map
// values) and the camera bounds, the limits of the playfield that the camera is held
// inside and that the map spawner divides into areas. Filled by the level loader;
// lives with the level.
class LevelInfoComponent : public engine::Component {
public:
	LevelInfo info;
	CameraBounds cameraBounds;

	void SetFrom(const LevelInfo &record, const CameraBounds &bounds);
	bool IsDark() const { return info.levelType == LevelType::Dark; }
	engine::Rect BoundsRect() const { return cameraBounds.AsRect(); }
};

} // namespace game
