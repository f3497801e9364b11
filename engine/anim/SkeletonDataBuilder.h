#pragma once

#include "engine/anim/ClipTable.h"
#include "engine/anim/SkeletonData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataErrors;

// Collects bones, slots, attachments and clips by name, then checks and resolves them
// into an immutable SkeletonData. Nothing is checked until Build, which reports every
// problem with the place it was added ("bones[2].parent", "skins.B1[0].size",
// or a clip's own file and place), so JSON loaders that add in document order get
// error lines naming the JSON path. Used once per skeleton kind, then dropped.
class SkeletonDataBuilder {
public:
	// sourcePath names the document in error lines (the data name when empty).
	explicit SkeletonDataBuilder(std::string name, std::string sourcePath = {});

	// The first bone is the root (no parent); every other one names a parent added before it.
	SkeletonDataBuilder &AddBone(BoneData bone, std::string_view parent = {});
	SkeletonDataBuilder &AddBone(std::string name, std::string_view parent, Vec2 position, float rotation = 0.f,
		float length = 0.f, Vec2 scale = {1.f, 1.f});
	// Slots draw in the order they are added.
	SkeletonDataBuilder &AddSlot(std::string name, std::string_view bone, std::string attachment, Colour colour = {});
	// Adds to the named skin, creating it; the "Default" skin always exists.
	SkeletonDataBuilder &AddAttachment(std::string_view skin, std::string_view slot, AttachmentData attachment);
	SkeletonDataBuilder &AddClip(ClipDesc clip);
	SkeletonDataBuilder &AddClips(const ClipTable &table);

	// Every problem is logged as an error; none leaves a half-built result.
	std::optional<SkeletonData> Build();

private:
	struct PendingBone {
		BoneData bone;
		std::string parent;
	};
	struct PendingSlot {
		SlotData slot;
		std::string bone;
	};
	struct PendingAttachment {
		std::string slot;
		AttachmentData attachment;
	};
	struct PendingSkin {
		std::string name;
		std::vector<PendingAttachment> attachments;
	};

	void BuildBones(SkeletonData &data, DataErrors &errors) const;
	void BuildSlots(SkeletonData &data, DataErrors &errors) const;
	void BuildSkins(SkeletonData &data, DataErrors &errors) const;
	void BuildClip(SkeletonData &data, const ClipDesc &clip, size_t index, bool &ok) const;
	static void ComputeSetupBounds(SkeletonData &data);

	std::string name;
	std::string sourcePath;
	std::vector<PendingBone> bones;
	std::vector<PendingSlot> slots;
	std::vector<PendingSkin> skins;
	std::vector<ClipDesc> clips;
};

} // namespace engine
