/*
 * Builds a demo scene in code: a checker floor, a ring of seven turning shapes, a HUD with a
 * joystick, a disc that the joystick steers, and two lines of world text. Register hands Build to
 * the engine under kName, and Build creates the objects in turn. The Shape helper makes the tiles,
 * the ring and the pilot alike. The joystick has to be created before the pilot is wired up,
 * because the pilot is given a pointer to it.
 */
#include "game/shell/EngineTestScene.h"

#include "engine/camera/Camera2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/TestPilot.h"

#include <array>
#include <cmath>
#include <numbers>

namespace game {

namespace {

engine::GameObject &Shape(engine::Scene &scene, const char *name, engine::ShapeKind kind, engine::Vec2 size,
	engine::Vec2 position, engine::Colour colour, const char *sortingLayer, int order = 0)
{
	engine::GameObject &object = scene.CreateObject(name);
	object.GetTransform().SetPosition(position);
	engine::ShapeDesc shape;
	shape.kind = kind;
	shape.size = size;
	shape.cornerRadius = 0.25f;
	shape.thickness = 0.18f;
	auto &sprite = object.AddComponent<engine::SpriteRenderer>(shape, colour);
	sprite.SetSortingLayer(sortingLayer);
	sprite.SetOrderInLayer(order);
	return object;
}

// Tile centres run from -5 to 5 across and from -9 to 9 up, 11 by 19, so 209 one-unit objects meet
// edge to edge.
void BuildFloor(engine::Scene &scene)
{
	// A checker floor of two close greys, the way level floors will read.
	for(int y = -9; y <= 9; ++y)
		for(int x = -5; x <= 5; ++x)
		{
			// (0, 0) is light and (1, 0) dark. An odd negative sum leaves -1, not 0, so the
			// pattern carries on below zero.
			const bool light = (x + y) % 2 == 0;
			Shape(scene, "tile", engine::ShapeKind::Rect, {1.f, 1.f}, {static_cast<float>(x), static_cast<float>(y)},
				light ? engine::Colour::Rgb(58, 64, 72) : engine::Colour::Rgb(50, 55, 62), "Default");
		}
}

} // namespace

void EngineTestScene::Register(engine::Engine &engine)
{
	engine.Scenes().RegisterScene(std::string(kName), &EngineTestScene::Build);
}

void EngineTestScene::Build(engine::Scene &scene)
{
	engine::GameObject &cameraObject = scene.CreateObject("Main Camera");
	cameraObject.AddComponent<engine::Camera2D>(9.5f);

	BuildFloor(scene);

	// One of each procedural shape, in the colours of the squad's weapon kinds.
	const std::array<engine::ShapeKind, 7> kinds = {engine::ShapeKind::Disc, engine::ShapeKind::RoundedRect,
		engine::ShapeKind::Ring, engine::ShapeKind::Capsule, engine::ShapeKind::Ellipse, engine::ShapeKind::Triangle,
		engine::ShapeKind::Rect};
	// Matched to kinds by index, so both arrays must keep the same length and order.
	const std::array<engine::Colour, 7> colours = {engine::Colour::Rgb(232, 76, 61), engine::Colour::Rgb(241, 196, 15),
		engine::Colour::Rgb(46, 204, 113), engine::Colour::Rgb(52, 152, 219), engine::Colour::Rgb(155, 89, 182),
		engine::Colour::Rgb(230, 126, 34), engine::Colour::Rgb(236, 240, 241)};
	for(size_t i = 0; i < kinds.size(); ++i)
	{
		// Spreads the shapes evenly round a circle of radius 3.2 centred on (0, 1.5): index 0 sits
		// at (3.2, 1.5), and each next one is 360 / 7, about 51 degrees, further on.
		const float angle = static_cast<float>(i) / static_cast<float>(kinds.size()) * 2.f * std::numbers::pi_v<float>;
		const engine::Vec2 position{std::cos(angle) * 3.2f, 1.5f + std::sin(angle) * 3.2f};
		engine::Vec2 size{1.4f, 1.4f};
		if(kinds[i] == engine::ShapeKind::Capsule)
			size = {0.8f, 1.6f};
		else if(kinds[i] == engine::ShapeKind::Ellipse)
			size = {1.9f, 1.1f};
		engine::GameObject &shape = Shape(scene, "shape", kinds[i], size, position, colours[i], "Character");
		engine::TweenOptions spin;
		spin.loops = -1;
		spin.ease = engine::Ease::InOutSine;
		spin.loopType = engine::LoopType::Yoyo;
		// Durations grow with the index, from 1.5 for the first shape to 1.5 + 0.2 * 6 = 2.7 for
		// the last, so the shapes drift out of step.
		engine::Tweens::RotateZ(shape, 180.f, 1.5f + 0.2f * static_cast<float>(i), spin);
	}

	// The HUD: a floating joystick over the lower half of the screen steers the pilot.
	engine::GameObject &hud = scene.CreateObject("HUD");
	auto &canvas = hud.AddComponent<engine::Canvas>();
	canvas.SetSortingLayer("UI");
	canvas.SetMatchWidthOrHeight(1.f);
	engine::RectTransform &zone = engine::RectTransform::Create(hud, "Joystick");
	// Full width and from 0.45 to 1 of the height; the zero size delta below adds nothing, so the
	// zone follows the canvas size.
	zone.SetAnchors({0.f, 0.45f}, {1.f, 1.f});
	zone.SetSizeDelta({0.f, 0.f});
	auto &stick = zone.Owner().AddComponent<engine::Joystick>();
	stick.SetMode(engine::JoystickMode::Floating);
	engine::RectTransform &hint = engine::RectTransform::Create(hud, "hint");
	hint.Place({0.5f, 1.f}, {0.f, -90.f}, {900.f, 60.f});
	auto &hintText = hint.Owner().AddComponent<engine::Text>();
	hintText.SetText("drag here or use WASD to steer");
	hintText.SetFontSize(40.f);
	hintText.SetColour(engine::Colour::Rgb(189, 195, 199));

	// Order 10 draws it over the ring shapes, which share the layer at order 0.
	engine::GameObject &pilot = Shape(scene, "pilot", engine::ShapeKind::Disc, {0.9f, 0.9f}, {0.f, -1.5f},
		engine::Colour::Rgb(26, 188, 156), "Character", 10);
	pilot.AddComponent<TestPilot>().SetJoystick(&stick);

	engine::GameObject &title = scene.CreateObject("title");
	// Ring centres reach y = 1.5 + 3.2 = 4.7 at most, so both text lines, at 7.2 and 6.0, stand
	// above them.
	title.GetTransform().SetPosition(engine::Vec2{0.f, 7.2f});
	auto &text = title.AddComponent<engine::TextRenderer>("squadfall", 1.2f, engine::Colour::White());
	text.SetBold(true);
	text.SetSortingLayer("AboveWall");
	engine::GameObject &subtitle = scene.CreateObject("subtitle");
	subtitle.GetTransform().SetPosition(engine::Vec2{0.f, 6.0f});
	subtitle.AddComponent<engine::TextRenderer>("engine test scene", 0.55f, engine::Colour::Rgb(189, 195, 199))
		.SetSortingLayer("AboveWall");
}

} // namespace game
