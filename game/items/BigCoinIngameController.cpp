/*
 * Hands itself to the level links when the next big coin is wanted.
 */
#include "game/items/BigCoinIngameController.h"

#include "game/items/ItemLevelLinks.h"

namespace game {

void BigCoinIngameController::AskForNext() { ItemLevelLinks::SpawnBigCoin(*this); }

} // namespace game
