#pragma once

#include "engine/anim/SkeletonData.h"
#include "engine/core/Colour.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One built creature of a rig file: its name, the colour its plain fallback shape is
// drawn in, and its skeleton (none when its entry failed to build).
struct CreatureRig {
	std::string name;
	engine::Colour colour = engine::Colour::Rgb(150, 150, 150);
	std::optional<engine::SkeletonData> data;
};

// One family's rig file (characters, zombies, bosses): the creatures with their rig
// kit, sizes, palette, accessories, generated skins and shared clip sets, plus the
// animation and event names the game plays on them. Every problem is logged as an
// error naming the file, the key and the reason; a broken creature keeps no skeleton.
// Built once at start-up and kept for the life of the rigs it hands out.
class RigFile {
public:
	static RigFile Load(std::string_view text, std::string_view sourcePath);

	const std::string &SourcePath() const { return sourcePath; }
	// Whether the whole file was read and every creature built.
	bool Ok() const { return ok; }
	const std::vector<CreatureRig> &Creatures() const { return creatures; }
	const CreatureRig *Find(std::string_view name) const;

	// The clips every creature of the family must have, and those a named creature
	// must have on top (a winged boss's wing beat).
	std::vector<std::string> RequiredClips(std::string_view creature) const;
	// Clips that must fire at least one of the listed events (a shoot loop fires shots).
	const std::map<std::string, std::vector<std::string>, std::less<>> &RequiredEvents() const { return requiredEvents; }

private:
	std::string sourcePath;
	bool ok = false;
	std::vector<CreatureRig> creatures;
	std::vector<std::string> requiredClips;
	std::map<std::string, std::vector<std::string>, std::less<>> extraClips;
	std::map<std::string, std::vector<std::string>, std::less<>> requiredEvents;
};

} // namespace game
