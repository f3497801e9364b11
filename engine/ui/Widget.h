#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;
class TextMeasurer;
class Theme;
class UiSystem;

// What a widget's Draw sees: where its pixels go and how the canvas above it shades it.
// Local pixels map to root-canvas pixels by toCanvas and those to the draw space
// (screen pixels, or world units for a world-space canvas) by toTarget.
struct UiDrawContext {
	DrawList *list = nullptr;
	DrawSpace space = DrawSpace::Screen;
	Affine2D toTarget;
	Affine2D toCanvas;
	Rect canvasRect;              // the root canvas's rectangle in its pixels
	float alpha = 1.f;            // product of the canvas groups above
	bool interactable = true;     // every canvas group above is interactable
	DrawClip clip;                // screen pixels; unused in world space
	const TextMeasurer *measurer = nullptr;
	const Theme *theme = nullptr;
	DrawKey key;                  // the next item's key; the sequence grows per item

	Affine2D LocalToTarget() const { return toTarget * toCanvas; }
	DrawKey NextKey()
	{
		const DrawKey k = key;
		++key.sequence;
		return k;
	}
	DrawItem &Begin(uint32_t texture = 0) { return list->Begin(NextKey(), space, texture, clip); }
	TextDraw &AddText() { return list->AddText(NextKey(), space, clip); }
};

// Base of every UI component: something on an object with a RectTransform (added when
// missing) that the UiSystem lays out, draws, hit tests or updates on real time. It
// lives as long as its object; subclasses get the lifecycle through the OnWidget hooks
// so that the registration done here cannot be skipped. Components of other modules
// that draw under canvases (screen skeletons, particles) derive from it too.
class Widget : public Component {
public:
	// The object's RectTransform; added at once when a builder asks before it exists.
	RectTransform &GetRectTransform() const;
	// Null until the widget is created, and when no UiSystem is registered.
	UiSystem *Ui() const { return ui; }
	void MarkLayoutDirty() const;

protected:
	virtual void OnWidgetCreate() {}
	virtual void OnWidgetEnable() {}
	virtual void OnWidgetDisable() {}
	virtual void OnWidgetDestroy() {}

	// Appends this widget's triangles and texts; called in draw order while the widget
	// is enabled and its object active.
	virtual void Draw(UiDrawContext &) {}
	// Whether a press may land on this widget, and where (local pixels around the pivot).
	virtual bool IsRaycastTarget() const { return false; }
	virtual bool HitTest(Vec2 local) const;
	// Widgets that move on their own (scrolling, spinning) get a call per frame in the
	// animation phase while enabled; real time is what screens run on.
	virtual bool WantsUiUpdate() const { return false; }
	virtual void UiUpdate(const FrameTime &) {}

private:
	friend class UiSystem;

	void OnCreate() final;
	void OnEnable() final;
	void OnDisable() final;
	void OnDestroy() final;

	mutable RectTransform *rect = nullptr;
	UiSystem *ui = nullptr;
	bool updating = false;
};

} // namespace engine
