/*
 * Checks that a skeleton graphic placed on a canvas is drawn within its own rectangle: the scene
 * is stepped once, the UI is drawn into a list and each vertex position is tested.
 */
#include "engine/ui/SkeletonImage.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/AnimTestSkeleton.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

TEST(SkeletonImage, AScreenSkeletonIsDrawnInsideItsRectangle)
{
	test::UiTestScene scene;
	scene.Engine().AddSystem<engine::AnimationSystem>();
	engine::Canvas &canvas = scene.MakeCanvas("Screen", 0);
	engine::RectTransform &rect = scene.MakeRect(canvas.Owner(), "portrait", {540.f, 960.f}, {300.f, 400.f});
	rect.Owner().AddComponent<engine::SkeletonGraphic>(test::AnimTestSkeleton());
	rect.Owner().AddComponent<engine::SkeletonImage>();
	scene.Step();

	engine::DrawList list;
	scene.Ui().AppendDrawList(list, {1080.f, 1920.f});
	// With no items the loop below would pass without having checked anything.
	ASSERT_FALSE(list.Items().empty());
	bool inside = true;
	// Centre 540, 960 and size 300 x 400 give x 390 to 690 and y 760 to 1160; the limits allow one
	// pixel more on each side.
	for(const engine::DrawVertex &v : list.Vertices())
		inside &= v.position.x >= 389.f && v.position.x <= 691.f && v.position.y >= 759.f && v.position.y <= 1161.f;
	EXPECT_TRUE(inside);
}

} // namespace
