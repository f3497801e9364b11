#pragma once

#include "engine/core/Colour.h"
#include "engine/render/Renderer.h"

#include <span>
#include <vector>

namespace engine {

// A polyline drawn as a triangle strip (lightning, laser sights, chains): points in
// world or local space, width and colour blended from start to end, and an optional
// texture repeated along the line. u runs distance x scale + offset, so scrolling the
// offset moves the pattern; SDL has no wrap mode, so the strip is cut where u crosses a
// whole number and each piece maps one texture length. A scale of 0 stretches the
// texture over the whole line once.
class LineRenderer final : public Renderer {
public:
	// Positions are in world space unless told otherwise.
	void SetUseWorldSpace(bool world) { worldSpace = world; }
	bool UseWorldSpace() const { return worldSpace; }
	// New points start at the origin; negative counts give 0.
	void SetPositionCount(int count);
	int PositionCount() const { return static_cast<int>(positions.size()); }
	// Out-of-range indices are ignored (logged once); reads give the origin.
	void SetPosition(int index, Vec2 position);
	Vec2 GetPosition(int index) const;
	void SetPositions(std::span<const Vec2> points) { positions.assign(points.begin(), points.end()); }

	void SetWidth(float start, float end);
	float StartWidth() const { return startWidth; }
	float EndWidth() const { return endWidth; }
	void SetColours(Colour start, Colour end);
	Colour StartColour() const { return startColour; }
	Colour EndColour() const { return endColour; }

	void SetTexture(uint32_t t) { texture = t; }
	uint32_t Texture() const { return texture; }
	void SetTextureScale(float x) { textureScale = x; }
	float TextureScale() const { return textureScale; }
	void SetTextureOffset(float x) { textureOffset = x; }
	float TextureOffset() const { return textureOffset; }

	bool WorldBounds(Rect &out) const override;
	void Append(DrawList &list) override;

private:
	struct Station {
		Vec2 left;
		Vec2 right;
		Colour colour;
		float u = 0.f;
	};

	void WorldPoints(std::vector<Vec2> &out) const;

	std::vector<Vec2> positions;
	bool worldSpace = true;
	float startWidth = 0.1f;
	float endWidth = 0.1f;
	Colour startColour = Colour::White();
	Colour endColour = Colour::White();
	uint32_t texture = 0;
	float textureScale = 1.f;
	float textureOffset = 0.f;
	mutable std::vector<Vec2> points;   // scratch, reused each frame
	std::vector<float> distances;
	std::vector<Station> stations;
};

} // namespace engine
