#include "game/items/ItemTemplates.h"

#include "engine/scene/Engine.h"

namespace game {

void ItemTemplates::Register(engine::Engine &)
{
}

} // namespace game
