#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/TextCache.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class FontLibrary;
class RenderBackend;
class TextureRegistry;

// Draws a sorted render list on one backend: world items go through the view mapping
// into pixels, runs that share a texture and a clip become one triangle batch, texts
// become cached textures, and engine textures get their backend copies on first use.
// One per backend; it must go before its backend does.
class BackendDrawer {
public:
	BackendDrawer(RenderBackend &backend, TextureRegistry &textures, FontLibrary *fonts, int nesting = 0);
	~BackendDrawer();
	BackendDrawer(const BackendDrawer &) = delete;
	BackendDrawer &operator=(const BackendDrawer &) = delete;

	// worldToPixels maps world units (y up) to the backend's pixels (y down); world
	// items are skipped when drawWorld is false (no camera).
	void Draw(const DrawList &list, const Affine2D &worldToPixels, bool drawWorld, Colour clear);
	// Drops the backend's copy of a released engine texture.
	void Forget(uint32_t texture);
	TextCache &Texts() { return texts; }

private:
	uint32_t BackendTexture(uint32_t texture);
	uint32_t Materialise(uint32_t texture);
	void DrawText(const DrawItem &item, const TextDraw &text, const Affine2D &toPixels);
	void Queue(uint32_t texture, const DrawClip &clip);
	void Flush();

	RenderBackend &backend;
	TextureRegistry &textures;
	FontLibrary *fonts;
	int nesting;
	TextCache texts;
	std::unordered_map<uint32_t, uint32_t> backendTextures;   // engine id -> backend id (0 = failed)
	std::vector<DrawVertex> batchVertices;
	std::vector<int> batchIndices;
	uint32_t batchTexture = 0;
	DrawClip batchClip;
};

} // namespace engine
