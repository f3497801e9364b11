#pragma once

#include "game/items/MapCoinIngameController.h"

namespace game {

// The big coin the phase scheduler places once in a while (pool kind BigCoin): worth a
// fifth of the summed current upgrade costs of the owned characters; once collected it
// asks the scheduler for the next one.
class BigCoinIngameController final : public MapCoinIngameController {
public:
	BigCoinIngameController() : MapCoinIngameController(kValueDivisor) {}

	static constexpr int64_t kValueDivisor = 5;

protected:
	void AskForNext() override;
};

} // namespace game
