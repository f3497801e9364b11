#include "game/squad/CanvasCharacterController.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/PlayContext.h"
#include "game/squad/CharacterZombieBase.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

constexpr std::string_view kHideInvoke = "HideHealth";

// The bar's colours tell the squad from the zombies: the level's play context knows a
// member when it sees one; before there is one, a member is what carries the squad's base.
bool IsSquadMemberObject(const engine::Component &bar, const engine::GameObject &parent)
{
	const PlayContext *play = PlayContext::Of(bar);
	return play ? play->IsSquadMember(parent) : parent.GetComponent<CharacterZombieBase>() != nullptr;
}

// The colour text is part of the log key, so a wrong value warns once and not again for every bar
// that uses it.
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
	squadMember = parent && IsSquadMemberObject(*this, *parent);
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
	if(!Owner().ActiveInHierarchy())
	{
		// A hidden bar (a fallen member's) takes the value and shows nothing.
		fillHealthFakeImage->SetFillAmount(target);
		fillHealthImage->SetFillAmount(target);
		HideBar();
		return;
	}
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
	// A member's bar goes from green through yellow to red as a warning when it runs low.
	if(RefreshSquadMember())
		fillHealthImage->SetColour(target > 0.6f ? greenHealthSprite
							   : target > 0.3f ? engine::Colour::Rgb(0xF2, 0xC9, 0x4C)
											   : engine::Colour::Rgb(0xF0, 0x4A, 0x4A));
}

void CanvasCharacterController::OnEnable()
{
	// A member's bar shows from the moment it joins the fight.
	if(RefreshSquadMember() && healthParentObj)
		healthParentObj->SetActive(true);
}

bool CanvasCharacterController::RefreshSquadMember()
{
	// The member's own component is added after its bar is built, so a bar that did not
	// know its owner yet asks again.
	const engine::Transform *parent = Owner().GetTransform().Parent();
	if(!squadMember && parent && IsSquadMemberObject(*this, parent->Owner()))
	{
		squadMember = true;
		if(fillHealthImage)
			fillHealthImage->SetColour(greenHealthSprite);
	}
	return squadMember;
}

void CanvasCharacterController::HideBarLater()
{
	// The slide is over or was never started, so its id is forgotten and the next update does not
	// try to kill it.
	fakeTween = engine::TweenId::None;
	Invoke(kHideInvoke, kHideDelay, [this] { HideBar(); });
}

void CanvasCharacterController::HideBar()
{
	// A squad member's bar stays over its head the whole fight; a zombie's shows while hurt.
	if(healthParentObj)
		healthParentObj->SetActive(RefreshSquadMember());
}

// The image keeps its full size and only the fill amount changes, so the drawn width is their
// product: 0.25 of 80 units gives 20.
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
			return slot && slot->Shows(typeStatus, kind);
		});
	if(found == listStatsSlot.end())
		return;
	(*found)->Owner().GetTransform().SetAsFirstSibling();
	(*found)->Active(time);
}

CanvasCharacterController &CanvasCharacterController::Build(engine::GameObject &character, float top, engine::Vec2 size)
{
	engine::Scene &scene = character.GetScene();
	engine::GameObject &canvasObject = scene.CreateObject("CanvasCharacter", &character);
	canvasObject.GetTransform().SetLocalPosition({0.f, top, 0.f});
	auto &barCanvas = canvasObject.AddComponent<engine::Canvas>();
	barCanvas.SetMode(engine::CanvasMode::WorldSpace);
	barCanvas.SetSortingLayer("AboveWall");
	// The bar and its icons are measured in world units (a bar 1.1 wide), so one of the
	// canvas's units is one world unit.
	barCanvas.SetWorldUnitsPerPixel(1.f);
	engine::GameObject &health = scene.CreateObject("Health", &canvasObject);
	health.AddComponent<engine::RectTransform>();
	// A dark backing with a rim, so the fill reads over any floor.
	auto &back = scene.CreateObject("Back", &health).AddComponent<engine::Image>();
	back.GetRectTransform().SetSizeDelta({size.x + 0.08f, size.y + 0.08f});
	back.SetColour(engine::Colour::Rgb(16, 18, 26, 220));
	const std::array<std::pair<const char *, engine::Colour>, 2> fills{
		{{"FakeFill", engine::Colour::Rgb(255, 180, 68)}, {"Fill", engine::Colour::Rgb(222, 52, 52)}}};
	for(const auto &[name, colour] : fills)
	{
		auto &image = scene.CreateObject(name, &health).AddComponent<engine::Image>();
		image.GetRectTransform().SetSizeDelta(size);
		image.SetColour(colour);
	}
	return canvasObject.AddComponent<CanvasCharacterController>();
}

namespace {

// Each effect's icon colour: heal green, speed yellow, power orange, poison violet,
// burn red; an item (the shield) blue.
engine::Colour StatusColour(TypeStatus family, int32_t kind)
{
	if(family == TypeStatus::Item)
		return engine::Colour::Rgb(80, 150, 255);
	switch(static_cast<BuffDebuffType>(kind))
	{
	case BuffDebuffType::HealthBuff: return engine::Colour::Rgb(84, 214, 74);
	case BuffDebuffType::SpeedBuff: return engine::Colour::Rgb(255, 214, 64);
	case BuffDebuffType::PowBuff: return engine::Colour::Rgb(255, 140, 40);
	case BuffDebuffType::PoisonDebuff: return engine::Colour::Rgb(160, 90, 220);
	case BuffDebuffType::FlameDebuff: return engine::Colour::Rgb(235, 70, 40);
	case BuffDebuffType::None: break;
	}
	return engine::Colour::White();
}

} // namespace

void CanvasCharacterController::AddStatusRow(std::initializer_list<std::pair<TypeStatus, int32_t>> icons, float size)
{
	engine::RectTransform &row = engine::RectTransform::Create(Owner(), "StatusRow");
	row.SetSizeDelta({size * static_cast<float>(icons.size()) * 1.2f, size});
	row.SetAnchoredPosition({0.f, size * 1.1f});
	auto &layout = row.Owner().AddComponent<engine::LayoutGroup>();
	layout.SetKind(engine::LayoutKind::Row);
	layout.SetSpacing({size * 0.2f, 0.f});
	layout.SetAlignment({0.5f, 0.5f});
	for(const auto &[family, kind] : icons)
		listStatsSlot.push_back(
			&StatsCharacterItemSlotController::Build(row.Owner(), family, kind, StatusColour(family, kind), size));
}

// The slot list can come from the constructor, so null entries are skipped.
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
