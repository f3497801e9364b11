#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class RectTransform;

// A draggable window onto a larger content rectangle (shop lists, skin strips): a
// viewport (its own rectangle unless one is set; give it a RectMask) and a content child
// clamped inside it. A press that travels over 10 px becomes its drag and cancels the
// tap; released, the content glides on and slows down on real time. Its whole rectangle
// takes presses, so empty areas drag too.
class ScrollView : public Widget {
public:
	bool Horizontal() const { return horizontal; }
	bool Vertical() const { return vertical; }
	void SetAxes(bool horizontalAxis, bool verticalAxis);
	void SetViewport(RectTransform *viewport);
	void SetContent(RectTransform *content);
	RectTransform *Viewport() const;
	RectTransform *Content() const;
	// A frozen view ignores drags and stops gliding.
	bool Frozen() const { return frozen; }
	void SetFrozen(bool on);
	void SetInertia(bool on) { inertia = on; }
	// Fraction of the speed kept after one second of gliding.
	void SetDecelerationRate(float rate);

	// 0 = start (left, top), 1 = end (right, bottom), per axis.
	Vec2 NormalisedPosition() const;
	void SetNormalisedPosition(Vec2 position);
	Vec2 Velocity() const { return velocity; }
	bool IsDragging() const { return dragging; }

protected:
	bool IsRaycastTarget() const override { return true; }
	bool WantsUiUpdate() const override { return true; }
	void UiUpdate(const FrameTime &time) override;
	void OnWidgetDisable() override;

	// Scroll offset in canvas pixels: how far the content's start lies before the
	// viewport's start, 0 .. ScrollRange() per axis.
	Vec2 Offset() const;
	Vec2 ScrollRange() const;
	// Moves the content to the given offset, clamped to the range; returns the offset set.
	Vec2 SetOffset(Vec2 offset);

	virtual void OnBeginDrag() {}
	virtual void OnEndDrag() {}
	virtual void OnPressed() {}

	Vec2 velocity;
	bool dragging = false;

private:
	friend class UiSystem;

	void PointerDown();
	void BeginDrag();
	void Drag(Vec2 canvasDelta);
	void EndDrag();
	bool CanDrag() const { return !frozen && (horizontal || vertical); }

	bool horizontal = false;
	bool vertical = true;
	bool frozen = false;
	bool inertia = true;
	float decelerationRate = 0.135f;
	Handle<RectTransform> viewport;
	Handle<RectTransform> content;
	Vec2 frameDrag;
};

} // namespace engine
