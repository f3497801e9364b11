#include "game/level/LevelTemplates.h"

namespace game {

void LevelTemplates::Register(engine::Engine &) {}

} // namespace game
