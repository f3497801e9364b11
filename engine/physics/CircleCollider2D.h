#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A disc collider. The radius may change while running (magnets, item areas,
// shockwaves); the growth never re-reports Enter for a pair that stays touching.
// Negative scale mirrors the offset; the larger absolute scale grows the radius.
class CircleCollider2D final : public Collider2D {
public:
	explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = {});

	float Radius() const { return radius; }
	void SetRadius(float r);

protected:
	void DescribeShapes(std::vector<ColliderShape> &out) const override;

private:
	float radius;
};

} // namespace engine
