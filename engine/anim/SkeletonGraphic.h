#pragma once

#include "engine/anim/SkeletonComponent.h"

#include <string_view>

namespace engine {

// A skeleton on a screen (character previews, portraits), animated on real time so that
// it moves while the game is paused. It is fitted into a pixel rectangle given by the
// UI layout (canvas space, y down), centred and keeping its proportions; the UI appends
// it with the canvas-to-screen transform.
class SkeletonGraphic final : public SkeletonComponent {
public:
	SkeletonGraphic() = default;
	explicit SkeletonGraphic(const SkeletonData &data, std::string_view skin = "Default")
		: SkeletonComponent(data, skin) {}

	void SetRect(const Rect &pixels) { rect = pixels; }
	const Rect &GetRect() const { return rect; }
	// Skeleton space (y up) to canvas pixels (y down) for the current rectangle.
	Affine2D SkeletonToCanvas() const;

	// Screen-space triangles keyed by this component's sorting; nothing while disabled or inactive.
	void AppendTo(DrawList &list, const Affine2D &toScreen) const { AppendTo(list, toScreen, Key()); }
	void AppendTo(DrawList &list, const Affine2D &toScreen, DrawKey key) const;

	bool UsesRealTime() const override { return true; }

private:
	Rect rect{{0.f, 0.f}, {100.f, 100.f}};
};

} // namespace engine
