#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

// The backend of headless runs and tests: no SDL video, nothing drawn. It counts what
// it is handed so that tests can check a frame reached it; the sorted list itself is
// the render system's LastFrame().
class NullBackend final : public RenderBackend {
public:
	explicit NullBackend(Vec2 size = {1080.f, 1920.f}) : size(size) {}

	bool DrawsPixels() const override { return false; }
	Vec2 Size() const override { return size; }
	void SetSize(Vec2 s) { size = s; }

	uint32_t CreateTexture(int width, int height, std::span<const uint8_t> rgba) override;
	bool UpdateTexture(uint32_t, std::span<const uint8_t>) override { return true; }
	void DestroyTexture(uint32_t) override {}

	void Begin(Colour clear) override;
	void DrawTriangles(uint32_t texture, std::span<const DrawVertex> vertices, std::span<const int> indices,
		const DrawClip &clip) override;
	void DrawText(const TextDraw &text, const DrawClip &clip) override;
	void End() override { ++frames; }
	bool SavePng(const std::string &path) override;

	int Frames() const { return frames; }
	// Counts of the last frame.
	int Batches() const { return batches; }
	int Triangles() const { return triangles; }
	int Texts() const { return texts; }

private:
	Vec2 size;
	uint32_t nextTexture = 1;
	int frames = 0;
	int batches = 0;
	int triangles = 0;
	int texts = 0;
};

} // namespace engine
