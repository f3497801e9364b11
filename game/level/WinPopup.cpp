/*
 * Builds the victory popup in code and runs it from payout to the trip home. Init reads the
 * payout, starts the timed base payment and steps the level on, while OnUpdate swings the arrow
 * that sets the multiplier. The rewarded ad and the decline button both end in CloseToHome, which
 * runs once. The flags basePaid, multiplied, adPending and leaving keep these overlapping paths
 * from paying or closing twice.
 */
#include "game/level/WinPopup.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "game/data/GameData.h"
#include "game/framework/AbbrevationUtility.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PopupBody.h"
#include "game/level/LevelEndFlow.h"
#include "game/level/LevelEndPayout.h"
#include "game/level/LevelSequence.h"
#include "game/level/PopupFit.h"
#include "game/level/ZombieModeManager.h"
#include "game/rewards/AddItemEffectManager.h"
#include "game/rewards/HapticPulse.h"
#include "game/rewards/RewardTemplates.h"
#include "game/store/API.h"
#include "game/store/TrackingManager.h"

#include <cmath>
#include <string>

namespace game {

namespace {

// One coloured stretch of the multiplier bar, in the bar's anchored x. It is for drawing only:
// MultiplierAt holds the same edges as its own numbers, so the two must change together.
struct Band {
	float from;
	float to;
	engine::Colour colour;
};

const engine::Colour kBandTwo = engine::Colour::Rgb(0x4c, 0x8d, 0xe0);
const engine::Colour kBandThree = engine::Colour::Rgb(0x4c, 0xc2, 0x6a);
const engine::Colour kBandFive = engine::Colour::Rgb(0xf2, 0xa5, 0x2b);

} // namespace

// Neighbouring bands share an edge and the tests run from left to right, so the left band wins:
// -175 gives 2, -50 gives 3, 45 gives 5 and 172 gives 3. An x outside the bar gives 2.
int32_t WinPopup::MultiplierAt(float x, float minX)
{
	if(x >= minX && x <= -175.f)
		return 2;
	if(x >= -175.f && x <= -50.f)
		return 3;
	if(x >= -50.f && x <= 45.f)
		return 5;
	if(x >= 45.f && x <= 172.f)
		return 3;
	return 2;
}

void WinPopup::Build(engine::GameObject &root)
{
	auto &menu = root.AddComponent<WinPopup>();
	menu._UILayer = eUILayer::Popup;
	// The arrow crosses the whole bar in about a second.
	menu.timeMove = 2.f * kBarHalfWidth;
	const PopupParts parts = PopupBody::Build(root, "Victory!", {940.f, 1500.f}, nullptr, false);
	engine::GameObject &panel = parts.panel->Owner();
	menu.txt_SuvialTime = &PopupBody::AddText(panel, "txt_SuvialTime", "", 46.f, {0.5f, 0.f}, {0.f, 230.f},
		{780.f, 70.f});
	menu.txt_Score = &PopupBody::AddText(panel, "txt_Score", "", 46.f, {0.5f, 0.f}, {0.f, 310.f}, {780.f, 70.f});

	engine::RectTransform &rewards = engine::RectTransform::Create(panel, "rewards");
	rewards.Place({0.5f, 0.f}, {0.f, 470.f}, {820.f, 150.f});
	menu.coinHolder = &rewards.Owner();
	menu.coinStartPos = &engine::RectTransform::Create(rewards.Owner(), "coinStartPos");
	menu.coinStartPos->Place({0.f, 0.5f}, {80.f, 0.f}, {110.f, 110.f});
	RewardTemplates::AddIcon(menu.coinStartPos->Owner(), "icon", ItemResourceType::Coin, 110.f);
	menu.txt_ValueCoin = &PopupBody::AddText(rewards.Owner(), "txt_ValueCoin", "", 64.f, {0.f, 0.5f}, {280.f, 0.f},
		{260.f, 110.f});
	menu.diamondStartPos = &engine::RectTransform::Create(rewards.Owner(), "diamondStartPos");
	menu.diamondStartPos->Place({0.5f, 0.5f}, {140.f, 0.f}, {100.f, 100.f});
	RewardTemplates::AddIcon(menu.diamondStartPos->Owner(), "icon", ItemResourceType::Diamond, 100.f);
	menu.txtValueDiamon = &PopupBody::AddText(rewards.Owner(), "txtValueDiamon", "", 64.f, {1.f, 0.5f},
		{-110.f, 0.f}, {200.f, 110.f});

	// The multiplier bar: bands x2 | x3 | x5 | x3 | x2 in the bar's anchored coordinates.
	engine::RectTransform &bar = engine::RectTransform::Create(panel, "multiplierBar");
	bar.Place({0.5f, 0.5f}, {0.f, 90.f}, {2.f * kBarHalfWidth, 90.f});
	const Band bands[] = {{-kBarHalfWidth, -175.f, kBandTwo}, {-175.f, -50.f, kBandThree}, {-50.f, 45.f, kBandFive},
		{45.f, 172.f, kBandThree}, {172.f, kBarHalfWidth, kBandTwo}};
	const char *labels[] = {"x2", "x3", "x5", "x3", "x2"};
	for(size_t i = 0; i < std::size(bands); ++i)
	{
		engine::RectTransform &band = engine::RectTransform::Create(bar.Owner(), std::string("band") + labels[i]);
		const float width = bands[i].to - bands[i].from;
		// Placed by its centre: the x5 band from -50 to 45 is 95 wide and sits at -2.5.
		band.Place({0.5f, 0.5f}, {bands[i].from + width * 0.5f, 0.f}, {width, 90.f});
		band.Owner().AddComponent<engine::Image>().SetColour(bands[i].colour);
		PopupBody::AddText(band.Owner(), "label", labels[i], 40.f, {0.5f, 0.5f}, {}, {width, 80.f});
	}
	// The two markers are read back by OnUpdate as the arrow's turning points, and min also goes
	// to MultiplierAt as the left end.
	menu.min = &engine::RectTransform::Create(bar.Owner(), "min");
	menu.min->Place({0.5f, 0.5f}, {-kBarHalfWidth, 0.f}, {4.f, 4.f});
	menu.max = &engine::RectTransform::Create(bar.Owner(), "max");
	menu.max->Place({0.5f, 0.5f}, {kBarHalfWidth, 0.f}, {4.f, 4.f});
	menu.arrowTrans = &engine::RectTransform::Create(bar.Owner(), "arrowTrans");
	menu.arrowTrans->Place({0.5f, 0.5f}, {-kBarHalfWidth, -80.f}, {60.f, 60.f});
	engine::Image &arrow = menu.arrowTrans->Owner().AddComponent<engine::Image>();
	arrow.SetShape(engine::ShapeKind::Triangle);
	arrow.SetColour(PopupBody::ThemeOf(root).highlight);
	menu.arrowTrans->SetLocalRotation(180.f);

	menu.x2RewardBtn = &PopupBody::AddButton(panel, "x2RewardBtn", "", {0.5f, 1.f}, {0.f, -420.f}, {660.f, 160.f});
	menu.x2RewardTxt = &PopupBody::AddText(menu.x2RewardBtn->Owner(), "x2RewardTxt", "", 48.f, {0.5f, 0.5f},
		{-80.f, 0.f}, {300.f, 120.f});
	menu.x2RewardDiamonTxt = &PopupBody::AddText(menu.x2RewardBtn->Owner(), "x2RewardDiamonTxt", "", 40.f,
		{0.5f, 0.5f}, {170.f, 0.f}, {200.f, 120.f});
	// Both multiplied rewards fly out of the button itself.
	menu.coinX2StartPos = menu.x2RewardBtn->Owner().GetComponent<engine::RectTransform>();
	menu.diamondX2StartPos = menu.coinX2StartPos;
	menu.loseItBtn = &PopupBody::AddButton(panel, "loseItBtn", "No thanks", {0.5f, 1.f}, {0.f, -200.f},
		{440.f, 120.f});
	WinPopup *self = &menu;
	menu.x2RewardBtn->AddListener([self] { self->GetX2RewardClick(); });
	menu.loseItBtn->AddListener([self] { self->LoseItClick(); });
	auto &fit = root.AddComponent<PopupFit>();
	fit.panel = parts.panel;
	fit.designSize = {940.f, 1500.f};
}

// Clears the state of an earlier showing before anything is started, since the routines and
// callbacks below decide by these flags. The arrow keeps its place.
void WinPopup::Init(const std::vector<std::any> &)
{
	basePaid = false;
	multiplied = false;
	adPending = false;
	leaving = false;
	const LevelEndPayout payout = LevelEndPayout::Read(GetEngine());
	coinWin = payout.coinBase;
	diamondWin = payout.diamonds;
	diamondWinCanGet = diamondWin;
	if(txt_SuvialTime)
		txt_SuvialTime->SetText("Time: " + AbbrevationUtility::AbbrevationTimeAuto(payout.timeSurvival));
	if(txt_Score)
		txt_Score->SetText("Score: " + std::to_string(payout.score));
	if(txt_ValueCoin)
		txt_ValueCoin->SetText(AbbrevationUtility::AbbreviateNumber(coinWin));
	if(txtValueDiamon)
		txtValueDiamon->SetText("+" + std::to_string(diamondWin));
	// The best score is only ever raised here, so a weaker win leaves it alone.
	GameData *data = GameData::IsInstanceValid() ? &GameData::I() : nullptr;
	if(data && payout.score > data->BestScore())
		data->SetBestScore(payout.score);
	ZombieModeManager *level = ZombieModeManager::TryGet();
	if(level)
		level->ResetCountLose();
	if(x2RewardBtn)
		x2RewardBtn->SetInteractable(true);
	// Despite its name, canMove holds the arrow still when true: OnUpdate returns early on it.
	// False sets the arrow running.
	canMove = false;
	idMove = 0;
	ShowMultiplied();
	StartRoutine(kPayoutRoutine, Payout());
	// Hidden until DeclineTimer shows it, a second after the base coins have landed.
	if(loseItBtn)
		loseItBtn->Owner().SetActive(false);
	if(AudioManager *audio = AudioManager::TryGet())
		audio->Shot("Victory");
	HapticPulse::Play(GetEngine(), HapticType::MediumImpact);
	PlayOpen();
	EventDispatcher::I().PostEvent(this, EventID::HideWaypoint);
	if(data)
	{
		// Analytics count levels from one, so level index 4 is sent as 5. These events must go out
		// before AdvanceAfterWin below, which steps the level counters on.
		const int32_t n = data->CurrentLevel() + 1;
		if(TrackingManager *tracking = TrackingManager::TryGet())
		{
			tracking->TrackEvent("world_end", AnalyticParams{{"end_world_id", n}, {"end_world_result_win", n}});
			tracking->TrackEvent("ingame_user_item_use", AnalyticParams{{"value", level ? level->usedItemCount : 0}});
			tracking->TrackEvent("ingame_user_mission", AnalyticParams{{"value", level ? level->usedMissionCount : 0}});
			// Sent only for the furthest unlocked level, so replaying an earlier one does not
			// report it again.
			if(data->CurrentLevel() == data->LevelUnlocked())
				tracking->TrackEvent("world_win_" + std::to_string(n));
		}
		LevelSequence::AdvanceAfterWin(*data);
	}
	if(API *api = API::TryGet())
		api->RequestReview();
}

void WinPopup::OnMenuDisable()
{
	StopRoutine(kPayoutRoutine);
	StopRoutine(kDeclineRoutine);
}

// Pays the base reward after at least 1.5 seconds of real time, and only while fewer than two
// popups are on the layer. The check is repeated after the second pause because another popup may
// have opened meanwhile.
engine::Routine WinPopup::Payout()
{
	StopRoutine(kDeclineRoutine);
	auto fewScreens = [] {
		return !CanvasManager::Exists() || CanvasManager::Instance().GetUIStackCount(eUILayer::Popup) < 2;
	};
	co_await engine::WaitRealSeconds(0.25f);
	co_await engine::WaitUntil(fewScreens);
	co_await engine::WaitRealSeconds(1.25f);
	co_await engine::WaitUntil(fewScreens);
	PayBase();
}

void WinPopup::PayBase()
{
	if(basePaid)
		return;
	// Set before the effects start, so that CloseToHome does not grant the same reward again while
	// they fly.
	basePaid = true;
	const engine::Handle<WinPopup> self = HandleAs<WinPopup>();
	// The callback goes through a handle because the popup may be gone when the coins land. It
	// offers the decline button only if the player has neither taken the multiplier nor begun to
	// leave.
	AddItemEffectManager::ShowWithPos(ItemResourceType::Coin, coinStartPos, coinWin, 10, 0.6f, [self] {
		WinPopup *popup = self.Live();
		if(popup && !popup->multiplied && !popup->leaving)
			popup->StartRoutine(kDeclineRoutine, popup->DeclineTimer());
	});
	if(diamondWin > 0)
		AddItemEffectManager::ShowWithPos(ItemResourceType::Diamond, diamondStartPos, diamondWin, 10, 0.6f);
}

// Holds the decline button back for one real second, which leaves the ad offer alone on screen
// first.
engine::Routine WinPopup::DeclineTimer()
{
	if(loseItBtn)
		loseItBtn->Owner().SetActive(false);
	co_await engine::WaitRealSeconds(1.f);
	if(loseItBtn)
		loseItBtn->Owner().SetActive(true);
}

void WinPopup::OnUpdate(const engine::FrameTime &time)
{
	if(canMove || !arrowTrans || !min || !max)
		return;
	// idMove picks the end the arrow heads for: 0 is min, anything else max. As it is built
	// standing at min with idMove 0, the first update turns it round at once.
	const float goal = idMove == 0 ? min->AnchoredPosition().x : max->AnchoredPosition().x;
	engine::Vec2 at = arrowTrans->AnchoredPosition();
	// Real frame time: the game behind the popup may be paused.
	at.x = engine::MoveTowards(at.x, goal, timeMove * time.realDelta);
	arrowTrans->SetAnchoredPosition(at);
	if(std::fabs(at.x - goal) <= 0.1f)
		idMove = idMove == 0 ? 1 : 0;
	// Refreshed with each move, so the button shows what stopping the arrow now would pay.
	ShowMultiplied();
}

int32_t WinPopup::CurrentMultiplier() const
{
	if(!arrowTrans || !min)
		return 2;
	return MultiplierAt(arrowTrans->AnchoredPosition().x, min->AnchoredPosition().x);
}

// With coinWin 300 and the arrow in an x3 band the button offers 900. While multipleDiamond is
// false the diamond label stays empty and diamondWinCanGet keeps the base amount.
void WinPopup::ShowMultiplied()
{
	const int32_t multiplier = CurrentMultiplier();
	if(x2RewardTxt)
		x2RewardTxt->SetText("+" + AbbrevationUtility::AbbreviateNumber(coinWin * multiplier));
	if(multipleDiamond)
	{
		diamondWinCanGet = diamondWin * multiplier;
		if(x2RewardDiamonTxt)
			x2RewardDiamonTxt->SetText("+" + std::to_string(diamondWinCanGet));
	}
}

void WinPopup::GetX2RewardClick()
{
	if(multiplied || adPending || leaving)
		return;
	// The arrow stops before the ad opens, so the multiplier paid afterwards is the one the player
	// saw when pressing.
	canMove = true;
	API *api = API::TryGet();
	if(!api)
	{
		canMove = false;
		return;
	}
	adPending = true;
	const engine::Handle<WinPopup> self = HandleAs<WinPopup>();
	api->ShowReward(
		[self](bool watched) {
			// The popup may have closed during the ad, and a second call of this callback finds
			// adPending false and does nothing.
			WinPopup *popup = self.Live();
			if(!popup || !popup->adPending)
				return;
			popup->adPending = false;
			// An ad not watched to its end sets the arrow moving again, and the player may try
			// once more.
			if(!watched || popup->multiplied || popup->leaving)
			{
				popup->canMove = false;
				return;
			}
			popup->multiplied = true;
			popup->StopRoutine(kDeclineRoutine);
			if(popup->loseItBtn)
				popup->loseItBtn->Owner().SetActive(false);
			if(popup->x2RewardBtn)
				popup->x2RewardBtn->SetInteractable(false);
			// Paid on top of the base, not in its place: a base of 300 at x3 gives 900 more, 1200
			// in all.
			const int64_t extra = popup->coinWin * popup->CurrentMultiplier();
			if(popup->multipleDiamond && popup->diamondWinCanGet > 0)
				AddItemEffectManager::ShowWithPos(ItemResourceType::Diamond, popup->diamondX2StartPos,
					popup->diamondWinCanGet, 10, 0.6f);
			AddItemEffectManager::ShowWithPos(ItemResourceType::Coin, popup->coinX2StartPos, extra, 10, 0.6f, [self] {
				if(WinPopup *landed = self.Live())
					landed->CloseToHome();
			});
		},
		RewardPlaceID::None);
}

// Refused while a rewarded ad is pending. The full-screen ad's result is ignored: the popup closes
// either way, or straight away without the API.
void WinPopup::LoseItClick()
{
	if(leaving || adPending)
		return;
	const engine::Handle<WinPopup> self = HandleAs<WinPopup>();
	auto close = [self] {
		if(WinPopup *popup = self.Live())
			popup->CloseToHome();
	};
	if(API *api = API::TryGet())
		api->ShowFull([close](bool) { close(); }, InterPlaceID::Win);
	else
		close();
}

// The one way out of the popup. The leaving flag lets only the first caller through, since a
// landed effect and an ad callback may both arrive.
void WinPopup::CloseToHome()
{
	if(leaving)
		return;
	leaving = true;
	canMove = true;
	PlayClose([this] {
		// Leaving before the base payout began still pays it.
		if(!basePaid)
		{
			basePaid = true;
			AddItemEffectManager::Grant(ItemResourceType::Coin, coinWin);
			AddItemEffectManager::Grant(ItemResourceType::Diamond, diamondWin);
		}
		// Fetched before Pop, so the scene change after it no longer needs the popup.
		engine::Engine &engine = GetEngine();
		Pop();
		LevelEndFlow::LoadSceneHome(engine);
	});
}

} // namespace game
