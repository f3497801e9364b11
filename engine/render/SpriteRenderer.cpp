/*
 * Draws a shape as a world-space sprite, mirroring it in the transform for drawing and in the
 * local box for bounds, so a change to flipping has to be made in both.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/GameObject.h"

namespace engine {

SpriteRenderer::SpriteRenderer(const ShapeDesc &s, Colour c) : colour(c) { SetShape(s); }

void SpriteRenderer::SetShape(const ShapeDesc &s)
{
	shape = s;
	points.assign(s.points.begin(), s.points.end());
	// The copied span still views the caller's points; it must view the member's copy to outlive
	// them.
	shape.points = points;
}

void SpriteRenderer::SetShape(ShapeKind kind, Vec2 size, Vec2 pivot)
{
	ShapeDesc s;
	s.kind = kind;
	s.size = size;
	s.pivot = pivot;
	SetShape(s);
}

void SpriteRenderer::SetTexture(uint32_t t, Rect region)
{
	texture = t;
	shape.uv = region;
}

Affine2D SpriteRenderer::LocalToWorld() const
{
	Affine2D m = Owner().GetTransform().LocalToWorld();
	// Flipping mirrors about the pivot, which is the local origin of the shape.
	if(flipX || flipY)
		m = m * Affine2D::FromTRS({}, 0.f, {flipX ? -1.f : 1.f, flipY ? -1.f : 1.f});
	return m;
}

bool SpriteRenderer::WorldBounds(Rect &out) const
{
	Rect local = ShapeBounds(shape);
	// Negation swaps the ends: an x range of -1 to 3 becomes -3 to 1, which keeps min below max.
	if(flipX)
		local = {{-local.max.x, local.min.y}, {-local.min.x, local.max.y}};
	if(flipY)
		local = {{local.min.x, -local.max.y}, {local.max.x, -local.min.y}};
	out = TransformedBounds(local);
	return true;
}

void SpriteRenderer::Append(DrawList &list)
{
	if(colour.a <= 0.f)
		return;
	list.Begin(Key(), DrawSpace::World, texture);
	TessellateShape(list, shape, LocalToWorld(), colour);
}

} // namespace engine
