/*
 * Turns the JSON text of a rig file into named creatures with built skeletons. Load reads the
 * required clip lists, then the clip sets and skin sets shared by the creatures, and then builds
 * the creatures one by one through one of four kits. Problems are collected in one DataErrors,
 * whose scopes follow the C++ blocks and give each message its place in the file. The number of
 * messages also steers the work: comparing it before and after a step tells whether that step
 * failed. A bad creature does not stop the ones after it, but the file as a whole is then not ok.
 */
#include "game/squad/RigFile.h"

#include "engine/anim/SkeletonJson.h"
#include "engine/anim/rigs/BlobRig.h"
#include "engine/anim/rigs/HumanoidRig.h"
#include "engine/anim/rigs/MechanicalRig.h"
#include "engine/anim/rigs/QuadrupedRig.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/data/DataErrors.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/JsonFields.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace game {

namespace {

using engine::DataErrors;
using engine::Json;

// The spellings accepted for an accessory's "kind". The count in the type must match the rows: one
// too many would add an entry with an empty name.
constexpr std::array<std::pair<std::string_view, engine::ShapeKind>, 8> kShapes{{
	{"rect", engine::ShapeKind::Rect},
	{"rounded-rect", engine::ShapeKind::RoundedRect},
	{"disc", engine::ShapeKind::Disc},
	{"ellipse", engine::ShapeKind::Ellipse},
	{"ring", engine::ShapeKind::Ring},
	{"polygon", engine::ShapeKind::Polygon},
	{"capsule", engine::ShapeKind::Capsule},
	{"triangle", engine::ShapeKind::Triangle},
}};

// The same six roles are listed in ReadPalette and SetColourRole, so a new role has to be added
// there too.
constexpr std::array<std::pair<std::string_view, engine::PaletteRole>, 6> kRoles{{
	{"primary", engine::PaletteRole::Primary},
	{"secondary", engine::PaletteRole::Secondary},
	{"skin", engine::PaletteRole::Skin},
	{"accent", engine::PaletteRole::Accent},
	{"dark", engine::PaletteRole::Dark},
	{"eye", engine::PaletteRole::Eye},
}};

// Looks a text field up in a name table. The result is written only on a match, so a missing or
// unknown name leaves the caller's default; both return false, but only the unknown name is
// reported here.
template<class T, size_t N>
bool ReadName(const Json &object, std::string_view key, const std::array<std::pair<std::string_view, T>, N> &names, T &out,
	DataErrors &errors)
{
	std::string text;
	if(!engine::ReadFieldIfPresent(object, key, text, errors))
		return false;
	for(const auto &[name, value] : names)
		if(name == text)
		{
			out = value;
			return true;
		}
	DataErrors::Scope scope(errors, key);
	errors.Report("unknown name \"" + text + "\"");
	return false;
}

// Fields a record does not know are typing mistakes that would silently keep defaults.
void OnlyFields(const Json &object, std::initializer_list<std::string_view> known, DataErrors &errors)
{
	// Each unknown key gets its own message and reading goes on, so "legLenght" is reported while
	// the fields around it are still read. The failure shows later, through the message count.
	for(auto it = object.begin(); it != object.end(); ++it)
		if(std::find(known.begin(), known.end(), it.key()) == known.end())
		{
			DataErrors::Scope scope(errors, it.key());
			errors.Report("unknown field");
		}
}

// Takes exactly two numbers; a missing or malformed field leaves the caller's value as it was.
bool ReadVec2(const Json &object, std::string_view key, engine::Vec2 &out, DataErrors &errors)
{
	const Json *value = engine::FindField(object, key, errors, false);
	if(!value)
		return false;
	DataErrors::Scope scope(errors, key);
	if(!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number())
	{
		errors.Report("expected [x, y]");
		return false;
	}
	out = {(*value)[0].get<float>(), (*value)[1].get<float>()};
	return true;
}

// Writes the colour only when the text parses, which lets a palette keep the colours a file does
// not give.
bool ReadColourField(const Json &object, std::string_view key, engine::Colour &out, DataErrors &errors)
{
	std::string text;
	if(!engine::ReadFieldIfPresent(object, key, text, errors))
		return false;
	const std::optional<engine::Colour> colour = engine::ParseHexColour(text);
	if(!colour)
	{
		DataErrors::Scope scope(errors, key);
		errors.Report("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
		return false;
	}
	out = *colour;
	return true;
}

void ReadPositive(const Json &object, std::string_view key, float &out, DataErrors &errors)
{
	float value = out;
	if(!engine::ReadFieldIfPresent(object, key, value, errors))
		return;
	// The negated test also refuses NaN, which a plain "value <= 0" would let through.
	if(!(value > 0.f))
	{
		DataErrors::Scope scope(errors, key);
		errors.Report("must be positive");
		return;
	}
	out = value;
}

// Overwrites only the colours that are given. BuildCreature uses this for skins: it copies the
// creature's palette in first and then reads the changes over it.
void ReadPalette(const Json &value, engine::RigPalette &palette, DataErrors &errors)
{
	if(!value.is_object())
	{
		errors.Report("expected an object");
		return;
	}
	OnlyFields(value, {"primary", "secondary", "skin", "accent", "dark", "eye"}, errors);
	ReadColourField(value, "primary", palette.primary, errors);
	ReadColourField(value, "secondary", palette.secondary, errors);
	ReadColourField(value, "skin", palette.skin, errors);
	ReadColourField(value, "accent", palette.accent, errors);
	ReadColourField(value, "dark", palette.dark, errors);
	ReadColourField(value, "eye", palette.eye, errors);
}

// An accessory as read: its colour may follow a palette role so that skins recolour it.
struct AccessoryDesc {
	engine::RigAccessory accessory;
	// Empty when no valid role is given; Paint then uses the colour as read.
	std::optional<engine::PaletteRole> role;
};

// Returns false for a missing slot, a bad point or a polygon with too few points. Other problems
// are only reported, yet they still fail the creature, because Load discards a rig whose entry
// produced any message.
bool ReadAccessory(const Json &value, AccessoryDesc &out, DataErrors &errors)
{
	OnlyFields(value, {"slot", "name", "kind", "size", "pivot", "position", "rotation", "colour", "role", "points",
		"corner", "thickness", "segments"}, errors);
	engine::AttachmentData &a = out.accessory.attachment;
	bool ok = engine::ReadField(value, "slot", out.accessory.slot, errors);
	engine::ReadFieldIfPresent(value, "name", a.name, errors);
	ReadName(value, "kind", kShapes, a.kind, errors);
	ReadVec2(value, "size", a.size, errors);
	ReadVec2(value, "pivot", a.pivot, errors);
	ReadVec2(value, "position", a.position, errors);
	engine::ReadFieldIfPresent(value, "rotation", a.rotation, errors);
	engine::ReadFieldIfPresent(value, "corner", a.cornerRadius, errors);
	engine::ReadFieldIfPresent(value, "thickness", a.thickness, errors);
	engine::ReadFieldIfPresent(value, "segments", a.segments, errors);
	// White is the neutral value: Paint multiplies the role's colour by this one, so an accessory
	// with a role and no "colour" shows the role's colour unchanged.
	a.colour = engine::Colour::White();
	ReadColourField(value, "colour", a.colour, errors);
	engine::PaletteRole role = engine::PaletteRole::Primary;
	if(value.contains("role") && ReadName(value, "role", kRoles, role, errors))
		out.role = role;
	if(const Json *points = engine::FindField(value, "points", errors, false))
	{
		DataErrors::Scope scope(errors, "points");
		if(!points->is_array())
			errors.Report("expected an array of [x, y]");
		else
			for(size_t i = 0; i < points->size(); ++i)
			{
				const Json &p = (*points)[i];
				if(!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
				{
					DataErrors::Scope at(errors, i);
					errors.Report("expected [x, y]");
					ok = false;
					// Stops at the first bad point, so a list that is wrong throughout gives one
					// message and not dozens.
					break;
				}
				a.points.push_back({p[0].get<float>(), p[1].get<float>()});
			}
	}
	// Tested only here because it needs both the kind and the points, and these are read
	// separately.
	if(a.kind == engine::ShapeKind::Polygon && a.points.size() < 3)
	{
		errors.Report("a polygon needs at least three points");
		ok = false;
	}
	// The defaults scale with the shorter side, so the size must be read first: a 2 by 1 rounded
	// rectangle gets a corner of 0.25, and a ring of that size a thickness of 0.12.
	if(a.kind == engine::ShapeKind::RoundedRect && !value.contains("corner"))
		a.cornerRadius = std::min(a.size.x, a.size.y) * 0.25f;
	if(a.kind == engine::ShapeKind::Ring && !value.contains("thickness"))
		a.thickness = std::min(a.size.x, a.size.y) * 0.12f;
	return ok;
}

// An accessory list painted in a palette; darken pulls every colour toward a dull grey
// (corpse skins).
std::vector<engine::RigAccessory> Paint(const std::vector<AccessoryDesc> &descs, const engine::RigPalette &palette,
	float darken)
{
	// Works on copies, so the same descriptions can be painted again for every skin.
	std::vector<engine::RigAccessory> painted;
	for(const AccessoryDesc &d : descs)
	{
		engine::RigAccessory a = d.accessory;
		if(d.role)
			a.attachment.colour = palette.Get(*d.role) * a.attachment.colour;
		if(darken > 0.f)
		{
			// Alpha is put back after the blend, so a half-transparent accessory stays
			// half-transparent when darkened.
			const float alpha = a.attachment.colour.a;
			a.attachment.colour = engine::Colour::Lerp(a.attachment.colour, engine::Colour::Rgb(70, 70, 70), darken);
			a.attachment.colour.a = alpha;
		}
		painted.push_back(std::move(a));
	}
	return painted;
}

// Eyes are left out of the list below, so they keep their colour while the rest fades.
engine::RigPalette Darken(engine::RigPalette palette, float darken)
{
	if(darken <= 0.f)
		return palette;
	// The same grey as in Paint; the two must change together, or body and accessories would fade
	// to different colours.
	const engine::Colour grey = engine::Colour::Rgb(70, 70, 70);
	for(engine::Colour *c : {&palette.primary, &palette.secondary, &palette.skin, &palette.accent, &palette.dark})
		*c = engine::Colour::Lerp(*c, grey, darken);
	return palette;
}

// Skins generated for many creatures: a name pattern over ids, each id recolouring one
// palette role.
struct SkinSet {
	// May hold {id} and {corpse}, which Expand fills in for each id and creature.
	std::string pattern;
	std::vector<int32_t> ids;
	engine::PaletteRole role = engine::PaletteRole::Primary;
	// Handed out in turn: with two colours, the ids at places 0, 1 and 2 get colours 0, 1 and 0.
	// An empty list keeps the creature's own palette.
	std::vector<engine::Colour> colours;
	// At 0 the colours stay as they are; at 1 they would be plain grey, apart from the eyes.
	float darken = 0.f;
	// Names of the creatures that get these skins; empty means all of them.
	std::vector<std::string> only;
};

bool ReadSkinSet(const Json &value, SkinSet &out, DataErrors &errors)
{
	OnlyFields(value, {"pattern", "ids", "role", "colours", "darken", "only"}, errors);
	// The single & runs both reads, so a bad pattern does not hide a bad id list.
	bool ok = engine::ReadField(value, "pattern", out.pattern, errors) & engine::ReadField(value, "ids", out.ids, errors);
	ReadName(value, "role", kRoles, out.role, errors);
	engine::ReadFieldIfPresent(value, "darken", out.darken, errors);
	engine::ReadFieldIfPresent(value, "only", out.only, errors);
	std::vector<std::string> colours;
	if(engine::ReadFieldIfPresent(value, "colours", colours, errors))
	{
		DataErrors::Scope scope(errors, "colours");
		for(size_t i = 0; i < colours.size(); ++i)
		{
			const std::optional<engine::Colour> c = engine::ParseHexColour(colours[i]);
			if(!c)
			{
				DataErrors::Scope at(errors, i);
				errors.Report("expected a colour \"#RRGGBB\"");
				// Skipping a bad colour shifts the ones after it, but the message makes ReadFamily
				// fail, so the shifted list is not used.
				ok = false;
				continue;
			}
			out.colours.push_back(*c);
		}
	}
	return ok;
}

// Copies the pattern with its tokens replaced: id 3 and corpse "Dead" turn "{corpse}_{id}" into
// "Dead_3". Other text, unknown tokens in braces included, is copied as it is.
std::string Expand(const std::string &pattern, int32_t id, const std::string &corpse)
{
	std::string out;
	for(size_t i = 0; i < pattern.size(); ++i)
	{
		if(pattern.compare(i, 4, "{id}") == 0)
		{
			out += std::to_string(id);
			// The loop's own step covers the last character, so a token of 4 characters adds 3
			// here and one of 8 adds 7 below.
			i += 3;
		}
		else if(pattern.compare(i, 8, "{corpse}") == 0)
		{
			out += corpse;
			i += 7;
		}
		else
			out += pattern[i];
	}
	return out;
}

void SetColourRole(engine::RigPalette &palette, engine::PaletteRole role, engine::Colour colour)
{
	switch(role)
	{
		case engine::PaletteRole::Primary:
			palette.primary = colour;
			break;
		case engine::PaletteRole::Secondary:
			palette.secondary = colour;
			break;
		case engine::PaletteRole::Skin:
			palette.skin = colour;
			break;
		case engine::PaletteRole::Accent:
			palette.accent = colour;
			break;
		case engine::PaletteRole::Dark:
			palette.dark = colour;
			break;
		case engine::PaletteRole::Eye:
			palette.eye = colour;
			break;
	}
}

// The four kit readers work alike: they report unknown fields, then overwrite the kit's defaults
// with what the file gives. They return nothing, so BuildCreature learns of a failure from the
// message count.
void ReadHumanoid(const Json &p, engine::HumanoidParams &h, DataErrors &errors)
{
	OnlyFields(p, {"legLength", "torsoHeight", "torsoWidth", "headSize", "armLength", "limbWidth", "weaponSize",
		"weaponRight", "weaponLeft"}, errors);
	ReadPositive(p, "legLength", h.legLength, errors);
	ReadPositive(p, "torsoHeight", h.torsoHeight, errors);
	ReadPositive(p, "torsoWidth", h.torsoWidth, errors);
	ReadPositive(p, "headSize", h.headSize, errors);
	ReadPositive(p, "armLength", h.armLength, errors);
	ReadPositive(p, "limbWidth", h.limbWidth, errors);
	ReadVec2(p, "weaponSize", h.weaponSize, errors);
	engine::ReadFieldIfPresent(p, "weaponRight", h.weaponRight, errors);
	engine::ReadFieldIfPresent(p, "weaponLeft", h.weaponLeft, errors);
}

void ReadQuadruped(const Json &p, engine::QuadrupedParams &q, DataErrors &errors)
{
	OnlyFields(p, {"bodyLength", "bodyHeight", "legLength", "headSize", "tailLength", "limbWidth"}, errors);
	ReadPositive(p, "bodyLength", q.bodyLength, errors);
	ReadPositive(p, "bodyHeight", q.bodyHeight, errors);
	ReadPositive(p, "legLength", q.legLength, errors);
	ReadPositive(p, "headSize", q.headSize, errors);
	ReadPositive(p, "tailLength", q.tailLength, errors);
	ReadPositive(p, "limbWidth", q.limbWidth, errors);
}

void ReadBlob(const Json &p, engine::BlobParams &b, DataErrors &errors)
{
	OnlyFields(p, {"radius", "eyes", "eyeSize", "mouth", "arms", "armLength", "armWidth"}, errors);
	ReadPositive(p, "radius", b.radius, errors);
	engine::ReadFieldIfPresent(p, "eyes", b.eyes, errors);
	ReadPositive(p, "eyeSize", b.eyeSize, errors);
	engine::ReadFieldIfPresent(p, "mouth", b.mouth, errors);
	engine::ReadFieldIfPresent(p, "arms", b.arms, errors);
	ReadPositive(p, "armLength", b.armLength, errors);
	ReadPositive(p, "armWidth", b.armWidth, errors);
	// Both limits are allowed values, and one message covers either count being out of range.
	if(b.eyes < 0 || b.eyes > 8 || b.arms < 0 || b.arms > 12)
		errors.Report("eyes must lie in [0, 8] and arms in [0, 12]");
}

constexpr std::array<std::pair<std::string_view, engine::MechanicalKind>, 3> kMachines{{
	{"turret", engine::MechanicalKind::Turret},
	{"drone", engine::MechanicalKind::Drone},
	{"plane", engine::MechanicalKind::Plane},
}};

void ReadMechanical(const Json &p, engine::MechanicalParams &m, DataErrors &errors)
{
	OnlyFields(p, {"kind", "size"}, errors);
	ReadName(p, "kind", kMachines, m.kind, errors);
	ReadPositive(p, "size", m.size, errors);
}

using ClipSets = std::map<std::string, engine::ClipTable, std::less<>>;

// The clip sets a creature names, in order; a later set's clip replaces an earlier one
// of the same name (a tank's slower swing over the common zombie clips).
bool MergeClips(const Json &creature, const ClipSets &sets, engine::ClipTable &out, DataErrors &errors)
{
	std::vector<std::string> names;
	if(!engine::ReadField(creature, "clips", names, errors))
		return false;
	DataErrors::Scope scope(errors, "clips");
	bool ok = true;
	for(size_t i = 0; i < names.size(); ++i)
	{
		const auto set = sets.find(names[i]);
		// An unknown set is reported by its place in the list and the others are still merged, so
		// one run shows every wrong name.
		if(set == sets.end())
		{
			DataErrors::Scope at(errors, i);
			errors.Report("unknown clip set \"" + names[i] + "\"");
			ok = false;
			continue;
		}
		// The first non-empty path is kept, so a merged table names only one of its sources.
		if(out.sourcePath.empty())
			out.sourcePath = set->second.sourcePath;
		for(const engine::ClipDesc &clip : set->second.clips)
		{
			auto same = std::find_if(out.clips.begin(), out.clips.end(),
				[&](const engine::ClipDesc &c) { return c.name == clip.name; });
			// The replacement keeps the old clip's place: sets with walk, bite and then bite, slam
			// give walk, the second bite, slam.
			if(same != out.clips.end())
				*same = clip;
			else
				out.clips.push_back(clip);
		}
	}
	return ok;
}

// What the creatures of one file share. It is filled before the first creature is built and only
// read after that.
struct Family {
	ClipSets clipSets;
	std::vector<SkinSet> skinSets;
};

// Builds one creature and sets rig.colour; rig.name must already be filled in. The palette is read
// first because accessories and skins are painted from it. Most problems are reported without
// stopping, so one run shows as many as it can.
std::optional<engine::SkeletonData> BuildCreature(const Json &c, const Family &family, CreatureRig &rig, DataErrors &errors)
{
	OnlyFields(c, {"name", "kit", "clips", "corpse", "params", "palette", "accessories", "skins"}, errors);
	std::string kit;
	bool ok = engine::ReadField(c, "kit", kit, errors);
	if(ok && kit != "humanoid" && kit != "quadruped" && kit != "blob" && kit != "mechanical")
	{
		DataErrors::Scope scope(errors, "kit");
		errors.Report("unknown kit \"" + kit + "\" (humanoid, quadruped, blob, mechanical)");
		return std::nullopt;
	}
	engine::RigLook look;
	look.name = rig.name;
	if(const Json *palette = engine::FindField(c, "palette", errors, false))
	{
		DataErrors::Scope scope(errors, "palette");
		ReadPalette(*palette, look.palette, errors);
	}
	rig.colour = look.palette.primary;
	std::string corpse;
	engine::ReadFieldIfPresent(c, "corpse", corpse, errors);

	std::vector<AccessoryDesc> accessories;
	engine::ReadFieldIfPresent(c, "accessories", accessories, errors, ReadAccessory);
	look.accessories = Paint(accessories, look.palette, 0.f);

	// Skins named by the creature itself: a palette over its own and extra accessories.
	if(const Json *skins = engine::FindField(c, "skins", errors, false))
	{
		DataErrors::Scope scope(errors, "skins");
		if(!skins->is_array())
			errors.Report("expected an array");
		else
			for(size_t i = 0; i < skins->size(); ++i)
			{
				DataErrors::Scope at(errors, i);
				const Json &s = (*skins)[i];
				if(!s.is_object())
				{
					errors.Report("expected an object");
					continue;
				}
				OnlyFields(s, {"name", "palette", "accessories"}, errors);
				engine::RigSkin skin;
				engine::ReadField(s, "name", skin.name, errors);
				// Starts from the creature's palette, so a skin lists only the colours it changes.
				skin.palette = look.palette;
				if(const Json *palette = engine::FindField(s, "palette", errors, false))
				{
					DataErrors::Scope field(errors, "palette");
					ReadPalette(*palette, skin.palette, errors);
				}
				// Starts from the descriptions and not from look.accessories, whose role colours
				// are already fixed to the creature's own palette.
				std::vector<AccessoryDesc> extra = accessories;
				std::vector<AccessoryDesc> own;
				engine::ReadFieldIfPresent(s, "accessories", own, errors, ReadAccessory);
				extra.insert(extra.end(), own.begin(), own.end());
				skin.accessories = Paint(extra, skin.palette, 0.f);
				look.skins.push_back(std::move(skin));
			}
	}
	for(const SkinSet &set : family.skinSets)
	{
		if(!set.only.empty() && std::find(set.only.begin(), set.only.end(), rig.name) == set.only.end())
			continue;
		for(size_t i = 0; i < set.ids.size(); ++i)
		{
			engine::RigSkin skin;
			skin.name = Expand(set.pattern, set.ids[i], corpse);
			skin.palette = look.palette;
			// The test for an empty list also keeps the modulo from dividing by zero.
			if(!set.colours.empty())
				SetColourRole(skin.palette, set.role, set.colours[i % set.colours.size()]);
			// Accessories are painted from the palette before it is darkened. The other way round,
			// those with a role would be darkened twice: at 0.5, only a quarter of their colour
			// would be left and not half.
			skin.accessories = Paint(accessories, skin.palette, set.darken);
			skin.palette = Darken(skin.palette, set.darken);
			look.skins.push_back(std::move(skin));
		}
	}
	// Two skins of one name would make one of them unreachable.
	for(size_t i = 0; i < look.skins.size(); ++i)
		for(size_t j = 0; j < i; ++j)
			if(look.skins[i].name == look.skins[j].name)
			{
				// Each pair is compared once, so three skins of one name give three messages.
				DataErrors::Scope scope(errors, "skins");
				errors.Report("skin \"" + look.skins[i].name + "\" is defined twice");
				ok = false;
			}

	engine::ClipTable clips;
	// MergeClips stands before the && so that it runs, and reports its own problems, even when ok
	// is already false.
	ok = MergeClips(c, family.clipSets, clips, errors) && ok;
	// The look only points at this local table, so clips must stay alive until the kit has built.
	look.clips = &clips;

	// Used when the creature has no "params", so the kit readers run on an empty object and keep
	// their defaults.
	Json noParams = Json::object();
	const Json *params = engine::FindField(c, "params", errors, false);
	if(!params)
		params = &noParams;
	DataErrors::Scope paramScope(errors, "params");
	if(!params->is_object())
	{
		errors.Report("expected an object");
		return std::nullopt;
	}
	// Counted from here, so the kit is held back by bad params or by a false ok. Messages from
	// earlier steps that left ok true do not stop it, but Load throws the result away for them.
	const size_t before = errors.Messages().size();
	std::optional<engine::SkeletonData> built;
	if(kit == "humanoid")
	{
		engine::HumanoidParams h;
		ReadHumanoid(*params, h, errors);
		h.look = std::move(look);
		if(ok && errors.Messages().size() == before)
			built = engine::BuildHumanoid(h);
	}
	else if(kit == "quadruped")
	{
		engine::QuadrupedParams q;
		ReadQuadruped(*params, q, errors);
		q.look = std::move(look);
		if(ok && errors.Messages().size() == before)
			built = engine::BuildQuadruped(q);
	}
	else if(kit == "blob")
	{
		engine::BlobParams b;
		ReadBlob(*params, b, errors);
		b.look = std::move(look);
		if(ok && errors.Messages().size() == before)
			built = engine::BuildBlob(b);
	}
	else if(kit == "mechanical")
	{
		engine::MechanicalParams m;
		ReadMechanical(*params, m, errors);
		m.look = std::move(look);
		if(ok && errors.Messages().size() == before)
			built = engine::BuildMechanical(m);
	}
	return built;
}

// Succeeds only if nothing at all has been reported so far. Load shares its errors with this call,
// so an unknown top-level field or a bad "required" also ends the load here, before the creatures.
bool ReadFamily(const Json &root, std::string_view sourcePath, Family &family, DataErrors &errors)
{
	bool ok = true;
	if(const Json *sets = engine::FindField(root, "clipSets", errors, true))
	{
		DataErrors::Scope scope(errors, "clipSets");
		if(!sets->is_object())
		{
			errors.Report("expected an object");
			return false;
		}
		for(auto it = sets->begin(); it != sets->end(); ++it)
		{
			DataErrors::Scope set(errors, it.key());
			const std::string where = std::string(sourcePath) + ":clipSets." + it.key();
			// The set is turned back into text because the loader takes text. The label tells sets
			// apart, as in "zombies.json:clipSets.common".
			std::optional<engine::ClipTable> table = engine::LoadClipTable(it.value().dump(), where);
			if(!table)
			{
				// Nothing is added to errors here, so ok has to carry this failure to the end.
				ok = false;
				continue;
			}
			// One name twice within a set is an error, while the same name in two sets is allowed
			// and settled by MergeClips.
			for(size_t i = 0; i < table->clips.size(); ++i)
				for(size_t j = 0; j < i; ++j)
					if(table->clips[i].name == table->clips[j].name)
					{
						DataErrors::Scope at(errors, "clips");
						DataErrors::Scope index(errors, i);
						errors.Report("clip \"" + table->clips[i].name + "\" is defined twice in this set");
						ok = false;
					}
			family.clipSets.emplace(it.key(), std::move(*table));
		}
	}
	engine::ReadFieldIfPresent(root, "skinSets", family.skinSets, errors, ReadSkinSet);
	return ok && errors.Empty();
}

} // namespace

// Hands back a file in every case. Only the end of the function sets ok, so an early return leaves
// it at its initial value, along with whatever had been read by then.
RigFile RigFile::Load(std::string_view text, std::string_view path)
{
	RigFile file;
	file.sourcePath = path;
	std::string parseError;
	const std::optional<Json> root = engine::JsonDocument::Parse(text, path, parseError);
	if(!root)
	{
		engine::Log::Error(parseError);
		return file;
	}
	DataErrors errors(std::string(path), engine::LogLevel::Error);
	if(!root->is_object())
	{
		errors.Report("expected an object");
		return file;
	}
	OnlyFields(*root, {"notes", "required", "clipSets", "skinSets", "creatures"}, errors);
	if(const Json *required = engine::FindField(*root, "required", errors, true))
	{
		DataErrors::Scope scope(errors, "required");
		if(required->is_object())
		{
			OnlyFields(*required, {"clips", "events", "extra"}, errors);
			engine::ReadField(*required, "clips", file.requiredClips, errors);
			for(const char *key : {"events", "extra"})
				if(const Json *map = engine::FindField(*required, key, errors, false))
				{
					DataErrors::Scope field(errors, key);
					// Both fields have the same shape, so one loop reads them. The map is bound by
					// reference, since a copy would lose the lists.
					auto &into = std::string_view(key) == "events" ? file.requiredEvents : file.extraClips;
					if(!map->is_object())
						errors.Report("expected an object of name lists");
					else
						for(auto it = map->begin(); it != map->end(); ++it)
						{
							DataErrors::Scope entry(errors, it.key());
							engine::ReadValue(it.value(), into[it.key()], errors);
						}
				}
		}
		else
			errors.Report("expected an object");
	}
	Family family;
	// Creatures need complete clip and skin sets; going on without them would report the same gap
	// again for every creature that uses them.
	if(!ReadFamily(*root, path, family, errors))
		return file;

	const Json *creatures = engine::FindField(*root, "creatures", errors, true);
	if(!creatures)
		return file;
	DataErrors::Scope scope(errors, "creatures");
	if(!creatures->is_array())
	{
		errors.Report("expected an array");
		return file;
	}
	bool ok = errors.Empty();
	for(size_t i = 0; i < creatures->size(); ++i)
	{
		const Json &c = (*creatures)[i];
		DataErrors::Scope at(errors, i);
		CreatureRig rig;
		if(!c.is_object() || !engine::ReadField(c, "name", rig.name, errors))
		{
			if(!c.is_object())
				errors.Report("expected an object");
			ok = false;
			continue;
		}
		// Looks at the creatures added so far, failed ones included, so the first of a name is
		// kept and a later one refused.
		if(file.Find(rig.name))
		{
			errors.Report("creature \"" + rig.name + "\" is defined twice");
			ok = false;
			continue;
		}
		// Counted anew for each creature, so that the problems of one do not fail the next.
		const size_t before = errors.Messages().size();
		rig.data = BuildCreature(c, family, rig, errors);
		// Any problem in its entry fails the creature, even one the kit could build around.
		if(errors.Messages().size() != before)
			rig.data.reset();
		if(!rig.data)
		{
			// A kit can come back empty without a message; this makes sure that a missing rig is
			// explained.
			if(errors.Messages().size() == before)
				errors.Report("the rig of \"" + rig.name + "\" did not build");
			ok = false;
		}
		// A creature that failed is added too, with empty data, so whoever gets it from Find must
		// test data before using it.
		file.creatures.push_back(std::move(rig));
	}
	file.ok = ok;
	return file;
}

// Returns null for an unknown name. The pointer leads into the creatures list and is good only
// while that list stays unchanged.
const CreatureRig *RigFile::Find(std::string_view name) const
{
	for(const CreatureRig &c : creatures)
		if(c.name == name)
			return &c;
	return nullptr;
}

// Gives the common clips followed by the creature's own extras: idle, run and an extra jump give
// idle, run, jump. A creature without extras gets the common list alone, and names found in both
// lists are kept twice.
std::vector<std::string> RigFile::RequiredClips(std::string_view creature) const
{
	std::vector<std::string> names = requiredClips;
	if(const auto extra = extraClips.find(creature); extra != extraClips.end())
		names.insert(names.end(), extra->second.begin(), extra->second.end());
	return names;
}

} // namespace game
