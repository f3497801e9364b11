#pragma once

#include "game/items/MapCoinIngameController.h"

#include "engine/scene/Handle.h"

namespace game {

// A small coin placed by the phase scheduler on one of its spawn points (pool kind
// SmallCoin): worth a tenth of the summed current upgrade costs of the owned characters;
// once collected it asks the scheduler to bring the next one back to its point.
class SmallCoinIngameController final : public MapCoinIngameController {
public:
	SmallCoinIngameController() : MapCoinIngameController(kValueDivisor) {}

	engine::Handle<engine::GameObject> transSpawn;

	void SetTranSpawn(engine::GameObject *t);
	engine::GameObject *GetTransSpawn() const;

	static constexpr int64_t kValueDivisor = 10;

protected:
	void AskForNext() override;
};

} // namespace game
