#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenOptions.h"
#include "game/framework/Enums.h"

#include <cstdint>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace game {

// Which family of timed effect a status icon stands for.
enum class TypeStatus : int32_t { None = 0, BuffAndDebuff = 1, Item = 2 };

// One status icon in the row over a character's health bar: a timed buff, debuff
// (type) or item effect (itemIngameType) of one kind. Shown with a radial overlay that
// empties over the effect's game seconds; the icon hides when it is empty.
class StatsCharacterItemSlotController : public engine::Component {
public:
	TypeStatus typeStatus = TypeStatus::None;
	BuffDebuffType type = BuffDebuffType::None;
	ItemIngameType itemIngameType = ItemIngameType::None;
	// The radial overlay that shows the time left; found as the child "Countdown" if unset.
	engine::Image *fillCountdownImage = nullptr;

	// Whether this icon stands for the effect of that family and kind.
	bool Shows(TypeStatus family, int32_t kind) const;
	// Shows the icon with the overlay full and empties it linearly over time; time <= 0
	// (or not finite) hides it.
	void Active(float time);
	void Deactive();
	float FillLeft() const;

	// An icon of the family and kind in the colour, with its overlay, under parent.
	static StatsCharacterItemSlotController &Build(engine::GameObject &parent, TypeStatus family, int32_t kind,
		engine::Colour colour, float size);

protected:
	void OnCreate() override;
	void OnEnable() override;

private:
	void StartFill();

	engine::TweenId countdown = engine::TweenId::None;
	// Seconds of an effect shown while the bar was hidden, counted once it shows.
	float pendingTime = 0.f;
};

} // namespace game
