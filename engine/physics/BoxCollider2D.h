#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle collider of a given size around its offset. The edge radius rounds the
// corners and grows the outline by that much (0 keeps the world's thin default skin).
class BoxCollider2D final : public Collider2D {
public:
	explicit BoxCollider2D(Vec2 size = {1.f, 1.f}, Vec2 offset = {});

	Vec2 Size() const { return size; }
	void SetSize(Vec2 s);
	float EdgeRadius() const { return edgeRadius; }
	// Negative or non-finite becomes 0.
	void SetEdgeRadius(float r);

protected:
	void DescribeShapes(std::vector<ColliderShape> &out) const override;

private:
	Vec2 size;
	float edgeRadius = 0.f;
};

} // namespace engine
