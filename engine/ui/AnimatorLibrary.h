#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Vec.h"
#include "engine/ui/UiEase.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a track of an animator state drives.
enum class AnimProperty : uint8_t {
	Alpha,             // the CanvasGroup's alpha
	Scale,             // the Transform's local scale (x, y)
	AnchoredPosition,  // the RectTransform's anchored position (x, y)
	Rotation,          // the Transform's local rotation in degrees
	Colour,            // the colour of the Image or Text
	Float,             // a named float setter registered on the animator
};

// Up to four floats: a scalar, a vector or a colour, by property.
struct AnimValue {
	float x = 0.f, y = 0.f, z = 0.f, w = 0.f;

	static AnimValue Of(float v) { return {v, v, 0.f, 0.f}; }
	static AnimValue Of(Vec2 v) { return {v.x, v.y, 0.f, 0.f}; }
	static AnimValue Of(Colour c) { return {c.r, c.g, c.b, c.a}; }
	Vec2 AsVec2() const { return {x, y}; }
	Colour AsColour() const { return {x, y, z, w}; }
};

// One property moving from one value to another over [delay, delay + duration].
// Several tracks on one property of one target make keyframes: each holds its end
// value after it ends, and the first one's start value holds before it begins.
struct AnimTrack {
	AnimProperty property = AnimProperty::Alpha;
	std::string target;      // path below the animator's object; empty = the object itself
	std::string channel;     // Float tracks: the setter's name
	AnimValue from;
	AnimValue to;
	UiEase ease = UiEase::Linear;
	float delay = 0.f;
	float duration = 0.f;
	bool leadsChannel = true;   // set when the state is normalised
};

struct AnimEvent {
	std::string name;
	float time = 0.f;
};

// A named clip of tracks and timed events (popup open and close, kill-text pop, the
// tutorial hand, the crate's shake). Every state has a "start" event at 0 and an "end"
// event at its length.
struct AnimState {
	std::string name;
	bool loop = false;
	std::vector<AnimTrack> tracks;
	std::vector<AnimEvent> events;

	float Length() const;
};

// The shared set of animator states, read from ui/anims.json (and added in code). Held
// by the UiSystem; animators look here for states they do not define themselves.
// Loading validates every state: one that does not validate is refused whole, with a
// log line naming the file and the JSON path, and the others load.
class AnimatorLibrary {
public:
	// Adds or replaces a state (normalised first).
	void Add(AnimState state);
	std::shared_ptr<const AnimState> Find(std::string_view name) const;
	size_t Count() const { return states.size(); }
	bool LoadFile(const std::string &path);
	// False when anything was refused; source names the text in log lines.
	bool Parse(std::string_view text, std::string_view source);

	// Sorts tracks and events by time, marks the leading track of each property and
	// adds the "start" and "end" events when missing.
	static void Normalise(AnimState &state);

private:
	std::map<std::string, std::shared_ptr<const AnimState>, std::less<>> states;
};

} // namespace engine
