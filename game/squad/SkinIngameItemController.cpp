/*
 * Takes a skin pickup from its drop to its collection. OnEnable clears the flags of the last use,
 * and OnUpdate stays idle until SetId marks the pickup as dropped. It then flies to the member
 * chosen by SetFollow, and Collect grants the skin, tells the level and starts the rise that ends
 * in the pool. The collected flag keeps the update from moving or granting again during the rise.
 */
#include "game/squad/SkinIngameItemController.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/MathUtil.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/data/GameData.h"
#include "game/framework/PoolingManager.h"
#include "game/level/ZombieModeManager.h"
#include "game/rewards/LoadIconByID.h"
#include "game/squad/CharacterState.h"

#include <string>

namespace game {

void SkinIngameItemController::OnCreate()
{
	if(!infoText)
		if(engine::GameObject *text = Owner().FindChild("InfoText"))
			infoText = text->GetComponent<engine::TextRenderer>();
	if(!skinFigure)
		skinFigure = Owner().GetComponentInChildren<engine::SkeletonRenderer>(true);
}

void SkinIngameItemController::OnEnable()
{
	isFollow = false;
	collected = false;
	dropped = false;
	transFollow.Reset();
}

void SkinIngameItemController::SetId(int32_t characterId, int32_t skinId)
{
	idChar = characterId;
	idSkin = skinId;
	dropped = true;
	// The pickup shows the character in the skin it brings; it is granted when collected.
	if(infoText)
		infoText->SetText("");
	if(!skinFigure)
		return;
	const LoadIconByID icons = LoadIconByID::FromGame();
	const SkinIcon *icon = icons.GetIconByCharacter(idChar, idSkin);
	// The waiting clip is started only when the figure was really dressed, which needs a known
	// icon.
	if(icon && LoadIconByID::Dress(GetEngine(), *skinFigure, *icon))
		skinFigure->State().SetAnimation(0, CharacterState::Wait, true);
}

void SkinIngameItemController::SetFollow()
{
	ZombieModeManager *level = ZombieModeManager::TryGet();
	if(!level)
		return;
	const engine::Vec2 own = Owner().GetTransform().Position().XY();
	engine::Transform *best = nullptr;
	float bestDistance = 0.f;
	for(engine::Transform *member : level->listCharacterAliveTrans)
	{
		if(!member || !member->Owner().ActiveInHierarchy())
			continue;
		const float distance = (member->Position().XY() - own).Length();
		// The first active member is taken whatever its distance; after that only a strictly
		// nearer one replaces it, so a tie keeps the earlier in the list.
		if(!best || distance < bestDistance)
		{
			best = member;
			bestDistance = distance;
		}
	}
	if(!best)
		return;
	// Held as a handle, so a member destroyed during the flight reads as null in OnUpdate instead
	// of leaving a dangling pointer.
	transFollow = best->Owner().GetHandle();
	isFollow = true;
}

void SkinIngameItemController::OnUpdate(const engine::FrameTime &time)
{
	if(collected || !dropped)
		return;
	if(!isFollow)
	{
		// Nobody lived at the drop; a revive brings someone to fly to.
		SetFollow();
		if(!isFollow)
			return;
	}
	engine::GameObject *target = transFollow.Live();
	if(!target)
	{
		// With the flag cleared, the next update picks a new target from the members active by
		// then.
		isFollow = false;
		return;
	}
	engine::Transform &self = Owner().GetTransform();
	const engine::Vec2 goal = target->GetTransform().Position().XY();
	// The step is capped by the frame time and stops at the goal: a frame of 0.02 s moves at most
	// 0.2 units.
	const engine::Vec2 next = engine::MoveTowards(self.Position().XY(), goal, kFlySpeed * time.delta);
	self.SetPosition(next);
	if((goal - next).Length() <= kCollectDistance)
	{
		isFollow = false;
		Collect();
	}
}

void SkinIngameItemController::Collect()
{
	// Set before anything else, so later updates return at once and the skin is granted once per
	// drop.
	collected = true;
	if(GameData::IsInstanceValid())
	{
		GameData::I().UnlockSkinByIdCharacterNotSelected(idChar, idSkin);
		if(isTutorial)
		{
			GameData::I().SetIdSelectSkinTut(idSkin);
			isTutorial = false;
		}
	}
	if(ZombieModeManager *level = ZombieModeManager::TryGet())
		level->SetNewSkinUnlock(idChar, idSkin);
	engine::TweenOptions rise;
	rise.ease = engine::Ease::InOutQuad;
	// The rise lasts a second, in which the object may be destroyed, so the callback holds a
	// handle and checks it.
	rise.onComplete = [handle = Owner().GetHandle()] {
		engine::GameObject *object = handle.Live();
		if(!object)
			return;
		if(PoolingManager::Exists())
			PoolingManager::Instance().DisableObject(object);
		else
			object->SetActive(false);
	};
	const engine::Vec3 at = Owner().GetTransform().Position();
	// Rises 2 units, from a height of 3 to 5 for example. If no tween starts, onComplete cannot be
	// counted on, so the object is switched off here.
	if(engine::Tweens::Move(Owner(), engine::Vec3(at.x, at.y + 2.f, at.z), 1.f, std::move(rise)) == engine::TweenId::None)
		Owner().SetActive(false);
}

} // namespace game
