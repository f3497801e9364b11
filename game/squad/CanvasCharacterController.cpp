#include "game/squad/CanvasCharacterController.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/PlayContext.h"
#include "game/squad/CharacterZombieBase.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view kHideInvoke = "HideHealth";

engine::Colour HexOr(const std::string &hex, engine::Colour fallback)
{
	if(std::optional<engine::Colour> parsed = engine::ParseHexColour(hex))
		return *parsed;
	engine::Log::Once("bar-colour:" + hex, engine::LogLevel::Warning, "health bar colour '" + hex + "' is not a colour");
	return fallback;
}

} // namespace

CanvasCharacterController::CanvasCharacterController(engine::Canvas *canvas, engine::GameObject *healthParent,
	engine::Image *fill, engine::Image *fakeFill, std::vector<StatsCharacterItemSlotController *> slots)
	: canvas(canvas), healthParentObj(healthParent), fillHealthImage(fill), fillHealthFakeImage(fakeFill),
	  listStatsSlot(std::move(slots))
{
}

void CanvasCharacterController::OnCreate()
{
	// The bar of a pooled zombie is made before play; its first hide call is not.
	PrepareOwnedWork();
	engine::GameObject &self = Owner();
	if(!canvas)
		canvas = self.GetComponent<engine::Canvas>();
	if(!healthParentObj)
		healthParentObj = self.FindChild("Health");
	if(!fillHealthImage)
		if(engine::GameObject *fill = self.FindChild("Health/Fill"))
			fillHealthImage = fill->GetComponent<engine::Image>();
	if(!fillHealthFakeImage)
		if(engine::GameObject *fake = self.FindChild("Health/FakeFill"))
			fillHealthFakeImage = fake->GetComponent<engine::Image>();
	if(listStatsSlot.empty())
		self.GetComponentsInChildren(listStatsSlot, true);
	if(!fillHealthImage || !fillHealthFakeImage || !healthParentObj)
	{
		const std::string name(self.Name());
		engine::Log::Once("bar-parts:" + name, engine::LogLevel::Warning,
			"health bar '" + name + "' lacks its bar or fills; it will not show");
	}

	DeactiveAll();
	if(fillHealthImage)
		sizeDeltaFillHealth = fillHealthImage->GetRectTransform().SizeDelta();
	const engine::GameObject *parent =
		self.GetTransform().Parent() ? &self.GetTransform().Parent()->Owner() : nullptr;
	// The bar's colours tell the squad from the zombies: the level's play context knows a
	// member when it sees one; before there is one, a member is what carries the squad's base.
	const PlayContext *play = PlayContext::Of(*this);
	squadMember = parent && (play ? play->IsSquadMember(*parent) : parent->GetComponent<CharacterZombieBase>() != nullptr);
	for(engine::Image *image : {fillHealthImage, fillHealthFakeImage})
		if(image)
			image->SetFill(engine::FillMethod::Horizontal, 0);
	if(fillHealthImage)
		fillHealthImage->SetColour(squadMember ? greenHealthSprite : redHealthSprite);
	if(fillHealthFakeImage)
		fillHealthFakeImage->SetColour(squadMember ? HexOr(characterFakeColorHexValue, engine::Colour::Rgb(236, 98, 52))
												   : HexOr(enemyFakeColorHexValue, engine::Colour::Rgb(255, 180, 68)));
	HideBar();
}

void CanvasCharacterController::UpdateDisplayHealth(double current, double max)
{
	if(!fillHealthImage || !fillHealthFakeImage || !healthParentObj)
		return;
	CancelInvoke(kHideInvoke);
	healthParentObj->SetActive(true);
	if(fakeTween != engine::TweenId::None)
		engine::Tweens::Kill(Owner(), fakeTween);
	fakeTween = engine::TweenId::None;

	// A boss's bar also drives the HUD's boss bar.
	if(isBoss)
		if(PlayContext *play = PlayContext::Of(*this))
			play->BossProgress(current, max);

	// The fraction is 0 for a maximum of 0 (or below) so such a bar draws empty.
	const float target = engine::Ratio01(current, max);
	if(fillHealthImage->FillAmount() > target)
	{
		engine::TweenOptions options;
		options.ease = engine::Ease::InOutSine;
		options.delay = kDamageDelay;
		options.onComplete = [this] { HideBarLater(); };
		engine::Image *fake = fillHealthFakeImage;
		fakeTween = engine::Tweens::Float(
			Owner(), [fake] { return fake->FillAmount(); }, [fake](float v) { fake->SetFillAmount(v); }, target,
			kDamageDuration, std::move(options));
		// Without a tween system the trailing fill cannot slide, so it settles at once.
		if(fakeTween == engine::TweenId::None)
		{
			fillHealthFakeImage->SetFillAmount(target);
			HideBarLater();
		}
	}
	else
	{
		fillHealthFakeImage->SetFillAmount(target);
		HideBarLater();
	}
	fillHealthImage->SetFillAmount(target);
}

void CanvasCharacterController::HideBarLater()
{
	fakeTween = engine::TweenId::None;
	Invoke(kHideInvoke, kHideDelay, [this] { HideBar(); });
}

void CanvasCharacterController::HideBar()
{
	if(healthParentObj)
		healthParentObj->SetActive(false);
}

float CanvasCharacterController::FillWidth() const
{
	return fillHealthImage ? fillHealthImage->FillAmount() * sizeDeltaFillHealth.x : 0.f;
}

float CanvasCharacterController::FakeFillWidth() const
{
	return fillHealthFakeImage ? fillHealthFakeImage->FillAmount() * sizeDeltaFillHealth.x : 0.f;
}

void CanvasCharacterController::ActiveBuffAndDebuff(BuffDebuffType type, float time)
{
	ActiveSlot(TypeStatus::BuffAndDebuff, static_cast<int32_t>(type), time);
}

void CanvasCharacterController::ActiveItem(ItemIngameType type, float time)
{
	ActiveSlot(TypeStatus::Item, static_cast<int32_t>(type), time);
}

void CanvasCharacterController::ActiveSlot(TypeStatus typeStatus, int32_t kind, float time)
{
	auto found = std::find_if(listStatsSlot.begin(), listStatsSlot.end(),
		[&](const StatsCharacterItemSlotController *slot) {
			return slot && slot->typeStatus == typeStatus && slot->kind == kind;
		});
	if(found == listStatsSlot.end())
		return;
	(*found)->Owner().GetTransform().SetAsFirstSibling();
	(*found)->StartCountdown(time);
}

void CanvasCharacterController::DeactiveAll()
{
	for(StatsCharacterItemSlotController *slot : listStatsSlot)
		if(slot)
			slot->Deactive();
}

void CanvasCharacterController::SetSortingOrder(int value)
{
	if(canvas)
		canvas->SetSortingOrder(value);
}

} // namespace game
