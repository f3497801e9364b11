#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Vec.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenOptions.h"
#include "game/framework/Enums.h"
#include "game/squad/StatsCharacterItemSlotController.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

namespace engine {
class Canvas;
class GameObject;
class Image;
} // namespace engine

namespace game {

// The world-space health bar and status icons floating over a squad member or a zombie.
// The bar shows on every change and hides a second after it settles; on damage a
// trailing fill lingers on the lost part and slides down after a short pause. Lives on
// the character's canvas object; the fills are horizontally filled images, the full
// width being the fill's size at creation.
class CanvasCharacterController : public engine::Component {
public:
	static constexpr float kDamageDelay = 0.2f;
	static constexpr float kDamageDuration = 0.1f;
	static constexpr float kHideDelay = 1.f;

	engine::Canvas *canvas = nullptr;
	engine::GameObject *healthParentObj = nullptr;
	engine::Image *fillHealthImage = nullptr;
	engine::Image *fillHealthFakeImage = nullptr;
	engine::Colour greenHealthSprite = engine::Colour::Rgb(84, 214, 74);
	engine::Colour redHealthSprite = engine::Colour::Rgb(222, 52, 52);
	std::vector<StatsCharacterItemSlotController *> listStatsSlot;
	engine::Vec2 sizeDeltaFillHealth{2.f, 0.3f};
	bool isSubtract = false;
	std::string characterFakeColorHexValue = "#EC6234";
	std::string enemyFakeColorHexValue = "#FFB444";
	bool isBoss = false;

	CanvasCharacterController() = default;
	// The parts are usually found when created; a builder may hand them over instead.
	CanvasCharacterController(engine::Canvas *canvas, engine::GameObject *healthParent, engine::Image *fill,
		engine::Image *fakeFill, std::vector<StatsCharacterItemSlotController *> slots = {});

	// The bar as every character carries it: a world canvas "CanvasCharacter" under the
	// character at height top, with Health/FakeFill and Health/Fill of the given size.
	static CanvasCharacterController &Build(engine::GameObject &character, float top, engine::Vec2 size);
	// A centred row of status icons over the bar, one per family and kind given, in the
	// kinds' colours, added to listStatsSlot (hidden until an effect shows one).
	void AddStatusRow(std::initializer_list<std::pair<TypeStatus, int32_t>> icons, float size);

	// Shows the bar at current / max (empty when max <= 0) and schedules its hiding.
	void UpdateDisplayHealth(double current, double max);
	void ActiveBuffAndDebuff(BuffDebuffType type, float time);
	void ActiveItem(ItemIngameType type, float time);
	void DeactiveAll();
	void SetSortingOrder(int value);

	bool IsSquadMember() const { return squadMember; }
	// Width of the fills in the units of sizeDeltaFillHealth.
	float FillWidth() const;
	float FakeFillWidth() const;

protected:
	void OnCreate() override;
	void OnEnable() override;

private:
	bool RefreshSquadMember();
	void ActiveSlot(TypeStatus typeStatus, int32_t kind, float time);
	void HideBarLater();
	void HideBar();

	engine::TweenId fakeTween = engine::TweenId::None;
	bool squadMember = false;
};

} // namespace game
