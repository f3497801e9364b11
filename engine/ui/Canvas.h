#pragma once

#include "engine/ui/Widget.h"

#include <string>
#include <string_view>

namespace engine {

enum class CanvasMode : uint8_t { ScreenSpace, WorldSpace };

// The root of a UI tree, or a nested canvas that sorts on its own (overrideSorting: the
// lifted tutorial element). Canvases draw by sorting layer, then order, then creation,
// and only input catchers take presses. Screen space covers the screen; world space
// (health bars, bubbles) sits at its Transform and takes no input. Registered with the
// UiSystem for its whole life.
class Canvas : public Widget {
public:
	CanvasMode Mode() const { return mode; }
	void SetMode(CanvasMode m);
	Vec2 ReferenceResolution() const { return referenceResolution; }
	void SetReferenceResolution(Vec2 r);
	float MatchWidthOrHeight() const { return match; }
	void SetMatchWidthOrHeight(float m);
	std::string_view SortingLayerName() const { return sortingLayer; }
	void SetSortingLayer(std::string name) { sortingLayer = std::move(name); }
	// The registered index of the sorting layer; 0 when the name is unknown (logged once).
	int SortingLayerIndex() const;
	int SortingOrder() const { return sortingOrder; }
	void SetSortingOrder(int order) { sortingOrder = order; }
	bool OverrideSorting() const { return overrideSorting; }
	void SetOverrideSorting(bool on);
	bool InputCatcher() const { return inputCatcher; }
	void SetInputCatcher(bool on) { inputCatcher = on; }
	float WorldUnitsPerPixel() const { return worldUnitsPerPixel; }
	void SetWorldUnitsPerPixel(float k);

	// No canvas above this one.
	bool IsRootCanvas() const;
	// Draws as its own group: a root, or a nested canvas with overrideSorting.
	bool IsDrawRoot() const;
	// Screen pixels per canvas pixel: the reference resolution (1080 x 1920) scaled to the
	// screen's width, height or a log-space blend (matchWidthOrHeight 0..1); 1 in world space.
	float ScaleFactor() const;
	// The size of the root rectangle in canvas pixels (world space: its size delta, placed
	// at the Transform at worldUnitsPerPixel world units per pixel).
	Vec2 CanvasSize() const;
	// Root-canvas pixels to the draw space: screen pixels, or world units.
	Affine2D ToTarget() const;
	Vec2 ScreenToCanvas(Vec2 screen) const;
	Vec2 CanvasToScreen(Vec2 canvas) const;

protected:
	void OnWidgetCreate() override;
	void OnWidgetDestroy() override;

private:
	CanvasMode mode = CanvasMode::ScreenSpace;
	Vec2 referenceResolution{1080.f, 1920.f};
	float match = 0.f;
	std::string sortingLayer = "Default";
	int sortingOrder = 0;
	bool overrideSorting = false;
	bool inputCatcher = true;
	float worldUnitsPerPixel = 0.01f;
	mutable uint64_t rootEpoch = 0;
	mutable bool isRoot = true;
};

} // namespace engine
