#pragma once

#include "game/squad/DamageOverTimeDebuff.h"

namespace game {

// The burn of flame shots, on squad members and zombies. Named "Flame": a new one
// replaces a running one.
class FlameDebuff : public DamageOverTimeDebuff {
public:
	FlameDebuff(float duration, int totalTurn, int64_t tickDame) : DamageOverTimeDebuff(duration, totalTurn, tickDame) {}

	BuffDebuffType Type() const override { return BuffDebuffType::FlameDebuff; }
	std::string_view Name() const override { return "Flame"; }
	std::shared_ptr<Debuff> Clone() const override;
};

} // namespace game
