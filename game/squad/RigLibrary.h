#pragma once

#include "engine/anim/SkeletonData.h"
#include "engine/scene/EngineSystem.h"
#include "game/framework/Enums.h"
#include "game/squad/RigFile.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The skeletons of every creature the game shows: the squad's ten characters, the
// zombie kinds and the twelve bosses, built from the rig files of the assets folder on
// first use and cached for the engine's life (an engine system, so the data outlives
// every skeleton instance that refers to it). A creature whose rig fails to load is
// reported once and handed out as a plain disc in its colour with no clips.
class RigLibrary final : public engine::EngineSystem {
public:
	static constexpr std::string_view kCharactersPath = "anim/characters.json";
	static constexpr std::string_view kZombiesPath = "anim/zombies.json";
	static constexpr std::string_view kBossesPath = "anim/bosses.json";

	explicit RigLibrary(std::string assetsRoot);

	// Reads the three files now (start-up) instead of on first use.
	void Load();

	const engine::SkeletonData &Character(CharacterNameType type);
	// ZombieType::Boss is the first boss.
	const engine::SkeletonData &Zombie(ZombieType type);
	const engine::SkeletonData &Boss(BossType type);

	// The file a family was read from (for the names it requires); loads it if needed.
	const RigFile &CharacterFile();
	const RigFile &ZombieFile();
	const RigFile &BossFile();

	// A single disc in the colour with no clips: what a broken rig is drawn as.
	static engine::SkeletonData MakeFallback(std::string_view name, engine::Colour colour, float radius);

private:
	const RigFile &File(std::optional<RigFile> &slot, std::string_view path);
	const engine::SkeletonData &Get(std::optional<RigFile> &slot, std::string_view path, std::string_view name,
		engine::Colour colour, float radius);

	std::string assetsRoot;
	std::optional<RigFile> characters;
	std::optional<RigFile> zombies;
	std::optional<RigFile> bosses;
	// Fallbacks by creature name; unique_ptr keeps each where instances point at it.
	std::map<std::string, std::unique_ptr<engine::SkeletonData>, std::less<>> fallbacks;
};

} // namespace game
