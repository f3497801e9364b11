/*
 * Moves a content rectangle behind a viewport by rewriting the content's anchored position. The
 * scroll offset is not stored: each read derives it from the canvas bounds of the two rectangles,
 * so nothing needs resyncing after a layout change. Drags, gliding and normalised positions all
 * end in SetOffset, which clamps. During a drag, Drag moves the content at once and sums the
 * movement in frameDrag; UiUpdate turns that sum into the velocity on which the content glides
 * after EndDrag.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/MathUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ScrollView::SetAxes(bool h, bool v)
{
	horizontal = h;
	vertical = v;
}

void ScrollView::SetViewport(RectTransform *rect)
{
	// Null clears the handle, and Viewport() then falls back to this widget's own rectangle.
	viewport = rect ? rect->Owner().HandleOf(rect) : Handle<RectTransform>();
}

void ScrollView::SetContent(RectTransform *rect)
{
	content = rect ? rect->Owner().HandleOf(rect) : Handle<RectTransform>();
}

RectTransform *ScrollView::Viewport() const
{
	RectTransform *v = viewport.Get();
	return v ? v : &GetRectTransform();
}

RectTransform *ScrollView::Content() const { return content.Get(); }

void ScrollView::SetFrozen(bool on)
{
	frozen = on;
	if(frozen)
	{
		velocity = {};
		// With dragging cleared, the EndDrag that follows returns early, so OnEndDrag does not run
		// for a drag cut short by freezing.
		dragging = false;
	}
}

void ScrollView::SetDecelerationRate(float rate)
{
	if(std::isfinite(rate))
		decelerationRate = Clamp01(rate);
}

Vec2 ScrollView::ScrollRange() const
{
	const RectTransform *c = Content();
	if(!c)
		return {};
	const Rect view = Viewport()->WorldRect();
	const Rect area = c->WorldRect();
	// Content 1000 px high in a 400 px view can scroll by 600; content 300 px high gives 0, not
	// -100, which keeps the clamp in SetOffset valid.
	return {std::max(0.f, area.Width() - view.Width()), std::max(0.f, area.Height() - view.Height())};
}

Vec2 ScrollView::Offset() const
{
	const RectTransform *c = Content();
	if(!c)
		return {};
	const Rect view = Viewport()->WorldRect();
	const Rect area = c->WorldRect();
	return view.min - area.min;
}

Vec2 ScrollView::SetOffset(Vec2 wanted)
{
	RectTransform *c = Content();
	if(!c || !wanted.IsFinite())
		return Offset();
	const Vec2 range = ScrollRange();
	const Vec2 current = Offset();
	Vec2 target{std::clamp(wanted.x, 0.f, range.x), std::clamp(wanted.y, 0.f, range.y)};
	// A locked axis keeps its present offset, even one outside the range.
	if(!horizontal)
		target.x = current.x;
	if(!vertical)
		target.y = current.y;
	// Content moves against the offset; the delta is turned into the parent's pixels.
	const Vec2 canvasDelta = current - target;
	Vec2 localDelta = canvasDelta;
	// The anchored position is in the parent's local pixels: under a parent drawn at scale 2, a
	// canvas delta of -30 must be written as -15.
	if(const GameObject *parent = c->Owner().Parent())
		if(const RectTransform *p = parent->GetComponent<RectTransform>())
			localDelta = p->ToCanvas().Inverse().ApplyVector(canvasDelta);
	c->SetAnchoredPosition(c->AnchoredPosition() + localDelta);
	// This is the clamped target, which UiUpdate compares with what it asked for to notice an
	// edge.
	return target;
}

Vec2 ScrollView::NormalisedPosition() const
{
	const Vec2 range = ScrollRange();
	const Vec2 offset = Offset();
	return {Ratio01(offset.x, range.x), Ratio01(offset.y, range.y)};
}

void ScrollView::SetNormalisedPosition(Vec2 position)
{
	if(!position.IsFinite())
		return;
	const Vec2 range = ScrollRange();
	SetOffset({Clamp01(position.x) * range.x, Clamp01(position.y) * range.y});
	// Without this a running glide would carry the content away from the position just set.
	velocity = {};
}

void ScrollView::PointerDown()
{
	velocity = {};
	OnPressed();
}

void ScrollView::BeginDrag()
{
	dragging = true;
	velocity = {};
	frameDrag = {};
	OnBeginDrag();
}

void ScrollView::Drag(Vec2 canvasDelta)
{
	if(!dragging || frozen)
		return;
	// Subtracted so that the content follows the finger: dragging down by 20 lowers the offset by
	// 20.
	SetOffset(Offset() - canvasDelta);
	frameDrag += canvasDelta;
}

void ScrollView::EndDrag()
{
	if(!dragging)
		return;
	dragging = false;
	OnEndDrag();
}

void ScrollView::OnWidgetDisable()
{
	dragging = false;
	velocity = {};
}

void ScrollView::UiUpdate(const FrameTime &time)
{
	const float dt = time.realDelta;
	if(dt <= 0.f)
		return;
	if(dragging)
	{
		// A smoothed finger speed, so one jittery frame does not fling the list.
		const Vec2 now = frameDrag / dt;
		// At 60 frames a second each frame closes about a sixth of the gap to the current speed;
		// from 0.1 s upwards the new speed replaces the old. A finger held still feeds zeros, so
		// the speed fades before release.
		velocity = velocity + (now - velocity) * std::min(1.f, dt * 10.f);
		frameDrag = {};
		return;
	}
	// Below one canvas pixel per second the glide ends, since the decay alone would not reach
	// zero.
	if(!inertia || frozen || velocity.LengthSquared() < 1.f)
	{
		velocity = {};
		return;
	}
	const Vec2 before = Offset();
	const Vec2 after = SetOffset(before - velocity * dt);
	const Vec2 wanted = before - velocity * dt;
	// A difference means that SetOffset clamped or the axis is locked. At offset 590 of 600, a
	// step to 609 returns 600, so that axis stops while the other glides on.
	if(std::abs(after.x - wanted.x) > 0.01f)
		velocity.x = 0.f;
	if(std::abs(after.y - wanted.y) > 0.01f)
		velocity.y = 0.f;
	// The power makes the decay independent of frame rate: at 0.135 per second, half a second
	// keeps about 0.37 of the speed, in however many frames.
	velocity *= std::pow(decelerationRate, dt);
}

} // namespace engine
