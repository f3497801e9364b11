/*
 * Ties a world renderer's lifecycle to the render system, which is looked up once at creation and
 * may be null. Creation registers the object, activation and deactivation put it on and take it
 * off the live list, and destruction unregisters it.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

void Renderer::SetSortingLayer(int index)
{
	if(index < 0)
	{
		Log::Once("sorting-index:" + std::to_string(index), LogLevel::Warning,
			"sorting layer index refused: " + std::to_string(index));
		return;
	}
	sortingLayer = index;
}

bool Renderer::SetSortingLayer(std::string_view name)
{
	const int index = SortingLayers::IndexOf(name);
	if(index < 0)
		return false;
	sortingLayer = index;
	return true;
}

DrawKey Renderer::Key() const { return {sortingLayer, order, Owner().CreationSequence()}; }

// Takes the smallest axis-aligned box around the four transformed corners, so rotation widens it:
// a unit square turned 45 degrees gets sides of about 1.41.
Rect Renderer::TransformedBounds(const Rect &local) const
{
	const Affine2D m = Owner().GetTransform().LocalToWorld();
	const Vec2 corners[4] = {m.Apply(local.min), m.Apply({local.max.x, local.min.y}), m.Apply(local.max),
		m.Apply({local.min.x, local.max.y})};
	Rect r{corners[0], corners[0]};
	for(const Vec2 &c : corners)
	{
		r.min = {std::min(r.min.x, c.x), std::min(r.min.y, c.y)};
		r.max = {std::max(r.max.x, c.x), std::max(r.max.y, c.y)};
	}
	return r;
}

void Renderer::OnCreate()
{
	// Found and registered before the subclass hook runs, so the hook can already use System().
	system = GetEngine().FindSystem<RenderSystem>();
	if(system)
		system->Register(*this);
	else
		Log::Once("render-system-missing", LogLevel::Warning, "no render system: renderers draw nothing");
	OnRendererCreate();
}

void Renderer::OnEnable() { OnRendererEnable(); }

void Renderer::BeforeEnableInternal()
{
	if(system)
		system->MarkLive(*this);
}

void Renderer::AfterDisableInternal()
{
	if(system)
		system->MarkIdle(*this);
}

void Renderer::OnDisable()
{
	// A later life starts unseen, so coming back into view reports visible again.
	visible = false;
	OnRendererDisable();
}

void Renderer::OnDestroy()
{
	// The hook runs first, while the renderer is still registered and System() still answers.
	OnRendererDestroy();
	if(system)
		system->Unregister(*this);
	system = nullptr;
}

} // namespace engine
