#pragma once

#include "engine/core/Vec.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/Engine.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Canvas;
class GameObject;
class RectTransform;
class UiSystem;
} // namespace engine

namespace test {

// A small engine for UI tests: the UI and input systems (UI assets read from the source
// tree), the "Default", "UI" and "Overlay" sorting layers, an injector, 20 ms frames,
// and builders for canvases and buttons placed in canvas pixels.
class UiTestScene {
public:
	static constexpr engine::Micros kFrame = 20'000;

	UiTestScene();

	engine::Engine &Engine() { return engine; }
	engine::UiSystem &Ui() { return *ui; }
	engine::InputInjector &Input() { return *input; }
	void Step(int frames = 1);

	// A screen-space canvas root with an input catcher.
	engine::Canvas &MakeCanvas(std::string name, int order, std::string layer = "UI");
	// A rectangle with a point anchor at the parent's top-left: position is its centre.
	engine::RectTransform &MakeRect(engine::GameObject &parent, std::string name, engine::Vec2 centre, engine::Vec2 size);
	// An image button counting its clicks into *clicks.
	engine::Button &MakeButton(engine::GameObject &parent, std::string name, engine::Vec2 centre, engine::Vec2 size,
		int *clicks = nullptr);
	// The screen centre of the object at path (asserts that it exists).
	engine::Vec2 ScreenCentre(std::string_view path);

private:
	engine::Engine engine;
	engine::UiSystem *ui = nullptr;
	std::unique_ptr<engine::InputInjector> input;
};

} // namespace test
