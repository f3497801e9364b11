#pragma once

#include "engine/core/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

namespace engine {

class Canvas;
class UiSystem;
class Widget;

// The rectangle of a UI object inside its parent's, in canvas pixels with the screen's
// orientation (origin top-left, y down: anchor (0, 0) is the parent's top-left corner).
// Anchors, pivot, anchored position and size delta live here; scale and rotation are the
// object's Transform (rotation clockwise on screen), whose position is unused under a
// canvas. One per UI object, added by the first widget when missing.
class RectTransform : public Component, private TransformListener {
public:
	// A new object with a RectTransform under parent (a root when parent is null).
	static RectTransform &Create(Scene &scene, std::string name, GameObject *parent = nullptr, bool active = true);
	static RectTransform &Create(GameObject &parent, std::string name, bool active = true);

	Vec2 AnchorMin() const { return anchorMin; }
	Vec2 AnchorMax() const { return anchorMax; }
	Vec2 Pivot() const { return pivot; }
	Vec2 AnchoredPosition() const { return anchoredPosition; }
	Vec2 SizeDelta() const { return sizeDelta; }
	void SetAnchors(Vec2 min, Vec2 max);
	void SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax); }
	void SetAnchorMax(Vec2 v) { SetAnchors(anchorMin, v); }
	void SetPivot(Vec2 v);
	void SetAnchoredPosition(Vec2 v);
	void SetSizeDelta(Vec2 v);
	// Fills the parent, inset by the given pixels on every side.
	void Stretch(float inset = 0.f);
	// A point anchor with the pivot on it: position is the pivot's offset from the anchor.
	void Place(Vec2 anchor, Vec2 position, Vec2 size);

	Vec2 LocalScale() const;
	void SetLocalScale(Vec2 s);
	float LocalRotation() const;
	void SetLocalRotation(float degrees);

	// Kept out of row, column and grid arrangements.
	bool IgnoreLayout() const { return ignoreLayout; }
	void SetIgnoreLayout(bool ignore);

	// After layout (the UiSystem lays out before routing input and drawing, and when one
	// of these is read after a change): the rectangle around the pivot in local pixels,
	// its size, the map from local pixels to the root canvas's pixels and its bounds there.
	Rect LocalRect() const;
	Vec2 Size() const;
	Affine2D ToCanvas() const;
	Rect WorldRect() const;
	// The axis-aligned bounds of r mapped through m (rotated and scaled rectangles).
	static Rect TransformBounds(const Affine2D &m, const Rect &r);
	// The root canvas this rect was last laid out under (null when not under one).
	Canvas *RootCanvas() const;

	// The widgets on this object, in the order they were added.
	const std::vector<Widget *> &Widgets() const { return widgets; }
	template<class T>
	T *FindWidget() const
	{
		for(Widget *w : widgets)
			if(auto *t = dynamic_cast<T *>(w))
				return t;
		return nullptr;
	}

	void MarkLayoutDirty() const;

protected:
	void OnCreate() override;
	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;

private:
	friend class UiSystem;
	friend class Widget;

	void OnTransformWritten(TransformWrite what) override;
	void EnsureLayout() const;

	Vec2 anchorMin{0.5f, 0.5f};
	Vec2 anchorMax{0.5f, 0.5f};
	Vec2 pivot{0.5f, 0.5f};
	Vec2 anchoredPosition;
	Vec2 sizeDelta{100.f, 100.f};
	bool ignoreLayout = false;
	std::vector<Widget *> widgets;
	UiSystem *ui = nullptr;
	// Layout results.
	Rect rect{{-50.f, -50.f}, {50.f, 50.f}};
	Affine2D toCanvas;
	Canvas *rootCanvas = nullptr;
};

} // namespace engine
