#pragma once

#include "game/items/ItemIngameControllerBase.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace game {

// A coin dropped by a zombie or a boss (pool kinds CoinIngame and BossCoinIngame): thrown
// out where it fell (and takeable while in the air, but lost if it hits a wall first),
// or flying to the nearest living squad member once SetFollow is called (boss coins, the
// end of a bonus level). Its value is set by whoever drops it and counted into the
// level's coins when a squad member touches it.
class CoinIngameController : public ItemIngameControllerBase {
public:
	engine::SpriteRenderer *spriteRender = nullptr;
	std::vector<engine::Handle<engine::Transform>> listCharacterTarget;
	engine::Handle<CharacterZombieBase> followTrans;
	bool canFollowCoin = false;
	float followSpeed = 50.f;
	bool isEffectMoving = false;

	// Flies to the living squad member nearest the coin, when there is one.
	void SetFollow();
	void SetCoinValue(int64_t value);

	void SetupStart() override;
	void EffectMoveItem(engine::Vec2 charPos) override;
	void CollectPrivate() override;

protected:
	void OnCreate() override;
	void OnUpdate(const engine::FrameTime &time) override;
	void OnTriggerEnter(const engine::Contact &contact) override;
	void OnLanded() override;
};

} // namespace game
