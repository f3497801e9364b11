#pragma once

#include "engine/anim/AnimationData.h"
#include "engine/anim/Keyframes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The canned motions a clip can be made of. Each turns into keys on its targets when
// the skeleton is built (amounts in degrees, world units or scale fractions):
//   Swing      rotation: a short wind-up (-0.3 amount), the blow (+amount), back to rest
//   Sway       rotation: +amount, 0, -amount, 0 per cycle, eased
//   WalkCycle  a sway on each target, every second target in opposite phase (legs, arms)
//   Bob        translation: up by amount and back per cycle
//   Recoil     translation: kicked back by amount (and rotated by amountY) fast, eased home
//   Squash     scale: (1 + amount, 1 - amount) at mid-cycle
//   Pulse      scale: (1 + amount) both ways at mid-cycle
//   Spin       rotation: amount degrees per cycle, linear
//   Fade       slot alpha from `from` to `to` (targets are slots; "*" is every slot)
//   Flash      slot shown at start, hidden at end (targets are slots)
//   DieFall    rotation to amount and a drop by amountY, eased, then held
enum class PresetKind : uint8_t { Swing, Sway, WalkCycle, Bob, Recoil, Squash, Pulse, Spin, Fade, Flash, DieFall };

std::optional<PresetKind> ParsePresetKind(std::string_view name);
// Whether the preset's targets are slots rather than bones.
bool PresetTargetsSlots(PresetKind kind);

// One canned motion of a clip, between start and end (end < 0: the clip's end),
// repeated cycles times.
struct ClipPreset {
	PresetKind kind = PresetKind::Sway;
	std::vector<std::string> targets;
	float amount = 0.f;
	float amountY = 0.f;
	float from = 1.f;
	float to = 0.f;
	float start = 0.f;
	float end = -1.f;
	int cycles = 1;
};

// Explicit keys for one bone or one slot of a clip, by name.
struct BoneKeys {
	std::string bone;
	std::vector<FloatKey> rotate;
	std::vector<Vec2Key> translate;
	std::vector<Vec2Key> scale;
};

// Shows (the slot's setup attachment, or the one named like the slot when the setup
// hides it) or hides a slot from this time on.
struct VisibilityKey {
	float time = 0.f;
	bool visible = true;
};

struct SlotKeys {
	std::string slot;
	std::vector<ColourKey> colour;
	std::vector<AttachmentKey> attachment;
	std::vector<VisibilityKey> visibility;
};

// A clip described by names: presets and explicit keys, events and windows. The
// builder resolves the names against a skeleton. source and where name the clip's
// file and place in it ("anim/soldier.json", "clips[3]") for error lines.
struct ClipDesc {
	std::string name;
	float duration = 0.f;
	std::vector<ClipPreset> presets;
	std::vector<BoneKeys> bones;
	std::vector<SlotKeys> slots;
	std::vector<AnimationEvent> events;
	std::vector<AnimationWindow> windows;
	std::string source;
	std::string where;
};

// The clips of a kind of character, as game data: a rig kit builds them onto its bones.
struct ClipTable {
	std::string sourcePath;
	std::vector<ClipDesc> clips;

	const ClipDesc *Find(std::string_view name) const;
};

} // namespace engine
