/*
 * Opens SDL_ttf faces on demand, keeps them by weight and pixel size, and uses them to rasterise
 * or measure text. The public methods first ask Available, which opens the regular face once and
 * remembers the answer, then fetch their face from Impl. A missing bold face is replaced by the
 * regular one. A face pointer must be used at once and not stored, because a later request may
 * close all open faces.
 */
#include "engine/render/FontLibrary.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace engine {

namespace {

constexpr int kMaxPixelSize = 512;
// Animated sizes could open a face per frame; past this many the open faces are dropped.
constexpr size_t kMaxOpenFaces = 48;

bool InitialiseTtf()
{
	// A static local runs this once per process, so a failed start is logged once and not retried.
	static const bool ok = [] {
		if(TTF_Init() == 0)
			return true;
		Log::Error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
		return false;
	}();
	return ok;
}

} // namespace

struct FontLibrary::Impl {
	std::string regularPath;
	std::string boldPath;
	std::map<std::pair<bool, int>, TTF_Font *> faces;
	int available = -1;   // not tried yet
	bool boldMissing = false;

	~Impl() { CloseAll(); }

	void CloseAll()
	{
		for(auto &[key, face] : faces)
			TTF_CloseFont(face);
		faces.clear();
	}

	TTF_Font *Face(bool bold, int pixelSize)
	{
		if(!InitialiseTtf())
			return nullptr;
		pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
		// Once bold is known to be missing, bold requests share the regular face's entry.
		bold = bold && !boldMissing;
		const auto key = std::make_pair(bold, pixelSize);
		if(const auto it = faces.find(key); it != faces.end())
			return it->second;
		// Checked only after the lookup has missed, so a face that is already open never causes a
		// purge.
		if(faces.size() >= kMaxOpenFaces)
			CloseAll();
		const std::string &path = bold ? boldPath : regularPath;
		TTF_Font *face = TTF_OpenFont(path.c_str(), pixelSize);
		if(!face)
		{
			Log::Once("font:" + path, LogLevel::Warning, "cannot open font " + path + ": " + TTF_GetError());
			if(bold)
			{
				// Set before the call below, which asks for the regular face and so cannot come
				// back here.
				boldMissing = true;
				return Face(false, pixelSize);
			}
			return nullptr;
		}
		faces.emplace(key, face);
		return face;
	}
};

FontLibrary::FontLibrary(std::string regularPath, std::string boldPath) : impl(std::make_unique<Impl>())
{
	impl->regularPath = std::move(regularPath);
	impl->boldPath = std::move(boldPath);
}

// Defined here because the unique_ptr needs the complete Impl to delete it.
FontLibrary::~FontLibrary() = default;

bool FontLibrary::Available()
{
	if(impl->available < 0)
		impl->available = impl->Face(false, 16) ? 1 : 0;
	return impl->available == 1;
}

bool FontLibrary::Rasterise(const TextKey &key, Image &out)
{
	if(key.text.empty() || !Available())
		return false;
	TTF_Font *face = impl->Face(key.bold, key.pixelSize);
	if(!face)
		return false;
	const int align = key.align == TextAlign::Centre ? TTF_WRAPPED_ALIGN_CENTER
		: key.align == TextAlign::Right              ? TTF_WRAPPED_ALIGN_RIGHT
													 : TTF_WRAPPED_ALIGN_LEFT;
	// The alignment is stored in the shared face, so it is set before each rendering. The text is
	// drawn white so that the vertex colour can tint it.
	TTF_SetFontWrappedAlign(face, align);
	// A wrap length of 0 breaks at newlines only.
	SDL_Surface *rendered = TTF_RenderUTF8_Blended_Wrapped(face, key.text.c_str(), SDL_Color{255, 255, 255, 255},
		static_cast<Uint32>(std::max(0, key.wrapWidth)));
	if(!rendered)
		return false;
	SDL_Surface *converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
	SDL_FreeSurface(rendered);
	if(!converted)
		return false;
	out.width = converted->w;
	out.height = converted->h;
	const size_t row = static_cast<size_t>(out.width) * 4;
	out.rgba.resize(row * static_cast<size_t>(out.height));
	SDL_LockSurface(converted);
	// Rows are copied one by one because the surface's pitch may be wider than width * 4, while
	// the output is packed tightly.
	for(int y = 0; y < out.height; ++y)
		std::memcpy(out.rgba.data() + row * static_cast<size_t>(y),
			static_cast<const uint8_t *>(converted->pixels) + static_cast<size_t>(converted->pitch) * static_cast<size_t>(y), row);
	SDL_UnlockSurface(converted);
	SDL_FreeSurface(converted);
	return out.width > 0 && out.height > 0;
}

float FontLibrary::LineWidth(std::string_view line, int pixelSize, bool bold)
{
	TTF_Font *face = Available() ? impl->Face(bold, pixelSize) : nullptr;
	if(!face || line.empty())
		return 0.f;
	int w = 0, h = 0;
	// SDL_ttf needs a terminated string, which a string_view does not promise, hence the copy.
	if(TTF_SizeUTF8(face, std::string(line).c_str(), &w, &h) != 0)
		return 0.f;
	return static_cast<float>(w);
}

float FontLibrary::LineHeight(int pixelSize, bool bold)
{
	TTF_Font *face = Available() ? impl->Face(bold, pixelSize) : nullptr;
	return face ? static_cast<float>(TTF_FontLineSkip(face)) : 0.f;
}

} // namespace engine
