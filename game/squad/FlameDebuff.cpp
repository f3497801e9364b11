#include "game/squad/FlameDebuff.h"

namespace game {

std::shared_ptr<Debuff> FlameDebuff::Clone() const
{
	return std::make_shared<FlameDebuff>(*this);
}

} // namespace game
