/*
 * Turns a draw list into as few backend calls as its order allows. Draw walks the items in list
 * order and appends their triangles to one pending batch, which Queue sends off whenever the
 * texture or clip changes; text quads join the same batch. Engine texture ids are translated on
 * the way, and a texture that is itself a draw list is rendered by a nested drawer on a software
 * image, then uploaded. Vertices may be appended only after Queue has been called for their
 * texture and clip.
 */
#include "engine/render/BackendDrawer.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SoftwareImageBackend.h"
#include "engine/render/TextureRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Icons may contain icons; deeper than this is a loop.
constexpr int kMaxNesting = 3;
// FontLibrary opens no face above 512 pixels either. Raising only this limit would shrink large
// texts, since DrawText computes its scale from the size it asked for.
constexpr int kMaxTextPixels = 512;

bool SameClip(const DrawClip &a, const DrawClip &b)
{
	if(a.enabled != b.enabled)
		return false;
	// Two disabled clips match whatever their rectangles hold, so leftover values do not split a
	// batch.
	return !a.enabled || (a.rect.min == b.rect.min && a.rect.max == b.rect.max);
}

} // namespace

BackendDrawer::BackendDrawer(RenderBackend &b, TextureRegistry &t, FontLibrary *f, int n)
	: backend(b), textures(t), fonts(f), nesting(n),
	  texts(
		  [this](const TextKey &key, CachedText &out) {
			  // Runs when the cache has no texture for a key. The image is local, so its pixels
			  // are dropped once uploaded; a backend id of 0 counts as failure.
			  FontLibrary::Image image;
			  if(!fonts || !fonts->Rasterise(key, image))
				  return false;
			  out.texture = backend.CreateTexture(image.width, image.height, image.rgba);
			  out.width = image.width;
			  out.height = image.height;
			  return out.texture != 0;
		  },
		  [this](uint32_t texture) { backend.DestroyTexture(texture); })
{
}

BackendDrawer::~BackendDrawer()
{
	// Cached texts and engine copies both live in the backend, so they are released here, while it
	// still exists.
	texts.Clear();
	for(const auto &[id, texture] : backendTextures)
		if(texture != 0)
			backend.DestroyTexture(texture);
}

void BackendDrawer::Forget(uint32_t texture)
{
	const auto it = backendTextures.find(texture);
	if(it == backendTextures.end())
		return;
	if(it->second != 0)
		backend.DestroyTexture(it->second);
	backendTextures.erase(it);
}

uint32_t BackendDrawer::BackendTexture(uint32_t texture)
{
	if(texture == 0)
		return 0;
	// The null backend only ever sees the engine's ids.
	if(!backend.DrawsPixels())
		return texture;
	if(const auto it = backendTextures.find(texture); it != backendTextures.end())
		return it->second;
	// A failure is stored as 0 too, so it is not tried again on each draw; Forget removes the
	// entry and allows another attempt.
	const uint32_t made = Materialise(texture);
	backendTextures.emplace(texture, made);
	return made;
}

uint32_t BackendDrawer::Materialise(uint32_t texture)
{
	const TextureRegistry::Entry *entry = textures.Find(texture);
	if(!entry)
		return 0;
	if(entry->kind == TextureRegistry::Kind::Generated)
	{
		const std::vector<uint8_t> *pixels = textures.GeneratedPixels(texture);
		return pixels ? backend.CreateTexture(entry->width, entry->height, *pixels) : 0;
	}
	// Drawers at nesting 0, 1 and 2 may render a texture and the one at 3 refuses, so a texture
	// that contains itself ends after three levels. Generated textures are handled above and work
	// at any depth.
	if(nesting >= kMaxNesting)
	{
		Log::Once("texture-nesting", LogLevel::Warning, "rendered textures nest too deeply; one is left blank");
		return 0;
	}
	// Rendered textures are drawn in software whatever the backend, then uploaded, so
	// icons look the same in a window and in a screenshot.
	SoftwareImageBackend image(entry->width, entry->height);
	if(!image.IsOpen())
		return 0;
	// Size and list are copied out first, so nothing from the nested draw onwards reads through
	// entry.
	const int width = entry->width, height = entry->height;
	const DrawList list = entry->list;
	{
		// The nested drawer keeps its own texture map and frees its copies at the end of this
		// block, while image is still alive. With drawWorld false, only screen items appear.
		BackendDrawer nested(image, textures, fonts, nesting + 1);
		nested.Draw(list, Affine2D{}, false, Colour::Clear());
	}
	const std::vector<uint8_t> pixels = image.ReadPixels();
	return pixels.empty() ? 0 : backend.CreateTexture(width, height, pixels);
}

void BackendDrawer::Queue(uint32_t texture, const DrawClip &clip)
{
	// An empty batch takes the new texture and clip even if they equal the old ones. Otherwise the
	// pending triangles go out first, which keeps the list's painting order.
	if(batchIndices.empty() || texture != batchTexture || !SameClip(clip, batchClip))
	{
		Flush();
		batchTexture = texture;
		batchClip = clip;
	}
}

void BackendDrawer::Flush()
{
	if(!batchIndices.empty())
		backend.DrawTriangles(batchTexture, batchVertices, batchIndices, batchClip);
	batchVertices.clear();
	batchIndices.clear();
}

void BackendDrawer::Draw(const DrawList &list, const Affine2D &worldToPixels, bool drawWorld, Colour clear)
{
	backend.Begin(clear);
	const auto &vertices = list.Vertices();
	const auto &indices = list.Indices();
	for(const DrawItem &item : list.Items())
	{
		const bool world = item.space == DrawSpace::World;
		if(world && !drawWorld)
			continue;
		const Affine2D toPixels = world ? worldToPixels : Affine2D{};
		if(item.text >= 0)
		{
			DrawText(item, list.Text(item.text), toPixels);
			continue;
		}
		if(item.indexCount == 0)
			continue;
		// The base is read after Queue, because a flush empties the vertex vector. List indices
		// count from the start of the whole list, so with firstVertex 8 and base 4 the indices 8,
		// 9, 10 become 4, 5, 6.
		Queue(BackendTexture(item.texture), item.clip);
		const int base = static_cast<int>(batchVertices.size());
		for(uint32_t i = 0; i < item.vertexCount; ++i)
		{
			DrawVertex v = vertices[item.firstVertex + i];
			if(world)
				v.position = toPixels.Apply(v.position);
			batchVertices.push_back(v);
		}
		for(uint32_t i = 0; i < item.indexCount; ++i)
			batchIndices.push_back(base + static_cast<int>(indices[item.firstIndex + i] - item.firstVertex));
	}
	Flush();
	backend.End();
}

void BackendDrawer::DrawText(const DrawItem &item, const TextDraw &text, const Affine2D &toPixels)
{
	if(text.text.empty() || !(text.size > 0.f) || !std::isfinite(text.size))
		return;
	const bool world = item.space == DrawSpace::World;
	const Affine2D m = toPixels * text.transform;
	if(!backend.DrawsPixels() || !fonts || !fonts->Available())
	{
		// The backend draws this text at once, so the triangles queued before it must go out first
		// or they would cover it.
		Flush();
		TextDraw mapped = text;
		mapped.transform = m;
		backend.DrawText(mapped, item.clip);
		return;
	}
	// World text is rasterised at the size it covers on screen; screen text at its own
	// size, so that a popup scaling in does not make a new texture every frame.
	const float scale = world ? std::sqrt(std::abs(m.a * m.d - m.b * m.c)) : 1.f;
	const int px = std::clamp(TruncToInt32(text.size * scale + 0.5f), 1, kMaxTextPixels);
	const float unit = text.size / static_cast<float>(px);   // local units per raster pixel
	TextKey key;
	key.text = text.text;
	key.pixelSize = px;
	key.bold = text.bold;
	// Wrapping is measured in raster pixels: a box 4 units wide with unit 0.025 wraps at 160. The
	// minimum is 1 because 0 means no wrapping.
	key.wrapWidth = text.wrap ? std::max(1, TruncToInt32(text.box.Width() / unit + 0.5f)) : 0;
	key.align = text.align;
	const CachedText *cached = texts.Get(key);
	if(!cached)
		return;
	const float w = static_cast<float>(cached->width) * unit;
	const float h = static_cast<float>(cached->height) * unit;
	const Rect &box = text.box;
	const float x = text.align == TextAlign::Left ? box.min.x
		: text.align == TextAlign::Right          ? box.max.x - w
												  : box.Centre().x - w * 0.5f;
	// Screen boxes grow downwards, world boxes upwards; top is where the texture's first row goes.
	float top;
	// For a box from y 0 to 10 and a text 2 high, the middle case gives top 6 and bottom 4 in the
	// world, but top 4 and bottom 6 on screen.
	if(world)
		top = text.valign == TextVAlign::Top ? box.max.y : text.valign == TextVAlign::Bottom ? box.min.y + h : box.Centre().y + h * 0.5f;
	else
		top = text.valign == TextVAlign::Top ? box.min.y : text.valign == TextVAlign::Bottom ? box.max.y - h : box.Centre().y - h * 0.5f;
	const float bottom = world ? top - h : top + h;
	const Vec2 corners[4] = {{x, top}, {x + w, top}, {x + w, bottom}, {x, bottom}};
	const Vec2 uvs[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
	Queue(cached->texture, item.clip);
	const int base = static_cast<int>(batchVertices.size());
	for(int i = 0; i < 4; ++i)
		batchVertices.push_back({m.Apply(corners[i]), text.colour, uvs[i]});
	for(const int i : {0, 1, 2, 0, 2, 3})
		batchIndices.push_back(base + i);
}

} // namespace engine
