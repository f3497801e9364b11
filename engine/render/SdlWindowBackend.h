#pragma once

#include "engine/render/SdlRendererBackend.h"

#include <memory>

namespace engine {

// The desktop window: resizable, portrait 540 x 960 by default, titled "squadfall",
// with an accelerated vsynced renderer (software when none is available). Its size
// follows the window; the input system reads the window's events.
class SdlWindowBackend final : public SdlRendererBackend {
public:
	// Null (logged) when there is no display or the window cannot be made; the app then
	// runs headless.
	static std::unique_ptr<SdlWindowBackend> Create(int width = 540, int height = 960);

	void Begin(Colour clear) override;
	void End() override;
	// Only between Begin and End: afterwards the presented frame can no longer be read.
	bool SavePng(const std::string &path) override;

private:
	SdlWindowBackend() = default;

	bool inFrame = false;
};

} // namespace engine
