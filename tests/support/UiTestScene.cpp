/*
 * Builds a headless engine with a fixed seed, then lets a test assemble canvases, rectangles and
 * buttons in its scene. Input goes through the injector, and time moves only when Step runs
 * frames. MakeButton builds on MakeRect, so both share the same placement rule.
 */
#include "support/UiTestScene.h"

#include "engine/input/InputSystem.h"
#include "engine/render/Shapes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace test {

namespace {

engine::Settings TestSettings()
{
	engine::Settings settings;
	settings.headless = true;
	settings.seed = 7;
	settings.assetsRoot = SQUADFALL_TEST_ASSETS;
	return settings;
}

} // namespace

UiTestScene::UiTestScene() : engine(TestSettings())
{
	for(const char *layer : {"Default", "UI", "Overlay"})
		engine::SortingLayers::Register(layer);
	engine.AddSystem<engine::InputSystem>(engine);
	ui = &engine.AddSystem<engine::UiSystem>(engine);
	input = std::make_unique<engine::InputInjector>(engine);
}

void UiTestScene::Step(int frames)
{
	// Each pass advances 20 ms, so Step(5) covers 100 ms; a count of zero or less runs nothing.
	for(int i = 0; i < frames; ++i)
		engine.StepFrame(kFrame);
}

engine::Canvas &UiTestScene::MakeCanvas(std::string name, int order, std::string layer)
{
	engine::GameObject &object = engine.GetScene().CreateObject(std::move(name));
	engine::Canvas &canvas = object.AddComponent<engine::Canvas>();
	canvas.SetSortingLayer(std::move(layer));
	canvas.SetSortingOrder(order);
	canvas.SetInputCatcher(true);
	return canvas;
}

engine::RectTransform &UiTestScene::MakeRect(engine::GameObject &parent, std::string name, engine::Vec2 centre,
	engine::Vec2 size)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, std::move(name));
	// With both anchors at one point and the pivot in the middle, a centre of (100, 50) and a size
	// of (40, 20) cover x 80 to 120 and y 40 to 60.
	rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
	rect.SetPivot({0.5f, 0.5f});
	rect.SetAnchoredPosition(centre);
	rect.SetSizeDelta(size);
	return rect;
}

engine::Button &UiTestScene::MakeButton(engine::GameObject &parent, std::string name, engine::Vec2 centre,
	engine::Vec2 size, int *clicks)
{
	engine::RectTransform &rect = MakeRect(parent, std::move(name), centre, size);
	rect.Owner().AddComponent<engine::Image>();
	engine::Button &button = rect.Owner().AddComponent<engine::Button>();
	// The listener keeps the raw pointer, so the counter must outlive any click on the button.
	if(clicks)
		button.AddListener([clicks] { ++*clicks; });
	return button;
}

engine::Vec2 UiTestScene::ScreenCentre(std::string_view path)
{
	const std::optional<engine::Rect> rect = ui->ScreenRectOf(path);
	// EXPECT_TRUE records a failure but carries on, so the empty case still needs a fallback value
	// below.
	EXPECT_TRUE(rect.has_value()) << path;
	return rect ? rect->Centre() : engine::Vec2{};
}

} // namespace test
