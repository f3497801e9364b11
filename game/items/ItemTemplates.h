#pragma once

namespace engine {
class Engine;
}

namespace game {

// The object templates of the in-level items, pickups and props ("Templates/<Kind>" for
// the pooled kinds, "Props/<Name>" for the props a level places): procedural looks from
// engine shapes, particles and text, colliders on the item layers. Registered once per
// engine.
class ItemTemplates {
public:
	static void Register(engine::Engine &engine);
};

} // namespace game
