#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Vec.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class Canvas;
class GameObject;
class InputBlocker;
class RectTransform;
class Scene;
class Text;
class Theme;
} // namespace engine

namespace game {

class BaseUIMenu;

// The parts of a standard popup, for the screen that built it to fill in.
struct PopupParts {
	engine::InputBlocker *dim = nullptr;
	engine::RectTransform *panel = nullptr;
	engine::Text *title = nullptr;
	engine::Button *closeButton = nullptr;
};

// Builders for screens made in code (template factories, overlays): the standard popup
// body and themed texts and buttons, with sizes and colours from the UI theme. Stateless;
// everything it makes belongs to the object it is built under.
class PopupBody {
public:
	// The theme of the object's engine (the built-in defaults when it has no UI).
	static const engine::Theme &ThemeOf(const engine::GameObject &object);

	// On a screen root: stretches it over its canvas and adds, in draw order, a dim that
	// catches every tap, a centred panel of panelSize, a title across the panel's top and
	// a close button ("closeBtn") in its top-right corner that also takes the back key.
	// With a menu the close button plays its close clip and pops it; without one it has
	// no listener yet. withCloseButton false leaves the button out (dialogs that must be
	// answered).
	static PopupParts Build(engine::GameObject &root, std::string title, engine::Vec2 panelSize,
		BaseUIMenu *closes = nullptr, bool withCloseButton = true);

	// A label placed with a point anchor of the parent (0..1, top-left origin): position
	// is the offset of its pivot, which sits on the anchor.
	static engine::Text &AddText(engine::GameObject &parent, std::string name, std::string text, float fontSize,
		engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
	// A rounded button in the theme's colour with a centred label.
	static engine::Button &AddButton(engine::GameObject &parent, std::string name, std::string label,
		engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
	// A screen-space root canvas on the "Overlay" sorting layer that catches input (ads,
	// store dialogs), as a new object under parent (a scene root when null).
	static engine::Canvas &AddOverlayCanvas(engine::Scene &scene, std::string name, int order,
		engine::GameObject *parent = nullptr);
	// A child that catches every tap on its canvas and, with a colour, paints the canvas.
	static engine::InputBlocker &AddBlocker(engine::GameObject &parent, std::string name,
		std::optional<engine::Colour> dim);
	// Lifts a piece of a dimmed screen above the dim for a tutorial step (its own canvas on
	// "UI" 70 that takes taps), or puts it back.
	static void Lift(engine::GameObject &object, bool lifted);
};

} // namespace game
