#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Vec.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Where a frame's triangles go: a window, an offscreen image, or nowhere. The render
// system owns one backend for the frame and makes short-lived ones for screenshots and
// icons. Coordinates arrive in pixels of Size() (origin top-left, y down); texture ids
// are the backend's own, 0 meaning plain colour.
class RenderBackend {
public:
	virtual ~RenderBackend() = default;

	// False for the null backend: nothing is rasterised for it, so textures, text and
	// particles are skipped and only descriptors are kept.
	virtual bool DrawsPixels() const = 0;
	// The drawable size in pixels (follows the window when it is resized).
	virtual Vec2 Size() const = 0;

	// rgba holds width x height pixels, 4 bytes each, rows top to bottom. Returns 0 on failure.
	virtual uint32_t CreateTexture(int width, int height, std::span<const uint8_t> rgba) = 0;
	virtual bool UpdateTexture(uint32_t texture, std::span<const uint8_t> rgba) = 0;
	virtual void DestroyTexture(uint32_t texture) = 0;

	virtual void Begin(Colour clear) = 0;
	// Indices are relative to the first of vertices; uv spans 0..1 over the texture.
	virtual void DrawTriangles(uint32_t texture, std::span<const DrawVertex> vertices, std::span<const int> indices,
		const DrawClip &clip) = 0;
	// A text the render system did not turn into a texture (no pixels drawn, or no font).
	virtual void DrawText(const TextDraw &, const DrawClip &) {}
	virtual void End() = 0;

	// Writes what was drawn as a PNG file; false (logged) when that is not possible.
	virtual bool SavePng(const std::string &path) = 0;
};

} // namespace engine
