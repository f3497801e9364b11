#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Vec.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where a draw item's coordinates live: world units seen through the main camera, or
// screen pixels (top-left origin, y down) already laid out by the UI.
enum class DrawSpace : uint8_t { World, Screen };

// The draw order of one item: sorting layer, order in layer, then creation sequence.
// Never an address or a hash, so frames draw the same way every run.
struct DrawKey {
	int sortingLayer = 0;
	int order = 0;
	uint64_t sequence = 0;

	bool operator<(const DrawKey &o) const
	{
		if(sortingLayer != o.sortingLayer)
			return sortingLayer < o.sortingLayer;
		if(order != o.order)
			return order < o.order;
		return sequence < o.sequence;
	}
};

struct DrawVertex {
	Vec2 position;
	Colour colour;
	Vec2 uv;
};

// A clip rectangle in screen pixels (reels, strips, scroll views).
struct DrawClip {
	bool enabled = false;
	Rect rect;
};

enum class TextAlign : uint8_t { Left, Centre, Right };
enum class TextVAlign : uint8_t { Top, Middle, Bottom };

// A text to rasterise: the backend turns it into a texture (cached) and draws it into
// box, aligned and tinted. Box is in the item's space; in world space the box corners
// go through transform.
struct TextDraw {
	std::string text;
	float size = 32.f;          // pixels for screen text, world units for world text
	bool bold = false;
	Colour colour;
	Rect box;
	TextAlign align = TextAlign::Centre;
	TextVAlign valign = TextVAlign::Middle;
	bool wrap = false;
	Affine2D transform;
};

// One item of the render list: a run of triangles with one texture (0 = plain colour)
// or one text.
struct DrawItem {
	DrawKey key;
	DrawSpace space = DrawSpace::World;
	uint32_t texture = 0;
	uint32_t firstVertex = 0;
	uint32_t vertexCount = 0;
	uint32_t firstIndex = 0;
	uint32_t indexCount = 0;
	int32_t text = -1;          // index into texts, or -1
	DrawClip clip;
};

// The frame's render list. Renderers and canvases append; the render system sorts
// by key and hands the items to a backend. Storage is reused from frame to frame.
class DrawList {
public:
	void Clear()
	{
		vertices.clear();
		indices.clear();
		items.clear();
		textCount = 0;
	}

	// Starts a triangle run; append vertices and indices (relative to the run's first
	// vertex) with Vertex and Index, then the run ends at the next Begin.
	DrawItem &Begin(DrawKey key, DrawSpace space, uint32_t texture = 0, const DrawClip &clip = {})
	{
		DrawItem item;
		item.key = key;
		item.space = space;
		item.texture = texture;
		item.firstVertex = static_cast<uint32_t>(vertices.size());
		item.firstIndex = static_cast<uint32_t>(indices.size());
		item.clip = clip;
		items.push_back(item);
		return items.back();
	}
	uint32_t Vertex(Vec2 position, Colour colour, Vec2 uv = {})
	{
		DrawItem &item = items.back();
		vertices.push_back({position, colour, uv});
		return item.vertexCount++;
	}
	void Index(uint32_t a, uint32_t b, uint32_t c)
	{
		DrawItem &item = items.back();
		indices.push_back(item.firstVertex + a);
		indices.push_back(item.firstVertex + b);
		indices.push_back(item.firstVertex + c);
		item.indexCount += 3;
	}
	// Text items reuse their string storage between frames.
	TextDraw &AddText(DrawKey key, DrawSpace space, const DrawClip &clip = {})
	{
		DrawItem &item = Begin(key, space, 0, clip);
		if(textCount == texts.size())
			texts.emplace_back();
		item.text = static_cast<int32_t>(textCount);
		TextDraw &t = texts[textCount++];
		t.text.clear();
		t = TextDraw{std::move(t.text)};
		return t;
	}

	const std::vector<DrawVertex> &Vertices() const { return vertices; }
	const std::vector<uint32_t> &Indices() const { return indices; }
	std::vector<DrawItem> &Items() { return items; }
	const std::vector<DrawItem> &Items() const { return items; }
	const TextDraw &Text(int32_t index) const { return texts[static_cast<size_t>(index)]; }

private:
	std::vector<DrawVertex> vertices;
	std::vector<uint32_t> indices;
	std::vector<DrawItem> items;
	std::vector<TextDraw> texts;
	size_t textCount = 0;
};

} // namespace engine
