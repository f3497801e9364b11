#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Vec.h"
#include "engine/render/Shapes.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Theme;
} // namespace engine

namespace game {

// The drawn pieces the home and its screens share: filled shapes, labels, the small
// icons of the home's buttons (made of shapes, no pictures), and the home's two button
// kinds. Stateless; everything belongs to the object it is built on.
class ShellArt {
public:
	enum class Icon { Wheel, Calendar, Flag, Trophy, Gem, Gift, Potion, Skull, Lamp, Map, Helmet, Lock, Star };

	// An image of that shape and colour on the object itself.
	static engine::Image &Fill(engine::GameObject &object, engine::ShapeKind kind, engine::Colour colour,
		float corner = 0.f);
	// A child shape centred at at (offset from the parent's centre) of that size.
	static engine::Image &Shape(engine::GameObject &parent, const char *name, engine::ShapeKind kind, engine::Vec2 at,
		engine::Vec2 size, engine::Colour colour, float corner = 0.f);
	// A screen triangle points down; this turns it to point up.
	static engine::Image &Up(engine::Image &triangle);
	static engine::Text &Label(engine::GameObject &parent, const char *name, const std::string &text,
		engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size, float fontSize, engine::Colour colour);
	// The icon drawn inside a child of parent, centred at at, about size pixels across.
	static void DrawIcon(engine::GameObject &parent, Icon icon, engine::Vec2 at, float size);
	// A square tile on object: the icon over a small label.
	static engine::Button &IconButton(engine::GameObject &object, Icon icon, const std::string &label,
		const engine::Theme &theme);
	// A wide rounded button on object: the icon at the left, the label beside it.
	static engine::Button &WideButton(engine::GameObject &object, Icon icon, const std::string &label,
		const engine::Theme &theme);
};

} // namespace game
