/*
 * Turns JSON text into named animation clips and keeps them in a map for lookup by name. Text
 * passes a depth check and the JSON parser, then a reader checks each state piece by piece, and
 * the states that pass go through Add, which normalises them before storing. A problem inside a
 * state refuses that state alone, while text that doesn't parse or has no "states" object loads
 * nothing. Stored clips are shared and const, so whoever holds one keeps it unchanged when a later
 * state of the same name takes its place.
 */
#include "engine/ui/AnimatorLibrary.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/data/JsonText.h"
#include "engine/ui/AssetText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {

namespace {

using Json = nlohmann::json;

struct PropertyName {
	AnimProperty property;
	const char *name;
};

// A new property needs an entry here to be found by name and a case in Value to have its from and
// to read.
constexpr PropertyName kProperties[] = {
	{AnimProperty::Alpha, "alpha"},
	{AnimProperty::Scale, "scale"},
	{AnimProperty::AnchoredPosition, "anchoredPosition"},
	{AnimProperty::Rotation, "rotation"},
	{AnimProperty::Colour, "colour"},
	{AnimProperty::Float, "float"},
};

// Collects the first problem of a state with its JSON path.
class Reader {
public:
	explicit Reader(std::string source) : source(std::move(source)) {}

	// The result is false every time, so a caller can log and refuse in one return statement.
	bool Fail(const std::string &path, const std::string &why)
	{
		Log::Error(source + ": " + path + ": " + why);
		return false;
	}

	// An empty result has already been logged with its path, so callers just pass the failure on.
	// The minimum itself is accepted: with min 0, a delay of 0 passes and -0.1 is refused.
	std::optional<float> Number(const Json &j, const std::string &path,
		float min = -std::numeric_limits<float>::infinity())
	{
		if(!j.is_number() || !std::isfinite(j.get<double>()))
		{
			Fail(path, "expected a number");
			return std::nullopt;
		}
		const float v = j.get<float>();
		if(v < min)
		{
			Fail(path, "expected at least " + FormatShortest(min));
			return std::nullopt;
		}
		return v;
	}

	// The property decides which JSON shape is accepted, so the same text can be valid for one
	// track and refused for another.
	std::optional<AnimValue> Value(AnimProperty property, const Json &j, const std::string &path)
	{
		switch(property)
		{
			case AnimProperty::Alpha:
			case AnimProperty::Rotation:
			case AnimProperty::Float:
				if(const auto v = Number(j, path))
					return AnimValue::Of(*v);
				return std::nullopt;
			case AnimProperty::Scale:
				// A single number scales both axes: 1.2 becomes x 1.2, y 1.2. Anything else must
				// be an [x, y] pair, read by the case below.
				if(j.is_number())
				{
					if(const auto v = Number(j, path))
						return AnimValue::Of(*v);
					return std::nullopt;
				}
				[[fallthrough]];
			case AnimProperty::AnchoredPosition:
			{
				if(!j.is_array() || j.size() != 2)
				{
					Fail(path, "expected [x, y]");
					return std::nullopt;
				}
				const auto x = Number(j[0], path + "/0");
				// y is read only when x was good, so a bad pair logs one line and the test of y
				// covers both.
				const auto y = x ? Number(j[1], path + "/1") : std::nullopt;
				if(!y)
					return std::nullopt;
				return AnimValue::Of(Vec2{*x, *y});
			}
			case AnimProperty::Colour:
			{
				const std::optional<Colour> c = j.is_string() ? ParseHexColour(j.get<std::string>()) : std::nullopt;
				if(!c)
				{
					Fail(path, "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
					return std::nullopt;
				}
				return AnimValue::Of(*c);
			}
		}
		return std::nullopt;
	}

	// Stops at the first problem and may leave the track partly filled, so the caller must drop it
	// on false.
	bool Track(const Json &j, const std::string &path, AnimTrack &track)
	{
		if(!j.is_object())
			return Fail(path, "expected an object");
		// Refusing unknown keys makes a misspelt optional key, such as "dealy", an error instead
		// of a silent default.
		for(const auto &[key, value] : j.items())
			if(key != "property" && key != "target" && key != "channel" && key != "from" && key != "to" && key != "ease"
				&& key != "delay" && key != "duration")
				return Fail(path + "/" + key, "unknown key");
		if(!j.contains("property") || !j["property"].is_string())
			return Fail(path + "/property", "expected one of alpha, scale, anchoredPosition, rotation, colour, float");
		const std::string name = j["property"].get<std::string>();
		const auto found = std::find_if(std::begin(kProperties), std::end(kProperties),
			[&](const PropertyName &p) { return name == p.name; });
		if(found == std::end(kProperties))
			return Fail(path + "/property", "unknown property \"" + name + "\"");
		// Must be set before "from" and "to" are read, since Value parses them by property.
		track.property = found->property;
		if(j.contains("target"))
		{
			if(!j["target"].is_string())
				return Fail(path + "/target", "expected a path");
			track.target = j["target"].get<std::string>();
		}
		if(track.property == AnimProperty::Float)
		{
			if(!j.contains("channel") || !j["channel"].is_string() || j["channel"].get<std::string>().empty())
				return Fail(path + "/channel", "a float track needs a channel name");
			track.channel = j["channel"].get<std::string>();
		}
		for(const char *end : {"from", "to"})
		{
			if(!j.contains(end))
				return Fail(path + "/" + end, "missing");
			const auto v = Value(track.property, j[end], path + "/" + end);
			if(!v)
				return false;
			(std::string_view(end) == "from" ? track.from : track.to) = *v;
		}
		if(j.contains("ease"))
		{
			const std::optional<Ease> ease =
				j["ease"].is_string() ? ParseEase(j["ease"].get<std::string>()) : std::nullopt;
			if(!ease)
				return Fail(path + "/ease", "expected one of Linear, OutBack, InBack, InOutQuad, OutQuad");
			track.ease = *ease;
		}
		if(j.contains("delay"))
		{
			const auto d = Number(j["delay"], path + "/delay", 0.f);
			if(!d)
				return false;
			track.delay = *d;
		}
		if(!j.contains("duration"))
			return Fail(path + "/duration", "missing");
		// Zero is allowed here; such a track ends at its own delay.
		const auto d = Number(j["duration"], path + "/duration", 0.f);
		if(!d)
			return false;
		track.duration = *d;
		return true;
	}

	// Tracks and events are both read before the closing checks, because those depend on the
	// length of the finished state.
	bool State(const std::string &name, const Json &j, const std::string &path, AnimState &state)
	{
		state.name = name;
		if(!j.is_object())
			return Fail(path, "expected an object");
		for(const auto &[key, value] : j.items())
			if(key != "loop" && key != "tracks" && key != "events")
				return Fail(path + "/" + key, "unknown key");
		if(j.contains("loop"))
		{
			if(!j["loop"].is_boolean())
				return Fail(path + "/loop", "expected true or false");
			state.loop = j["loop"].get<bool>();
		}
		if(!j.contains("tracks") || !j["tracks"].is_array())
			return Fail(path + "/tracks", "expected an array");
		for(size_t i = 0; i < j["tracks"].size(); ++i)
		{
			AnimTrack track;
			if(!Track(j["tracks"][i], path + "/tracks/" + std::to_string(i), track))
				return false;
			state.tracks.push_back(std::move(track));
		}
		if(j.contains("events"))
		{
			if(!j["events"].is_array())
				return Fail(path + "/events", "expected an array");
			for(size_t i = 0; i < j["events"].size(); ++i)
			{
				const Json &e = j["events"][i];
				const std::string at = path + "/events/" + std::to_string(i);
				if(!e.is_object() || !e.contains("name") || !e["name"].is_string() ||
					e["name"].get<std::string>().empty())
					return Fail(at + "/name", "expected a name");
				if(!e.contains("time"))
					return Fail(at + "/time", "missing");
				const auto t = Number(e["time"], at + "/time", 0.f);
				if(!t)
					return false;
				const std::string name = e["name"].get<std::string>();
				if(name == "start" && *t != 0.f)
					return Fail(at + "/time", "\"start\" is at 0");
				state.events.push_back({name, *t});
			}
		}
		// "end" closes the clip: no track or event may come after it.
		for(size_t i = 0; i < state.events.size(); ++i)
			if(state.events[i].name == "end" && SecondsToMicros(state.events[i].time) < SecondsToMicros(state.Length()))
				return Fail(path + "/events/" + std::to_string(i) + "/time",
					"\"end\" comes before the clip ends at " + FormatShortest(state.Length()) + " s");
		// The length may come from events alone: an empty track array with an event at 0.5 s may
		// loop.
		if(state.loop && state.Length() <= 0.f)
			return Fail(path + "/loop", "a looping state needs a length above 0");
		return true;
	}

private:
	std::string source;
};

} // namespace

float AnimState::Length() const
{
	float length = 0.f;
	for(const AnimTrack &t : tracks)
		length = std::max(length, t.delay + t.duration);
	for(const AnimEvent &e : events)
		length = std::max(length, e.time);
	return length;
}

void AnimatorLibrary::Normalise(AnimState &state)
{
	// A stable sort keeps tracks of equal delay in the order given, which decides the leader
	// below.
	std::stable_sort(state.tracks.begin(), state.tracks.end(),
		[](const AnimTrack &a, const AnimTrack &b) { return a.delay < b.delay; });
	for(size_t i = 0; i < state.tracks.size(); ++i)
	{
		AnimTrack &t = state.tracks[i];
		// Only the first track in sorted order with a given property, target and channel stays the
		// leader. Of three scale tracks on one target at delays 0, 0.2 and 0.5, that is the one at
		// 0.
		t.leadsChannel = true;
		for(size_t k = 0; k < i; ++k)
		{
			const AnimTrack &o = state.tracks[k];
			if(o.property == t.property && o.target == t.target && o.channel == t.channel)
				t.leadsChannel = false;
		}
	}
	const float length = state.Length();
	const auto has = [&](std::string_view name) {
		return std::any_of(state.events.begin(), state.events.end(),
			[&](const AnimEvent &e) { return e.name == name; });
	};
	// Goes in at the front so that the stable sort keeps it ahead of other events at 0.
	if(!has("start"))
		state.events.insert(state.events.begin(), AnimEvent{"start", 0.f});
	// Goes in at the back, so events at exactly the clip's length still sort before it.
	if(!has("end"))
		state.events.push_back(AnimEvent{"end", length});
	std::stable_sort(state.events.begin(), state.events.end(),
		[](const AnimEvent &a, const AnimEvent &b) { return a.time < b.time; });
}

void AnimatorLibrary::Add(AnimState state)
{
	Normalise(state);
	// Copied first because the state, name included, is moved from on the next line.
	std::string name = state.name;
	states[std::move(name)] = std::make_shared<const AnimState>(std::move(state));
}

// Null when no state has that name.
std::shared_ptr<const AnimState> AnimatorLibrary::Find(std::string_view name) const
{
	const auto it = states.find(name);
	return it == states.end() ? nullptr : it->second;
}

bool AnimatorLibrary::LoadFile(const std::string &path)
{
	const std::optional<std::string> text = ReadAssetText(path);
	return text && Parse(*text, path);
}

// False doesn't mean nothing was loaded: valid states are added even when a sibling or a stray
// root key fails.
bool AnimatorLibrary::Parse(std::string_view text, std::string_view source)
{
	Reader reader{std::string(source)};
	Json root;
	// Comes before parsing, so text that fails the check never reaches the parser.
	if(std::string depthError; !JsonText::CheckDepth(text, source, depthError))
		return reader.Fail("/", depthError);
	try
	{
		root = Json::parse(text);
	}
	catch(const std::exception &e)
	{
		return reader.Fail("/", std::string("not valid JSON: ") + e.what());
	}
	if(!root.is_object())
		return reader.Fail("/", "expected an object");
	bool ok = true;
	for(const auto &[key, value] : root.items())
		if(key != "states")
			ok = reader.Fail("/" + key, "unknown key");
	if(!root.contains("states") || !root["states"].is_object())
		return reader.Fail("/states", "expected an object of states");
	for(const auto &[name, value] : root["states"].items())
	{
		// A fresh state each time round, so nothing from a refused one carries over into the next.
		AnimState state;
		if(reader.State(name, value, "/states/" + name, state))
			Add(std::move(state));
		else
			ok = false;
	}
	return ok;
}

} // namespace engine
