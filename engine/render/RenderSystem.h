#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Vec.h"
#include "engine/render/DrawList.h"
#include "engine/render/GeneratedTexture.h"
#include "engine/render/TextureRegistry.h"
#include "engine/scene/EngineSystem.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class BackendDrawer;
class Camera2D;
class Engine;
class FontLibrary;
class ParticleSystem;
class RenderBackend;
class Renderer;
class TextMeasurer;
class TtfTextMeasurer;
struct ParticleDescriptor;

// Turns the scene into pictures. After late update it tests every renderer's world
// bounds against the main camera's unshaken view and tells the renderer's object when
// that changes (also headless, whatever the renderer's enabled flag). At render time it
// collects the enabled renderers in view and the screen drawers (UI canvases), sorts
// them by draw key and hands them to its backend; particles advance in the animation
// phase. It owns the backend, the engine's texture ids, the fonts and the particle
// descriptors. One per engine.
class RenderSystem final : public EngineSystem {
public:
	// Appends screen-space items (pixels of screenSize, y down).
	using ScreenDrawer = std::function<void(DrawList &list, Vec2 screenSize)>;

	// A null backend is used when none is given.
	explicit RenderSystem(Engine &engine, std::unique_ptr<RenderBackend> backend = nullptr);
	~RenderSystem() override;
	RenderSystem(const RenderSystem &) = delete;
	RenderSystem &operator=(const RenderSystem &) = delete;

	void OnPhase(FramePhase phase, const FrameTime &time) override;

	RenderBackend &Backend() { return *backend; }
	// Pixels of the backend (1080 x 1920 headless, the window's drawable size otherwise).
	Vec2 ScreenSize() const;
	// Metrics of the fonts drawn with, or the approximate ones headless and without a font.
	const TextMeasurer &Measurer();
	// The sorted list of the last frame, in the spaces the items were appended in.
	const DrawList &LastFrame() const { return frame; }
	void SetClearColour(Colour c) { clearColour = c; }

	// Particles are spawned only when something will draw them; a headless run that
	// takes a screenshot turns this on. Their timing is the same either way.
	bool SimulatesVisuals() const;
	void SetSimulateVisuals(bool on) { simulateVisuals = on; }
	// Whether the render phase builds and draws a frame. Headless runs switch it off: no
	// one sees those frames, and a screenshot builds its own.
	void SetDrawFrames(bool on) { drawFrames = on; }
	bool DrawsFrames() const { return drawFrames; }

	// Drawers run every frame in id order; registering an id again replaces its drawer.
	void RegisterScreenDrawer(int id, ScreenDrawer drawer);
	void UnregisterScreenDrawer(int id);

	// Engine texture ids (0 = none), valid on every backend.
	uint32_t Generate(const GeneratedTexture &texture);
	// Records what draw appends (screen space, pixels of width x height) and draws it
	// into a texture when a backend first needs it; headless only the record is kept.
	uint32_t RenderToTexture(int width, int height, const ScreenDrawer &draw);
	void ReleaseTexture(uint32_t texture);
	Vec2 TextureSize(uint32_t texture) const { return textures.Size(texture); }
	const TextureRegistry &Textures() const { return textures; }

	// Draws the current scene into a width x height image in software and writes it as
	// a PNG; false (logged) when that fails.
	bool RenderScreenshot(const std::string &path, int width = 1080, int height = 1920);

	// The descriptor in <assets>/particles/<name>.json, read once; null (logged once)
	// when missing or malformed.
	const ParticleDescriptor *FindParticleDescriptor(std::string_view name);

	// Renderers and particle systems register themselves for their lifetime.
	void Register(Renderer &renderer);
	void Unregister(Renderer &renderer);
	// A renderer's object became active or inactive: the visibility pass walks only the
	// renderers of active objects, not a pool's idle reserve.
	void MarkLive(Renderer &renderer);
	void MarkIdle(Renderer &renderer);
	void RegisterParticles(ParticleSystem &particles);
	void UnregisterParticles(ParticleSystem &particles);

private:
	void UpdateVisibility();
	void AdvanceParticles();
	void BuildFrame(DrawList &list, Vec2 screenSize, const Camera2D *camera);
	void DrawFrame(BackendDrawer &drawer, const DrawList &list, Vec2 screenSize, const Camera2D *camera);
	void CompactRenderers();
	// Sorts by draw key, ties kept in append order, without allocating once warm.
	void SortItems(std::vector<DrawItem> &items);

	Engine &engine;
	std::unique_ptr<RenderBackend> backend;
	TextureRegistry textures;
	std::unique_ptr<FontLibrary> fonts;
	std::unique_ptr<TtfTextMeasurer> fontMeasurer;
	std::unique_ptr<BackendDrawer> drawer;      // declared after the backend: goes first
	std::vector<Renderer *> renderers;          // registration order; null = gone
	bool renderersHaveHoles = false;
	std::vector<Renderer *> live;               // renderers of active objects; null = left
	bool liveHasHoles = false;
	std::vector<ParticleSystem *> particles;
	// Shared so that a frame keeps a drawer alive while it runs (it may unregister
	// itself) without copying the function.
	std::map<int, std::shared_ptr<const ScreenDrawer>> screenDrawers;
	std::map<std::string, std::unique_ptr<ParticleDescriptor>, std::less<>> descriptors;
	std::vector<Component *> hookTargets;   // scratch of the visibility pass
	std::vector<int> drawerIds;             // scratch of the frame build
	std::vector<uint32_t> sortOrder;        // scratch of the frame sort
	std::vector<DrawItem> sortedItems;      // scratch of the frame sort
	DrawList frame;
	Colour clearColour = Colour::Rgb(24, 24, 28);
	bool simulateVisuals = false;
	bool drawFrames = true;
};

// Renders the engine's current frame into a PNG at path (the --screenshot option).
bool RenderScreenshot(Engine &engine, const std::string &path);

} // namespace engine
