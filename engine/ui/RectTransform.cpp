/*
 * Holds the layout inputs of a UI object and hands out the rectangle and matrix computed from
 * them. Setters store a value and mark the layout dirty; getters first ask the UiSystem to bring
 * the layout up to date, so a read after several writes sees them all. Scale and rotation live on
 * the object's Transform, and a write to them reaches the layout through the listener set in
 * OnCreate.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

RectTransform &RectTransform::Create(Scene &scene, std::string name, GameObject *parent, bool active)
{
	GameObject &object = scene.CreateObject(std::move(name), parent, active);
	return object.AddComponent<RectTransform>();
}

RectTransform &RectTransform::Create(GameObject &parent, std::string name, bool active)
{
	return Create(parent.GetScene(), std::move(name), &parent, active);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
	// Writing the same value again returns early, so code that sets it every frame does not force
	// a new layout.
	if(!min.IsFinite() || !max.IsFinite() || (min == anchorMin && max == anchorMax))
		return;
	anchorMin = min;
	anchorMax = max;
	MarkLayoutDirty();
}

void RectTransform::SetPivot(Vec2 v)
{
	if(!v.IsFinite() || v == pivot)
		return;
	pivot = v;
	MarkLayoutDirty();
}

void RectTransform::SetAnchoredPosition(Vec2 v)
{
	if(!v.IsFinite() || v == anchoredPosition)
		return;
	anchoredPosition = v;
	MarkLayoutDirty();
}

void RectTransform::SetSizeDelta(Vec2 v)
{
	if(!v.IsFinite() || v == sizeDelta)
		return;
	sizeDelta = v;
	MarkLayoutDirty();
}

void RectTransform::Stretch(float inset)
{
	// The anchors span the parent, so the size delta is what is added to the parent's size: an
	// inset of 10 gives -20, which is 10 off each side around the centred pivot.
	SetAnchors({0.f, 0.f}, {1.f, 1.f});
	SetPivot({0.5f, 0.5f});
	SetAnchoredPosition({});
	SetSizeDelta({-2.f * inset, -2.f * inset});
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size)
{
	// One point serves as both anchor and pivot, so {1, 1} ties the rectangle's max corner to the
	// parent's max corner and {0.5, 0.5} centres it.
	SetAnchors(anchor, anchor);
	SetPivot(anchor);
	SetAnchoredPosition(position);
	SetSizeDelta(size);
}

Vec2 RectTransform::LocalScale() const { return Owner().GetTransform().LocalScale(); }
// Does not mark the layout itself; OnTransformWritten does when the Transform reports the write.
void RectTransform::SetLocalScale(Vec2 s) { Owner().GetTransform().SetLocalScale(s); }
float RectTransform::LocalRotation() const { return Owner().GetTransform().LocalRotation(); }
void RectTransform::SetLocalRotation(float degrees) { Owner().GetTransform().SetLocalRotation(degrees); }

void RectTransform::SetIgnoreLayout(bool ignore)
{
	if(ignore == ignoreLayout)
		return;
	ignoreLayout = ignore;
	MarkLayoutDirty();
}

Rect RectTransform::LocalRect() const
{
	EnsureLayout();
	return rect;
}

Vec2 RectTransform::Size() const
{
	EnsureLayout();
	return {rect.Width(), rect.Height()};
}

Affine2D RectTransform::ToCanvas() const
{
	EnsureLayout();
	return toCanvas;
}

Rect RectTransform::WorldRect() const
{
	EnsureLayout();
	return TransformBounds(toCanvas, rect);
}

Rect RectTransform::TransformBounds(const Affine2D &m, const Rect &r)
{
	// All four corners are needed, since under rotation any of them can be the outermost. A 10 x
	// 10 square turned by 45 degrees has bounds about 14.1 wide.
	const Vec2 corners[4] = {m.Apply(r.min), m.Apply({r.max.x, r.min.y}), m.Apply(r.max), m.Apply({r.min.x, r.max.y})};
	Rect bounds{corners[0], corners[0]};
	for(const Vec2 &c : corners)
	{
		bounds.min = {std::min(bounds.min.x, c.x), std::min(bounds.min.y, c.y)};
		bounds.max = {std::max(bounds.max.x, c.x), std::max(bounds.max.y, c.y)};
	}
	return bounds;
}

Canvas *RectTransform::RootCanvas() const
{
	EnsureLayout();
	return rootCanvas;
}

void RectTransform::MarkLayoutDirty() const
{
	// Without a UiSystem the setters still store their values, but no layout follows.
	if(ui)
		ui->MarkLayoutDirty();
}

void RectTransform::EnsureLayout() const
{
	if(ui)
		ui->EnsureLayout();
}

void RectTransform::OnCreate()
{
	// Looked up once and kept for the later calls.
	ui = GetEngine().FindSystem<UiSystem>();
	if(!ui)
		Log::Once("ui-missing-rect", LogLevel::Warning,
			"a RectTransform was created without a UiSystem; it is never laid out");
	// UI objects carry no bodies, so the one listener slot is free for layout changes.
	Transform &transform = Owner().GetTransform();
	// A listener already in the slot is left in place; this rectangle then gets no notice of scale
	// and rotation writes.
	if(!transform.Listener())
		transform.SetListener(this);
	MarkLayoutDirty();
}

// Enabling or disabling changes which rectangles take part in the layout, so siblings in a group
// may have to move.
void RectTransform::OnEnable() { MarkLayoutDirty(); }
void RectTransform::OnDisable() { MarkLayoutDirty(); }

void RectTransform::OnDestroy()
{
	Transform &transform = Owner().GetTransform();
	// Clears the slot only if this object holds it, so that another listener is not cut off.
	if(transform.Listener() == this)
		transform.SetListener(nullptr);
	MarkLayoutDirty();
}

void RectTransform::OnTransformWritten(TransformWrite what)
{
	// Layout places a rect against its parent only; an ancestor moving in the world (a
	// zombie carrying its health bar) changes nothing in it.
	if(what == TransformWrite::Own)
		MarkLayoutDirty();
}

} // namespace engine
