/*
 * Runs the shared life of a pickup. Each enable resets it through SetupStart, JumpOut can throw it
 * into the level, and Collect pays it out, floats it upwards and returns it to the pool. The
 * collider is the gate: EffectMoveItem and Collect close it, and the default OnLanded opens it.
 * Subclasses put their reward in CollectPrivate. As objects are reused, whatever one life changes
 * must be put back before the next.
 */
#include "game/items/ItemIngameControllerBase.h"

#include "game/framework/AbbrevationUtility.h"
#include "game/framework/PoolingManager.h"
#include "game/items/ItemLevelLinks.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace game {

namespace {

constexpr float kCollectRise = 2.f;
constexpr float kCollectSeconds = 0.5f;
constexpr float kMaxSlotRise = 1.f;
constexpr float kMaxSlotSeconds = 1.f;

void ReleaseToPool(engine::GameObject &object)
{
	if(PoolingManager *pool = PoolingManager::TryGet())
		pool->DisableObject(&object);
	else
		object.SetActive(false);
}

} // namespace

void ItemIngameControllerBase::OnCreate()
{
	// The "MAX SLOT" rise moves the text, so its resting place is saved here for later restoring.
	if(valueText)
		valueTextHome = valueText->Owner().GetTransform().LocalPosition();
}

void ItemIngameControllerBase::OnEnable()
{
	// A pickup released mid-"MAX SLOT" comes back with its text where it belongs.
	stillMovingMaxSlot = false;
	if(valueText)
		valueText->Owner().GetTransform().SetLocalPosition(valueTextHome);
	SetupStart();
	if(shadowFakeObj)
		shadowFakeObj->SetActive(true);
}

void ItemIngameControllerBase::SetOrderLayer(std::string_view layerName)
{
	if(valueText && valueText->Owner().ActiveSelf())
		valueText->SetSortingLayer(layerName);
}

void ItemIngameControllerBase::EffectMoveItem(engine::Vec2)
{
	DisableCollider();
}

void ItemIngameControllerBase::Collect()
{
	if(shadowFakeObj)
		shadowFakeObj->SetActive(false);
	// Closed for the whole rise, so another touch cannot collect the pickup again.
	DisableCollider();
	if(valueText && activeValueCoinCollectText)
	{
		valueText->SetText(AbbrevationUtility::AbbreviateNumber(valueCollect));
		ActiveDisplayValueText(true);
	}
	engine::GameObject &self = Owner();
	// Ends a throw still in the air, which would otherwise compete with the rise for the position.
	engine::Tweens::KillTarget(self);
	engine::Vec3 up = self.GetTransform().Position();
	up.y += kCollectRise;
	engine::TweenOptions rise;
	rise.ease = engine::Ease::InOutQuad;
	rise.onComplete = [this] {
		ActiveDisplayValueText(false);
		ReleaseToPool(Owner());
	};
	// No tween means no completion callback, so the pickup is released here instead of staying in
	// the level.
	if(engine::Tweens::Move(self, up, kCollectSeconds, std::move(rise)) == engine::TweenId::None)
		ReleaseToPool(self);
	// The reward is given now, not when the rise ends, so it does not depend on the tween
	// finishing.
	CollectPrivate();
	// SetActiveValueCollect holds for one collection: both switches go back on only after they
	// have been read.
	activeValueCoinCollectText = true;
	setValueItem = true;
	ItemLevelLinks::HapticMedium(*this);
}

void ItemIngameControllerBase::CollectPrivate() {}

void ItemIngameControllerBase::SetActiveValueCollect(bool setValue, bool activeValueText)
{
	setValueItem = setValue;
	activeValueCoinCollectText = activeValueText;
}

void ItemIngameControllerBase::EnableCollider()
{
	if(myCollider)
		myCollider->SetEnabled(true);
}

void ItemIngameControllerBase::DisableCollider()
{
	if(myCollider)
		myCollider->SetEnabled(false);
}

void ItemIngameControllerBase::ActiveDisplayValueText(bool on)
{
	if(valueText)
		valueText->Owner().SetActive(on);
}

void ItemIngameControllerBase::ActiveMaxSlotValueText()
{
	if(!valueText || stillMovingMaxSlot)
		return;
	// Keeps repeated touches from restarting the message while it is still rising.
	stillMovingMaxSlot = true;
	valueText->SetText("MAX SLOT");
	ActiveDisplayValueText(true);
	engine::GameObject &text = valueText->Owner();
	text.GetTransform().SetLocalPosition(valueTextHome);
	engine::Vec3 up = valueTextHome;
	up.y += kMaxSlotRise;
	engine::TweenOptions rise;
	rise.onComplete = [this] {
		ActiveDisplayValueText(false);
		valueText->Owner().GetTransform().SetLocalPosition(valueTextHome);
		stillMovingMaxSlot = false;
	};
	if(engine::Tweens::MoveLocal(text, up, kMaxSlotSeconds, std::move(rise)) == engine::TweenId::None)
		stillMovingMaxSlot = false;
}

CharacterZombieBase *ItemIngameControllerBase::SquadMemberOf(const engine::Contact &contact)
{
	return ItemLevelLinks::MemberOf(contact.other);
}

void ItemIngameControllerBase::JumpOut(engine::Vec2 from, float spreadX, float spreadY, float height)
{
	engine::RandomStream &random = GetEngine().Random(engine::RandomStreamId::Gameplay);
	// The landing point is random around the start: with spreads 1.5 and 0.5, a throw from (4, 2)
	// lands between x 2.5 and 5.5 and y 1.5 and 2.5.
	const float u = random.Range(-spreadX, spreadX);
	const float v = random.Range(-spreadY, spreadY);
	engine::GameObject &self = Owner();
	const float z = self.GetTransform().Position().z;
	self.GetTransform().SetPosition(engine::Vec3(from, z));
	engine::TweenOptions arc;
	arc.onComplete = [this] { OnLanded(); };
	// The arc's length is a time: a pickup thrown a long way still lands in kJumpSeconds.
	if(engine::Tweens::Jump(self, engine::Vec3(from + engine::Vec2{u, v}, z), height, 1, kJumpSeconds, std::move(arc))
		== engine::TweenId::None)
		OnLanded();
}

void ItemIngameControllerBase::OnLanded()
{
	EnableCollider();
}

} // namespace game
