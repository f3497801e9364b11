#include "game/squad/PoisonDebuff.h"

namespace game {

std::shared_ptr<Debuff> PoisonDebuff::Clone() const
{
	return std::make_shared<PoisonDebuff>(*this);
}

} // namespace game
