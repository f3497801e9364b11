#include "game/shell/GameRegistration.h"

namespace game {

void Register(engine::Engine &)
{
}

} // namespace game
