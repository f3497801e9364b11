#pragma once

#include "engine/render/TextCache.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The regular and bold faces opened through SDL_ttf at the pixel sizes asked for. It
// rasterises white strings into RGBA images and measures lines. Owned by the render
// system; a face that cannot be opened is logged once and the caller falls back to the
// approximate metrics.
class FontLibrary {
public:
	struct Image {
		int width = 0;
		int height = 0;
		std::vector<uint8_t> rgba;
	};

	FontLibrary(std::string regularPath, std::string boldPath);
	~FontLibrary();
	FontLibrary(const FontLibrary &) = delete;
	FontLibrary &operator=(const FontLibrary &) = delete;

	// The regular face opens (tried once).
	bool Available();
	bool Rasterise(const TextKey &key, Image &out);
	// Pixels, for a single line without newlines.
	float LineWidth(std::string_view line, int pixelSize, bool bold);
	float LineHeight(int pixelSize, bool bold);

private:
	struct Impl;
	std::unique_ptr<Impl> impl;
};

} // namespace engine
