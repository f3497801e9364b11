/*
 * Turns JSON text into a ParticleDescriptor and answers which colour and size a particle has at a
 * given point of its life. Load reads a file and passes its text, with a name cut from the path,
 * to Parse. Parse checks the nesting depth, parses without exceptions and sends each field through
 * a Reader, which overwrites a default only when the value fits. Clamps follow the reads, so later
 * code can count on ordered lifetimes and sorted bursts. A missing file, too deep a nesting or a
 * root that is no object gives null; a bad field is only logged.
 */
#include "engine/render/ParticleDescriptor.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/data/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

using Json = nlohmann::json;

// Field readers that never throw: a wrong type keeps the default and says so.
class Reader {
public:
	// Keeps a reference and a view, not copies: the JSON object and the name must outlive the
	// reader.
	Reader(const Json &object, std::string_view name) : object(object), name(name) {}

	void Number(const char *key, float &out) const
	{
		const Json *v = Find(key);
		if(!v)
			return;
		if(v->is_number() && std::isfinite(v->get<double>()))
			out = static_cast<float>(v->get<double>());
		else
			Bad(key);
	}
	void Int(const char *key, int &out) const
	{
		// Read through a float, so 2.9 gives 2 and whole numbers are exact up to 16777216. The
		// current value goes in first and comes back when the field is absent or bad.
		float value = static_cast<float>(out);
		Number(key, value);
		out = TruncToInt32(value);
	}
	// Above the limit is a data error: said once, and the value is held at the limit.
	template<class T>
	void AtMost(const char *key, T &value, T limit) const
	{
		if(!(value > limit))
			return;
		Log::Warning("particles " + std::string(name) + ": " + key + " " + FormatShortest(static_cast<float>(value))
			+ " is above the limit of " + std::to_string(static_cast<int64_t>(limit)));
		value = limit;
	}
	void Bool(const char *key, bool &out) const
	{
		const Json *v = Find(key);
		if(!v)
			return;
		if(v->is_boolean())
			out = v->get<bool>();
		else
			Bad(key);
	}
	void String(const char *key, std::string &out) const
	{
		const Json *v = Find(key);
		if(!v)
			return;
		if(v->is_string())
			out = v->get<std::string>();
		else
			Bad(key);
	}
	// One number for both, or [first, second]; values that are not finite are refused.
	void Pair(const char *key, float &first, float &second) const
	{
		const Json *v = Find(key);
		if(!v)
			return;
		// Both outputs are written or neither is: the values wait here until every check has
		// passed.
		double a = 0.0, b = 0.0;
		if(v->is_number())
			a = b = v->get<double>();
		else if(v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number())
		{
			a = (*v)[0].get<double>();
			b = (*v)[1].get<double>();
		}
		else
		{
			Bad(key);
			return;
		}
		// Checked after narrowing to float: 1e39 is finite as a double but not as a float.
		if(!std::isfinite(static_cast<float>(a)) || !std::isfinite(static_cast<float>(b)))
		{
			Bad(key);
			return;
		}
		first = static_cast<float>(a);
		second = static_cast<float>(b);
	}
	// A random range [min, max], in either order.
	void Range(const char *key, float &low, float &high) const
	{
		// [3, 1] gives low 1 and high 3; a single 2 gives 2 for both.
		Pair(key, low, high);
		if(high < low)
			std::swap(low, high);
	}
	const Json *Find(const char *key) const
	{
		// The pointer leads into the parsed document and is good only while that lives. A JSON
		// null counts as present, so the typed readers report it as bad.
		const auto it = object.find(key);
		return it == object.end() ? nullptr : &*it;
	}
	void Bad(const char *key) const { Log::Warning("particles " + std::string(name) + ": bad field " + key); }

private:
	const Json &object;
	std::string_view name;
};

} // namespace

std::optional<ParticleDescriptor> ParticleDescriptor::Parse(std::string_view text, std::string_view name)
{
	if(std::string depthError; !JsonText::CheckDepth(text, "particles " + std::string(name), depthError))
	{
		Log::Error(depthError);
		return std::nullopt;
	}
	// The last argument turns exceptions off: malformed text comes back as a discarded value,
	// tested below.
	const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
	if(root.is_discarded() || !root.is_object())
	{
		Log::Error("particles " + std::string(name) + ": not a JSON object");
		return std::nullopt;
	}
	ParticleDescriptor d;
	d.name = std::string(name);
	const Reader r(root, name);
	r.Number("duration", d.duration);
	// Zero is a valid duration: the timeline then makes one pass and stops, even when looping.
	d.duration = std::max(d.duration, 0.f);
	r.Bool("looping", d.looping);
	r.Number("rate", d.rate);
	d.rate = std::max(d.rate, 0.f);
	r.AtMost("rate", d.rate, static_cast<float>(kMaxRate));
	r.Range("lifetime", d.lifetimeMin, d.lifetimeMax);
	// The minimum is clamped first, so that the maximum can be raised to it: [-2, -1] ends as 0
	// and 0.
	d.lifetimeMin = std::max(d.lifetimeMin, 0.f);
	d.lifetimeMax = std::max(d.lifetimeMax, d.lifetimeMin);
	r.Range("speed", d.speedMin, d.speedMax);
	r.Number("angle", d.angle);
	r.Number("cone", d.cone);
	// Start and end over life, not a random range: the order is kept.
	r.Pair("size", d.sizeStart, d.sizeEnd);
	r.Number("gravity", d.gravity);
	r.Int("maxParticles", d.maxParticles);
	r.AtMost("maxParticles", d.maxParticles, kMaxParticles);
	// A negative limit becomes 0 without a warning, and the emitter then spawns nothing.
	d.maxParticles = std::max(d.maxParticles, 0);
	r.String("sortingLayer", d.sortingLayer);
	r.Int("order", d.order);
	r.Bool("realTime", d.realTime);
	r.Bool("playOnEnable", d.playOnEnable);

	// Stays empty when the field is absent or of the wrong type. String has already logged the
	// latter, so only an unknown word is reported below.
	std::string sprite;
	r.String("sprite", sprite);
	if(sprite == "disc")
		d.sprite = Sprite::Disc;
	else if(sprite == "square")
		d.sprite = Sprite::Square;
	else if(!sprite.empty() && sprite != "glow")
		r.Bad("sprite");

	if(const Json *bursts = r.Find("bursts"))
	{
		if(bursts->is_array())
			for(const Json &b : *bursts)
			{
				if(!b.is_object())
				{
					r.Bad("bursts");
					continue;
				}
				Burst burst;
				// Entries carry the effect's name too, so a warning about a burst still tells
				// which file it came from.
				const Reader br(b, name);
				br.Number("time", burst.time);
				br.Int("count", burst.count);
				br.AtMost("count", burst.count, kMaxParticles);
				// Bursts that could emit nothing or lie before the start are dropped without a
				// warning.
				if(burst.count > 0 && burst.time >= 0.f)
					d.bursts.push_back(burst);
			}
		else
			r.Bad("bursts");
		// The timeline walks the bursts with one rising index, so they must be in time order.
		// Bursts at the same time keep their order in the file.
		std::stable_sort(d.bursts.begin(), d.bursts.end(), [](const Burst &a, const Burst &b) { return a.time < b.time; });
	}
	if(const Json *shape = r.Find("shape"))
	{
		if(shape->is_object())
		{
			const Reader sr(*shape, name);
			std::string kind;
			sr.String("kind", kind);
			if(kind == "circle")
				d.shape = Shape::Circle;
			else if(kind == "box")
				d.shape = Shape::Box;
			else if(kind == "cone" || kind.empty())
				d.shape = Shape::Cone;
			else
				sr.Bad("shape.kind");
			sr.Number("radius", d.radius);
			d.radius = std::max(d.radius, 0.f);
			sr.Pair("size", d.boxSize.x, d.boxSize.y);
		}
		else
			r.Bad("shape");
	}
	if(const Json *colours = r.Find("colour"))
	{
		// Entries that can't be read are skipped without a warning as long as one colour parses;
		// only an empty result is reported, and the default list then stays.
		std::vector<Colour> parsed;
		if(colours->is_string())
		{
			if(const auto c = ParseHexColour(colours->get<std::string>()))
				parsed.push_back(*c);
		}
		else if(colours->is_array())
			for(const Json &c : *colours)
				if(c.is_string())
					if(const auto value = ParseHexColour(c.get<std::string>()))
						parsed.push_back(*value);
		if(parsed.empty())
			r.Bad("colour");
		else
			d.colours = std::move(parsed);
	}
	return d;
}

std::optional<ParticleDescriptor> ParticleDescriptor::Load(const std::string &path)
{
	std::ifstream in(path, std::ios::binary);
	if(!in)
	{
		// Logged once per path, so repeated attempts to load the same file don't flood the log.
		Log::Once("particles:" + path, LogLevel::Warning, "particle descriptor missing: " + path);
		return std::nullopt;
	}
	std::ostringstream text;
	text << in.rdbuf();
	std::string name = path;
	// "assets/particles/smoke.json" becomes "smoke". A file called just ".json" keeps its name,
	// since cutting it would leave nothing.
	if(const size_t slash = name.find_last_of('/'); slash != std::string::npos)
		name = name.substr(slash + 1);
	if(name.size() > 5 && name.ends_with(".json"))
		name.resize(name.size() - 5);
	return Parse(text.str(), name);
}

Colour ParticleDescriptor::ColourAt(float life01) const
{
	if(colours.empty())
		return Colour::White();
	if(colours.size() == 1)
		return colours.front();
	// With three colours a life of 0.75 gives t = 1.5, so i = 1 and the result lies halfway
	// between the second and third. At a life of 1, t is 2 but i is held at 1, which keeps i + 1
	// inside the list and yields the last colour.
	const float t = Clamp01(life01) * static_cast<float>(colours.size() - 1);
	const size_t i = std::min(static_cast<size_t>(TruncToInt32(t)), colours.size() - 2);
	return Colour::Lerp(colours[i], colours[i + 1], t - static_cast<float>(i));
}

float ParticleDescriptor::SizeAt(float life01) const { return Lerp(sizeStart, sizeEnd, Clamp01(life01)); }

} // namespace engine
