/*
 * Turns JSON text into a SkeletonData or a ClipTable, or into nothing when a problem is found.
 * Small readers each fill one value and return false on failure, putting what went wrong into a
 * shared DataErrors whose nested scopes carry the place in the document. Containers keep reading
 * after a bad entry, so one load can list many mistakes. For a skeleton, ReadStructure gathers the
 * sections in local lists and hands them to the builder only if all were read; Build then checks
 * names and references. A clip table skips the builder and keeps its clips as descriptions.
 */
#include "engine/anim/SkeletonJson.h"

#include "engine/anim/SkeletonDataBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/data/DataErrors.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/JsonFields.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>

namespace engine {

namespace {

// Must agree with the names listed in ReadShape's error text. The size has to match the entries:
// with fewer, the leftover pairs would have empty names, which an empty JSON string would match.
constexpr std::array<std::pair<std::string_view, ShapeKind>, 8> kShapeNames{{
	{"rect", ShapeKind::Rect},
	{"rounded-rect", ShapeKind::RoundedRect},
	{"disc", ShapeKind::Disc},
	{"ellipse", ShapeKind::Ellipse},
	{"ring", ShapeKind::Ring},
	{"polygon", ShapeKind::Polygon},
	{"capsule", ShapeKind::Capsule},
	{"triangle", ShapeKind::Triangle},
}};

// Hand-written data: a misspelt field would otherwise be silently ignored.
bool OnlyFields(const Json &object, std::initializer_list<std::string_view> allowed, DataErrors &errors)
{
	bool ok = true;
	// Goes on after an unknown key, so that each one is reported under its own scope.
	for(const auto &[key, value] : object.items())
		if(std::find(allowed.begin(), allowed.end(), key) == allowed.end())
		{
			DataErrors::Scope scope(errors, key);
			errors.Report("unknown field");
			ok = false;
		}
	return ok;
}

// An optional field: true when absent or read, false (reported) when it is there but wrong.
template<class T>
bool Optional(const Json &object, std::string_view key, T &out, DataErrors &errors)
{
	return !FindField(object, key, errors, false) || ReadField(object, key, out, errors);
}

bool ExpectObject(const Json &value, DataErrors &errors)
{
	if(value.is_object())
		return true;
	errors.Report(std::string("expected an object, found ") + value.type_name());
	return false;
}

bool ReadVec2(const Json &value, Vec2 &out, DataErrors &errors)
{
	// The size is tested before the elements are indexed. Integers pass as numbers, so [3, 4.5] is
	// accepted, while [3] and [3, "4"] are not.
	if(!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
	{
		errors.Report("expected [x, y]");
		return false;
	}
	out = {value[0].get<float>(), value[1].get<float>()};
	return true;
}

bool ReadColour(const Json &value, Colour &out, DataErrors &errors)
{
	// A value that is not a string takes the same path as text that fails to parse, and out then
	// stays as it was.
	const std::optional<Colour> colour = value.is_string() ? ParseHexColour(value.get<std::string>()) : std::nullopt;
	if(!colour)
	{
		errors.Report("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
		return false;
	}
	out = *colour;
	return true;
}

// A field read by one of the readers above; absent is fine unless required.
template<class T, class Reader>
bool ReadWith(const Json &object, std::string_view key, T &out, DataErrors &errors, bool required, Reader reader)
{
	const Json *value = FindField(object, key, errors, required);
	// An absent optional field leaves out unchanged, so its default comes from the struct being
	// filled; an absent required one fails.
	if(!value)
		return !required;
	// The readers do not know the key they read for, so the scope is opened here to place their
	// errors under it.
	DataErrors::Scope scope(errors, key);
	return reader(*value, out, errors);
}

bool ReadCurve(const Json &object, CurveType &out, DataErrors &errors)
{
	std::string name;
	if(!FindField(object, "curve", errors, false))
		return true;
	if(!ReadField(object, "curve", name, errors))
		return false;
	const std::optional<CurveType> curve = ParseCurve(name);
	if(!curve)
	{
		DataErrors::Scope scope(errors, "curve");
		errors.Report("unknown curve '" + name + "' (linear, stepped, ease-in-out)");
		return false;
	}
	out = *curve;
	return true;
}

// Each kind of key: fields and how to read them.
bool ReadKey(const Json &v, FloatKey &k, DataErrors &e)
{
	// The && stops on a non-object before its fields are touched. The & between the reads runs
	// each of them even when another fails, so one pass reports all the bad fields of a key. The
	// language does not fix the order in which operands of & run, so no read may depend on
	// another.
	return ExpectObject(v, e) && (OnlyFields(v, {"time", "value", "curve"}, e) & ReadField(v, "time", k.time, e)
		& ReadField(v, "value", k.value, e) & ReadCurve(v, k.curve, e));
}

bool ReadKey(const Json &v, Vec2Key &k, DataErrors &e)
{
	return ExpectObject(v, e) && (OnlyFields(v, {"time", "x", "y", "curve"}, e) & ReadField(v, "time", k.time, e)
		& ReadField(v, "x", k.value.x, e) & ReadField(v, "y", k.value.y, e) & ReadCurve(v, k.curve, e));
}

bool ReadKey(const Json &v, ColourKey &k, DataErrors &e)
{
	return ExpectObject(v, e) && (OnlyFields(v, {"time", "colour", "curve"}, e) & ReadField(v, "time", k.time, e)
		& ReadWith(v, "colour", k.value, e, true, ReadColour) & ReadCurve(v, k.curve, e));
}

bool ReadKey(const Json &v, AttachmentKey &k, DataErrors &e)
{
	return ExpectObject(v, e) && (OnlyFields(v, {"time", "name"}, e) & ReadField(v, "time", k.time, e)
		& ReadField(v, "name", k.name, e));
}

bool ReadKey(const Json &v, VisibilityKey &k, DataErrors &e)
{
	return ExpectObject(v, e) && (OnlyFields(v, {"time", "visible"}, e) & ReadField(v, "time", k.time, e)
		& ReadField(v, "visible", k.visible, e));
}

// An absent array is fine and leaves out alone. Otherwise out gets one element per JSON entry,
// failed ones included, so index i in out matches index i in the document; ReadClips builds its
// places from that.
template<class T, class Reader>
bool ReadArray(const Json &object, std::string_view key, std::vector<T> &out, DataErrors &errors, Reader reader)
{
	const Json *value = FindField(object, key, errors, false);
	if(!value)
		return true;
	DataErrors::Scope scope(errors, key);
	if(!value->is_array())
	{
		errors.Report("expected an array");
		return false;
	}
	bool ok = true;
	out.resize(value->size());
	for(size_t i = 0; i < value->size(); ++i)
	{
		DataErrors::Scope at(errors, i);
		// The reader stands left of && so that it runs even when ok is already false; swapped, the
		// first bad entry would silence errors in later ones.
		ok = reader((*value)[i], out[i], errors) && ok;
	}
	return ok;
}

// The lambda lets overload resolution pick the ReadKey for T; the bare name of an overloaded
// function could not be deduced as Reader.
template<class T>
bool ReadKeys(const Json &object, std::string_view key, std::vector<T> &out, DataErrors &errors)
{
	return ReadArray(object, key, out, errors, [](const Json &v, T &k, DataErrors &e) { return ReadKey(v, k, e); });
}

bool ReadPreset(const Json &v, ClipPreset &p, DataErrors &e)
{
	if(!ExpectObject(v, e))
		return false;
	bool ok = OnlyFields(v, {"kind", "target", "targets", "amount", "amountY", "from", "to", "start", "end", "cycles"}, e);
	std::string kind;
	if(ReadField(v, "kind", kind, e))
	{
		const std::optional<PresetKind> parsed = ParsePresetKind(kind);
		if(parsed)
			p.kind = *parsed;
		else
		{
			DataErrors::Scope scope(e, "kind");
			e.Report("unknown preset '" + kind + "'");
			ok = false;
		}
	}
	else
		ok = false;
	if(FindField(v, "target", e, false))
	{
		std::string target;
		ok = ReadField(v, "target", target, e) && ok;
		// A single target becomes an entry of targets, so the names are found in one list
		// whichever field was used.
		p.targets.push_back(std::move(target));
	}
	ok = Optional(v, "targets", p.targets, e) && ok;
	ok = Optional(v, "amount", p.amount, e) && ok;
	ok = Optional(v, "amountY", p.amountY, e) && ok;
	ok = Optional(v, "from", p.from, e) && ok;
	ok = Optional(v, "to", p.to, e) && ok;
	ok = Optional(v, "start", p.start, e) && ok;
	ok = Optional(v, "end", p.end, e) && ok;
	ok = Optional(v, "cycles", p.cycles, e) && ok;
	return ok;
}

bool ReadEvent(const Json &v, AnimationEvent &ev, DataErrors &e)
{
	return ExpectObject(v, e) && (OnlyFields(v, {"name", "time"}, e) & ReadField(v, "name", ev.name, e)
		& ReadField(v, "time", ev.time, e));
}

bool ReadWindow(const Json &v, AnimationWindow &w, DataErrors &e)
{
	return ExpectObject(v, e) && (OnlyFields(v, {"name", "start", "end"}, e) & ReadField(v, "name", w.name, e)
		& ReadField(v, "start", w.start, e) & ReadField(v, "end", w.end, e));
}

// "bones": {"head": {...}}: one entry per named target.
template<class T, class Reader>
bool ReadNamed(const Json &object, std::string_view key, std::vector<T> &out, DataErrors &errors, Reader reader)
{
	const Json *value = FindField(object, key, errors, false);
	if(!value)
		return true;
	DataErrors::Scope scope(errors, key);
	if(!ExpectObject(*value, errors))
		return false;
	bool ok = true;
	for(const auto &[name, entry] : value->items())
	{
		DataErrors::Scope at(errors, name);
		T item;
		// The name is passed apart from the entry because it is the JSON key; the reader has to
		// store it, as the bone, slot or skin name.
		ok = reader(name, entry, item, errors) && ok;
		out.push_back(std::move(item));
	}
	return ok;
}

bool ReadClip(const Json &v, ClipDesc &clip, DataErrors &e)
{
	if(!ExpectObject(v, e))
		return false;
	bool ok = OnlyFields(v, {"name", "duration", "presets", "bones", "slots", "events", "windows"}, e);
	ok = ReadField(v, "name", clip.name, e) && ok;
	ok = ReadField(v, "duration", clip.duration, e) && ok;
	ok = ReadArray(v, "presets", clip.presets, e, ReadPreset) && ok;
	ok = ReadNamed(v, "bones", clip.bones, e, [](const std::string &name, const Json &b, BoneKeys &keys, DataErrors &err) {
		keys.bone = name;
		return ExpectObject(b, err) && (OnlyFields(b, {"rotate", "translate", "scale"}, err)
			& ReadKeys(b, "rotate", keys.rotate, err) & ReadKeys(b, "translate", keys.translate, err)
			& ReadKeys(b, "scale", keys.scale, err));
	}) && ok;
	ok = ReadNamed(v, "slots", clip.slots, e, [](const std::string &name, const Json &s, SlotKeys &keys, DataErrors &err) {
		keys.slot = name;
		return ExpectObject(s, err) && (OnlyFields(s, {"colour", "attachment", "visible"}, err)
			& ReadKeys(s, "colour", keys.colour, err) & ReadKeys(s, "attachment", keys.attachment, err)
			& ReadKeys(s, "visible", keys.visibility, err));
	}) && ok;
	ok = ReadArray(v, "events", clip.events, e, ReadEvent) && ok;
	ok = ReadArray(v, "windows", clip.windows, e, ReadWindow) && ok;
	return ok;
}

// Stamps each clip with its document and place, so that later errors can still point at it: the
// third entry of "animations" gets where = "animations[2]". Clips that failed to read are stamped
// too.
bool ReadClips(const Json &object, std::string_view key, std::string_view sourcePath, std::vector<ClipDesc> &out,
	DataErrors &errors)
{
	const bool ok = ReadArray(object, key, out, errors, ReadClip);
	for(size_t i = 0; i < out.size(); ++i)
	{
		out[i].source = sourcePath;
		out[i].where = std::string(key) + "[" + std::to_string(i) + "]";
	}
	return ok;
}

bool ReadShape(const Json &value, ShapeKind &out, DataErrors &errors)
{
	if(value.is_string())
		for(const auto &[name, kind] : kShapeNames)
			if(value.get<std::string>() == name)
			{
				out = kind;
				return true;
			}
	errors.Report("expected a shape (rect, rounded-rect, disc, ellipse, ring, polygon, capsule, triangle)");
	return false;
}

bool ReadAttachment(const Json &v, std::string &slot, AttachmentData &a, DataErrors &e)
{
	if(!ExpectObject(v, e))
		return false;
	bool ok = OnlyFields(v, {"slot", "name", "shape", "size", "pivot", "cornerRadius", "thickness", "points", "segments",
		"colour", "x", "y", "rotation", "scaleX", "scaleY"}, e);
	// Slot, name, shape and size are required; the other fields keep AttachmentData's defaults
	// when absent. Only the form is tested here: checks such as a positive size belong to Build.
	ok = ReadField(v, "slot", slot, e) && ok;
	ok = ReadField(v, "name", a.name, e) && ok;
	ok = ReadWith(v, "shape", a.kind, e, true, ReadShape) && ok;
	ok = ReadWith(v, "size", a.size, e, true, ReadVec2) && ok;
	ok = ReadWith(v, "pivot", a.pivot, e, false, ReadVec2) && ok;
	ok = Optional(v, "cornerRadius", a.cornerRadius, e) && ok;
	ok = Optional(v, "thickness", a.thickness, e) && ok;
	ok = ReadArray(v, "points", a.points, e, ReadVec2) && ok;
	ok = Optional(v, "segments", a.segments, e) && ok;
	ok = ReadWith(v, "colour", a.colour, e, false, ReadColour) && ok;
	ok = Optional(v, "x", a.position.x, e) && ok;
	ok = Optional(v, "y", a.position.y, e) && ok;
	ok = Optional(v, "rotation", a.rotation, e) && ok;
	ok = Optional(v, "scaleX", a.scale.x, e) && ok;
	ok = Optional(v, "scaleY", a.scale.y, e) && ok;
	return ok;
}

bool ReadStructure(const Json &root, SkeletonDataBuilder &builder, std::string_view sourcePath, DataErrors &e)
{
	if(!ExpectObject(root, e))
		return false;
	bool ok = OnlyFields(root, {"name", "bones", "slots", "skins", "animations"}, e);

	struct Bone {
		BoneData data;
		std::string parent;
	};
	std::vector<Bone> bones;
	// An absent parent stays an empty string, which is how AddBone is told that a bone has none.
	ok = ReadArray(root, "bones", bones, e, [](const Json &v, Bone &b, DataErrors &err) {
		return ExpectObject(v, err) && (OnlyFields(v, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"}, err)
			& ReadField(v, "name", b.data.name, err) & Optional(v, "parent", b.parent, err)
			& Optional(v, "x", b.data.x, err) & Optional(v, "y", b.data.y, err)
			& Optional(v, "rotation", b.data.rotation, err) & Optional(v, "scaleX", b.data.scaleX, err)
			& Optional(v, "scaleY", b.data.scaleY, err) & Optional(v, "length", b.data.length, err));
	}) && ok;

	struct Slot {
		std::string name, bone, attachment;
		Colour colour;
	};
	std::vector<Slot> slots;
	ok = ReadArray(root, "slots", slots, e, [](const Json &v, Slot &s, DataErrors &err) {
		return ExpectObject(v, err) && (OnlyFields(v, {"name", "bone", "attachment", "colour"}, err)
			& ReadField(v, "name", s.name, err) & ReadField(v, "bone", s.bone, err)
			& Optional(v, "attachment", s.attachment, err) & ReadWith(v, "colour", s.colour, err, false, ReadColour));
	}) && ok;

	struct Attachment {
		std::string slot;
		AttachmentData data;
	};
	// "skins": {"Default": [attachment, ...], "B1": [...]}
	std::vector<std::pair<std::string, std::vector<Attachment>>> skins;
	ok = ReadNamed(root, "skins", skins, e, [](const std::string &name, const Json &v,
		std::pair<std::string, std::vector<Attachment>> &skin, DataErrors &err) {
		skin.first = name;
		if(!v.is_array())
		{
			err.Report("expected an array of attachments");
			return false;
		}
		bool read = true;
		// ReadArray looks its array up as a field of an object; here the array is the entry
		// itself, so the same loop is written out.
		skin.second.resize(v.size());
		for(size_t i = 0; i < v.size(); ++i)
		{
			DataErrors::Scope at(err, i);
			read = ReadAttachment(v[i], skin.second[i].slot, skin.second[i].data, err) && read;
		}
		return read;
	}) && ok;

	std::vector<ClipDesc> clips;
	ok = ReadClips(root, "animations", sourcePath, clips, e) && ok;
	// Leaving here keeps the builder untouched after a failed read, so broken entries cannot cause
	// follow-up errors about names.
	if(!ok)
		return false;

	// Array order must survive the hand-over: a bone's parent has to be added before it, and slots
	// draw in the order added. Moving b.data leaves b.parent, a separate member, intact for the
	// same call.
	for(Bone &b : bones)
		builder.AddBone(std::move(b.data), b.parent);
	for(Slot &s : slots)
		builder.AddSlot(std::move(s.name), s.bone, std::move(s.attachment), s.colour);
	// A skin whose list is empty makes no call, so the builder is not told of it.
	for(auto &[skinName, attachments] : skins)
		for(Attachment &a : attachments)
			builder.AddAttachment(skinName, a.slot, std::move(a.data));
	for(ClipDesc &clip : clips)
		builder.AddClip(std::move(clip));
	return true;
}

// A broken rig or clip file is an error, not a warning: the game would play without it.
std::optional<Json> ParseAsset(std::string_view text, std::string_view sourcePath)
{
	// Text that does not parse has no fields to name, so its error is logged directly and not
	// through DataErrors.
	std::string parseError;
	std::optional<Json> root = JsonDocument::Parse(text, sourcePath, parseError);
	if(!root)
		Log::Error(parseError);
	return root;
}

} // namespace

std::optional<SkeletonData> LoadSkeletonData(std::string_view text, std::string_view sourcePath)
{
	const std::optional<Json> root = ParseAsset(text, sourcePath);
	if(!root)
		return std::nullopt;
	DataErrors errors(std::string(sourcePath), LogLevel::Error);
	// The path serves as the name when the document gives none. A root that is not an object is
	// left for ReadStructure to report.
	std::string name(sourcePath);
	if(root->is_object())
		Optional(*root, "name", name, errors);
	SkeletonDataBuilder builder(name, std::string(sourcePath));
	// The test of errors also covers the name field, whose result was ignored above; ReadStructure
	// accepts that field as known but does not read it.
	if(!ReadStructure(*root, builder, sourcePath, errors) || !errors.Empty())
		return std::nullopt;
	return builder.Build();
}

std::optional<ClipTable> LoadClipTable(std::string_view text, std::string_view sourcePath)
{
	const std::optional<Json> root = ParseAsset(text, sourcePath);
	if(!root)
		return std::nullopt;
	DataErrors errors(std::string(sourcePath), LogLevel::Error);
	ClipTable table;
	table.sourcePath = sourcePath;
	if(!ExpectObject(*root, errors))
		return std::nullopt;
	OnlyFields(*root, {"clips"}, errors);
	// ReadArray takes an absent array as success, so without this test a document lacking "clips"
	// would give an empty table. An empty array is still accepted.
	if(!FindField(*root, "clips", errors, true))
		return std::nullopt;
	ReadClips(*root, "clips", sourcePath, table.clips, errors);
	if(!errors.Empty())
		return std::nullopt;
	return table;
}

} // namespace engine
