/*
 * Draws reward icons from plain vector shapes, with no textures. The widget's Draw fits a centred
 * square into its rectangle, wraps the transform and opacity in a Painter, and lets the free Draw
 * function pick the shapes for the kind. Icon coordinates run from about -0.5 to 0.5 on both axes
 * with y down, so one set of numbers serves any size. Shapes are painted back to front, which
 * makes the order of the calls part of each picture.
 */
#include "game/framework/RewardIconGraphic.h"

#include "engine/render/Shapes.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <span>

namespace game {

namespace {

using engine::Colour;
using engine::ShapeKind;
using engine::Vec2;

const Colour kCoin = Colour::Rgb(0xff, 0xc8, 0x3d);
const Colour kCoinRim = Colour::Rgb(0xd9, 0x9a, 0x1e);
const Colour kCoinInner = Colour::Rgb(0xf0, 0xb0, 0x2a);
const Colour kDiamond = Colour::Rgb(0x4d, 0xd9, 0xff);
const Colour kDiamondRim = Colour::Rgb(0x1f, 0xa7, 0xd6);
const Colour kDiamondLight = Colour::Rgb(0xb8, 0xf3, 0xff);
const Colour kRed = Colour::Rgb(0xf0, 0x4a, 0x4a);
const Colour kDarkRed = Colour::Rgb(0xb8, 0x2e, 0x2e);
const Colour kGreen = Colour::Rgb(0x58, 0xd6, 0x6a);
const Colour kDarkGreen = Colour::Rgb(0x2f, 0x9e, 0x45);
const Colour kOrange = Colour::Rgb(0xff, 0x9f, 0x1c);
const Colour kYellow = Colour::Rgb(0xff, 0xd2, 0x3f);
const Colour kSteel = Colour::Rgb(0xe6, 0xe9, 0xf0);
const Colour kBlue = Colour::Rgb(0x3d, 0x8b, 0xff);
const Colour kPaleBlue = Colour::Rgb(0x9c, 0xc8, 0xff);
const Colour kIce = Colour::Rgb(0xd8, 0xf6, 0xff);
const Colour kNight = Colour::Rgb(0x2b, 0x33, 0x50);

// Draws parts of an icon in a unit square centred on the origin (y down), placed by base.
class Painter {
public:
	Painter(engine::UiDrawContext &ctx, engine::Affine2D base, float alpha) : ctx(ctx), base(base), alpha(alpha) {}

	// Param fills both the corner radius and the thickness, so it rounds the corners of a
	// RoundedRect and sets the line width of a Ring. Size is the full extent, not a radius, and
	// rotation is in degrees about the shape's own centre.
	void Shape(ShapeKind kind, Vec2 at, Vec2 size, Colour colour, float rotation = 0.f, float param = 0.f)
	{
		engine::ShapeDesc shape;
		shape.kind = kind;
		shape.size = size;
		shape.cornerRadius = param;
		shape.thickness = param;
		shape.segments = kind == ShapeKind::Disc || kind == ShapeKind::Ring || kind == ShapeKind::Ellipse ? 40 : 0;
		Emit(shape, at, rotation, colour);
	}
	void Polygon(std::initializer_list<Vec2> points, Colour colour, Vec2 at = {}, float rotation = 0.f)
	{
		// A fixed buffer: icons are drawn every frame and must not allocate.
		size_t count = 0;
		// Points past the eighth are dropped, so an icon that needs a larger polygon must enlarge
		// the buffer too; the biggest here, the shield, has six.
		for(const Vec2 &p : points)
			if(count < buffer.size())
				buffer[count++] = p;
		if(count < 3)
			return;
		engine::ShapeDesc shape;
		shape.kind = ShapeKind::Polygon;
		// The span points into the member buffer, which the next Polygon call overwrites, so the
		// shape has to be emitted before this method returns.
		shape.points = std::span<const Vec2>(buffer.data(), count);
		// The size is the bounding box of the points. The lower triangle of a heart at scale 1
		// runs from -0.44 to 0.44 across and from -0.04 to 0.44 down, which gives 0.88 by 0.48.
		Vec2 lo = buffer[0], hi = buffer[0];
		for(size_t i = 1; i < count; ++i)
		{
			lo = {std::min(lo.x, buffer[i].x), std::min(lo.y, buffer[i].y)};
			hi = {std::max(hi.x, buffer[i].x), std::max(hi.y, buffer[i].y)};
		}
		shape.size = {hi.x - lo.x, hi.y - lo.y};
		Emit(shape, at, rotation, colour);
	}

private:
	void Emit(const engine::ShapeDesc &shape, Vec2 at, float rotation, Colour colour)
	{
		// Multiplies rather than replaces, so translucent parts keep their relation to the rest: a
		// highlight of 0.45 in a widget at 0.5 is drawn at 0.225.
		colour.a *= alpha;
		ctx.Begin();
		// Reading from the right, the shape is turned about its own origin, moved to its place in
		// the icon, and then scaled and placed by base.
		engine::TessellateShape(*ctx.list, shape, base * engine::Affine2D::FromTRS(at, rotation, {1.f, 1.f}), colour);
	}

	engine::UiDrawContext &ctx;
	engine::Affine2D base;
	float alpha;
	std::array<Vec2, 8> buffer{};
};

// Scale is the coin's diameter. The face at 0.84 of it leaves a rim 0.08 wide all round, and the
// tilted white ellipse comes last as the highlight.
void Coin(Painter &p, Vec2 at, float scale)
{
	p.Shape(ShapeKind::Disc, at, {scale, scale}, kCoinRim);
	p.Shape(ShapeKind::Disc, at, {0.84f * scale, 0.84f * scale}, kCoin);
	p.Shape(ShapeKind::Ring, at, {0.6f * scale, 0.6f * scale}, kCoinInner, 0.f, 0.06f * scale);
	p.Shape(ShapeKind::Ellipse, at + Vec2{-0.16f, -0.2f} * scale, {0.28f * scale, 0.13f * scale},
		Colour::White().WithAlpha(0.45f), -35.f);
}

// Two discs form the lobes and a triangle the point. At scale 1 the discs reach 0.45 to either
// side, just past the triangle's 0.44, so its upper corners do not stick out.
void Heart(Painter &p, Vec2 at, float scale, Colour colour)
{
	p.Shape(ShapeKind::Disc, at + Vec2{-0.2f, -0.12f} * scale, Vec2{0.5f, 0.5f} * scale, colour);
	p.Shape(ShapeKind::Disc, at + Vec2{0.2f, -0.12f} * scale, Vec2{0.5f, 0.5f} * scale, colour);
	p.Polygon({Vec2{-0.44f, -0.04f} * scale, Vec2{0.44f, -0.04f} * scale, Vec2{0.f, 0.44f} * scale}, colour, at);
}

void Cross(Painter &p, Vec2 at, float length, float width, Colour colour)
{
	p.Shape(ShapeKind::RoundedRect, at, {length, width}, colour, 0.f, width * 0.3f);
	p.Shape(ShapeKind::RoundedRect, at, {width, length}, colour, 0.f, width * 0.3f);
}

// The shaft runs from y = -0.01 to 0.33 at scale 1, so it overlaps the head's base at 0 slightly
// and leaves no seam.
void UpArrow(Painter &p, Vec2 at, float scale, Colour colour)
{
	p.Polygon({Vec2{-0.3f, 0.f} * scale, Vec2{0.f, -0.34f} * scale, Vec2{0.3f, 0.f} * scale}, colour, at);
	p.Shape(ShapeKind::Rect, at + Vec2{0.f, 0.16f} * scale, Vec2{0.24f, 0.34f} * scale, colour);
}

void Draw(Painter &p, ItemResourceType kind)
{
	// There is no default case: a kind without a case of its own draws nothing, while None gets a
	// plain grey disc.
	switch(kind)
	{
	case ItemResourceType::Coin: Coin(p, {}, 1.f); return;
	case ItemResourceType::Diamond:
		p.Polygon({{-0.48f, -0.14f}, {-0.27f, -0.42f}, {0.27f, -0.42f}, {0.48f, -0.14f}, {0.f, 0.46f}}, kDiamondRim);
		p.Polygon({{-0.4f, -0.13f}, {-0.23f, -0.35f}, {0.23f, -0.35f}, {0.4f, -0.13f}, {0.f, 0.36f}}, kDiamond);
		p.Polygon({{-0.2f, -0.13f}, {0.f, -0.35f}, {0.2f, -0.13f}}, kDiamondLight);
		// Darkens the right half of the lower part, so the stone looks lit from the left.
		p.Polygon({{0.f, -0.13f}, {0.4f, -0.13f}, {0.f, 0.36f}}, kDiamondRim.WithAlpha(0.6f));
		p.Shape(ShapeKind::Rect, {0.f, -0.13f}, {0.8f, 0.03f}, Colour::White().WithAlpha(0.5f));
		return;
	case ItemResourceType::Heal:
		Heart(p, {0.f, 0.02f}, 1.f, kRed);
		p.Shape(ShapeKind::Ellipse, {-0.2f, -0.2f}, {0.16f, 0.1f}, Colour::White().WithAlpha(0.5f), -30.f);
		Cross(p, {0.f, -0.02f}, 0.3f, 0.1f, Colour::White());
		return;
	case ItemResourceType::RocketRain:
	{
		// A rocket climbing to the upper right, its flame behind.
		const float r = 45.f;
		// The polygons are written for an upright rocket and turned 45 degrees about the icon's
		// centre: the nose tip at (0, -0.5) ends up near (0.35, -0.35).
		p.Polygon({{-0.1f, 0.28f}, {0.1f, 0.28f}, {0.f, 0.5f}}, kOrange, {}, r);
		p.Polygon({{-0.05f, 0.28f}, {0.05f, 0.28f}, {0.f, 0.4f}}, kYellow, {}, r);
		p.Polygon({{-0.13f, 0.04f}, {-0.3f, 0.3f}, {-0.13f, 0.26f}}, kRed, {}, r);
		p.Polygon({{0.13f, 0.04f}, {0.13f, 0.26f}, {0.3f, 0.3f}}, kRed, {}, r);
		p.Shape(ShapeKind::RoundedRect, {0.f, 0.02f}, {0.27f, 0.54f}, kSteel, r, 0.1f);
		p.Polygon({{-0.135f, -0.24f}, {0.135f, -0.24f}, {0.f, -0.5f}}, kRed, {}, r);
		// Rotation does not move a shape's position, so the window is given where it lies after
		// the turn: (0, -0.1) on the upright rocket becomes about (0.07, -0.07).
		p.Shape(ShapeKind::Disc, {0.07f, -0.07f}, {0.14f, 0.14f}, kDiamondRim);
		p.Shape(ShapeKind::Disc, {0.07f, -0.07f}, {0.09f, 0.09f}, kDiamond);
		return;
	}
	case ItemResourceType::Shockware:
		p.Shape(ShapeKind::Disc, {}, {0.98f, 0.98f}, kNight);
		p.Shape(ShapeKind::Ring, {}, {0.98f, 0.98f}, kDiamond.WithAlpha(0.8f), 0.f, 0.05f);
		p.Shape(ShapeKind::Ring, {}, {0.78f, 0.78f}, kDiamond.WithAlpha(0.4f), 0.f, 0.03f);
		// The bolt is two triangles, each the other turned by 180 degrees about the centre; they
		// overlap between y = -0.06 and 0.06, which joins them.
		p.Polygon({{0.12f, -0.44f}, {-0.24f, 0.06f}, {0.08f, 0.06f}}, kYellow);
		p.Polygon({{-0.08f, -0.06f}, {0.24f, -0.06f}, {-0.12f, 0.44f}}, kYellow);
		return;
	case ItemResourceType::BlackHole:
		p.Shape(ShapeKind::Disc, {}, {0.98f, 0.98f}, Colour::Rgb(0x4a, 0x22, 0x73));
		p.Shape(ShapeKind::Ellipse, {}, {0.94f, 0.5f}, Colour::Rgb(0xb0, 0x7c, 0xff), -20.f);
		p.Shape(ShapeKind::Ellipse, {}, {0.7f, 0.34f}, Colour::Rgb(0xe8, 0xd4, 0xff), -20.f);
		// The dark core must follow the two ellipses, or they would cover it.
		p.Shape(ShapeKind::Disc, {}, {0.4f, 0.4f}, Colour::Rgb(0x0a, 0x06, 0x12));
		p.Shape(ShapeKind::Ring, {}, {0.46f, 0.46f}, Colour::Rgb(0xff, 0xb8, 0x6b), 0.f, 0.03f);
		return;
	case ItemResourceType::FreezeArea:
		p.Shape(ShapeKind::Disc, {}, {0.98f, 0.98f}, Colour::Rgb(0x1f, 0x6f, 0xa8));
		// Each bar passes through the centre and makes two opposite arms, so three bars give six.
		for(float angle : {0.f, 60.f, 120.f})
			p.Shape(ShapeKind::RoundedRect, {}, {0.08f, 0.78f}, kIce, angle, 0.03f);
		// Two twigs near each tip make the flake.
		for(float angle : {0.f, 60.f, 120.f, 180.f, 240.f, 300.f})
		{
			const float a = angle * 3.14159265f / 180.f;
			// Angle 0 points up and angles grow clockwise, matching the turned bars: 60 degrees
			// gives about (0.23, -0.14). The arms reach out to 0.39, so twigs centred at 0.27 sit
			// on their outer part.
			const Vec2 tip{std::sin(a) * 0.27f, -std::cos(a) * 0.27f};
			p.Shape(ShapeKind::RoundedRect, tip, {0.05f, 0.17f}, kIce, angle + 40.f, 0.02f);
			p.Shape(ShapeKind::RoundedRect, tip, {0.05f, 0.17f}, kIce, angle - 40.f, 0.02f);
		}
		p.Shape(ShapeKind::Disc, {}, {0.16f, 0.16f}, Colour::White());
		return;
	case ItemResourceType::Shield:
		p.Polygon({{-0.42f, -0.4f}, {0.f, -0.48f}, {0.42f, -0.4f}, {0.42f, 0.02f}, {0.f, 0.48f}, {-0.42f, 0.02f}},
			Colour::Rgb(0x2a, 0x5f, 0xb8));
		p.Polygon({{-0.33f, -0.32f}, {0.f, -0.38f}, {0.33f, -0.32f}, {0.33f, 0.f}, {0.f, 0.37f}, {-0.33f, 0.f}}, kBlue);
		// Covers only the left half of the blue face, which gives the shield a light and a dark
		// side.
		p.Polygon({{-0.33f, -0.32f}, {0.f, -0.38f}, {0.f, 0.37f}, {-0.33f, 0.f}}, kPaleBlue);
		p.Polygon({{-0.12f, -0.02f}, {0.f, -0.22f}, {0.12f, -0.02f}, {0.f, 0.16f}}, Colour::White());
		return;
	case ItemResourceType::BigPowerUp:
		p.Shape(ShapeKind::Disc, {}, {0.98f, 0.98f}, kDarkRed);
		p.Shape(ShapeKind::Disc, {}, {0.84f, 0.84f}, kRed);
		UpArrow(p, {0.f, 0.02f}, 1.2f, Colour::White());
		p.Shape(ShapeKind::Rect, {0.f, 0.34f}, {0.4f, 0.06f}, kYellow);
		return;
	case ItemResourceType::BigHpUp:
		p.Shape(ShapeKind::Disc, {}, {0.98f, 0.98f}, kDarkGreen);
		p.Shape(ShapeKind::Disc, {}, {0.84f, 0.84f}, kGreen);
		Heart(p, {-0.04f, 0.04f}, 0.7f, Colour::White());
		Cross(p, {0.24f, -0.22f}, 0.26f, 0.09f, kYellow);
		return;
	case ItemResourceType::ExtraIncome:
		// Goes from the bottom coin to the top one, so each covers part of the one below; the rim
		// ellipse, 0.04 lower, shows as the coin's edge.
		for(float y : {0.26f, 0.1f, -0.06f})
		{
			p.Shape(ShapeKind::Ellipse, {-0.08f, y + 0.04f}, {0.7f, 0.26f}, kCoinRim);
			p.Shape(ShapeKind::Ellipse, {-0.08f, y}, {0.7f, 0.26f}, kCoin);
		}
		// Uses the centre of the last coin, y = -0.06, so it has to move with the stack.
		p.Shape(ShapeKind::Ring, {-0.08f, -0.06f}, {0.46f, 0.15f}, kCoinInner, 0.f, 0.03f);
		UpArrow(p, {0.3f, -0.22f}, 0.75f, kGreen);
		return;
	case ItemResourceType::None:
		p.Shape(ShapeKind::Disc, {}, {0.9f, 0.9f}, Colour::Rgb(0x5a, 0x62, 0x75));
		return;
	}
}

} // namespace

void RewardIconGraphic::OnWidgetCreate()
{
	Graphic::OnWidgetCreate();
	// Set after the base hook so that this value is the one that stays: the icon is decoration and
	// is not a target for taps.
	raycastTarget = false;
}

void RewardIconGraphic::Draw(engine::UiDrawContext &ctx)
{
	const engine::Rect local = GetRectTransform().LocalRect();
	// The shorter side keeps the icon square: in a 200 by 120 rectangle it is 120 wide and
	// centred.
	const float side = std::min(local.Width(), local.Height());
	if(side <= 0.f)
		return;
	// Only the opacity of the widget's colour is used; its red, green and blue do not tint the
	// icon.
	const float alpha = DrawColour(ctx).a;
	if(alpha <= 0.f)
		return;
	Painter painter(ctx, ctx.LocalToTarget() * engine::Affine2D::FromTRS(local.Centre(), 0.f, {side, side}), alpha);
	// The qualifier is needed: inside this method a plain Draw would find the member function and
	// not the icon painter above.
	game::Draw(painter, kind);
}

} // namespace game
