#pragma once

#include "game/level/LevelData.h"

#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Services.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

// Picks the level file for the player's current level, builds it in the gameplay scene
// under its own object and keeps the level counters of the progress store in step (the
// replayed-bonus rule, the first-start count and the level analytics). One per load of
// the gameplay scene; exactly one level exists per load.
class LevelZombieManager : public engine::SceneService<LevelZombieManager> {
public:
	std::string linkLevel;
	std::string linkResoureLevel = "Levels/Level_";
	engine::Handle<engine::GameObject> ObjLevel;

	// Builds level number indexLevel (1 to 9). A file that does not read or validate is
	// logged with its path and the nearest lower level that reads is shown instead; the
	// player's counters are then left untouched.
	void Load(int32_t indexLevel);
	// Load behind the screen fade: fade out, load, 0.2 s, fade in.
	void LoadLevel(int32_t indexLevel);
	// The asset number the scene opens on: clamp(CurrentLevel + 1, 0, TotalLevel + 1).
	static int32_t StartAssetNumber(int32_t currentLevel);
	// The number of the level actually built (differs from the asked one after a fallback).
	int32_t BuiltLevelNumber() const { return builtNumber; }
	// The record of the level built; null before a level is built.
	const LevelData *Level() const { return levelData ? &*levelData : nullptr; }

protected:
	void OnStart() override;

private:
	engine::Routine ReplaceLevel(int32_t indexLevel);
	engine::Routine LoadBehindFade(int32_t indexLevel);
	// Builds the file; false when no level could be built.
	bool Build(int32_t indexLevel, bool &fellBack);
	void AfterBuild();
	// Has the pool make, while the level loads, the zombies and bosses its rooms may have
	// out at once: for each room and kind the largest cap of a wave that lists the kind,
	// and one of each boss, summed over the rooms; and the coins they drop.
	static void ReservePool(const LevelData &level);
	void UpdateCounters();

	std::optional<LevelData> levelData;
	int32_t builtNumber = 0;
	bool loadedOnStart = false;
};

} // namespace game
