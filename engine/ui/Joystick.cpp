/*
 * Turns a held finger, or the key vector when none is held, into a direction, and draws a base and
 * knob to match. Press, MoveFinger and Release only update the stored pointer and finger position;
 * Direction and Draw work from that state when called. Positions are local pixels running y-down,
 * so y is flipped for the direction. The joystick is registered with the UiSystem from enable to
 * disable.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/MathUtil.h"
#include "engine/render/Shapes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HookGuard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine {

void Joystick::SetRadius(float r)
{
	if(std::isfinite(r) && r > 0.f)
		radius = r;
}

void Joystick::SetKnobRadius(float r)
{
	if(std::isfinite(r) && r > 0.f)
		knobRadius = r;
}

void Joystick::SetDeadZone(float fraction)
{
	if(std::isfinite(fraction))
		deadZone = Clamp01(fraction);
}

void Joystick::Show() { shown = true; }

void Joystick::Hide()
{
	shown = false;
	// The pointer must be forgotten before Release, which resets the id to -1.
	if(Ui() && IsHeld())
		Ui()->ForgetPointer(pointer);
	Release();
}

Vec2 Joystick::Centre() const
{
	if(centred)
		return pressCentre;
	return GetRectTransform().LocalRect().Centre();
}

Vec2 Joystick::CentreOnScreen() const
{
	const RectTransform &rect = GetRectTransform();
	const Vec2 canvas = rect.ToCanvas().Apply(Centre());
	const Canvas *root = rect.RootCanvas();
	return root ? root->ToTarget().Apply(canvas) : canvas;
}

Vec2 Joystick::Shape(Vec2 raw) const
{
	if(!raw.IsFinite())
		return {};
	const float length = raw.Length();
	// The dead zone cuts without rescaling: at 0.2, a length of 0.1 gives zero but 0.25 stays
	// 0.25. Lengths above 1 are cut to 1.
	if(length < deadZone || length <= 0.f)
		return {};
	return length > 1.f ? raw / length : raw;
}

Vec2 Joystick::Direction() const
{
	if(!shown || !Owner().ActiveInHierarchy())
		return {};
	if(IsHeld())
	{
		// Local pixels run y-down; the direction reads y-up.
		const Vec2 offset = (finger - Centre()) / radius;
		return Shape({offset.x, -offset.y});
	}
	return Ui() ? Shape(Ui()->KeyVector()) : Vec2{};
}

bool Joystick::HitTest(Vec2 local) const
{
	if(mode == JoystickMode::Floating)
		return GetRectTransform().LocalRect().Contains(local);
	return (local - Centre()).LengthSquared() <= radius * radius;
}

void Joystick::Press(int pointerId, Vec2 local)
{
	pointer = pointerId;
	if(mode == JoystickMode::Floating)
	{
		pressCentre = local;
		centred = true;
	}
	// Set before the hook runs, so a handler that asks for the direction sees this press; in
	// floating mode it starts at zero, as finger and centre coincide.
	finger = local;
	if(onPointerDown)
		GuardHook("joystick pointer down", onPointerDown);
}

void Joystick::MoveFinger(Vec2 local)
{
	if(local.IsFinite())
		finger = local;
}

void Joystick::Release()
{
	pointer = -1;
	centred = false;
	finger = {};
}

void Joystick::OnWidgetCreate()
{
	if(Ui())
	{
		// The theme's radii replace the current ones at creation; a size set afterwards stays.
		radius = Ui()->GetTheme().joystickRadius;
		knobRadius = Ui()->GetTheme().joystickKnobRadius;
	}
}

void Joystick::OnWidgetEnable()
{
	if(Ui())
		Ui()->AddJoystick(*this);
}

void Joystick::OnWidgetDisable()
{
	if(Ui())
	{
		if(IsHeld())
			Ui()->ForgetPointer(pointer);
		Ui()->RemoveJoystick(*this);
	}
	Release();
}

void Joystick::Draw(UiDrawContext &ctx)
{
	if(!shown)
		return;
	const Theme *theme = ctx.theme;
	Colour base = theme ? theme->joystickBase : Colour::White().WithAlpha(0.3f);
	Colour knob = theme ? theme->joystickKnob : Colour::White().WithAlpha(0.7f);
	base.a *= ctx.alpha;
	knob.a *= ctx.alpha;
	const Vec2 centre = Centre();
	Vec2 tilt;
	if(IsHeld())
	{
		tilt = (finger - centre) / radius;
		// Holds the knob's centre within the base: with a radius of 100, a finger 150 to the right
		// tilts by 1, not 1.5. The dead zone is not applied, so the knob can move while Direction
		// is still zero.
		if(tilt.LengthSquared() > 1.f)
			tilt = SafeNormalize(tilt);
	}
	else
	{
		const Vec2 keys = Ui() ? Ui()->KeyVector() : Vec2{};
		// Keys read y-up, so y is flipped back for drawing.
		tilt = {keys.x, -keys.y};
	}
	const Affine2D m = ctx.LocalToTarget();
	ShapeDesc disc;
	disc.kind = ShapeKind::Disc;
	disc.size = {radius * 2.f, radius * 2.f};
	ctx.Begin();
	TessellateShape(*ctx.list, disc, m * Affine2D::FromTRS(centre, 0.f, {1.f, 1.f}), base);
	disc.size = {knobRadius * 2.f, knobRadius * 2.f};
	ctx.Begin();
	TessellateShape(*ctx.list, disc, m * Affine2D::FromTRS(centre + tilt * radius, 0.f, {1.f, 1.f}), knob);
}

} // namespace engine
