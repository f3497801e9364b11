/*
 * Copies the poison, current state included, into a shared object allocated from the arena.
 */
#include "game/squad/PoisonDebuff.h"

#include "engine/core/ArenaAllocator.h"

namespace game {

std::shared_ptr<Debuff> PoisonDebuff::Clone() const
{
	return std::allocate_shared<PoisonDebuff>(engine::ArenaAllocator<PoisonDebuff>{}, *this);
}

} // namespace game
