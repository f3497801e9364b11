#pragma once

#include "engine/render/SdlRendererBackend.h"

#include <memory>
#include <string>

namespace engine {

// The desktop window: resizable, portrait 540 x 960 by default (or the size it had when
// it last closed), shrunk to fit the display, titled "squadfall", with an accelerated
// vsynced renderer (software when none is available). Its size follows the window; the
// input system reads the window's events.
class SdlWindowBackend final : public SdlRendererBackend {
public:
	// Null (logged) when there is no display or the window cannot be made; the app then
	// runs headless.
	static std::unique_ptr<SdlWindowBackend> Create(int width = 540, int height = 960);
	// Remembers the window's size for the next opening.
	~SdlWindowBackend() override;

	void Begin(Colour clear) override;
	void End() override;
	// Only between Begin and End: afterwards the presented frame can no longer be read.
	bool SavePng(const std::string &path) override;

private:
	SdlWindowBackend() = default;

	bool inFrame = false;
	std::string sizeFile;   // where the last size is kept; empty: not kept
};

} // namespace engine
