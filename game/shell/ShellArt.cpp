/*
 * Makes icons and buttons by stacking plain images and texts as child objects. Shape and Label
 * create a child with its own rect, while Fill puts an image on an object that already exists, and
 * Shape ends by calling it. DrawIcon is a run of Shape calls inside a square box, and the two
 * button builders combine Fill, DrawIcon and Label on an object the caller supplies. The order of
 * calls inside an icon matters, because later pieces lie over earlier ones. Positive y runs down
 * the screen.
 */
#include "game/shell/ShellArt.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace game {

namespace {

using engine::Colour;
using engine::ShapeKind;
using engine::Vec2;

// The icon colours are fixed and don't follow the theme. Changing one recolours each icon that
// uses it: kGold, for instance, appears in the wheel, trophy, gift, lamp, helmet and star.
const Colour kGold = Colour::Rgb(0xff, 0xc8, 0x3c);
const Colour kGoldDark = Colour::Rgb(0xc8, 0x8a, 0x1e);
const Colour kRed = Colour::Rgb(0xe8, 0x45, 0x3c);
const Colour kBlue = Colour::Rgb(0x5c, 0xd6, 0xf2);
const Colour kGreen = Colour::Rgb(0x4c, 0xc2, 0x6a);
const Colour kPaper = Colour::Rgb(0xf0, 0xec, 0xe0);
const Colour kInk = Colour::Rgb(0x1b, 0x20, 0x2b);
const Colour kPurple = Colour::Rgb(0xa0, 0x6c, 0xe8);

} // namespace

// Adds a new Image component and does not look for one already there, so call it once per object.
engine::Image &ShellArt::Fill(engine::GameObject &object, ShapeKind kind, Colour colour, float corner)
{
	engine::Image &image = object.AddComponent<engine::Image>();
	image.SetShape(kind, corner);
	image.SetColour(colour);
	return image;
}

// The returned image sits on the new child, so a caller can go on adjusting it, as the trophy
// handles do with their ring thickness.
engine::Image &ShellArt::Shape(engine::GameObject &parent, const char *name, ShapeKind kind, Vec2 at, Vec2 size,
	Colour colour, float corner)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, name);
	rect.Place({0.5f, 0.5f}, at, size);
	return Fill(rect.Owner(), kind, colour, corner);
}

// Returns the image it was given, so it can wrap a Shape call. An image whose object has no
// RectTransform comes back unturned.
engine::Image &ShellArt::Up(engine::Image &triangle)
{
	if(engine::RectTransform *rect = triangle.Owner().GetComponent<engine::RectTransform>())
		rect->SetLocalRotation(180.f);
	return triangle;
}

// Unlike Shape, the anchor is the caller's choice: {0.5, 1} measures at from the middle of the
// parent's bottom edge, {0.5, 0.5} from its centre.
engine::Text &ShellArt::Label(engine::GameObject &parent, const char *name, const std::string &text, Vec2 anchor,
	Vec2 at, Vec2 size, float fontSize, Colour colour)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, name);
	rect.Place(anchor, at, size);
	engine::Text &label = rect.Owner().AddComponent<engine::Text>();
	label.SetText(text);
	label.SetFontSize(fontSize);
	label.SetColour(colour);
	label.SetAlignment(engine::TextAlign::Centre);
	return label;
}

// Each icon is laid out in a 100 by 100 square with its origin at the centre, then scaled to size.
// The switch has no default, so a new Icon value needs its own case here or its box stays empty.
void ShellArt::DrawIcon(engine::GameObject &parent, Icon icon, Vec2 at, float size)
{
	engine::RectTransform &box = engine::RectTransform::Create(parent, "icon");
	box.Place({0.5f, 0.5f}, at, {size, size});
	engine::GameObject &o = box.Owner();
	// At size 96 the scale is 0.96, so a piece 70 units wide comes out 67.2 wide.
	const float s = size / 100.f;
	// Scales offsets and sizes alike. Corner radii and ring thicknesses don't pass through p, so
	// they are multiplied by s by hand; without that they would keep their size while the icon
	// shrinks.
	const auto p = [s](float x, float y) { return Vec2{x * s, y * s}; };
	switch(icon)
	{
	case Icon::Wheel:
	{
		// The red disc covers all but the edge of the gold one, leaving a rim (86 - 70) / 2 = 8
		// units wide.
		Shape(o, "rim", ShapeKind::Disc, p(0, 4), p(86, 86), kGold);
		Shape(o, "a", ShapeKind::Disc, p(0, 4), p(70, 70), kRed);
		Shape(o, "b", ShapeKind::Rect, p(0, 4), p(70, 14), kPaper);
		engine::Image &c = Shape(o, "c", ShapeKind::Rect, p(0, 4), p(70, 14), kPaper);
		// Turns the second bar across the first to make a cross. The rect needs no null check,
		// since Shape has just created the object through RectTransform.
		c.Owner().GetComponent<engine::RectTransform>()->SetLocalRotation(90.f);
		Shape(o, "hub", ShapeKind::Disc, p(0, 4), p(22, 22), kGold);
		Shape(o, "pin", ShapeKind::Triangle, p(0, -40), p(24, 22), kPaper);
		break;
	}
	case Icon::Calendar:
		Shape(o, "page", ShapeKind::RoundedRect, p(0, 6), p(80, 76), kPaper, 10.f * s);
		Shape(o, "top", ShapeKind::RoundedRect, p(0, -24), p(80, 22), kRed, 8.f * s);
		Shape(o, "ringL", ShapeKind::Capsule, p(-20, -36), p(10, 22), kInk);
		Shape(o, "ringR", ShapeKind::Capsule, p(20, -36), p(10, 22), kInk);
		Shape(o, "check", ShapeKind::Disc, p(0, 14), p(30, 30), kGreen);
		break;
	case Icon::Flag:
		Shape(o, "pole", ShapeKind::Rect, p(-26, 4), p(8, 84), kPaper);
		// The cloth spans x from -22 to 34, so it starts exactly at the pole's right edge (-26 +
		// 4).
		Shape(o, "cloth", ShapeKind::Rect, p(6, -18), p(56, 36), kGreen);
		Shape(o, "base", ShapeKind::RoundedRect, p(-26, 44), p(36, 10), kPaper, 4.f * s);
		break;
	case Icon::Trophy:
		Shape(o, "cup", ShapeKind::Ellipse, p(0, -10), p(64, 60), kGold);
		// Squares off the rounded top of the ellipse, so that the cup looks open.
		Shape(o, "rimTop", ShapeKind::Rect, p(0, -34), p(64, 14), kGold);
		Shape(o, "handleL", ShapeKind::Ring, p(-32, -14), p(26, 30), kGoldDark).SetRingThickness(5.f * s);
		Shape(o, "handleR", ShapeKind::Ring, p(32, -14), p(26, 30), kGoldDark).SetRingThickness(5.f * s);
		Shape(o, "stem", ShapeKind::Rect, p(0, 24), p(14, 22), kGoldDark);
		Shape(o, "base", ShapeKind::RoundedRect, p(0, 40), p(50, 14), kGoldDark, 4.f * s);
		break;
	case Icon::Gem:
		Shape(o, "top", ShapeKind::Rect, p(0, -18), p(70, 22), Colour::Rgb(0x9a, 0xec, 0xff));
		// The triangle stays unturned, point down. It spans y from -7 to 47 and the rectangle
		// above from -29 to -7, so the two halves meet without a gap; move or resize them
		// together.
		Shape(o, "bottom", ShapeKind::Triangle, p(0, 20), p(70, 54), kBlue);
		Shape(o, "shine", ShapeKind::Rect, p(-14, -18), p(10, 22), Colour::White().WithAlpha(0.7f));
		break;
	case Icon::Gift:
		Shape(o, "box", ShapeKind::RoundedRect, p(0, 14), p(74, 56), kRed, 6.f * s);
		Shape(o, "lid", ShapeKind::RoundedRect, p(0, -18), p(84, 18), Colour::Rgb(0xff, 0x6b, 0x5e), 4.f * s);
		// Drawn after box and lid so that it crosses both.
		Shape(o, "ribbonV", ShapeKind::Rect, p(0, 8), p(14, 72), kGold);
		Shape(o, "bowL", ShapeKind::Ellipse, p(-14, -34), p(26, 18), kGold);
		Shape(o, "bowR", ShapeKind::Ellipse, p(14, -34), p(26, 18), kGold);
		break;
	case Icon::Potion:
		Shape(o, "flask", ShapeKind::Disc, p(0, 14), p(66, 66), Colour::Rgb(0xe8, 0xf4, 0xff).WithAlpha(0.85f));
		// The liquid's lower edge is at 20 + 27 = 47, the same as the flask's at 14 + 33, so it
		// seems to rest on the bottom.
		Shape(o, "liquid", ShapeKind::Disc, p(0, 20), p(54, 54), kGreen);
		Shape(o, "neck", ShapeKind::Rect, p(0, -26), p(22, 26), Colour::Rgb(0xe8, 0xf4, 0xff));
		Shape(o, "cork", ShapeKind::RoundedRect, p(0, -40), p(28, 12), Colour::Rgb(0xa8, 0x70, 0x40), 3.f * s);
		Shape(o, "plusH", ShapeKind::Rect, p(0, 20), p(26, 8), kPaper);
		Shape(o, "plusV", ShapeKind::Rect, p(0, 20), p(8, 26), kPaper);
		break;
	case Icon::Skull:
		Shape(o, "head", ShapeKind::Disc, p(0, -6), p(72, 68), kPaper);
		Shape(o, "jaw", ShapeKind::RoundedRect, p(0, 28), p(44, 24), kPaper, 6.f * s);
		Shape(o, "eyeL", ShapeKind::Disc, p(-15, -4), p(20, 22), kRed);
		Shape(o, "eyeR", ShapeKind::Disc, p(15, -4), p(20, 22), kRed);
		Shape(o, "tooth", ShapeKind::Rect, p(0, 30), p(4, 16), kInk);
		break;
	case Icon::Lamp:
		// Mostly transparent and drawn first, so it stays behind the lamp.
		Shape(o, "glow", ShapeKind::Disc, p(0, -2), p(84, 84), kGold.WithAlpha(0.25f));
		Up(Shape(o, "shade", ShapeKind::Triangle, p(0, -16), p(64, 44), kPurple));
		Shape(o, "bulb", ShapeKind::Disc, p(0, 8), p(22, 22), kGold);
		Shape(o, "stand", ShapeKind::Rect, p(0, 24), p(8, 30), kPaper);
		Shape(o, "base", ShapeKind::RoundedRect, p(0, 40), p(44, 10), kPaper, 4.f * s);
		break;
	case Icon::Map:
		Shape(o, "sheet", ShapeKind::RoundedRect, p(0, 4), p(84, 70), Colour::Rgb(0xe6, 0xd3, 0xa3), 6.f * s);
		// The folds at -14 and 14 cut the 84-wide sheet into three equal parts of 28.
		Shape(o, "foldA", ShapeKind::Rect, p(-14, 4), p(4, 70), Colour::Rgb(0xc4, 0xae, 0x7c));
		Shape(o, "foldB", ShapeKind::Rect, p(14, 4), p(4, 70), Colour::Rgb(0xc4, 0xae, 0x7c));
		Shape(o, "pin", ShapeKind::Disc, p(24, -6), p(20, 20), kRed);
		Shape(o, "dotA", ShapeKind::Disc, p(-28, 18), p(8, 8), kInk);
		Shape(o, "dotB", ShapeKind::Disc, p(-6, 10), p(8, 8), kInk);
		break;
	case Icon::Helmet:
		Shape(o, "dome", ShapeKind::Ellipse, p(0, -4), p(76, 64), Colour::Rgb(0x5f, 0x8a, 0x4a));
		Shape(o, "brim", ShapeKind::Capsule, p(0, 22), p(90, 16), Colour::Rgb(0x47, 0x6b, 0x37));
		Shape(o, "band", ShapeKind::Rect, p(0, 8), p(70, 8), Colour::Rgb(0x3a, 0x55, 0x2e));
		Shape(o, "star", ShapeKind::Disc, p(0, -12), p(16, 16), kGold);
		break;
	case Icon::Lock:
		Shape(o, "shackle", ShapeKind::Ring, p(0, -16), p(48, 52), Colour::Rgb(0xb8, 0xbe, 0xca)).SetRingThickness(8.f * s);
		// Drawn after the shackle to hide its lower end: the body starts at y -8, while the ring
		// reaches down to 10.
		Shape(o, "body", ShapeKind::RoundedRect, p(0, 16), p(64, 48), Colour::Rgb(0xd8, 0xdc, 0xe4), 8.f * s);
		Shape(o, "hole", ShapeKind::Disc, p(0, 12), p(12, 12), kInk);
		Shape(o, "slot", ShapeKind::Rect, p(0, 22), p(5, 14), kInk);
		break;
	case Icon::Star:
		// Two triangles of equal size, one up and one down, overlap into a six-pointed star.
		Up(Shape(o, "a", ShapeKind::Triangle, p(0, -6), p(80, 56), kGold));
		Shape(o, "b", ShapeKind::Triangle, p(0, 10), p(80, 56), kGold);
		break;
	}
}

engine::Button &ShellArt::IconButton(engine::GameObject &object, Icon icon, const std::string &label,
	const engine::Theme &theme)
{
	Fill(object, ShapeKind::RoundedRect, theme.panel.WithAlpha(0.92f), theme.cornerRadiusSmall * 1.5f);
	engine::Button &button = object.AddComponent<engine::Button>();
	// The icon is raised by 18 to leave room for the label along the bottom edge.
	DrawIcon(object, icon, {0.f, -18.f}, 96.f);
	Label(object, "label", label, {0.5f, 1.f}, {0.f, -24.f}, {150.f, 40.f}, theme.fontSmall * 0.8f, theme.text).SetBold(true);
	return button;
}

engine::Button &ShellArt::WideButton(engine::GameObject &object, Icon icon, const std::string &label,
	const engine::Theme &theme)
{
	Fill(object, ShapeKind::RoundedRect, theme.buttonNormal, theme.cornerRadius);
	engine::Button &button = object.AddComponent<engine::Button>();
	// The icon covers x from -140 to -50 and the label from -50 to 140, so they touch but don't
	// overlap. Together they take 280 units, which the object's width should allow for.
	DrawIcon(object, icon, {-95.f, 0.f}, 90.f);
	Label(object, "label", label, {0.5f, 0.5f}, {45.f, 0.f}, {190.f, 80.f}, theme.fontNormal, theme.text).SetBold(true);
	return button;
}

} // namespace game
