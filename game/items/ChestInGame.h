#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SkeletonComponent;
}

namespace game {

// A treasure chest of the level (pool kind ChestInGame): the first squad member to touch
// it opens it, and when the "open" animation ends it spills ten pooled coins once.
class ChestInGame : public engine::Component {
public:
	engine::SkeletonComponent *mainSkeleton = nullptr;
	bool gotCoins = false;

	static constexpr int kCoinCount = 10;

	bool IsOpening() const { return opening; }

protected:
	void OnEnable() override;
	void OnTriggerEnter(const engine::Contact &contact) override;

private:
	void SpillCoins();

	bool opening = false;
};

} // namespace game
