/*
 * Draws a still picture from plain coloured shapes inside the shared popup body. Build does all
 * the work, and Init only plays the opening, as nothing in the picture depends on game state.
 * Shape positions are offsets from the middle of the frame with y growing downwards, so the
 * frame's size and the numbers in DrawCamp belong together.
 */
#include "game/shell/DecorPopup.h"

#include "game/framework/PopupBody.h"
#include "game/level/PopupFit.h"
#include "game/shell/ShellArt.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace game {

namespace {

using engine::Colour;
using engine::ShapeKind;
using engine::Vec2;

const Vec2 kPanelSize{960.f, 1160.f};

// The camp at dusk: sky, hills, a tent, sandbags, a lamp post and the flag.
void DrawCamp(engine::GameObject &frame)
{
	// Shapes are listed from back to front, so moving a line can change what covers what. The sky
	// is as large as the frame and spans -380 to 380 in height.
	ShellArt::Shape(frame, "sky", ShapeKind::RoundedRect, {0.f, 0.f}, {820.f, 760.f}, Colour::Rgb(0x2b, 0x3a, 0x5c), 30.f);
	ShellArt::Shape(frame, "sun", ShapeKind::Disc, {220.f, -170.f}, {150.f, 150.f}, Colour::Rgb(0xff, 0x9e, 0x4a));
	ShellArt::Shape(frame, "hillBack", ShapeKind::Ellipse, {-150.f, 150.f}, {520.f, 300.f}, Colour::Rgb(0x2d, 0x4a, 0x3a));
	ShellArt::Shape(frame, "hillFront", ShapeKind::Ellipse, {170.f, 180.f}, {480.f, 260.f}, Colour::Rgb(0x35, 0x5a, 0x40));
	// The lower edge is 280 + 100 = 380, level with the bottom of the sky.
	ShellArt::Shape(frame, "ground", ShapeKind::RoundedRect, {0.f, 280.f}, {820.f, 200.f}, Colour::Rgb(0x5a, 0x4a, 0x36), 30.f);
	ShellArt::Up(ShellArt::Shape(frame, "tent", ShapeKind::Triangle, {-150.f, 110.f}, {340.f, 240.f}, Colour::Rgb(0x6b, 0x7f, 0x45)));
	// Stands on the same base line as the tent: 160 + 70 and 110 + 120 both give 230.
	ShellArt::Up(ShellArt::Shape(frame, "tentDoor", ShapeKind::Triangle, {-150.f, 160.f}, {110.f, 140.f}, Colour::Rgb(0x2a, 0x30, 0x22)));
	// A step of 62 with bags 70 wide makes neighbours overlap by 8.
	for(int i = 0; i < 5; ++i)
		ShellArt::Shape(frame, "bag", ShapeKind::Capsule, {90.f + 62.f * static_cast<float>(i), 250.f}, {70.f, 40.f},
			Colour::Rgb(0xc8, 0xb0, 0x7a));
	// Starts half a step further right, 90 + 31 = 121, so each upper bag rests over the joint
	// between two lower ones.
	for(int i = 0; i < 4; ++i)
		ShellArt::Shape(frame, "bagTop", ShapeKind::Capsule, {121.f + 62.f * static_cast<float>(i), 215.f}, {70.f, 40.f},
			Colour::Rgb(0xb8, 0xa0, 0x6c));
	// Shares its centre with the lamp and comes before it, so it shows as a ring around it. The
	// post's top, 110 - 120 = -10, ends at that centre.
	ShellArt::Shape(frame, "lampGlow", ShapeKind::Disc, {330.f, -10.f}, {110.f, 110.f}, Colour::Rgb(0x4e, 0x55, 0x5e));
	ShellArt::Shape(frame, "lampPost", ShapeKind::Rect, {330.f, 110.f}, {14.f, 240.f}, Colour::Rgb(0x30, 0x30, 0x36));
	ShellArt::Shape(frame, "lamp", ShapeKind::Disc, {330.f, -10.f}, {46.f, 46.f}, Colour::Rgb(0xff, 0xd8, 0x6a));
	ShellArt::Shape(frame, "pole", ShapeKind::Rect, {-330.f, 60.f}, {12.f, 300.f}, Colour::Rgb(0xd8, 0xd8, 0xd8));
	// The left edge, -272 - 52 = -324, touches the pole's right edge, -330 + 6.
	ShellArt::Shape(frame, "flag", ShapeKind::Rect, {-272.f, -50.f}, {104.f, 66.f}, Colour::Rgb(0xe8, 0x45, 0x3c));
	ShellArt::Shape(frame, "flagMark", ShapeKind::Disc, {-272.f, -50.f}, {34.f, 34.f}, Colour::Rgb(0xff, 0xc8, 0x3c));
	ShellArt::Up(ShellArt::Shape(frame, "fire", ShapeKind::Triangle, {-10.f, 260.f}, {60.f, 80.f}, Colour::Rgb(0xff, 0x8a, 0x3d)));
	ShellArt::Up(ShellArt::Shape(frame, "fireCore", ShapeKind::Triangle, {-10.f, 272.f}, {30.f, 46.f}, Colour::Rgb(0xff, 0xe0, 0x6a)));
	// Comes after the flames to cover their bases, which end at 300 and 295.
	ShellArt::Shape(frame, "logs", ShapeKind::Capsule, {-10.f, 300.f}, {100.f, 18.f}, Colour::Rgb(0x7a, 0x50, 0x30));
}

} // namespace

void DecorPopup::Build(engine::GameObject &root)
{
	DecorPopup &menu = root.AddComponent<DecorPopup>();
	menu._UILayer = eUILayer::Popup;
	const engine::Theme &theme = PopupBody::ThemeOf(root);
	const PopupParts parts = PopupBody::Build(root, "Camp", kPanelSize, &menu);
	engine::GameObject &panel = parts.panel->Owner();
	engine::RectTransform &frame = engine::RectTransform::Create(panel, "camp");
	// Same size as the sky in DrawCamp; change both together.
	frame.Place({0.5f, 0.f}, {0.f, 170.f}, {820.f, 760.f});
	DrawCamp(frame.Owner());
	PopupBody::AddText(panel, "caption", "Where your squad rests between missions", theme.fontNormal, {0.5f, 1.f},
		{0.f, -110.f}, {860.f, 60.f}).SetColour(theme.textDim);
	auto &fit = root.AddComponent<PopupFit>();
	fit.panel = parts.panel;
	fit.designSize = kPanelSize;
}

void DecorPopup::Init(const std::vector<std::any> &) { PlayOpen(); }

} // namespace game
