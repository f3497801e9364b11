#pragma once

#include "game/squad/DamageOverTimeDebuff.h"

namespace game {

// The poison of the acid pool of the acid-spitting zombie, on squad members only. Named
// "Poison": a new one replaces a running one.
class PoisonDebuff : public DamageOverTimeDebuff {
public:
	PoisonDebuff(float duration, int totalTurn, int64_t tickDame) : DamageOverTimeDebuff(duration, totalTurn, tickDame) {}

	BuffDebuffType Type() const override { return BuffDebuffType::PoisonDebuff; }
	std::string_view Name() const override { return "Poison"; }
	std::shared_ptr<Debuff> Clone() const override;
};

} // namespace game
