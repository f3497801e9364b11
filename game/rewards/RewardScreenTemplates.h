#pragma once

namespace engine {
class Engine;
} // namespace engine

namespace game {

// Registers the reward screens: the spin wheel, the daily reward, the start-of-level
// booster choice and the booster slot machine.
class RewardScreenTemplates {
public:
	static void Register(engine::Engine &engine);
};

} // namespace game
