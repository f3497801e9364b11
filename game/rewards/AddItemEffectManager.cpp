/*
 * Pays rewards and plays the icons flying to the balance counters. Payment and show are separate:
 * Begin writes the whole reward to GameData at once and records it in inFlight, and each landing
 * takes its share out again, so DisplayedBalance climbs in step with the icons. Each reward is a
 * Flight owned by the flights list and driven by its own FlyIn routine, and several can run
 * together. countShowUI counts those running and decides when the balance bar may go.
 * ShowItemsSprite stands apart: it moves coins in the level and credits nothing.
 */
#include "game/rewards/AddItemEffectManager.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "game/data/GameData.h"
#include "game/data/ItemResourceData.h"
#include "game/framework/AbbrevationUtility.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PoolingManager.h"
#include "game/framework/PopupBody.h"
#include "game/level/HudScaler.h"
#include "game/rewards/HapticPulse.h"
#include "game/rewards/RewardTemplates.h"
#include "game/rewards/TextData.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The icons swing out within this many canvas pixels of their start before heading home.
constexpr float kScatterRadius = 180.f;

// The kinds that have a balance and an inFlight slot here; other kinds are animated without being
// credited.
bool IsCredited(ItemResourceType kind) { return kind == ItemResourceType::Coin || kind == ItemResourceType::Diamond; }

// The curve runs from p1 at t = 0 to p2 at t = 1; p0 and p3 just shape the direction at the two
// ends.
engine::Vec2 CatmullRom(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float t)
{
	const float t2 = t * t, t3 = t2 * t;
	auto axis = [&](float a, float b, float c, float d) {
		return 0.5f * (2.f * b + (-a + c) * t + (2.f * a - 5.f * b + 4.f * c - d) * t2 + (-a + 3.f * b - 3.f * c + d) * t3);
	};
	return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

// A smooth curve through start, bend and end (the end points repeated as their own guides).
engine::Vec2 ThroughThree(engine::Vec2 start, engine::Vec2 bend, engine::Vec2 end, float t)
{
	t = engine::Clamp01(t);
	// Each half of t covers one piece, and t = 0.5 lands exactly on bend. Both pieces have the
	// same direction there, so the joint does not show.
	if(t < 0.5f)
		return CatmullRom(start, start, bend, end, t * 2.f);
	return CatmullRom(start, bend, end, end, (t - 0.5f) * 2.f);
}

// Writes the same alpha to every graphic below the object, replacing whatever each one had.
void SetAlpha(engine::GameObject &object, float alpha)
{
	std::vector<engine::Graphic *> graphics;
	object.GetComponentsInChildren(graphics, true);
	for(engine::Graphic *g : graphics)
	{
		engine::Colour c = g->GetColour();
		c.a = alpha;
		g->SetColour(c);
	}
}

} // namespace

// Fills in just what has not been set yet, so a canvas or data table assigned beforehand is kept.
void AddItemEffectManager::OnCreate()
{
	if(!itemResourceData && GameData::IsInstanceValid())
		itemResourceData = GameData::I().itemResourceData.get();
	if(!canvasUI)
		BuildDefaultCanvas();
}

void AddItemEffectManager::OnDestroy()
{
	// Everything still flying was credited when its fly-in began.
	inFlight.fill(0);
	// FlyIn works on raw Flight pointers into this list, so clearing it belongs to the end of the
	// service and not to normal running.
	flights.clear();
}

void AddItemEffectManager::BuildDefaultCanvas()
{
	engine::Canvas &canvas = PopupBody::AddOverlayCanvas(GetScene(), "RewardCanvas", 50, &Owner());
	// Rewards never take taps away from the screen below.
	canvas.SetInputCatcher(false);
	canvas.SetMatchWidthOrHeight(1.f);
	engine::RectTransform *root = canvas.Owner().GetComponent<engine::RectTransform>();
	root->Stretch();
	// Must be set for the icons: LaunchIcon parents them to canvasUI and measures their positions
	// from its corner.
	canvasUI = root;
	const float side = 160.f;
	posRewardUI = &engine::RectTransform::Create(root->Owner(), "posRewardUI");
	posRewardUI->Place({0.5f, 0.45f}, {}, {side, side});
	BuildBalanceBar(root->Owner());
}

void AddItemEffectManager::BuildBalanceBar(engine::GameObject &canvas)
{
	// The balances the icons fly into, shown while a reward comes in, over whatever screen
	// is open; laid out like the home's counters, so on the home they are the same place.
	engine::RectTransform &bar = engine::RectTransform::Create(canvas, "BalanceBar", false);
	bar.Stretch();
	balanceBar = bar.Owner().GetHandle();
	HudScaler &scaler = bar.Owner().AddComponent<HudScaler>();
	const engine::Theme &theme = PopupBody::ThemeOf(canvas);
	// Each entry also names the member that receives its icon's rectangle, so posCoinUI and
	// posDiamondUI become the points the icons fly to.
	const struct {
		const char *name;
		ItemResourceType kind;
		TextType text;
		float x;
		engine::RectTransform **target;
	} counters[2] = {{"coinBalance", ItemResourceType::Coin, TextType::Coin, 30.f, &posCoinUI},
		{"diamondBalance", ItemResourceType::Diamond, TextType::Diamond, 330.f, &posDiamondUI}};
	for(const auto &counter : counters)
	{
		engine::RectTransform &pill = engine::RectTransform::Create(bar.Owner(), counter.name);
		scaler.Add(pill, {0.f, 0.f}, {counter.x, 40.f}, {280.f, 100.f});
		engine::Image &back = pill.Owner().AddComponent<engine::Image>();
		back.SetShape(engine::ShapeKind::RoundedRect, theme.cornerRadius);
		back.SetColour(theme.panel.WithAlpha(0.95f));
		back.SetRaycastTarget(false);
		engine::RectTransform &icon = engine::RectTransform::Create(pill.Owner(), "icon");
		icon.Place({0.f, 0.5f}, {15.f, 0.f}, {60.f, 60.f});
		RewardTemplates::AddIcon(icon.Owner(), "shape", counter.kind, 60.f).GetComponent<engine::RectTransform>()->Stretch();
		*counter.target = &icon;
		engine::Text &value = PopupBody::AddText(pill.Owner(), "value", "0", theme.fontLarge, {1.f, 0.5f}, {-15.f, 0.f},
			{190.f, 80.f});
		// Ties the label to its balance; the "0" above is a placeholder.
		value.Owner().AddComponent<TextData>().textType = counter.text;
	}
}

void AddItemEffectManager::ShowBalanceBar(bool shown)
{
	if(engine::GameObject *bar = balanceBar.Get())
		bar->SetActive(shown);
}

// Everything but Diamond maps to slot 0, so callers check IsCredited first; without that, another
// kind would change the coin count.
size_t AddItemEffectManager::SlotOf(ItemResourceType kind) const { return kind == ItemResourceType::Diamond ? 1 : 0; }

int64_t AddItemEffectManager::InFlight(ItemResourceType kind) const
{
	return IsCredited(kind) ? inFlight[SlotOf(kind)] : 0;
}

// Adds to the stored balance, stopping at the integer limit instead of wrapping round. Zero,
// negative amounts and kinds other than coin and diamond change nothing.
void AddItemEffectManager::Grant(ItemResourceType kind, int64_t value)
{
	if(value <= 0 || !GameData::IsInstanceValid())
		return;
	GameData &data = GameData::I();
	if(kind == ItemResourceType::Coin)
		data.SetCoin(engine::SaturatingAdd(data.Coin(), value));
	else if(kind == ItemResourceType::Diamond)
		data.SetDiamond(engine::SaturatingAdd(data.Diamond(), value));
}

// The balance a counter should show: the stored amount less what is still in the air. With 500
// coins and a reward of 100, the store holds 600 at once while this returns 500 and rises to 600
// as the icons land.
int64_t AddItemEffectManager::DisplayedBalance(ItemResourceType kind)
{
	if(!GameData::IsInstanceValid())
		return 0;
	const int64_t stored = kind == ItemResourceType::Diamond ? GameData::I().Diamond() : GameData::I().Coin();
	const int64_t flying = Exists() ? Instance().InFlight(kind) : 0;
	// Spending during a flight can push the stored amount below the amount in the air, so the
	// result stops at 0.
	return std::max<int64_t>(0, stored - flying);
}

// Without an instance the reward is credited, the update is posted and onDone runs before this
// returns, so callers must not count on the callback coming later.
void AddItemEffectManager::Show(ItemResourceType kind, int64_t value, int32_t iconCount, Callback onDone)
{
	if(Exists())
	{
		Instance().ShowItemsUI(kind, value, iconCount, std::move(onDone));
		return;
	}
	Grant(kind, value);
	EventDispatcher::I().PostEvent(nullptr, EventID::UpdateData);
	if(onDone)
		onDone();
}

// The same as Show, except that the icons leave from start and no reward panel opens.
void AddItemEffectManager::ShowWithPos(ItemResourceType kind, engine::RectTransform *start, int64_t value,
	int32_t iconCount, float startScale, Callback onDone)
{
	if(Exists())
	{
		Instance().ShowItemsUIWithPos(kind, start, value, iconCount, startScale, std::move(onDone));
		return;
	}
	Grant(kind, value);
	EventDispatcher::I().PostEvent(nullptr, EventID::UpdateData);
	if(onDone)
		onDone();
}

void AddItemEffectManager::ShowItemsUI(ItemResourceType kind, int64_t value, int32_t iconCount, Callback onDone)
{
	auto flight = std::make_shared<Flight>();
	flight->kind = kind;
	flight->value = value;
	flight->icons = iconCount;
	flight->onDone = std::move(onDone);
	flight->start = CanvasPoint(posRewardUI);
	Begin(std::move(flight), true);
}

void AddItemEffectManager::ShowItemsUIWithPos(ItemResourceType kind, engine::RectTransform *start, int64_t value,
	int32_t iconCount, float startScale, Callback onDone)
{
	auto flight = std::make_shared<Flight>();
	flight->kind = kind;
	flight->value = value;
	flight->icons = iconCount;
	flight->startScale = startScale;
	flight->onDone = std::move(onDone);
	// The point is read now and the flight keeps no pointer to start, so the screen that owns it
	// may close while icons are flying. A null start falls back to the reward position.
	flight->start = CanvasPoint(start ? start : posRewardUI);
	Begin(std::move(flight), false);
}

// Splits the reward among the icons, registers it and starts FlyIn. The update event is posted
// after inFlight is raised, so a listener reading DisplayedBalance still gets the old number and
// the counter does not jump ahead of the icons.
void AddItemEffectManager::Begin(std::shared_ptr<Flight> flight, bool withPanel)
{
	// Credit first: whatever happens to the icons, the reward is already in the store.
	Grant(flight->kind, flight->value);
	// No more icons than units, so each carries at least 1: a value of 7 with 10 icons launches 7.
	// A value or count of 0 or less launches none.
	const int64_t n = std::min<int64_t>(flight->icons, flight->value);
	flight->icons = n > 0 ? static_cast<int32_t>(n) : 0;
	if(flight->icons > 0)
	{
		// A value of 103 on 10 icons gives 10 each with 3 left over; the last icon to land brings
		// 13.
		flight->perIcon = flight->value / flight->icons;
		flight->remainder = flight->value % flight->icons;
		if(IsCredited(flight->kind))
			inFlight[SlotOf(flight->kind)] = engine::SaturatingAdd(inFlight[SlotOf(flight->kind)], flight->value);
	}
	++countShowUI;
	ShowBalanceBar(true);
	EventDispatcher::I().PostEvent(this, EventID::UpdateData);
	// Listed before the routine starts, because FlyIn gets a raw pointer and relies on this list
	// to keep the flight alive.
	flights.push_back(flight);
	if(StartRoutine(FlyIn(flight.get(), withPanel)) == engine::RoutineId::None)
	{
		// An inactive service cannot animate: the counters show the stored balance at once.
		if(IsCredited(flight->kind) && flight->icons > 0)
			inFlight[SlotOf(flight->kind)] -= flight->value;
		--countShowUI;
		ShowBalanceBar(countShowUI > 0);
		// Taken out before Forget and run last, so that a callback which starts another reward
		// finds this flight already gone.
		Callback onDone = std::move(flight->onDone);
		Forget(flight.get());
		if(onDone)
			onDone();
	}
}

// Plays the panel, the icons, the wait for the last landing and the closing in turn, all on real
// time so that a paused game does not hold them up.
engine::Routine AddItemEffectManager::FlyIn(Flight *flight, bool withPanel)
{
	// The flight is owned by flights until this routine ends (or the service goes).
	engine::TweenOptions realTime;
	realTime.realTime = true;
	if(withPanel)
	{
		engine::GameObject *panel = Take(NamePrefabPool::ItemRewardUIShow, posRewardUI ? &posRewardUI->Owner() : nullptr);
		if(panel)
		{
			flight->panel = panel->GetHandle();
			if(auto *rect = panel->GetComponent<engine::RectTransform>())
				rect->Place({0.5f, 0.5f}, {}, rect->SizeDelta());
			panel->GetTransform().SetLocalScale({0.f, 0.f});
			RewardTemplates::FillPanel(*panel, flight->kind, AbbrevationUtility::AbbreviateNumber(flight->value));
			engine::TweenOptions grow = realTime;
			grow.ease = engine::Ease::OutQuad;
			engine::Tweens::Scale(*panel, {1.f, 1.f}, kPanelScaleSeconds, grow);
		}
		co_await engine::WaitRealSeconds(kPanelScaleSeconds);
	}
	// With no icons there is nothing to wait for, so the panel is simply held for a moment.
	if(flight->icons <= 0)
		co_await engine::WaitRealSeconds(kPanelHoldSeconds);
	else
	{
		for(int32_t i = 0; i < flight->icons; ++i)
		{
			// Passes the shared pointer on, because the timed landing must keep the flight alive
			// by itself.
			if(std::shared_ptr<Flight> shared = FindFlight(flight))
				LaunchIcon(shared, i);
			if(i + 1 < flight->icons)
				co_await engine::WaitRealSeconds(kIconGapSeconds);
		}
		// Counts landings, which LaunchIcon schedules even when no icon object could be had, so a
		// missing icon does not leave this waiting for ever.
		co_await engine::WaitUntil([flight] { return flight->landed >= flight->icons; });
		co_await engine::WaitRealSeconds(kPanelHoldSeconds);
	}
	if(engine::GameObject *panel = flight->panel.Live())
	{
		engine::TweenOptions shrink = realTime;
		shrink.ease = engine::Ease::InOutBack;
		engine::Tweens::Scale(*panel, {0.f, 0.f}, kPanelScaleSeconds, shrink);
		co_await engine::WaitRealSeconds(kPanelScaleSeconds);
		// Looked up again because the panel may have been taken away during the wait.
		if(engine::GameObject *still = flight->panel.Live())
			Release(*still);
	}
	// Pairs with the increment in Begin. The delayed call below checks the count again when it
	// fires, so a reward begun in the meantime keeps the bar up.
	--countShowUI;
	// The counters stay up a moment after the last reward, then make way.
	if(countShowUI == 0)
		InvokeAfter(kPanelHoldSeconds, [this] { ShowBalanceBar(countShowUI > 0); }, engine::TimeKind::Real);
	// Moved out before Forget, which may free the flight; from there on flight must not be
	// touched.
	Callback onDone = std::move(flight->onDone);
	Forget(flight);
	if(onDone)
		onDone();
}

void AddItemEffectManager::Forget(const Flight *flight)
{
	std::erase_if(flights, [flight](const std::shared_ptr<Flight> &f) { return f.get() == flight; });
}

// Gives the owning pointer for a raw one, or null if the flight is no longer listed.
std::shared_ptr<AddItemEffectManager::Flight> AddItemEffectManager::FindFlight(const Flight *raw) const
{
	for(const std::shared_ptr<Flight> &f : flights)
		if(f.get() == raw)
			return f;
	return nullptr;
}

// Sends one icon along a bent path to its counter, shrinking on the way and fading out once there.
void AddItemEffectManager::LaunchIcon(const std::shared_ptr<Flight> &flight, int32_t)
{
	// The landing is timed by the manager, not by the icon, so an icon taken away early
	// (a pool reset) still brings the counters up.
	InvokeAfter(kIconFlightSeconds, [this, flight] { Land(flight); }, engine::TimeKind::Real);

	const bool diamond = flight->kind == ItemResourceType::Diamond;
	engine::GameObject *icon = Take(diamond ? NamePrefabPool::DiamondPrefabs : NamePrefabPool::CoinPrefab,
		canvasUI ? &canvasUI->Owner() : nullptr);
	if(!icon)
		return;
	auto *rect = icon->GetComponent<engine::RectTransform>();
	if(!rect)
	{
		Release(*icon);
		return;
	}
	// The icon is anchored to the canvas's minimum corner, so that corner is subtracted to turn
	// canvas points into anchored positions.
	const engine::Vec2 origin = canvasUI ? canvasUI->WorldRect().min : engine::Vec2();
	const engine::Vec2 start = flight->start - origin;
	// Stays equal to start for a kind without a counter: such an icon swings out and comes back.
	engine::Vec2 end = start;
	if(flight->kind == ItemResourceType::Coin)
		end = CanvasPoint(posCoinUI) - origin;
	else if(diamond)
		end = CanvasPoint(posDiamondUI) - origin;
	// A random bend for each icon, so that those launched from one point spread out instead of
	// flying in a single file.
	const engine::Vec2 swing = GetEngine().Random(engine::RandomStreamId::Visual).InsideUnitCircle() * kScatterRadius;
	const engine::Vec2 bend = start + swing;
	rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
	rect->SetPivot({0.5f, 0.5f});
	rect->SetAnchoredPosition(start);
	icon->GetTransform().SetLocalScale({flight->startScale, flight->startScale});
	// Second among its siblings: above the panel's backdrop, under later icons.
	icon->GetTransform().SetSiblingIndex(1);
	SetAlpha(*icon, 1.f);

	engine::TweenOptions path;
	path.realTime = true;
	path.ease = engine::Ease::InOutQuad;
	// The pool can take the icon back in mid-flight, so the tween callbacks go through handles and
	// check them on each step.
	const engine::Handle<engine::RectTransform> moved = icon->HandleOf(rect);
	engine::Tweens::Float(*icon, [] { return 0.f; },
		[moved, start, bend, end](float t) {
			if(engine::RectTransform *r = moved.Live())
				r->SetAnchoredPosition(ThroughThree(start, bend, end, t));
		},
		1.f, kIconFlightSeconds, path);
	engine::TweenOptions shrink;
	shrink.realTime = true;
	engine::Tweens::Scale(*icon, {0.7f, 0.7f}, kIconFlightSeconds, shrink);

	const engine::Handle<engine::GameObject> handle = icon->GetHandle();
	engine::TweenOptions fade;
	fade.realTime = true;
	fade.ease = engine::Ease::InOutQuad;
	// Delayed by the flight time, so the fade and the growth back to full size start when the icon
	// arrives.
	fade.delay = kIconFlightSeconds;
	engine::Tweens::Scale(*icon, {1.f, 1.f}, kIconFadeSeconds, fade);
	// Set after the scale tween has been started, so the release hangs on the alpha tween and the
	// icon is handed back once.
	fade.onComplete = [this, handle] {
		if(engine::GameObject *done = handle.Live())
			Release(*done);
	};
	engine::Tweens::Float(*icon, [] { return 1.f; },
		[handle](float a) {
			if(engine::GameObject *o = handle.Live())
				SetAlpha(*o, a);
		},
		0.f, kIconFadeSeconds, fade);
}

// Runs once per icon, on the manager's timer: it lowers the amount in the air, plays the sound and
// the pulse, and then posts the update that lets the counters read the new figure.
void AddItemEffectManager::Land(const std::shared_ptr<Flight> &flight)
{
	++flight->landed;
	const bool last = flight->landed == flight->icons;
	// The last landing also brings the division's remainder, so the parts add up to exactly the
	// whole value.
	const int64_t part = flight->perIcon + (last ? flight->remainder : 0);
	if(IsCredited(flight->kind))
	{
		int64_t &flying = inFlight[SlotOf(flight->kind)];
		// Held at 0 or above, since a negative amount would make DisplayedBalance show more than
		// is stored.
		flying = std::max<int64_t>(0, flying - part);
	}
	if(AudioManager *audio = AudioManager::TryGet())
		audio->Shot(flight->kind == ItemResourceType::Diamond ? "CollectDiamond" : "CollectCoin");
	HapticPulse::Play(GetEngine(), HapticType::MediumImpact);
	EventDispatcher::I().PostEvent(this, EventID::UpdateData);
}

// Throws count coins out at collected, lets them bounce to one side and then sends them to target.
// The object is the in-game coin for every kind; kind just chooses the sound.
void AddItemEffectManager::ShowItemsSprite(ItemResourceType kind, engine::Vec3 collected, engine::Vec3 target,
	int32_t count)
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool)
		return;
	engine::RandomStream &random = GetEngine().Random(engine::RandomStreamId::Visual);
	for(int32_t i = 0; i < count; ++i)
	{
		engine::GameObject *coin = pool->GetObject(NamePrefabPool::CoinIngame, collected);
		if(!coin)
			return;
		// A coin flip picks the side: from x = 2 the coin lands at 1.7 or 2.3, and 0.1 lower.
		const float side = random.Value() < 0.5f ? -0.3f : 0.3f;
		const engine::Vec3 landing(collected.x + side, collected.y - 0.1f, collected.z);
		const float travel = random.Range(minAnimDuration, maxAnimDuration);
		const engine::Handle<engine::GameObject> handle = coin->GetHandle();
		engine::TweenOptions jump;
		jump.ease = engine::Ease::OutBounce;
		// The second leg starts from the first one's completion, so the coin finishes its bounce
		// before it moves to target. If it has been taken away by then, the chain ends.
		jump.onComplete = [handle, target, travel, kind] {
			engine::GameObject *c = handle.Live();
			if(!c)
				return;
			engine::TweenOptions move;
			move.ease = engine::Ease::OutQuint;
			move.onComplete = [handle, kind] {
				if(AudioManager *audio = AudioManager::TryGet())
					audio->Shot(kind == ItemResourceType::Diamond ? "CollectDiamond" : "CollectCoin");
				if(engine::GameObject *arrived = handle.Live(); arrived && PoolingManager::Exists())
					PoolingManager::Instance().DisableObject(arrived);
			};
			engine::Tweens::Move(*c, target, travel, move);
		};
		engine::Tweens::Jump(*coin, landing, 0.5f, 1, 0.3f, jump);
	}
}

// Gives the icon name for a kind, or an empty string when there is no table or no entry.
std::string AddItemEffectManager::SpriteItem(ItemResourceType kind) const
{
	if(!itemResourceData)
		return {};
	const ItemResourceInfo *info = itemResourceData->ByType(kind);
	return info ? info->icon : std::string();
}

// Takes an object from the pool or, without a pool, makes a new one from the template of the same
// kind. Callers must allow for null.
engine::GameObject *AddItemEffectManager::Take(NamePrefabPool kind, engine::GameObject *parent)
{
	if(PoolingManager *pool = PoolingManager::TryGet())
		return pool->GetObject(kind, parent);
	engine::SpawnArgs args;
	args.parent = parent;
	return GetEngine().GetTemplates().InstantiatePoolKind(static_cast<int>(kind), args);
}

// The counterpart of Take: back to the pool if there is one, destroyed otherwise.
void AddItemEffectManager::Release(engine::GameObject &object)
{
	// A pooled object is used again as it is, so the shrunken scale and zero alpha left by the
	// tweens are undone before it goes back.
	object.GetTransform().SetLocalScale({1.f, 1.f});
	SetAlpha(object, 1.f);
	if(PoolingManager *pool = PoolingManager::TryGet())
		pool->DisableObject(&object);
	else
		object.Destroy();
}

// The centre of rect in the reward canvas's coordinates, or the zero point for null.
engine::Vec2 AddItemEffectManager::CanvasPoint(const engine::RectTransform *rect) const
{
	if(!rect)
		return {};
	// A start on another canvas (a popup's coin icon) is carried over through the screen.
	engine::Vec2 point = rect->WorldRect().Centre();
	// The conversion is made just when the two root canvases differ, as each may scale the screen
	// in its own way; on the same canvas the point already fits.
	const engine::Canvas *from = rect->RootCanvas();
	const engine::Canvas *to = canvasUI ? canvasUI->RootCanvas() : nullptr;
	if(from && to && from != to)
		point = to->ScreenToCanvas(from->CanvasToScreen(point));
	return point;
}

} // namespace game
