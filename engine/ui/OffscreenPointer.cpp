/*
 * Works out on each update whether the target lies off the screen and where the line to it crosses
 * an inset border, and keeps the answer for Draw and the getters. Positions are in screen pixels,
 * so the widget's own place in the layout is not used, only its size.
 */
#include "engine/ui/OffscreenPointer.h"

#include "engine/core/Log.h"
#include "engine/render/Shapes.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

void OffscreenPointer::SetTarget(GameObject *object)
{
	// An object and a fixed position exclude each other: setting one clears the other.
	target = object ? object->GetHandle() : Handle<GameObject>();
	targetPosition.reset();
}

void OffscreenPointer::SetTargetPosition(std::optional<Vec2> world)
{
	targetPosition = world;
	target.Reset();
}

void OffscreenPointer::SetMargin(float m)
{
	if(std::isfinite(m) && m >= 0.f)
		margin = m;
}

void OffscreenPointer::OnWidgetCreate()
{
	if(Ui())
		margin = Ui()->GetTheme().offscreenMargin;
}

void OffscreenPointer::UiUpdate(const FrameTime &)
{
	// Each early return below leaves the arrow hidden, while its position and angle keep their
	// last values.
	shown = false;
	std::optional<Vec2> world = targetPosition;
	if(GameObject *object = target.Live())
		world = object->GetTransform().Position().XY();
	if(!world || !Ui())
		return;
	const auto &toScreen = Ui()->WorldToScreen();
	if(!toScreen)
	{
		Log::Once("ui-offscreen-no-camera", LogLevel::Warning, "offscreen pointer: no world-to-screen function is set");
		return;
	}
	const std::optional<Vec2> screenPoint = toScreen(*world);
	if(!screenPoint || !screenPoint->IsFinite())
		return;
	const Vec2 screen = Ui()->ScreenSize();
	const Rect view{{0.f, 0.f}, screen};
	if(view.Contains(*screenPoint))
		return;
	const Canvas *root = GetRectTransform().RootCanvas();
	const float scale = root ? root->ScaleFactor() : 1.f;
	// The margin is scaled to screen pixels and capped at half the screen, so the border cannot
	// pass the centre.
	const float inset = std::min({margin * scale, screen.x * 0.5f, screen.y * 0.5f});
	// From the centre toward the target until the inset edge: the arrow sits where the
	// line to the target leaves the screen.
	const Vec2 centre = view.Centre();
	const Vec2 d = *screenPoint - centre;
	const float halfW = std::max(centre.x - inset, 1.f);
	const float halfH = std::max(centre.y - inset, 1.f);
	constexpr float kNever = std::numeric_limits<float>::infinity();
	// The share of d at which the first border is met. On a 1920 x 1080 screen with inset 80,
	// halfW is 880 and halfH 460; d = (1760, 230) gives min(0.5, 2) = 0.5, so the arrow sits 880
	// right of and 115 below the centre.
	const float t = std::min(d.x != 0.f ? halfW / std::abs(d.x) : kNever, d.y != 0.f ? halfH / std::abs(d.y) : kNever);
	// Infinite when the point is the centre itself, which gives no direction.
	if(!std::isfinite(t))
		return;
	arrowScreen = centre + d * std::min(t, 1.f);
	arrowAngle = std::atan2(d.y, d.x) * 180.f / std::numbers::pi_v<float>;
	shown = true;
}

void OffscreenPointer::Draw(UiDrawContext &ctx)
{
	if(!shown || ctx.space != DrawSpace::Screen)
		return;
	Colour colour = ctx.theme ? ctx.theme->offscreenArrow : Colour::White();
	colour.a *= ctx.alpha;
	const Vec2 size = GetRectTransform().Size();
	const float scale = ctx.toTarget.ApplyVector({0.f, 1.f}).Length();
	// The triangle's tip points along +y of its box; turned so that it points at the target.
	ShapeDesc arrow;
	arrow.kind = ShapeKind::Triangle;
	arrow.size = size * scale;
	ctx.Begin();
	// A tip along +y already points at 90 degrees, so that much is taken off the angle.
	TessellateShape(*ctx.list, arrow, Affine2D::FromTRS(arrowScreen, arrowAngle - 90.f, {1.f, 1.f}), colour);
}

} // namespace engine
