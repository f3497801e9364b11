#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace game {

// Which family of timed effect a status icon stands for.
enum class TypeStatus : int32_t { BuffAndDebuff = 0, Item = 1 };

// One status icon in the row over a character's health bar: a timed buff, debuff or item
// effect of one kind (a BuffDebuffType or ItemIngameType value). Shown with a countdown
// in game seconds; it hides itself when the countdown runs out.
class StatsCharacterItemSlotController : public engine::Component {
public:
	TypeStatus typeStatus = TypeStatus::BuffAndDebuff;
	int32_t kind = 0;

	// Shows the icon and restarts its countdown; time <= 0 (or not finite) hides it.
	void StartCountdown(float time);
	void Deactive();
	float Countdown() const { return countdown; }

protected:
	void OnUpdate(const engine::FrameTime &time) override;

private:
	float countdown = 0.f;
};

} // namespace game
