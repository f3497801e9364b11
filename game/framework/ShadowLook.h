#pragma once

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace game {

// The soft shadow under creatures and props: a generated disc that fades out towards its
// edge. Shared by the squad's, the zombies' and the level's templates.
class ShadowLook {
public:
	// Dresses a creature's or prop's shadow sprite; nothing without a render system.
	static void SoftShadow(engine::SpriteRenderer &sprite);
};

} // namespace game
