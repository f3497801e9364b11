#pragma once

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {

class ZombieBase;

// The object templates of the ordinary zombie kinds ("Templates/Zombie<Kind>"), the acid
// ball ("Templates/AxitFire") and the zombies' green blood splashes, registered with their
// pool kinds once per engine. The body layout (skeleton, shadow, health bar, emitter, path
// obstacle, hit box) is shared with the bosses through BuildBody.
class ZombieTemplates {
public:
	static void Register(engine::Engine &engine);
	// Gives root the parts every zombie template carries and binds zombie's references;
	// call from a template factory after adding the zombie component. bodyScale scales
	// the rig, reach sizes the melee hit box (0: no hit box).
	static void BuildBody(engine::GameObject &root, ZombieBase &zombie, float bodyScale, float reach);
};

} // namespace game
