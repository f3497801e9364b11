#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace engine {

class RenderSystem;

// The base of everything drawn in the world: sprites, texts, lines, particles (and the
// animation module's skeletons). It holds the sorting fields and the visibility state
// and is known to the render system for its whole life. Drawing follows the component's
// enabled flag; visibility does not, so a renderer switched off while off screen still
// hears that it became visible.
class Renderer : public Component {
public:
	int SortingLayer() const { return sortingLayer; }
	void SetSortingLayer(int index);
	// False (logged once, layer unchanged) for a name that was never registered.
	bool SetSortingLayer(std::string_view name);
	int OrderInLayer() const { return order; }
	void SetOrderInLayer(int o) { order = o; }
	DrawKey Key() const;

	// Whether the main camera's unshaken view overlapped the bounds at the last
	// visibility pass; false again after the object is deactivated.
	bool IsVisible() const { return visible; }

	// The box in world units used for visibility and culling; false when there is
	// nothing to bound (an empty line, say).
	virtual bool WorldBounds(Rect &out) const = 0;
	// The box culled against the drawn view; wider than WorldBounds when drawing reaches
	// beyond what gameplay should see (particles flying off their emitter).
	virtual bool DrawBounds(Rect &out) const { return WorldBounds(out); }
	// Appends this renderer's items in world space. Called at render time only while
	// the renderer is enabled, its object active and its bounds in the drawn view.
	virtual void Append(DrawList &list) = 0;

protected:
	// Null (logged once at creation) when the engine has no render system.
	RenderSystem *System() const { return system; }

	// Lifecycle for subclasses: the base keeps the registration around them.
	virtual void OnRendererCreate() {}
	virtual void OnRendererEnable() {}
	virtual void OnRendererDisable() {}
	virtual void OnRendererDestroy() {}

	// The world box of a local box under the object's transform.
	Rect TransformedBounds(const Rect &local) const;

private:
	friend class RenderSystem;

	void OnCreate() final;
	void OnEnable() final;
	void OnDisable() final;
	void OnDestroy() final;
	// On the render system's list of live renderers exactly while the object is active.
	void BeforeEnableInternal() final;
	void AfterDisableInternal() final;

	RenderSystem *system = nullptr;
	int registrySlot = -1;
	int liveSlot = -1;
	int sortingLayer = 0;
	int order = 0;
	bool visible = false;
};

} // namespace engine
