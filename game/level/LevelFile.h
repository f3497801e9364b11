#pragma once

#include "game/level/LevelData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads and checks level files. A level is one JSON file reached by the resource path
// "Levels/Level_" + its number (the file adds ".json"); the format is described in
// assets/Levels/README.md. Every problem names the file and the JSON path of the field.
namespace game {

class LevelFile {
public:
	struct Result {
		std::optional<LevelData> level;   // present only when the file read and validated cleanly
		std::vector<std::string> errors;
	};

	static std::string ResourcePath(int number);
	// Reads the text and validates what it read; errors are logged as warnings as well.
	static Result Parse(std::string_view text, std::string_view path);
	// Reads "Levels/Level_<number>.json" through the resources and checks its number's rules.
	static Result ReadAsset(int number);
	// The rules a level must meet to be playable and winnable: rooms with waves that end,
	// bosses no more than waves, mixes that can draw a zombie, every point inside the
	// camera bounds and outside the walls, references to rooms and spawn points that exist.
	static std::vector<std::string> Validate(const LevelData &level, std::string_view path);
	// The rules that depend on the level's number: bonus mode exactly on the bonus levels.
	static std::vector<std::string> ValidateNumber(const LevelData &level, int number, std::string_view path);
	static bool IsBonusNumber(int number);
};

} // namespace game
