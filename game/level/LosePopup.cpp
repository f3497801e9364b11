/*
 * Builds the lose screen's widgets and then runs one showing of it. Init reads the payout, fills
 * the texts, records the score and the analytics events, and starts one routine for the figure and
 * one that pays the base coins after the opening clip. The base can be paid by that routine or by
 * Replay, whichever comes first, and the video adds its extra separately. Four flags, cleared in
 * Init, keep the payments and the exit from happening twice in one showing.
 */
#include "game/level/LosePopup.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/CharConfig.h"
#include "game/data/GameData.h"
#include "game/framework/AbbrevationUtility.h"
#include "game/framework/PopupBody.h"
#include "game/level/LevelEndFlow.h"
#include "game/level/LevelEndPayout.h"
#include "game/level/PopupFit.h"
#include "game/level/ZombieModeManager.h"
#include "game/rewards/AddItemEffectManager.h"
#include "game/rewards/LoadIconByID.h"
#include "game/rewards/RewardTemplates.h"
#include "game/squad/CharacterSkinPath.h"
#include "game/squad/CharacterState.h"
#include "game/squad/MixSkinManager.h"
#include "game/store/API.h"
#include "game/store/TrackingManager.h"

#include <string>

namespace game {

// The texts stay empty here and Init fills them. The panel and PopupFit are given the same 900 by
// 1500 design size, so a change to one has to be made to the other.
void LosePopup::Build(engine::GameObject &root)
{
	auto &menu = root.AddComponent<LosePopup>();
	menu._UILayer = eUILayer::Popup;
	const PopupParts parts = PopupBody::Build(root, "Defeated", {900.f, 1500.f}, nullptr, false);
	engine::GameObject &panel = parts.panel->Owner();
	engine::RectTransform &stage = engine::RectTransform::Create(panel, "characterSkeleton");
	stage.Place({0.5f, 0.f}, {0.f, 160.f}, {340.f, 300.f});
	LoadIconByID::AddFigure(stage.Owner(), "figure");
	menu.characterSkeleton = &stage.Owner();
	menu.txt_SuvialTime = &PopupBody::AddText(panel, "txt_SuvialTime", "", 48.f, {0.5f, 0.f}, {0.f, 480.f},
		{760.f, 70.f});
	menu.txt_Score = &PopupBody::AddText(panel, "txt_Score", "", 48.f, {0.5f, 0.f}, {0.f, 560.f}, {760.f, 70.f});
	engine::RectTransform &coinRow = engine::RectTransform::Create(panel, "coinRow");
	coinRow.Place({0.5f, 0.f}, {0.f, 670.f}, {600.f, 130.f});
	menu.coinIconRect = &engine::RectTransform::Create(coinRow.Owner(), "coinIconRect");
	menu.coinIconRect->Place({0.f, 0.5f}, {90.f, 0.f}, {110.f, 110.f});
	RewardTemplates::AddIcon(menu.coinIconRect->Owner(), "icon", ItemResourceType::Coin, 110.f);
	menu.txtCoin = &PopupBody::AddText(coinRow.Owner(), "txtCoin", "", 72.f, {0.5f, 0.5f}, {60.f, 0.f},
		{380.f, 120.f});
	menu.getXCoinButton = &PopupBody::AddButton(panel, "getXCoinButton", "x3 (video)", {0.5f, 1.f}, {0.f, -400.f},
		{620.f, 150.f});
	menu.txtCoinGetXReward = &PopupBody::AddText(menu.getXCoinButton->Owner(), "txtCoinGetXReward", "", 36.f,
		{0.5f, 1.f}, {0.f, 30.f}, {560.f, 50.f});
	menu.replayButton = &PopupBody::AddButton(panel, "replayButton", "Replay", {0.5f, 1.f}, {0.f, -220.f},
		{460.f, 130.f});
	LosePopup *self = &menu;
	// The listeners hold a plain pointer to the component, which is good only as long as the
	// buttons do not outlive it.
	menu.getXCoinButton->AddListener([self] { self->GetXRewardClick(); });
	menu.replayButton->AddListener([self] { self->Replay(); });
	auto &fit = root.AddComponent<PopupFit>();
	fit.panel = parts.panel;
	fit.designSize = {900.f, 1500.f};
}

void LosePopup::Init(const std::vector<std::any> &)
{
	// Cleared for each showing: a basePaid left over from an earlier one would make PayBase return
	// without paying.
	basePaid = false;
	multiplied = false;
	adPending = false;
	leaving = false;
	if(API *api = API::TryGet())
		api->ShowBanner(BannerPosition::Bottom, BannerPlaceID::None);
	StartRoutine("lose-figure", AnimateFigure());
	PlayOpen();
	// The amounts are read before the pay routine starts at the end of Init, because PayBase and
	// the video reward both use coinValue.
	const LevelEndPayout payout = LevelEndPayout::Read(GetEngine());
	timeSurvival = payout.timeSurvival;
	score = payout.score;
	coinValue = payout.coinBase;
	if(txt_SuvialTime)
		txt_SuvialTime->SetText("Time: " + AbbrevationUtility::AbbrevationTimeAuto(timeSurvival));
	if(txt_Score)
		txt_Score->SetText("Score: " + std::to_string(score));
	if(txtCoin)
		txtCoin->SetText(AbbrevationUtility::AbbreviateNumber(coinValue));
	// Shows the extra alone, not the total. A base of 150 offers 300 more, and the two together
	// make the 450 that the button's x3 stands for.
	if(txtCoinGetXReward)
		txtCoinGetXReward->SetText("+" + AbbrevationUtility::AbbreviateNumber(coinValue * 2));
	if(getXCoinButton)
	{
		// A watched video hides this button, so it has to be brought back when the popup is
		// initialised again.
		getXCoinButton->Owner().SetActive(true);
		getXCoinButton->SetInteractable(true);
	}
	// An equal score leaves the stored best as it is.
	if(GameData::IsInstanceValid() && score > GameData::I().BestScore())
		GameData::I().SetBestScore(score);
	if(ZombieModeManager *level = ZombieModeManager::TryGet())
		level->CheckCountLose();
	if(TrackingManager *tracking = TrackingManager::TryGet())
	{
		// The reported number is one above the stored level: a stored 0 is sent as world_lose_1,
		// and so is a level without game data.
		const int32_t n = (GameData::IsInstanceValid() ? GameData::I().CurrentLevel() : 0) + 1;
		tracking->TrackEvent("world_lose_" + std::to_string(n));
		tracking->TrackEvent("world_end", AnalyticParams{{"end_world_id", n}, {"end_world_result_lose", n}});
	}
	StartRoutine("lose-pay", PayWhenOpened());
}

void LosePopup::OnMenuDisable()
{
	// Takes down the banner that Init put up.
	if(API *api = API::TryGet())
		api->HideBanner();
}

// Ends quietly if there is no figure. Otherwise it waits, with no time limit, until the skeleton
// instance exists, because an animation can only be set on a built skeleton.
engine::Routine LosePopup::AnimateFigure()
{
	engine::SkeletonGraphic *figure =
		characterSkeleton ? characterSkeleton->GetComponentInChildren<engine::SkeletonGraphic>(true) : nullptr;
	if(!figure)
		co_return;
	// The hero in the skin the player chose, turning into one of them.
	if(!figure->InstanceExists())
	{
		// Fallbacks keep the figure dressed without game data: skin 0 and the Pistol type. The
		// skin number is appended to the path, so skin 2 asks for CharacterPath followed by 2.
		const int32_t skin = GameData::IsInstanceValid() ? GameData::I().GetSkinByIdCharacter(0) : 0;
		const CharConfig *config = GameData::IsInstanceValid() ? GameData::I().GetConfigCharaterById(0) : nullptr;
		LoadIconByID::Dress(GetEngine(), *figure,
			{config ? config->type : CharacterNameType::Pistol,
				std::string(CharacterSkinPath::CharacterPath) + std::to_string(skin)});
	}
	co_await engine::WaitUntil([figure] { return figure->InstanceExists(); });
	engine::TrackEntry *entry = MixSkinManager::SetAnimation(*figure, CharacterState::Transform, false, 1.f);
	// Queued on the same track behind the one-shot clip, so the loop takes over when that clip
	// ends. It is skipped when the first call gave no entry to follow.
	if(entry)
		figure->State().AddAnimation(0, CharacterState::ZombieIdle, true, 0.f);
}

// Lets one frame pass and then holds the coins back while the opening clip runs. A closing clip
// does not hold them, or leaving early would delay the pay until the popup was nearly gone.
engine::Routine LosePopup::PayWhenOpened()
{
	co_await engine::NextFrame();
	co_await engine::WaitWhile([this] { return IsClipRunning() && !IsClosing(); });
	PayBase();
}

void LosePopup::PayBase()
{
	if(basePaid)
		return;
	// Set before the effect and also when there is nothing to pay, so the second of the two
	// callers always finds the matter settled.
	basePaid = true;
	if(coinValue > 0)
		AddItemEffectManager::ShowWithPos(ItemResourceType::Coin, coinIconRect, coinValue, 10, 0.6f);
}

// Accepts one request at a time, and none once the reward is given or the player is leaving. It
// does not touch the base, which PayBase credits on its own.
void LosePopup::GetXRewardClick()
{
	if(multiplied || adPending || leaving)
		return;
	API *api = API::TryGet();
	if(!api)
		return;
	// Must be set before ShowReward: a callback that arrives inside that call would otherwise find
	// no open request and drop the reward.
	adPending = true;
	// The ad can outlast the popup, so the callback holds a handle and does nothing once the popup
	// is gone.
	const engine::Handle<LosePopup> self = HandleAs<LosePopup>();
	api->ShowReward(
		[self](bool watched) {
			LosePopup *popup = self.Live();
			if(!popup || !popup->adPending)
				return;
			popup->adPending = false;
			// A video that was not watched to the end only clears adPending, so the player may
			// press again.
			if(!watched || popup->multiplied)
				return;
			popup->multiplied = true;
			AddItemEffectManager::ShowWithPos(ItemResourceType::Coin, popup->coinIconRect, popup->coinValue * 2, 10,
				0.6f);
			if(popup->getXCoinButton)
				popup->getXCoinButton->Owner().SetActive(false);
		},
		RewardPlaceID::X2RewardLosePopup);
}

void LosePopup::Replay()
{
	if(leaving)
		return;
	// Blocks a second press while the interstitial runs, and refuses a new video request from here
	// on.
	leaving = true;
	// The base is the player's whatever is pressed first: it is credited before leaving.
	PayBase();
	const engine::Handle<LosePopup> self = HandleAs<LosePopup>();
	// Shared by both ways out. The result of the interstitial is ignored, so the level is replayed
	// whether or not an ad was shown.
	auto close = [self] {
		LosePopup *popup = self.Live();
		if(!popup)
			return;
		// Taken while the popup is certainly there, so that loading the scene after Pop does not
		// have to reach through it.
		engine::Engine *engine = &popup->GetEngine();
		popup->PlayClose([popup, engine] {
			popup->Pop();
			LevelEndFlow::LoadSceneGamePlay(*engine);
		});
	};
	if(API *api = API::TryGet())
		api->ShowFull([close](bool) { close(); }, InterPlaceID::Lose);
	else
		close();
}

} // namespace game
