/*
 * Draws batches of coloured, optionally textured triangles through an SDL renderer, either into a
 * memory surface (OpenImage) or into a window (OpenWindow). One of the two must have succeeded
 * before anything draws; until then the drawing calls do nothing and CreateTexture returns 0. A
 * frame runs Begin, DrawTriangles for its batches, then Present or one of the readers. Each batch
 * is converted to SDL vertices and then drawn as rectangle copies if it is wholly made of upright
 * textured quads, or as triangles otherwise. The current clip is remembered between batches, so
 * every change to it must go through the same two fields.
 */
#include "engine/render/SdlRendererBackend.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {

// An axis-aligned textured quad (four vertices drawn 0-1-2, 0-2-3, edges 0-1 and 2-3
// horizontal, u following x and v following y, one colour) as a source and target
// rectangle. The software rasteriser maps the two triangles of a quad each on its own and
// shows a seam along the diagonal, and can fault on a triangle reaching far past the
// target's edge; a quad drawn as one rectangle copy has neither and is faster.
struct AlignedQuad {
	// Width and height come out of AsAlignedQuads non-negative. Mirroring lives in the texture
	// coordinates instead: u0 above u1, or v0 above v1, means flipped along that axis.
	SDL_FRect target{};
	float u0 = 0.f, v0 = 0.f, u1 = 0.f, v1 = 0.f;
	SDL_Color colour{};
};

// Limits image targets as well as textures. At the limit an RGBA image takes 8192 * 8192 * 4 =
// 268435456 bytes, so byte counts and row pitches still fit an int.
constexpr int kMaxTextureSide = 8192;

// Adding a half before truncation rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives
// 255.5, cut to 255.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(TruncToInt32(Clamp01(channel) * 255.f + 0.5f)); }

} // namespace

// Owns every SDL object of the backend. The surface is set only by OpenImage and the window only
// by OpenWindow; Size, ReadPixels and WritePng tell the two modes apart by whether the surface is
// null.
struct SdlRendererBackend::Impl {
	SDL_Window *window = nullptr;
	SDL_Surface *surface = nullptr;
	SDL_Renderer *renderer = nullptr;
	bool videoInitialised = false;
	std::unordered_map<uint32_t, SDL_Texture *> textures;
	// Starts at 1 because 0 means a failed creation to callers of CreateTexture and an untextured
	// batch to DrawTriangles.
	uint32_t nextTexture = 1;
	// This and quads are refilled by each batch and kept only for their capacity; nothing may hold
	// on to their contents across calls.
	std::vector<SDL_Vertex> scratch;
	std::vector<AlignedQuad> quads;
	std::unordered_set<SDL_Texture *> opaque;
	// The clip last handed to SDL; clipRect means something only while this is true.
	bool clipOn = false;
	SDL_Rect clipRect{};
};

SdlRendererBackend::SdlRendererBackend() : impl(std::make_unique<Impl>()) {}

// Dependents go first: destroying a renderer also frees its textures, so the texture pointers
// would dangle if they came later, and a software renderer draws into the surface's memory.
// Members left null by a failed open are skipped.
SdlRendererBackend::~SdlRendererBackend()
{
	for(auto &[id, texture] : impl->textures)
		SDL_DestroyTexture(texture);
	impl->textures.clear();
	if(impl->renderer)
		SDL_DestroyRenderer(impl->renderer);
	if(impl->surface)
		SDL_FreeSurface(impl->surface);
	if(impl->window)
		SDL_DestroyWindow(impl->window);
	if(impl->videoInitialised)
		SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlRendererBackend::IsOpen() const { return impl->renderer != nullptr; }

bool SdlRendererBackend::OpenImage(int width, int height)
{
	if(width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide)
	{
		Log::Error("image renderer size out of range: " + std::to_string(width) + "x" + std::to_string(height));
		return false;
	}
	// A software renderer on a plain surface needs neither SDL_Init nor a display, which
	// is what lets screenshots and tests run on machines without one.
	impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
	if(impl->surface)
		impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
	// One check covers both failures, since the renderer is not attempted without a surface.
	if(!impl->renderer)
	{
		Log::Error(std::string("cannot create the image renderer: ") + SDL_GetError());
		return false;
	}
	// Untextured geometry takes its blend mode from the renderer, textured geometry from the
	// texture, so both have to be set to blending.
	SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
	return true;
}

bool SdlRendererBackend::OpenWindow(const char *title, int width, int height)
{
	if(SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
	{
		Log::Warning(std::string("no video: ") + SDL_GetError());
		return false;
	}
	// Recorded at once so that the destructor balances the initialisation even when one of the
	// later steps returns false.
	impl->videoInitialised = true;
	// Without a display SDL falls back to drivers that draw nowhere; that is a headless run.
	const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
	if(driver == "offscreen" || driver == "dummy" || driver.empty())
	{
		Log::Info("no display (video driver \"" + driver + "\")");
		return false;
	}
	SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
	// A game pad steers and confirms; without one nothing is lost.
	if(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
		Log::Info(std::string("no game controller support: ") + SDL_GetError());
	// The whole window on the display it opens on, title bar included, its shape kept.
	SDL_Rect usable{};
	if(SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
	{
		// Shrinks but never enlarges, leaving 8 percent of the usable area for the frame. A 1080 x
		// 1920 request on a usable 1920 x 1040 gets fit = 0.92 * 1040 / 1920, about 0.498, and
		// opens at 538 x 956.
		const double fit = std::min({1.0, 0.92 * usable.h / height, 0.92 * usable.w / width});
		width = std::max(1, static_cast<int>(width * fit));
		height = std::max(1, static_cast<int>(height * fit));
	}
	impl->window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
		SDL_WINDOW_RESIZABLE);
	if(!impl->window)
	{
		Log::Warning(std::string("cannot open a window: ") + SDL_GetError());
		return false;
	}
	impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
	if(!impl->renderer)
	{
		Log::Warning(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
		impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
	}
	if(!impl->renderer)
	{
		Log::Warning(std::string("cannot create a renderer: ") + SDL_GetError());
		return false;
	}
	SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
	return true;
}

// Gives a size only for a window in its ordinary state. Fullscreen, maximised and minimised
// windows yield nothing, because their current size is not the one to restore.
std::optional<std::pair<int, int>> SdlRendererBackend::RestoredWindowSize() const
{
	if(!impl->window)
		return std::nullopt;
	const Uint32 flags = SDL_GetWindowFlags(impl->window);
	if(flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))
		return std::nullopt;
	int w = 0, h = 0;
	SDL_GetWindowSize(impl->window, &w, &h);
	if(w <= 0 || h <= 0)
		return std::nullopt;
	return std::pair{w, h};
}

// Measured in pixels of the render target, not in window units; 0 x 0 while nothing is open.
Vec2 SdlRendererBackend::Size() const
{
	if(impl->surface)
		return {static_cast<float>(impl->surface->w), static_cast<float>(impl->surface->h)};
	int w = 0, h = 0;
	if(impl->renderer)
		SDL_GetRendererOutputSize(impl->renderer, &w, &h);
	return {static_cast<float>(w), static_cast<float>(h)};
}

// Expects tightly packed rows of four bytes per pixel, so a 2 x 2 texture needs exactly 16 bytes;
// any other length returns 0 before SDL reads the buffer.
uint32_t SdlRendererBackend::CreateTexture(int width, int height, std::span<const uint8_t> rgba)
{
	if(!impl->renderer || width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide ||
		rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
		return 0;
	SDL_Texture *texture =
		SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
	if(!texture)
	{
		Log::Once("sdl-texture", LogLevel::Warning, std::string("cannot create a texture: ") + SDL_GetError());
		return 0;
	}
	SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4);
	SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
	SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
	const uint32_t id = impl->nextTexture++;
	impl->textures[id] = texture;
	// A texture without a see-through pixel (a floor) is copied without blending when drawn
	// at full strength: the software renderer's blend is the dearer part of a fill.
	bool opaque = true;
	// Looks at the alpha bytes alone (offsets 3, 7, 11 and so on) and stops at the first that is
	// not 255.
	for(size_t i = 3; i < rgba.size() && opaque; i += 4)
		opaque = rgba[i] == 255;
	if(opaque)
		impl->opaque.insert(texture);
	return id;
}

bool SdlRendererBackend::UpdateTexture(uint32_t id, std::span<const uint8_t> rgba)
{
	const auto it = impl->textures.find(id);
	if(it == impl->textures.end())
		return false;
	// The map keeps only the pointer, so the size is asked of the texture; new pixels must cover
	// exactly that size, as a texture is never resized here.
	int w = 0, h = 0;
	SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
	if(rgba.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4)
		return false;
	return SDL_UpdateTexture(it->second, nullptr, rgba.data(), w * 4) == 0;
}

void SdlRendererBackend::DestroyTexture(uint32_t id)
{
	const auto it = impl->textures.find(id);
	if(it == impl->textures.end())
		return;
	// Erased before the texture is freed: a later texture may get the same address and would
	// otherwise inherit the mark.
	impl->opaque.erase(it->second);
	SDL_DestroyTexture(it->second);
	impl->textures.erase(it);
}

void SdlRendererBackend::Begin(Colour clear)
{
	if(!impl->renderer)
		return;
	// SDL's clip and the remembered flag are reset together. If the flag stayed on, a first batch
	// with the same rectangle as the last frame would skip setting it and draw unclipped.
	SDL_RenderSetClipRect(impl->renderer, nullptr);
	impl->clipOn = false;
	SDL_SetRenderDrawColor(impl->renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
	// Clearing must replace the target's pixels, alpha included (icons clear to transparent).
	SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_NONE);
	SDL_RenderClear(impl->renderer);
	SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
}

namespace {

// All or nothing: one quad that does not fit sends the whole batch down the triangle path, which
// keeps the drawing order. After false, quads may hold a partial result and must not be used.
bool AsAlignedQuads(const std::vector<SDL_Vertex> &out, std::span<const int> indices, std::vector<AlignedQuad> &quads)
{
	quads.clear();
	if(out.empty() || out.size() % 4 != 0 || indices.size() != out.size() / 4 * 6)
		return false;
	for(size_t q = 0; q < out.size() / 4; ++q)
	{
		const int base = static_cast<int>(q * 4);
		const int *ix = indices.data() + q * 6;
		// Indices must follow the fixed pattern, offset by four per quad: 0 1 2 0 2 3, then 4 5 6
		// 4 6 7.
		if(ix[0] != base || ix[1] != base + 1 || ix[2] != base + 2 || ix[3] != base || ix[4] != base + 2 || ix[5] != base + 3)
			return false;
		const SDL_Vertex *v = out.data() + q * 4;
		// Exact comparison on purpose: even a slightly rotated quad is no rectangle and has to be
		// drawn as triangles.
		const bool aligned = v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y &&
			v[1].position.x == v[2].position.x && v[3].position.x == v[0].position.x &&
			v[0].tex_coord.y == v[1].tex_coord.y && v[2].tex_coord.y == v[3].tex_coord.y &&
			v[1].tex_coord.x == v[2].tex_coord.x && v[3].tex_coord.x == v[0].tex_coord.x;
		const auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
		if(!aligned || !same(v[0].color, v[1].color) || !same(v[0].color, v[2].color) || !same(v[0].color, v[3].color))
			return false;
		AlignedQuad quad;
		// Left to right and top to bottom, the texture coordinates following.
		const bool flipX = v[1].position.x < v[0].position.x;
		const bool flipY = v[2].position.y < v[1].position.y;
		// For example, with v[0] at x 30, u 0 and v[1] at x 10, u 1, flipX holds: left is 10,
		// right 30, u0 becomes 1 and u1 becomes 0. CopyQuads sees u1 below u0 and mirrors the
		// copy.
		const float left = flipX ? v[1].position.x : v[0].position.x, right = flipX ? v[0].position.x : v[1].position.x;
		const float top = flipY ? v[2].position.y : v[1].position.y, bottom = flipY ? v[1].position.y : v[2].position.y;
		quad.target = {left, top, right - left, bottom - top};
		quad.u0 = flipX ? v[1].tex_coord.x : v[0].tex_coord.x;
		quad.u1 = flipX ? v[0].tex_coord.x : v[1].tex_coord.x;
		quad.v0 = flipY ? v[2].tex_coord.y : v[1].tex_coord.y;
		quad.v1 = flipY ? v[1].tex_coord.y : v[2].tex_coord.y;
		quad.colour = v[0].color;
		quads.push_back(quad);
	}
	return true;
}

// Tint, alpha and blend mode are state of the texture, not of the call, so they are set for each
// quad and put back at the end.
void CopyQuads(SDL_Renderer *renderer, SDL_Texture *texture, const std::vector<AlignedQuad> &quads, bool opaque)
{
	int tw = 0, th = 0;
	if(SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0)
		return;
	for(const AlignedQuad &quad : quads)
	{
		if(quad.target.w <= 0.f || quad.target.h <= 0.f)
			continue;
		// A texture mirrored along an axis is copied flipped along it.
		int flip = SDL_FLIP_NONE;
		float u0 = quad.u0, u1 = quad.u1, v0 = quad.v0, v1 = quad.v1;
		if(u1 < u0)
		{
			std::swap(u0, u1);
			flip |= SDL_FLIP_HORIZONTAL;
		}
		if(v1 < v0)
		{
			std::swap(v0, v1);
			flip |= SDL_FLIP_VERTICAL;
		}
		// Texture coordinates are rounded to whole texels: on a 64 wide texture, u from 0.25 to
		// 0.75 reads 32 texels starting at 16. At least one texel is read, so a quad that samples
		// a single point still gets a colour.
		const SDL_Rect source{TruncToInt32(std::floor(u0 * static_cast<float>(tw) + 0.5f)),
			TruncToInt32(std::floor(v0 * static_cast<float>(th) + 0.5f)),
			std::max(1, TruncToInt32(std::floor((u1 - u0) * static_cast<float>(tw) + 0.5f))),
			std::max(1, TruncToInt32(std::floor((v1 - v0) * static_cast<float>(th) + 0.5f)))};
		SDL_SetTextureColorMod(texture, quad.colour.r, quad.colour.g, quad.colour.b);
		SDL_SetTextureAlphaMod(texture, quad.colour.a);
		// Blending can be skipped only when both the texture and the tint are fully opaque; a
		// faded floor still needs it.
		SDL_SetTextureBlendMode(texture, opaque && quad.colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
		SDL_RenderCopyExF(renderer, texture, &source, &quad.target, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
	}
	// The triangle path never sets the blend mode, so a texture left on NONE would ignore the
	// alpha of its vertices there.
	SDL_SetTextureColorMod(texture, 255, 255, 255);
	SDL_SetTextureAlphaMod(texture, 255);
	SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

} // namespace

void SdlRendererBackend::DrawTriangles(uint32_t texture, std::span<const DrawVertex> vertices,
	std::span<const int> indices, const DrawClip &clip)
{
	if(!impl->renderer || vertices.empty() || indices.empty())
		return;
	// Stays null for id 0 and also for an unknown id; the batch is then drawn in plain vertex
	// colours.
	SDL_Texture *sdlTexture = nullptr;
	if(texture != 0)
	{
		const auto it = impl->textures.find(texture);
		if(it != impl->textures.end())
			sdlTexture = it->second;
	}
	auto &out = impl->scratch;
	out.resize(vertices.size());
	// Conversion finishes before the clip or the target is touched, so a batch dropped halfway
	// leaves no trace but the scratch contents.
	for(size_t i = 0; i < vertices.size(); ++i)
	{
		const DrawVertex &v = vertices[i];
		// A NaN position would reach the rasteriser's integer conversions; drop the batch.
		if(!v.position.IsFinite() || !v.uv.IsFinite())
		{
			Log::Once("sdl-nan-vertex", LogLevel::Warning, "a draw batch with non-finite vertices was skipped");
			return;
		}
		out[i].position = {v.position.x, v.position.y};
		out[i].color = {ToByte(v.colour.r), ToByte(v.colour.g), ToByte(v.colour.b), ToByte(v.colour.a)};
		out[i].tex_coord = {v.uv.x, v.uv.y};
	}
	if(clip.enabled)
	{
		const SDL_Rect rect{TruncToInt32(std::floor(clip.rect.min.x)), TruncToInt32(std::floor(clip.rect.min.y)),
			std::max(0, TruncToInt32(std::ceil(clip.rect.Width()))), std::max(0, TruncToInt32(std::ceil(clip.rect.Height())))};
		// Sends the clip only when it changes. A byte comparison is enough because SDL_Rect is
		// four ints without padding.
		if(!impl->clipOn || std::memcmp(&rect, &impl->clipRect, sizeof rect) != 0)
		{
			SDL_RenderSetClipRect(impl->renderer, &rect);
			impl->clipRect = rect;
			impl->clipOn = true;
		}
	}
	else if(impl->clipOn)
	{
		SDL_RenderSetClipRect(impl->renderer, nullptr);
		impl->clipOn = false;
	}
	// A rectangle copy needs a texture to read from, so untextured batches always go to the
	// triangle call.
	if(sdlTexture && AsAlignedQuads(out, indices, impl->quads))
	{
		CopyQuads(impl->renderer, sdlTexture, impl->quads, impl->opaque.contains(sdlTexture));
		return;
	}
	SDL_RenderGeometry(impl->renderer, sdlTexture, out.data(), static_cast<int>(out.size()), indices.data(),
		static_cast<int>(indices.size()));
}

// SDL may queue drawing commands; this makes it carry them out without presenting.
void SdlRendererBackend::Flush()
{
	if(impl->renderer)
		SDL_RenderFlush(impl->renderer);
}

void SdlRendererBackend::Present()
{
	if(impl->renderer)
		SDL_RenderPresent(impl->renderer);
}

// Returns tightly packed RGBA rows from the top down, or an empty vector when nothing is open or
// the read fails.
std::vector<uint8_t> SdlRendererBackend::ReadPixels() const
{
	std::vector<uint8_t> pixels;
	if(!impl->renderer)
		return pixels;
	SDL_RenderFlush(impl->renderer);
	if(impl->surface)
	{
		SDL_Surface *s = impl->surface;
		const size_t row = static_cast<size_t>(s->w) * 4;
		pixels.resize(row * static_cast<size_t>(s->h));
		SDL_LockSurface(s);
		// Copied row by row, since the surface's pitch may be larger than the four bytes per pixel
		// the result uses.
		for(int y = 0; y < s->h; ++y)
			std::memcpy(pixels.data() + row * static_cast<size_t>(y), static_cast<const uint8_t *>(s->pixels) + static_cast<size_t>(s->pitch) * static_cast<size_t>(y), row);
		SDL_UnlockSurface(s);
		return pixels;
	}
	const Vec2 size = Size();
	const int w = TruncToInt32(size.x), h = TruncToInt32(size.y);
	if(w <= 0 || h <= 0)
		return pixels;
	pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
	// An empty result is how callers learn of the failure; the buffer was already sized, so it has
	// to be cleared.
	if(SDL_RenderReadPixels(impl->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0)
		pixels.clear();
	return pixels;
}

// Image mode saves the surface directly, window mode reads the pixels back first. With a window
// this belongs before Present, after which the contents of the back buffer are undefined.
bool SdlRendererBackend::WritePng(const std::string &path) const
{
	if(!impl->renderer)
		return false;
	SDL_RenderFlush(impl->renderer);
	// Stays at -1 if the read-back or the temporary surface fails, so those cases are reported as
	// a failed write too.
	int result = -1;
	if(impl->surface)
		result = IMG_SavePNG(impl->surface, path.c_str());
	else
	{
		// The surface made below borrows this memory without copying it, so the vector has to
		// outlive it.
		std::vector<uint8_t> pixels = ReadPixels();
		const Vec2 size = Size();
		const int w = TruncToInt32(size.x), h = TruncToInt32(size.y);
		if(!pixels.empty())
			if(SDL_Surface *s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32))
			{
				result = IMG_SavePNG(s, path.c_str());
				SDL_FreeSurface(s);
			}
	}
	if(result != 0)
		Log::Error("cannot write " + path + ": " + SDL_GetError());
	return result == 0;
}

} // namespace engine
