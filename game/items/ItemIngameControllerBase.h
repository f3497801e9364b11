#pragma once

#include "game/framework/Enums.h"

#include "engine/core/Vec.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Collider2D;
class GameObject;
class TextRenderer;
} // namespace engine

namespace game {

class CharacterZombieBase;

// Base of every pickup lying in a level (item pickups, coins, buff pickups): the
// throw-out arc, the trigger that is off while in the air, the floating value text,
// the rise-and-release of a collected pickup and the haptic pulse. Lives on a pooled
// instance and resets itself each time the pool hands it out.
class ItemIngameControllerBase : public engine::Component {
public:
	ItemIngameType itemIngameType = ItemIngameType::None;
	engine::GameObject *shadowFakeObj = nullptr;   // own child, or none
	engine::Collider2D *myCollider = nullptr;      // own trigger
	engine::TextRenderer *valueText = nullptr;     // own child's text, or none
	bool hasCollect = false;
	bool stillMovingMaxSlot = false;
	int64_t valueCollect = 0;
	bool activeValueCoinCollectText = true;
	bool setValueItem = true;

	// Resets the kind for a new life; runs on every enable.
	virtual void SetupStart() = 0;
	virtual void SetOrderLayer(std::string_view layerName);
	// Throws the pickup out from a point; the base only switches the trigger off.
	virtual void EffectMoveItem(engine::Vec2 charPos);
	// Hides the shadow, shows the value, rises and goes back to the pool.
	virtual void Collect();
	virtual void CollectPrivate();

	void SetActiveValueCollect(bool setValue, bool activeValueText);
	void EnableCollider();
	void DisableCollider();
	void ActiveDisplayValueText(bool on);
	// Shows "MAX SLOT" rising over the pickup, unless it is already rising.
	void ActiveMaxSlotValueText();

	// The squad member behind a contact: a "Player" collider whose object (or an
	// ancestor) carries a CharacterZombieBase; null for anything else.
	static CharacterZombieBase *SquadMemberOf(const engine::Contact &contact);

protected:
	void OnCreate() override;
	void OnEnable() override;

	// The jump arc shared by the kinds: to p + (u, v), u in [-spreadX, spreadX],
	// v in [-spreadY, spreadY], lasting kJumpSeconds; OnLanded runs at landing.
	void JumpOut(engine::Vec2 from, float spreadX, float spreadY, float height);
	// At the end of a throw-out arc: the trigger comes back on.
	virtual void OnLanded();

	static constexpr float kJumpSeconds = 0.3f;

private:
	engine::Vec3 valueTextHome;
};

} // namespace game
