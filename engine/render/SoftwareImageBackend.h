#pragma once

#include "engine/render/SdlRendererBackend.h"

namespace engine {

// Draws into an RGBA image in memory with SDL's software renderer: screenshots, icons
// rendered into textures, and tests. Works with no display and no video driver.
class SoftwareImageBackend final : public SdlRendererBackend {
public:
	explicit SoftwareImageBackend(int width = 1080, int height = 1920);

	void End() override { Flush(); }
	bool SavePng(const std::string &path) override { return WritePng(path); }
};

} // namespace engine
