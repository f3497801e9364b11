#pragma once

#include "game/framework/LevelNotices.h"
#include "game/framework/LevelSpawner.h"
#include "game/framework/LevelState.h"
#include "game/framework/SquadRoster.h"

namespace engine {
class Component;
class Scene;
} // namespace engine

namespace game {

// Everything the squad, the zombies and the items ask of the level, in one object handed
// to them through their scene: the level sets its own (LevelContext), a test sets one of
// its own making. Play code reaches it with Of(*this) and skips what it wanted when there
// is none (a screen without a level).
class PlayContext : public SquadRoster, public LevelState, public LevelSpawner, public LevelNotices {
public:
	// The context of the component's scene, or null.
	static PlayContext *Of(const engine::Component &from);
	static PlayContext *Of(const engine::Scene &scene);
	// Sets the scene's context (null clears it).
	static void Set(engine::Scene &scene, PlayContext *context);
};

} // namespace game
