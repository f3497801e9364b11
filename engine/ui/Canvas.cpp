/*
 * Converts between canvas pixels, screen pixels and world units, and decides which canvases draw
 * as a group of their own. One scale factor feeds the canvas size, the draw transform and the
 * point conversions, so they agree with each other. Whether a canvas is a root is cached against
 * the hierarchy epoch, which creating or destroying a canvas also bumps.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/MathUtil.h"
#include "engine/render/Shapes.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine {

void Canvas::SetMode(CanvasMode m)
{
	mode = m;
	MarkLayoutDirty();
}

void Canvas::SetReferenceResolution(Vec2 r)
{
	if(!r.IsFinite() || r.x <= 0.f || r.y <= 0.f)
		return;
	referenceResolution = r;
	MarkLayoutDirty();
}

void Canvas::SetMatchWidthOrHeight(float m)
{
	if(!std::isfinite(m))
		return;
	match = Clamp01(m);
	MarkLayoutDirty();
}

int Canvas::SortingLayerIndex() const
{
	const int index = SortingLayers::IndexOf(sortingLayer);
	return index < 0 ? 0 : index;
}

void Canvas::SetOverrideSorting(bool on)
{
	overrideSorting = on;
	MarkLayoutDirty();
}

void Canvas::SetWorldUnitsPerPixel(float k)
{
	if(std::isfinite(k) && k > 0.f)
		worldUnitsPerPixel = k;
}

bool Canvas::IsRootCanvas() const
{
	// Layout, drawing and hit tests ask every frame for every canvas; the answer only
	// changes with the tree.
	if(rootEpoch == Transform::HierarchyEpoch())
		return isRoot;
	isRoot = true;
	// Ancestors without a RectTransform are stepped over rather than ending the walk, so a canvas
	// above a plain object still counts.
	for(const Transform *t = Owner().GetTransform().Parent(); t && isRoot; t = t->Parent())
		if(const RectTransform *rect = t->Owner().GetComponent<RectTransform>(); rect && rect->FindWidget<Canvas>())
			isRoot = false;
	rootEpoch = Transform::HierarchyEpoch();
	return isRoot;
}

bool Canvas::IsDrawRoot() const { return overrideSorting || IsRootCanvas(); }

float Canvas::ScaleFactor() const
{
	if(mode == CanvasMode::WorldSpace || !Ui())
		return 1.f;
	const Vec2 screen = Ui()->ScreenSize();
	// Blending in log space keeps a half-way match symmetric between the two axes.
	const float logWidth = std::log2(screen.x / referenceResolution.x);
	// With a width ratio of 2, a height ratio of 0.5 and match 0.5, the logs are 1 and -1 and the
	// scale is 1; a plain average would give 1.25.
	const float logHeight = std::log2(screen.y / referenceResolution.y);
	const float scale = std::exp2(Lerp(logWidth, logHeight, match));
	// A zero-sized screen leaves a scale of zero or NaN here; falling back to 1 keeps the
	// divisions by this factor valid.
	return std::isfinite(scale) && scale > 0.f ? scale : 1.f;
}

Vec2 Canvas::CanvasSize() const
{
	if(mode == CanvasMode::WorldSpace)
		return GetRectTransform().SizeDelta();
	const Vec2 screen = Ui() ? Ui()->ScreenSize() : referenceResolution;
	return screen / ScaleFactor();
}

Affine2D Canvas::ToTarget() const
{
	if(mode == CanvasMode::ScreenSpace)
	{
		const float s = ScaleFactor();
		return Affine2D::FromTRS({}, 0.f, {s, s});
	}
	// Canvas pixels run y-down from the top-left; world units run y-up around the pivot.
	const Vec2 size = CanvasSize();
	const Vec2 pivot = GetRectTransform().Pivot();
	const Affine2D flip = Affine2D::FromTRS({}, 0.f, {worldUnitsPerPixel, -worldUnitsPerPixel});
	const Affine2D centre = Affine2D::FromTRS({-pivot.x * size.x, -pivot.y * size.y}, 0.f, {1.f, 1.f});
	// Applied right to left: a 200 x 100 canvas with a centred pivot at 0.01 units per pixel takes
	// its top-left (0, 0) to (-100, -50), then to (-1, 0.5), then through the Transform.
	return Owner().GetTransform().LocalToWorld() * flip * centre;
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const { return screen / ScaleFactor(); }
Vec2 Canvas::CanvasToScreen(Vec2 canvas) const { return canvas * ScaleFactor(); }

void Canvas::OnWidgetCreate()
{
	// Adding a canvas changes the root answer of the canvases below it, so their cached results
	// must expire.
	Transform::BumpHierarchyEpoch();
	if(Ui())
		Ui()->RegisterCanvas(*this);
}

void Canvas::OnWidgetDestroy()
{
	Transform::BumpHierarchyEpoch();
	if(Ui())
		Ui()->UnregisterCanvas(*this);
}

} // namespace engine
