/*
 * Advances particles, tells objects when the main camera starts or stops seeing them, and builds,
 * sorts and draws the frame's list. OnPhase starts each of these passes. Renderers and particle
 * systems are held as raw pointers, so they must unregister before they die; removal only nulls
 * their entry, and the next pass closes the holes before it walks the lists. That lets hooks add
 * or drop objects while a loop is running. Screenshots go through the same BuildFrame and
 * DrawFrame with an image as the target.
 */
#include "engine/render/RenderSystem.h"

#include "engine/camera/Camera2D.h"
#include "engine/core/Log.h"
#include "engine/render/BackendDrawer.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/NullBackend.h"
#include "engine/render/ParticleDescriptor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareImageBackend.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HookGuard.h"

#include <algorithm>

namespace engine {

namespace {

constexpr Vec2 kDefaultScreen{1080.f, 1920.f};

bool Drawable(const GameObject &object) { return object.ActiveInHierarchy() && !object.IsPendingDestroy(); }

// World units (y up) of the drawn view onto pixels (y down) of the target.
Affine2D WorldToPixels(const Rect &view, Vec2 screen)
{
	// Example: a view from x -5 to 5 on 1000 pixels gives sx = 100 and tx = 500, so -5 lands on 0
	// and 5 on 1000. The negative d flips y, which puts view.max.y on pixel row 0. A view without
	// width or height gets scale 1 instead of a division by zero.
	Affine2D m;
	const float sx = view.Width() > 0.f ? screen.x / view.Width() : 1.f;
	const float sy = view.Height() > 0.f ? screen.y / view.Height() : 1.f;
	m.a = sx;
	m.d = -sy;
	m.tx = -view.min.x * sx;
	m.ty = view.max.y * sy;
	return m;
}

} // namespace

RenderSystem::RenderSystem(Engine &e, std::unique_ptr<RenderBackend> b) : engine(e), backend(std::move(b))
{
	// From here on the backend is never null until the destructor, so the methods use it
	// unchecked.
	if(!backend)
		backend = std::make_unique<NullBackend>();
	// The fonts must exist first: the measurer and the drawer below are both built on them.
	fonts = std::make_unique<FontLibrary>(engine.GetSettings().fontPath, engine.GetSettings().boldFontPath);
	fontMeasurer = std::make_unique<TtfTextMeasurer>(*fonts);
	drawer = std::make_unique<BackendDrawer>(*backend, textures, fonts.get());
}

RenderSystem::~RenderSystem()
{
	// Backend textures go before the backend that made them.
	drawer.reset();
	backend.reset();
}

Vec2 RenderSystem::ScreenSize() const
{
	// A target smaller than one pixel either way is replaced by the default size, so screen
	// drawers don't have to lay out into nothing.
	const Vec2 size = backend->Size();
	return size.x >= 1.f && size.y >= 1.f ? size : kDefaultScreen;
}

const TextMeasurer &RenderSystem::Measurer()
{
	// Real glyph sizes need both a backend that draws and a font; otherwise the approximate
	// measurer answers, so headless runs get by without font files.
	if(backend->DrawsPixels() && fonts->Available())
		return *fontMeasurer;
	return TextMeasurer::Approximate();
}

bool RenderSystem::SimulatesVisuals() const { return simulateVisuals || backend->DrawsPixels(); }

void RenderSystem::RegisterScreenDrawer(int id, ScreenDrawer drawerFn)
{
	// An id that is already taken gets the new function. The shared pointer lets BuildFrame keep a
	// function alive while it runs, even if that function replaces or unregisters itself.
	screenDrawers[id] = std::make_shared<const ScreenDrawer>(std::move(drawerFn));
}

void RenderSystem::UnregisterScreenDrawer(int id) { screenDrawers.erase(id); }

uint32_t RenderSystem::Generate(const GeneratedTexture &texture) { return textures.Generated(texture); }

uint32_t RenderSystem::RenderToTexture(int width, int height, const ScreenDrawer &draw)
{
	// The callback runs right here, not at draw time, and sees a size of at least 1 by 1.
	DrawList list;
	const Vec2 size{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
	if(draw)
		GuardHook("RenderToTexture", [&] { draw(list, size); });
	// Equal keys keep the order in which they were drawn, as in a frame. SortItems is not used, so
	// its shared buffers stay untouched.
	std::stable_sort(list.Items().begin(), list.Items().end(),
		[](const DrawItem &a, const DrawItem &b) { return a.key < b.key; });
	return textures.Rendered(width, height, std::move(list));
}

void RenderSystem::ReleaseTexture(uint32_t texture)
{
	drawer->Forget(texture);
	textures.Release(texture);
}

void RenderSystem::Register(Renderer &renderer)
{
	// The renderer remembers its index, so that Unregister finds the entry without a search.
	// Unlike MarkLive this has no guard against a second call, so register a renderer once.
	renderer.registrySlot = static_cast<int>(renderers.size());
	renderers.push_back(&renderer);
	// Room for every renderer to be live at once (and for the holes until the next pass),
	// made while objects are made, so that activating a pooled one in play allocates nothing.
	if(live.capacity() < 2 * renderers.size())
		live.reserve(2 * renderers.capacity());
}

void RenderSystem::MarkLive(Renderer &renderer)
{
	// A slot of 0 or more means it is already in the list; a second entry would give it its
	// visibility check twice.
	if(renderer.liveSlot >= 0)
		return;
	renderer.liveSlot = static_cast<int>(live.size());
	live.push_back(&renderer);
}

void RenderSystem::MarkIdle(Renderer &renderer)
{
	if(renderer.liveSlot < 0 || static_cast<size_t>(renderer.liveSlot) >= live.size())
		return;
	// Nulled, not erased: erasing would shift the entries behind it, making their slots wrong and
	// upsetting a loop that is walking the list.
	live[static_cast<size_t>(renderer.liveSlot)] = nullptr;
	renderer.liveSlot = -1;
	liveHasHoles = true;
}

void RenderSystem::Unregister(Renderer &renderer)
{
	// Leaves the live list as well, so that no pointer to the renderer remains in either list.
	// Calling this twice does no harm.
	MarkIdle(renderer);
	if(renderer.registrySlot < 0 || static_cast<size_t>(renderer.registrySlot) >= renderers.size())
		return;
	renderers[static_cast<size_t>(renderer.registrySlot)] = nullptr;
	renderer.registrySlot = -1;
	renderersHaveHoles = true;
}

void RenderSystem::RegisterParticles(ParticleSystem &p) { particles.push_back(&p); }

// Particle systems keep no slot, so the entry is found by search and nulled until the next
// compaction.
void RenderSystem::UnregisterParticles(ParticleSystem &p) { std::replace(particles.begin(), particles.end(), &p, static_cast<ParticleSystem *>(nullptr)); }

void RenderSystem::CompactRenderers()
{
	// Call this before a pass walks the lists, not during one, as entries move under the loop's
	// index. After erasing, each slot is written again: in [A, null, B], B goes from 2 to 1. The
	// order is kept, and with it the append order that settles equal draw keys.
	if(renderersHaveHoles)
	{
		std::erase(renderers, nullptr);
		for(size_t i = 0; i < renderers.size(); ++i)
			renderers[i]->registrySlot = static_cast<int>(i);
		renderersHaveHoles = false;
	}
	if(liveHasHoles)
	{
		std::erase(live, nullptr);
		for(size_t i = 0; i < live.size(); ++i)
			live[i]->liveSlot = static_cast<int>(i);
		liveHasHoles = false;
	}
	std::erase(particles, nullptr);
}

const ParticleDescriptor *RenderSystem::FindParticleDescriptor(std::string_view name)
{
	// A stored null is a hit too: it marks a file that failed to load, so the disk is not tried
	// again for that name.
	if(const auto it = descriptors.find(name); it != descriptors.end())
		return it->second.get();
	const std::string path = engine.GetSettings().assetsRoot + "/particles/" + std::string(name) + ".json";
	std::optional<ParticleDescriptor> loaded = ParticleDescriptor::Load(path);
	// The slot is made even when loading failed. Descriptors sit behind unique pointers, so the
	// returned address stays the same when the map grows.
	auto &slot = descriptors[std::string(name)];
	if(loaded)
		slot = std::make_unique<ParticleDescriptor>(std::move(*loaded));
	return slot.get();
}

void RenderSystem::OnPhase(FramePhase phase, const FrameTime &)
{
	switch(phase)
	{
		case FramePhase::Animate:
			AdvanceParticles();
			break;
		case FramePhase::Visibility:
			UpdateVisibility();
			break;
		case FramePhase::Render:
		{
			// Switching drawing off skips only this phase; particles and visibility still advance.
			if(!drawFrames)
				break;
			const Camera2D *camera = Camera2D::Main(engine);
			// Read once, so that the list is built and drawn for the same size.
			const Vec2 screen = ScreenSize();
			BuildFrame(frame, screen, camera);
			DrawFrame(*drawer, frame, screen, camera);
			break;
		}
		default:
			break;
	}
}

void RenderSystem::AdvanceParticles()
{
	CompactRenderers();
	// Both deltas go to each system, which picks its own clock.
	const Micros scaled = engine.Time().DeltaMicros();
	const Micros real = engine.Time().RealDeltaMicros();
	const bool spawn = SimulatesVisuals();
	// Systems created by a particle callback join next frame.
	const size_t count = particles.size();
	for(size_t i = 0; i < count; ++i)
		if(ParticleSystem *p = particles[i]; p && Drawable(p->Owner()))
			p->Advance(scaled, real, spawn);
}

void RenderSystem::UpdateVisibility()
{
	CompactRenderers();
	const Camera2D *camera = Camera2D::Main(engine);
	// This is the camera's own view; BuildFrame culls against the view rendered for the given
	// target size instead.
	const Rect view = camera ? camera->ViewRect() : Rect{};
	// Hooks may activate renderers (they join next frame) or drop them (their slot goes null).
	const size_t count = live.size();
	for(size_t i = 0; i < count; ++i)
	{
		// Read through the index each time, since a hook may grow the list and move its storage.
		Renderer *renderer = live[i];
		if(!renderer)
			continue;
		GameObject &object = renderer->Owner();
		if(!Drawable(object))
			continue;
		Rect bounds;
		// Without a camera nothing counts as visible, so renderers that were visible get their
		// invisible hooks.
		const bool now = camera && renderer->WorldBounds(bounds) && bounds.Overlaps(view);
		if(now == renderer->visible)
			continue;
		// Set before the hooks run, so that they already see the new state.
		renderer->visible = now;
		// The components are copied out first because a hook may change the object's component
		// list during the walk.
		hookTargets.clear();
		for(const auto &component : object.Components())
			hookTargets.push_back(component.get());
		for(Component *component : hookTargets)
		{
			// Asked again before each hook, as the one before may have deactivated or destroyed
			// the object.
			if(!Drawable(object))
				break;
			if(now)
				GuardHook("OnBecameVisible", [&] { ComponentHooks::BecameVisible(*component); });
			else
				GuardHook("OnBecameInvisible", [&] { ComponentHooks::BecameInvisible(*component); });
		}
	}
}

void RenderSystem::BuildFrame(DrawList &list, Vec2 screen, const Camera2D *camera)
{
	CompactRenderers();
	list.Clear();
	if(camera)
	{
		const Rect view = camera->RenderViewRect(screen);
		// Fixed before the loop: renderers registered by an Append call wait for the next frame.
		const size_t count = renderers.size();
		for(size_t i = 0; i < count; ++i)
		{
			Renderer *renderer = renderers[i];
			if(!renderer || !renderer->Enabled() || !Drawable(renderer->Owner()))
				continue;
			Rect bounds;
			// Culls by DrawBounds, which for particles includes the ones that left the emitter,
			// not by the WorldBounds that decides visibility.
			if(!renderer->DrawBounds(bounds) || !bounds.Overlaps(view))
				continue;
			GuardHook("Renderer::Append", [&] { renderer->Append(list); });
		}
	}
	else if(!renderers.empty())
		Log::Once("render-no-camera", LogLevel::Warning, "no main camera: world renderers are not drawn");
	// A drawer may unregister drawers; walk the ids that existed when the frame began.
	drawerIds.clear();
	for(const auto &[id, fn] : screenDrawers)
		drawerIds.push_back(id);
	for(const int id : drawerIds)
	{
		// Looked up again for each id, since an earlier drawer may have removed it.
		const auto it = screenDrawers.find(id);
		if(it == screenDrawers.end() || !it->second || !*it->second)
			continue;
		// This copy keeps the function alive if it unregisters itself while running.
		const std::shared_ptr<const ScreenDrawer> fn = it->second;
		GuardHook("screen drawer", [&] { (*fn)(list, screen); });
	}
	SortItems(list.Items());
}

void RenderSystem::SortItems(std::vector<DrawItem> &items)
{
	// std::stable_sort takes a fresh temporary buffer every frame; sorting indices with
	// the append position as the last key is just as stable and reuses its storage.
	sortOrder.resize(items.size());
	for(size_t i = 0; i < sortOrder.size(); ++i)
		sortOrder[i] = static_cast<uint32_t>(i);
	// Items with the keys 2, 1, 2 give the order 1, 0, 2: the position settles the tie between the
	// first and the last.
	std::sort(sortOrder.begin(), sortOrder.end(), [&items](uint32_t a, uint32_t b) {
		const DrawKey &ka = items[a].key;
		const DrawKey &kb = items[b].key;
		if(ka < kb)
			return true;
		if(kb < ka)
			return false;
		return a < b;
	});
	sortedItems.clear();
	for(const uint32_t i : sortOrder)
		sortedItems.push_back(items[i]);
	// The swap hands the old storage to sortedItems, which reuses it for the next sort.
	items.swap(sortedItems);
}

void RenderSystem::DrawFrame(BackendDrawer &target, const DrawList &list, Vec2 screen, const Camera2D *camera)
{
	// Without a camera BuildFrame added no world renderers, so the plain transform goes along with
	// a flag saying there is no camera.
	const Affine2D toPixels = camera ? WorldToPixels(camera->RenderViewRect(screen), screen) : Affine2D{};
	target.Draw(list, toPixels, camera != nullptr, clearColour);
}

bool RenderSystem::RenderScreenshot(const std::string &path, int width, int height)
{
	SoftwareImageBackend image(width, height);
	if(!image.IsOpen())
		return false;
	const Camera2D *camera = Camera2D::Main(engine);
	const Vec2 screen = image.Size();
	// A list of its own, so the screenshot doesn't overwrite the frame kept from the last render
	// phase.
	DrawList list;
	BuildFrame(list, screen, camera);
	{
		// Scoped so that the temporary drawer is gone before the image is saved, and well before
		// the image it draws to is destroyed.
		BackendDrawer target(image, textures, fonts.get());
		DrawFrame(target, list, screen, camera);
	}
	if(!image.SavePng(path))
		return false;
	Log::Info("screenshot written to " + path);
	return true;
}

bool RenderScreenshot(Engine &engine, const std::string &path)
{
	RenderSystem *render = engine.FindSystem<RenderSystem>();
	if(!render)
	{
		Log::Error("no render system: no screenshot written to " + path);
		return false;
	}
	return render->RenderScreenshot(path);
}

} // namespace engine
