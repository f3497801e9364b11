#pragma once

#include "engine/core/BlockArena.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimationData;

// One clip playing (or queued) on a track of an AnimationState. The state owns it in
// a pool; the reference SetAnimation or AddAnimation returns stays valid until the
// entry ends (replaced, cleared, handed over to the next queued entry, or a missing
// clip's completion delivered), so callers set its fields at once. trackTime is the
// entry's own clock; a caller may copy another entry's into it to play in step.
struct TrackEntry {
	ENGINE_BLOCK_ARENA_ALLOCATED

	float timeScale = 1.f;
	bool loop = false;
	float trackTime = 0.f;
	// While one of these callbacks runs, its field holds a stand-in that forwards to it
	// (the callback itself is not copied): set or clear the field freely, but keep no
	// copy of it past the call.
	// Per loop of a looping entry; once for a non-looping one, which then holds its
	// last pose. Never after onInterrupt.
	std::function<void()> onComplete;
	// The entry was replaced or cleared before it ended by itself.
	std::function<void()> onInterrupt;
	std::function<void(std::string_view)> onEvent;
	std::function<void(std::string_view, bool opened)> onWindow;
	std::string animationName;
	// The clip does not exist: nothing plays, onComplete fires once at the next update.
	bool missing = false;

	int Track() const { return track; }
	// A number naming this entry for the state's whole life (entries are reused).
	uint64_t Serial() const { return serial; }
	bool Ended() const { return ended; }
	const AnimationData *Animation() const { return animation; }

private:
	friend class AnimationState;

	const AnimationData *animation = nullptr;
	int track = 0;
	uint64_t serial = 0;
	float startAt = 0.f;        // queued: the predecessor's track time at which this one starts
	float lastTime = 0.f;       // trackTime as the state last wrote it; a difference means the caller moved it
	int64_t loops = 0;          // completed loops of a looping entry
	size_t nextMark = 0;        // the first mark of the current loop not yet fired
	bool completed = false;     // a non-looping entry has reached its end
	bool ended = false;
	std::vector<uint8_t> windowOpen;
};

} // namespace engine
