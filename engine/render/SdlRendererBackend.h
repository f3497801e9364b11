#pragma once

#include "engine/render/RenderBackend.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

// What the window and image backends share: an SDL renderer with its textures, drawing
// triangles with SDL_RenderGeometry, clipping and reading the pixels back. Subclasses
// open the renderer on a window or on an image surface and own it for their lifetime.
class SdlRendererBackend : public RenderBackend {
public:
	~SdlRendererBackend() override;
	SdlRendererBackend(const SdlRendererBackend &) = delete;
	SdlRendererBackend &operator=(const SdlRendererBackend &) = delete;

	bool DrawsPixels() const override { return true; }
	Vec2 Size() const override;
	bool IsOpen() const;

	uint32_t CreateTexture(int width, int height, std::span<const uint8_t> rgba) override;
	bool UpdateTexture(uint32_t texture, std::span<const uint8_t> rgba) override;
	void DestroyTexture(uint32_t texture) override;

	void Begin(Colour clear) override;
	void DrawTriangles(uint32_t texture, std::span<const DrawVertex> vertices, std::span<const int> indices,
		const DrawClip &clip) override;

	// RGBA bytes of what has been drawn so far, rows top to bottom; empty on failure.
	std::vector<uint8_t> ReadPixels() const;

protected:
	SdlRendererBackend();
	// Opens a software renderer on an RGBA image; needs no video driver at all.
	bool OpenImage(int width, int height);
	// Opens a resizable window with an accelerated, vsynced renderer (software as a
	// fallback), shrunk with its shape kept to fit the display it opens on.
	bool OpenWindow(const char *title, int width, int height);
	// The window's size when it is neither full screen nor minimised; none otherwise.
	std::optional<std::pair<int, int>> RestoredWindowSize() const;
	// Pushes batched commands into the target; Present also shows a window frame.
	void Flush();
	void Present();
	bool WritePng(const std::string &path) const;

private:
	struct Impl;
	std::unique_ptr<Impl> impl;
};

} // namespace engine
