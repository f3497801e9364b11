/*
 * Collects bones, slots, attachments and clips by name, then checks them and resolves them to
 * indices in Build. The Add methods only store what they are given, so mistakes surface in Build
 * and not at the call. Build goes through bones, slots, skins and clips in that order, because
 * each stage looks names up in the maps filled by the ones before. Errors are gathered in
 * DataErrors so that one run can report several, and a single error makes Build return nothing.
 * Each clip is put together in a ClipAssembly, which refuses to let two sources key the same
 * property.
 */
#include "engine/anim/SkeletonDataBuilder.h"

#include "engine/anim/ClipPresets.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/data/DataErrors.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace engine {

namespace {

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vec2 v) { return v.IsFinite(); }
bool Finite(Colour c) { return Finite(c.r) && Finite(c.g) && Finite(c.b) && Finite(c.a); }

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// Keys must lie inside the clip, in time order, with finite values.
template<class Key>
bool CheckKeys(const std::vector<Key> &keys, float duration, std::string_view property, DataErrors &errors)
{
	// Stops at the first bad key, so a list yields at most one report, placed under the property's
	// name and the key's index.
	DataErrors::Scope scope(errors, property);
	float previous = 0.f;
	for(size_t i = 0; i < keys.size(); ++i)
	{
		DataErrors::Scope at(errors, i);
		const float t = keys[i].time;
		// Finite comes first because a NaN time would pass both comparisons.
		if(!Finite(t) || t < 0.f || t > duration)
		{
			errors.Report("key time must lie in [0, " + std::to_string(duration) + "]");
			return false;
		}
		// Equal times are allowed: two keys at 0.5 make the value jump there.
		if(i > 0 && t < previous)
		{
			errors.Report("keys must be in time order");
			return false;
		}
		// Attachment and visibility keys have no value member, so this check is compiled only for
		// the key types that do.
		if constexpr(requires(const Key &k) { k.value; })
		{
			if(!Finite(keys[i].value))
			{
				errors.Report("key value must be finite");
				return false;
			}
		}
		previous = t;
	}
	return true;
}

// Which properties of a bone or slot a clip already keys: two sources may not key
// the same one (their keys could not be merged into one curve).
struct Keyed {
	bool rotate = false;
	bool translate = false;
	bool scale = false;
	bool colour = false;
	// Set by attachment keys and by visibility keys alike, since both end up in the slot's one
	// attachment timeline.
	bool attachment = false;
};

// Moves keys into a timeline unless another source has already filled it. An empty list succeeds
// without claiming the property, so a preset that only rotates leaves the bone's translation free
// for another one. A swing and a sway on the same bone both rotate it, so the second is reported.
template<class Key>
bool Take(std::vector<Key> &into, std::vector<Key> &&keys, bool &keyed, std::string_view what, DataErrors &errors)
{
	if(keys.empty())
		return true;
	if(keyed)
	{
		errors.Report(std::string(what) + " is keyed twice in this clip");
		return false;
	}
	keyed = true;
	into = std::move(keys);
	return true;
}

// Collects the timelines of one clip by bone and slot index while they are checked.
struct ClipAssembly {
	// Ordered maps, so the finished clip lists its timelines by rising bone and slot index,
	// whatever order the presets and keys came in.
	std::map<int, BoneTimeline> bones;
	std::map<int, SlotTimeline> slots;
	std::map<int, Keyed> boneKeyed;
	std::map<int, Keyed> slotKeyed;
	// Kept apart until the end of BuildClip, where each key is turned into an attachment name with
	// the help of the slot's setup.
	std::map<int, std::vector<VisibilityKey>> visibility;

	bool AddBone(int bone, std::string_view boneName, std::vector<FloatKey> rotate, std::vector<Vec2Key> translate,
		std::vector<Vec2Key> scale, DataErrors &errors)
	{
		BoneTimeline &t = bones[bone];
		t.bone = bone;
		Keyed &k = boneKeyed[bone];
		const std::string name = "bone " + Quoted(boneName);
		// The chain stops at the first property keyed twice. Callers may ignore the result,
		// because the report in errors is enough to reject the clip.
		return Take(t.rotate, std::move(rotate), k.rotate, name + " rotation", errors)
			&& Take(t.translate, std::move(translate), k.translate, name + " translation", errors)
			&& Take(t.scale, std::move(scale), k.scale, name + " scale", errors);
	}
	bool AddSlot(int slot, std::string_view slotName, std::vector<ColourKey> colour, std::vector<AttachmentKey> attachment,
		std::vector<VisibilityKey> shown, DataErrors &errors)
	{
		SlotTimeline &t = slots[slot];
		t.slot = slot;
		Keyed &k = slotKeyed[slot];
		const std::string name = "slot " + Quoted(slotName);
		if(!Take(t.colour, std::move(colour), k.colour, name + " colour", errors))
			return false;
		if(!Take(t.attachment, std::move(attachment), k.attachment, name + " attachment", errors))
			return false;
		// Passes the attachment flag on purpose: a flash preset on a slot that also has explicit
		// attachment keys is reported as keyed twice.
		return Take(visibility[slot], std::move(shown), k.attachment, name + " attachment", errors);
	}
};

} // namespace

// Without a source, error lines carry the skeleton's name. The fallback reads the member and not
// n, which has been moved from by then, so name must be declared before sourcePath in the class.
SkeletonDataBuilder::SkeletonDataBuilder(std::string n, std::string source)
	: name(std::move(n)), sourcePath(source.empty() ? name : std::move(source))
{
	// The default skin is created first, even if it stays empty, because SkeletonData::DefaultSkin
	// returns the front of the list.
	skins.push_back({std::string(SkeletonData::kDefaultSkin), {}});
}

SkeletonDataBuilder &SkeletonDataBuilder::AddBone(BoneData bone, std::string_view parent)
{
	// The parent is kept as a name; BuildBones looks it up once the bones before it are known.
	bones.push_back({std::move(bone), std::string(parent)});
	return *this;
}

SkeletonDataBuilder &SkeletonDataBuilder::AddBone(std::string boneName, std::string_view parent, Vec2 position,
	float rotation, float length, Vec2 scale)
{
	BoneData bone;
	bone.name = std::move(boneName);
	bone.x = position.x;
	bone.y = position.y;
	bone.rotation = rotation;
	bone.length = length;
	bone.scaleX = scale.x;
	bone.scaleY = scale.y;
	return AddBone(std::move(bone), parent);
}

SkeletonDataBuilder &SkeletonDataBuilder::AddSlot(std::string slotName, std::string_view bone, std::string attachment,
	Colour colour)
{
	SlotData slot;
	slot.name = std::move(slotName);
	slot.attachment = std::move(attachment);
	slot.colour = colour;
	slots.push_back({std::move(slot), std::string(bone)});
	return *this;
}

SkeletonDataBuilder &SkeletonDataBuilder::AddAttachment(std::string_view skin, std::string_view slot,
	AttachmentData attachment)
{
	// Attachments for one skin may be added in several calls, interleaved with other skins. A skin
	// comes into being at its first attachment, and that order gives its index.
	auto it = std::find_if(skins.begin(), skins.end(), [&](const PendingSkin &s) { return s.name == skin; });
	if(it == skins.end())
	{
		skins.push_back({std::string(skin), {}});
		// push_back may have moved the vector's storage, so the iterator is taken anew.
		it = skins.end() - 1;
	}
	it->attachments.push_back({std::string(slot), std::move(attachment)});
	return *this;
}

SkeletonDataBuilder &SkeletonDataBuilder::AddClip(ClipDesc clip)
{
	clips.push_back(std::move(clip));
	return *this;
}

SkeletonDataBuilder &SkeletonDataBuilder::AddClips(const ClipTable &table)
{
	// Each clip is copied, so the table need not outlive this call and can be built onto several
	// skeletons.
	for(const ClipDesc &clip : table.clips)
		AddClip(clip);
	return *this;
}

// Copies the bones into data and fills boneIndex, with each bone's position as its index. Bones
// with errors are copied too, which keeps positions and indices in step for the checks that
// follow.
void SkeletonDataBuilder::BuildBones(SkeletonData &data, DataErrors &errors) const
{
	DataErrors::Scope scope(errors, "bones");
	if(bones.empty())
		errors.Report("a skeleton needs at least a root bone");
	for(size_t i = 0; i < bones.size(); ++i)
	{
		DataErrors::Scope at(errors, i);
		BoneData bone = bones[i].bone;
		const std::string &parent = bones[i].parent;
		// The name is entered before the parent is looked up. A bone naming itself is thus found
		// at its own index and refused by p >= i: bone 2 finds 2. A bone defined later is not in
		// the map yet and gives -1. This keeps parents before children.
		if(bone.name.empty())
			errors.Report("a bone needs a name");
		else if(!data.boneIndex.emplace(bone.name, static_cast<int>(i)).second)
			errors.Report("bone " + Quoted(bone.name) + " is defined twice");
		if(i == 0 && !parent.empty())
		{
			DataErrors::Scope field(errors, "parent");
			errors.Report("the first bone is the root and has no parent");
		}
		else if(i > 0)
		{
			DataErrors::Scope field(errors, "parent");
			const int p = data.FindBone(parent);
			if(parent.empty())
				errors.Report("only the first bone may lack a parent");
			else if(p < 0 || p >= static_cast<int>(i))
				errors.Report("parent " + Quoted(parent) + " is not a bone defined before this one");
			bone.parent = p;
		}
		if(!Finite(bone.x) || !Finite(bone.y) || !Finite(bone.rotation) || !Finite(bone.scaleX)
			|| !Finite(bone.scaleY) || !Finite(bone.length))
			errors.Report("bone transform must be finite");
		data.bones.push_back(std::move(bone));
	}
}

// Needs boneIndex to be complete. Slots keep the order in which they were added, which is also
// their draw order.
void SkeletonDataBuilder::BuildSlots(SkeletonData &data, DataErrors &errors) const
{
	DataErrors::Scope scope(errors, "slots");
	for(size_t i = 0; i < slots.size(); ++i)
	{
		DataErrors::Scope at(errors, i);
		SlotData slot = slots[i].slot;
		if(slot.name.empty())
			errors.Report("a slot needs a name");
		else if(!data.slotIndex.emplace(slot.name, static_cast<int>(i)).second)
			errors.Report("slot " + Quoted(slot.name) + " is defined twice");
		slot.bone = data.FindBone(slots[i].bone);
		if(slot.bone < 0)
		{
			DataErrors::Scope field(errors, "bone");
			errors.Report("unknown bone " + Quoted(slots[i].bone));
			// Bone 0 stands in so that the slot holds no negative index. The error just reported
			// still makes the build fail.
			slot.bone = 0;
		}
		if(!Finite(slot.colour))
			errors.Report("slot colour must be finite");
		data.slots.push_back(std::move(slot));
	}
}

void SkeletonDataBuilder::BuildSkins(SkeletonData &data, DataErrors &errors) const
{
	DataErrors::Scope scope(errors, "skins");
	for(size_t i = 0; i < skins.size(); ++i)
	{
		const PendingSkin &pending = skins[i];
		DataErrors::Scope at(errors, pending.name);
		SkinData skin;
		skin.name = pending.name;
		// One list for each slot, empty where the skin has nothing, so a slot index can be used
		// directly and HasSlot can tell which slots the skin leaves out.
		skin.slots.resize(data.slots.size());
		if(skin.name.empty())
			errors.Report("a skin needs a name");
		else if(!data.skinIndex.emplace(skin.name, static_cast<int>(i)).second)
			errors.Report("skin " + Quoted(skin.name) + " is defined twice");
		for(size_t j = 0; j < pending.attachments.size(); ++j)
		{
			DataErrors::Scope item(errors, j);
			const AttachmentData &a = pending.attachments[j].attachment;
			const int slot = data.FindSlot(pending.attachments[j].slot);
			if(slot < 0)
			{
				errors.Report("unknown slot " + Quoted(pending.attachments[j].slot));
				// With no slot there is no list to put the attachment in, so the other checks are
				// skipped and the loop goes on to the next one.
				continue;
			}
			// skin holds only what earlier rounds added, so Find detects a repeated name within
			// this slot. The same name in another slot or another skin is fine.
			if(a.name.empty())
				errors.Report("an attachment needs a name");
			else if(skin.Find(slot, a.name))
				errors.Report("attachment " + Quoted(a.name) + " is defined twice for this slot");
			if(!Finite(a.size) || a.size.x <= 0.f || a.size.y <= 0.f)
				errors.Report("size must be positive");
			if(a.kind == ShapeKind::Polygon && a.points.size() < 3)
				errors.Report("a polygon needs at least 3 points");
			// The negated comparison also refuses a NaN thickness, which thickness <= 0 would let
			// through.
			if(a.kind == ShapeKind::Ring && !(a.thickness > 0.f))
				errors.Report("a ring needs a positive thickness");
			if(!Finite(a.pivot) || !Finite(a.position) || !Finite(a.rotation) || !Finite(a.scale) || !Finite(a.colour)
				|| !Finite(a.cornerRadius) || !std::all_of(a.points.begin(), a.points.end(), [](Vec2 p) { return p.IsFinite(); }))
				errors.Report("attachment values must be finite");
			skin.slots[static_cast<size_t>(slot)].push_back(a);
		}
		data.skins.push_back(std::move(skin));
	}
}

// Checks one clip against the finished bones and slots and appends it to data if it is sound. ok
// is only ever set to false here, so one bad clip fails the build while the clips after it are
// still checked.
void SkeletonDataBuilder::BuildClip(SkeletonData &data, const ClipDesc &clip, size_t index, bool &ok) const
{
	// Each clip reports under its own file when it names one, since the clips of one skeleton may
	// come from several sources.
	DataErrors errors(clip.source.empty() ? sourcePath : clip.source, LogLevel::Error);
	const std::string where = clip.where.empty() ? "animations[" + std::to_string(index) + "]" : clip.where;
	DataErrors::Scope scope(errors, where);

	AnimationData anim;
	anim.name = clip.name;
	anim.duration = clip.duration;
	if(anim.name.empty())
		errors.Report("a clip needs a name");
	else if(data.animationIndex.count(anim.name))
		errors.Report("clip " + Quoted(anim.name) + " is defined twice");
	// Every time in the clip is checked against the duration, so without a usable one the rest
	// would only give misleading errors.
	if(!Finite(anim.duration) || anim.duration <= 0.f)
	{
		DataErrors::Scope field(errors, "duration");
		errors.Report("duration must be positive");
		ok = false;
		return;
	}
	const float d = anim.duration;
	ClipAssembly assembly;

	{
		DataErrors::Scope list(errors, "presets");
		for(size_t j = 0; j < clip.presets.size(); ++j)
		{
			DataErrors::Scope item(errors, j);
			const ClipPreset &p = clip.presets[j];
			// A negative end means the clip's end: in a clip of 1.2 seconds, start 0.4 and end -1
			// give the span 0.4 to 1.2.
			const float end = p.end < 0.f ? d : p.end;
			// ExpandPreset relies on the span lying inside the clip, so a preset that fails here
			// must not reach it. The checks below also skip just this preset and let the next ones
			// be examined.
			if(!Finite(p.start) || !Finite(p.end) || p.start < 0.f || end > d || !(p.start < end))
			{
				errors.Report("preset span must satisfy 0 <= start < end <= duration");
				continue;
			}
			if(p.cycles < 1)
			{
				errors.Report("cycles must be at least 1");
				continue;
			}
			if(!Finite(p.amount) || !Finite(p.amountY) || !Finite(p.from) || !Finite(p.to))
			{
				errors.Report("preset amounts must be finite");
				continue;
			}
			if(p.targets.empty())
			{
				DataErrors::Scope field(errors, "targets");
				errors.Report("a preset needs at least one target");
				continue;
			}
			DataErrors::Scope field(errors, "targets");
			for(size_t k = 0; k < p.targets.size(); ++k)
			{
				DataErrors::Scope target(errors, k);
				const std::string &targetName = p.targets[k];
				if(PresetTargetsSlots(p.kind))
				{
					std::vector<int> targetSlots;
					// Only a fade takes "*" as every slot. For a flash it is looked up like an
					// ordinary slot name.
					if(targetName == "*" && p.kind == PresetKind::Fade)
						for(size_t s = 0; s < data.slots.size(); ++s)
							targetSlots.push_back(static_cast<int>(s));
					else if(const int s = data.FindSlot(targetName); s >= 0)
						targetSlots.push_back(s);
					else
						errors.Report("unknown slot " + Quoted(targetName));
					for(const int s : targetSlots)
					{
						// k is the target's place in the preset's list and not the slot index, so
						// all slots reached through one "*" get the same target number. The setup
						// colour is passed because fades start from it.
						PresetKeys keys = ExpandPreset(p, d, k, data.slots[static_cast<size_t>(s)].colour);
						assembly.AddSlot(s, data.slots[static_cast<size_t>(s)].name, std::move(keys.colour), {},
							std::move(keys.visibility), errors);
					}
					continue;
				}
				const int bone = data.FindBone(targetName);
				if(bone < 0)
				{
					errors.Report("unknown bone " + Quoted(targetName));
					continue;
				}
				// Bones have no setup colour, so a default one fills the parameter.
				PresetKeys keys = ExpandPreset(p, d, k, {});
				assembly.AddBone(bone, targetName, std::move(keys.rotate), std::move(keys.translate),
					std::move(keys.scale), errors);
			}
		}
	}
	{
		DataErrors::Scope list(errors, "bones");
		for(const BoneKeys &keys : clip.bones)
		{
			DataErrors::Scope item(errors, keys.bone);
			const int bone = data.FindBone(keys.bone);
			if(bone < 0)
			{
				errors.Report("unknown bone " + Quoted(keys.bone));
				continue;
			}
			// The lists are checked before AddBone, which tests only for double keys. Presets were
			// added first, so explicit keys for a property that a preset already drives are the
			// ones reported.
			if(CheckKeys(keys.rotate, d, "rotate", errors) && CheckKeys(keys.translate, d, "translate", errors)
				&& CheckKeys(keys.scale, d, "scale", errors))
				assembly.AddBone(bone, keys.bone, keys.rotate, keys.translate, keys.scale, errors);
		}
	}
	{
		DataErrors::Scope list(errors, "slots");
		for(const SlotKeys &keys : clip.slots)
		{
			DataErrors::Scope item(errors, keys.slot);
			const int slot = data.FindSlot(keys.slot);
			if(slot < 0)
			{
				errors.Report("unknown slot " + Quoted(keys.slot));
				continue;
			}
			// Both kinds would fill the same attachment timeline. Testing here gives a clearer
			// message than the "keyed twice" one from AddSlot.
			if(!keys.attachment.empty() && !keys.visibility.empty())
			{
				errors.Report("a slot is keyed by attachment names or by visibility, not both");
				continue;
			}
			if(CheckKeys(keys.colour, d, "colour", errors) && CheckKeys(keys.attachment, d, "attachment", errors)
				&& CheckKeys(keys.visibility, d, "visible", errors))
				assembly.AddSlot(slot, keys.slot, keys.colour, keys.attachment, keys.visibility, errors);
		}
	}
	{
		DataErrors::Scope list(errors, "events");
		for(size_t j = 0; j < clip.events.size(); ++j)
		{
			DataErrors::Scope item(errors, j);
			const AnimationEvent &e = clip.events[j];
			if(e.name.empty())
				errors.Report("an event needs a name");
			if(!Finite(e.time) || e.time < 0.f || e.time > d)
				errors.Report("event time must lie in [0, duration]");
			// Added even when faulty, as the whole clip is dropped below if anything was reported.
			anim.events.push_back(e);
		}
	}
	{
		DataErrors::Scope list(errors, "windows");
		for(size_t j = 0; j < clip.windows.size(); ++j)
		{
			DataErrors::Scope item(errors, j);
			const AnimationWindow &w = clip.windows[j];
			if(w.name.empty())
				errors.Report("a window needs a name");
			// The start must lie strictly before the end, so a window of zero length is refused.
			if(!Finite(w.start) || !Finite(w.end) || w.start < 0.f || !(w.start < w.end) || w.end > d)
				errors.Report("window must satisfy 0 <= start < end <= duration");
			anim.windows.push_back(w);
		}
	}
	// Up to here only local objects were written. Returning now leaves data without a trace of the
	// rejected clip.
	if(!errors.Empty())
	{
		ok = false;
		return;
	}

	for(auto &[bone, timeline] : assembly.bones)
		anim.bones.push_back(std::move(timeline));
	for(auto &[slot, timeline] : assembly.slots)
	{
		// Visibility keys show the setup attachment, or the one named like the slot when
		// the setup hides it (flashes).
		const SlotData &s = data.slots[static_cast<size_t>(slot)];
		// A slot has either attachment keys or visibility keys, never both, because they share one
		// Keyed flag. The appended keys therefore stay in time order. Hiding is written as an
		// empty attachment name.
		for(const VisibilityKey &v : assembly.visibility[slot])
			timeline.attachment.push_back({v.time, v.visible ? (s.attachment.empty() ? s.name : s.attachment) : std::string()});
		// AddSlot creates an entry even when all its lists are empty; such slots are left out of
		// the clip.
		if(!timeline.colour.empty() || !timeline.attachment.empty())
			anim.slots.push_back(std::move(timeline));
	}
	// Events and windows are merged into one list of marks in time order. Each mark refers back by
	// index, so anim.events and anim.windows must not be reordered after this. A window gives two
	// marks: one from 0.2 to 0.5 opens at 0.2 and closes at 0.5.
	for(size_t j = 0; j < anim.events.size(); ++j)
		anim.marks.push_back({anim.events[j].time, AnimationMark::Kind::Event, static_cast<int>(j)});
	for(size_t j = 0; j < anim.windows.size(); ++j)
	{
		anim.marks.push_back({anim.windows[j].start, AnimationMark::Kind::WindowOpen, static_cast<int>(j)});
		anim.marks.push_back({anim.windows[j].end, AnimationMark::Kind::WindowClose, static_cast<int>(j)});
	}
	// Marks at the same time go by the order of the Kind values. The sort is stable, so two events
	// at 0.4 keep the order they have in the clip.
	std::stable_sort(anim.marks.begin(), anim.marks.end(), [](const AnimationMark &a, const AnimationMark &b) {
		return a.time != b.time ? a.time < b.time : a.kind < b.kind;
	});
	// Must come before the push_back: the current size is the index the clip is about to get, and
	// anim.name is still intact.
	data.animationIndex.emplace(anim.name, static_cast<int>(data.animations.size()));
	data.animations.push_back(std::move(anim));
}

// Joins the boxes of all attachments, shown or not, with each bone at its setup transform. It
// indexes slots and bones without checks, so it may only run on data that passed them.
void SkeletonDataBuilder::ComputeSetupBounds(SkeletonData &data)
{
	const SkeletonPose pose(data);
	bool any = false;
	Rect bounds;
	for(const SkinData &skin : data.skins)
		for(size_t slot = 0; slot < skin.slots.size(); ++slot)
			for(const AttachmentData &a : skin.slots[slot])
			{
				const auto &bone = pose.Bones()[static_cast<size_t>(data.slots[slot].bone)];
				const Rect r = TransformRect(ShapeBounds(a.Shape()), bone.world * a.Local());
				// The first box replaces the default Rect instead of being joined to it, which
				// would pull the default's own area into the result. A skeleton without
				// attachments keeps the default Rect.
				bounds = any ? UnionRect(bounds, r) : r;
				any = true;
			}
	data.setupBounds = bounds;
}

// Works on copies of the collected parts and leaves them in the builder. The result is empty if
// anything was reported, so callers never get a half-valid skeleton.
std::optional<SkeletonData> SkeletonDataBuilder::Build()
{
	SkeletonData data;
	data.name = name;
	DataErrors errors(sourcePath, LogLevel::Error);
	BuildBones(data, errors);
	BuildSlots(data, errors);
	BuildSkins(data, errors);
	bool ok = errors.Empty();
	// Clips are only checked against a sound skeleton: with broken bones every clip
	// would repeat the same complaint.
	if(ok)
		for(size_t i = 0; i < clips.size(); ++i)
			BuildClip(data, clips[i], i, ok);
	if(!ok)
		return std::nullopt;
	ComputeSetupBounds(data);
	return data;
}

} // namespace engine
