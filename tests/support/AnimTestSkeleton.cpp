/*
 * Builds the small rig that animation tests share. Make describes bones, slots, skins and clips to
 * a builder and takes the finished data out of it; AnimTestSkeleton runs that once and hands out
 * the same constant object from then on.
 */
#include "support/AnimTestSkeleton.h"

#include "engine/anim/SkeletonDataBuilder.h"

#include <cstdlib>

namespace test {

namespace {

engine::AttachmentData Box(const char *name, engine::Colour colour)
{
	engine::AttachmentData a;
	a.name = name;
	a.kind = engine::ShapeKind::Rect;
	a.size = {1.f, 1.f};
	a.colour = colour;
	return a;
}

engine::SkeletonData Make()
{
	using namespace engine;
	SkeletonDataBuilder b("test-rig");
	b.AddBone("root", {}, {});
	b.AddBone("arm", "root", {1.f, 0.f}, 0.f, 1.f);
	b.AddSlot("body", "root", "body");
	b.AddSlot("hat", "root", "hat");
	b.AddSlot("flash", "arm", "");
	b.AddAttachment("Default", "body", Box("body", Colour::Rgb(128, 128, 128)));
	b.AddAttachment("Default", "flash", Box("flash", Colour::White()));
	// Skins reuse the attachment name "body", so changing skin swaps the colour while the slot
	// keeps its name.
	b.AddAttachment("Blue", "body", Box("body", Colour::Rgb(0, 0, 255)));
	b.AddAttachment("Hat", "body", Box("body", Colour::Rgb(0, 255, 0)));
	b.AddAttachment("Hat", "hat", Box("hat", Colour::Rgb(255, 0, 0)));

	ClipDesc loop2{.name = "loop2", .duration = 1.f};
	loop2.events = {{"a", 0.25f}, {"b", 0.75f}};
	b.AddClip(loop2);

	ClipDesc once{.name = "once", .duration = 0.5f};
	// A key's curve shapes the stretch up to the next key, so the arm is at 45 halfway, at 0.25 s.
	// The event sits exactly on the clip's end.
	once.bones.push_back({"arm", {{0.f, 0.f, CurveType::Linear}, {0.5f, 90.f, CurveType::Linear}}, {}, {}});
	once.events = {{"end", 0.5f}};
	b.AddClip(once);

	ClipDesc swing{.name = "swing", .duration = 1.f};
	swing.windows = {{"hit", 0.2f, 0.6f}};
	swing.events = {{"strike", 0.4f}};
	swing.presets.push_back({.kind = PresetKind::Flash, .targets = {"flash"}, .start = 0.2f, .end = 0.6f});
	b.AddClip(swing);

	ClipDesc stepped{.name = "stepped", .duration = 1.f};
	stepped.bones.push_back({"arm", {{0.f, 0.f, CurveType::Stepped}, {0.5f, 90.f, CurveType::Linear}}, {}, {}});
	b.AddClip(stepped);

	ClipDesc eased{.name = "eased", .duration = 1.f};
	eased.bones.push_back({"arm", {{0.f, 0.f, CurveType::EaseInOut}, {1.f, 90.f, CurveType::Linear}}, {}, {}});
	b.AddClip(eased);

	std::optional<SkeletonData> data = b.Build();
	// Without data there is nothing to return, and reading an empty optional is undefined.
	if(!data)
		std::abort();
	return std::move(*data);
}

} // namespace

const engine::SkeletonData &AnimTestSkeleton()
{
	// Built on the first call, which C++ makes thread-safe, and the reference stays valid until
	// the program exits.
	static const engine::SkeletonData data = Make();
	return data;
}

} // namespace test
