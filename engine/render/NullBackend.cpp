/*
 * Counts what each frame hands over and draws nothing. Begin clears the counters, so after a frame
 * they cover that frame alone, while the frame count and texture ids carry on from frame to frame.
 */
#include "engine/render/NullBackend.h"

#include "engine/core/Log.h"

namespace engine {

uint32_t NullBackend::CreateTexture(int, int, std::span<const uint8_t>) { return nextTexture++; }

void NullBackend::Begin(Colour)
{
	batches = 0;
	triangles = 0;
	texts = 0;
}

void NullBackend::DrawTriangles(uint32_t, std::span<const DrawVertex>, std::span<const int> indices, const DrawClip &)
{
	++batches;
	triangles += static_cast<int>(indices.size() / 3);
}

void NullBackend::DrawText(const TextDraw &, const DrawClip &) { ++texts; }

bool NullBackend::SavePng(const std::string &path)
{
	Log::Warning("the null renderer draws no pixels; no image written to " + path);
	return false;
}

} // namespace engine
