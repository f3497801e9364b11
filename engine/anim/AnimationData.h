#pragma once

#include "engine/anim/Keyframes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Keys of one bone inside a clip: rotation in degrees added to the setup rotation,
// translation added to the setup position, scale multiplying the setup scale.
struct BoneTimeline {
	int bone = 0;
	std::vector<FloatKey> rotate;
	std::vector<Vec2Key> translate;
	std::vector<Vec2Key> scale;
};

// Keys of one slot inside a clip: its colour (replacing the setup colour) and which of
// its attachments shows.
struct SlotTimeline {
	int slot = 0;
	std::vector<ColourKey> colour;
	std::vector<AttachmentKey> attachment;
};

// A named moment of a clip (firing, footsteps, the jump take-off).
struct AnimationEvent {
	std::string name;
	float time = 0.f;
};

// A named span of a clip, opened and closed as play crosses it (melee hit boxes).
struct AnimationWindow {
	std::string name;
	float start = 0.f;
	float end = 0.f;
};

// One thing that happens at a time of a loop: events fire, windows open and close.
// Marks are kept sorted by time, then closes before opens before events, so that an
// event fired at a window's edge already sees the window open and a window that ends
// where the next begins hands over cleanly.
struct AnimationMark {
	enum class Kind : uint8_t { WindowClose, WindowOpen, Event };
	float time = 0.f;
	Kind kind = Kind::Event;
	int index = 0;   // into events or windows
};

// One clip of a skeleton: its length, the keys of the bones and slots it moves, its
// events and windows. Built once by SkeletonDataBuilder and never changed after.
struct AnimationData {
	std::string name;
	float duration = 0.f;
	std::vector<BoneTimeline> bones;
	std::vector<SlotTimeline> slots;
	std::vector<AnimationEvent> events;
	std::vector<AnimationWindow> windows;
	std::vector<AnimationMark> marks;
};

} // namespace engine
