/*
 * Runs the booster slot machine from opening to closing. Init resets the cached popup, builds this
 * opening's working lists and pauses the game; once the opening clip ends, StartMachine draws the
 * three answers and the reels spin towards them. The last reel to stop enables the take buttons,
 * and GetItem then leads to Take, directly or through a rewarded ad, which grants the booster and
 * closes the popup. The answers are entry ids that are also used as positions in the working
 * lists, so an entry's id must equal its place in its authored list. The flags taken and
 * requestPending keep a second press from granting again.
 */
#include "game/rewards/SlotMachineBoosterItemPopup.h"

#include "game/data/GameCatalog.h"
#include "game/data/GameData.h"
#include "game/data/ItemResourceData.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PopupBody.h"
#include "game/level/GamePlayUI.h"
#include "game/missions/GamePlayTutorial.h"
#include "game/level/ZombieModeManager.h"
#include "game/rewards/AddItemEffectManager.h"
#include "game/rewards/BoosterItemSlotMachineSlotController.h"
#include "game/rewards/RewardItemKinds.h"
#include "game/rewards/RewardWidgets.h"
#include "game/store/API.h"
#include "game/store/TrackingManager.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

constexpr engine::Vec2 kPanelSize{1000.f, 1340.f};
constexpr engine::Vec2 kWindow{280.f, 430.f};
// The frames are 300 wide (the window plus 20), so this spacing leaves 10 between them, and the
// three together cover 920 of the panel's 1000.
constexpr float kReelSpacing = 310.f;

// These four kinds compete for the level's single third item slot, so WorkingList rules them out
// together.
bool IsSlot3Kind(ItemResourceType kind)
{
	return kind == ItemResourceType::Shockware || kind == ItemResourceType::BlackHole ||
		kind == ItemResourceType::FreezeArea || kind == ItemResourceType::Shield;
}

int64_t FirstAmount(const BoosterItemRewardConfig &entry)
{
	// In a working list this is the one amount that was drawn, or 0 for an entry authored without
	// amounts.
	return entry.valueReward.empty() ? 0 : entry.valueReward.front();
}

// Null without game data or its item table, or when ByType finds nothing, so callers must be ready
// to show a reel without a name.
const ItemResourceInfo *InfoOf(ItemResourceType kind)
{
	return GameData::IsInstanceValid() && GameData::I().itemResourceData ? GameData::I().itemResourceData->ByType(kind)
		: nullptr;
}

// An id drawn uniformly from ids and removed from it; 0 when it is empty.
int32_t DrawId(std::vector<int32_t> &ids, engine::RandomStream &random, bool remove)
{
	const std::optional<size_t> pick = random.PickIndex(ids.size());
	if(!pick)
		return 0;
	const int32_t id = ids[*pick];
	// The normal reels remove what they draw so that the second cannot repeat the first; the
	// premium reel draws alone and leaves its list whole.
	if(remove)
		ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(*pick));
	return id;
}

} // namespace

// Creates the widgets and stores pointers to them in the menu and its reel controllers. No
// listeners are attached here; OnMenuCreate does that.
void SlotMachineBoosterItemPopup::Build(engine::GameObject &root)
{
	SlotMachineBoosterItemPopup &menu = root.AddComponent<SlotMachineBoosterItemPopup>();
	const engine::Theme &theme = PopupBody::ThemeOf(root);
	const PopupParts parts = PopupBody::Build(root, "GET ONE BOOSTER", kPanelSize, nullptr, false);
	engine::GameObject &panel = parts.panel->Owner();
	menu.titleText = parts.title;
	menu.titleText->SetFontSize(theme.fontLarge);
	PopupBody::AddText(panel, "premiumLabel", "Premium", theme.fontSmall, {0.5f, 0.f}, {kReelSpacing, 150.f},
		{kWindow.x, 50.f})
		.SetColour(theme.highlight);
	for(size_t i = 0; i < kReels; ++i)
	{
		// Gives -310, 0 and 310, so the reels sit left, centre and right, each above its own take
		// button.
		const float x = (static_cast<float>(i) - 1.f) * kReelSpacing;
		engine::RectTransform &frame = engine::RectTransform::Create(panel, "reel" + std::to_string(i));
		frame.Place({0.5f, 0.f}, {x, 200.f}, kWindow + engine::Vec2{20.f, 20.f});
		engine::Image &frameImage = frame.Owner().AddComponent<engine::Image>();
		frameImage.SetShape(engine::ShapeKind::RoundedRect, theme.cornerRadius);
		auto &reel = frame.Owner().AddComponent<BoosterItemSlotMachineSlotController>();
		reel.frameImage = &frameImage;
		reel.indexSlot = static_cast<int32_t>(i);
		// The last reel is the premium one. OnReelDone, GetItem and Take use the same test on the
		// index, so the premium reel cannot be moved by changing this line alone.
		reel.isSlotPremium = i + 1 == kReels;

		engine::RectTransform &window = engine::RectTransform::Create(frame.Owner(), "rectMask");
		window.Place({0.5f, 0.5f}, {}, kWindow);
		window.SetPivot({0.5f, 0.5f});
		engine::Image &back = window.Owner().AddComponent<engine::Image>();
		back.SetShape(engine::ShapeKind::RoundedRect, theme.cornerRadiusSmall);
		back.SetColour(engine::Colour::Rgb(0x16, 0x1a, 0x26));
		reel.slotButton = &window.Owner().AddComponent<engine::Button>();
		// Clips the strip to the window, so only the symbols passing through it can be seen.
		window.Owner().AddComponent<engine::RectMask>();
		reel.rectMask = &window;
		engine::RectTransform &strip = engine::RectTransform::Create(window.Owner(), "slotBoosterDisplayObject");
		strip.Place({0.5f, 0.5f}, {}, {260.f, 200.f});
		strip.SetPivot({0.5f, 0.f});
		reel.slotBoosterDisplayObject = &strip;
		// Shading at the window's top and bottom makes the strip read as a turning drum.
		for(const auto &[name, anchor] : {std::pair{"shadeTop", 0.f}, std::pair{"shadeBottom", 1.f}})
		{
			engine::RectTransform &shade = engine::RectTransform::Create(window.Owner(), name);
			shade.Place({0.5f, anchor}, {}, {kWindow.x, 90.f});
			engine::Image &image = shade.Owner().AddComponent<engine::Image>();
			image.SetColour(engine::Colour::Black().WithAlpha(0.45f));
			image.SetRaycastTarget(false);
		}
		engine::RectTransform &line = engine::RectTransform::Create(window.Owner(), "payline");
		line.Place({0.5f, 0.5f}, {}, {kWindow.x, 4.f});
		line.SetPivot({0.5f, 0.5f});
		line.Owner().AddComponent<engine::Image>().SetColour(theme.highlight.WithAlpha(0.5f));

		// The texts belong to the panel and not to the frame, hence the reel's x is repeated here
		// and the index is part of the name.
		reel.nameText = &PopupBody::AddText(panel, "nameText" + std::to_string(i), "", theme.fontNormal, {0.5f, 0.f},
			{x, 680.f}, {kWindow.x + 20.f, 110.f});
		reel.nameText->SetBold(true);
		reel.detailText = &PopupBody::AddText(panel, "detailText" + std::to_string(i), "", theme.fontSmall,
			{0.5f, 0.f}, {x, 800.f}, {kWindow.x + 10.f, 220.f});
		reel.detailText->SetColour(theme.textDim);
		menu.listBoosterItemSlotMachineSlot[i] = &reel;
	}
	menu.hintText = &PopupBody::AddText(panel, "hintText", "Tap a reel to see what it does", theme.fontSmall,
		{0.5f, 0.f}, {0.f, 900.f}, {860.f, 60.f});
	menu.hintText->SetColour(theme.textDim);
	menu.getFreeButton1 = &RewardWidgets::AddTakeButton(panel, "getFreeButton1", "Take", {0.5f, 1.f},
		{-kReelSpacing, -70.f}, {280.f, 140.f});
	menu.getFreeButton = &RewardWidgets::AddTakeButton(panel, "getFreeButton", "Take", {0.5f, 1.f}, {0.f, -70.f},
		{280.f, 140.f});
	menu.getAdsButton = &RewardWidgets::AddAdButton(panel, "getAdsButton", "Take", {0.5f, 1.f}, {kReelSpacing, -70.f},
		{280.f, 140.f});
}

// Listeners are added here and not in Init, which runs for each opening and would stack another
// set on the cached popup's buttons.
void SlotMachineBoosterItemPopup::OnMenuCreate()
{
	if(getFreeButton1)
		getFreeButton1->AddListener([this] { GetItem(0); });
	if(getFreeButton)
		getFreeButton->AddListener([this] { GetItem(1); });
	if(getAdsButton)
		getAdsButton->AddListener([this] { GetItem(2); });
	// Pressing any reel switches the descriptions of all of them.
	for(BoosterItemSlotMachineSlotController *reel : listBoosterItemSlotMachineSlot)
		if(reel && reel->slotButton)
			reel->slotButton->AddListener([this] { ShowDetailText(); });
	// The catalog is read only while both lists are empty, so lists filled in beforehand are kept.
	if(normalRewardConfig.empty() && premiumRewardConfig.empty() && GameData::IsInstanceValid())
		if(const GameCatalog *catalog = GameData::I().Catalog(); catalog && catalog->boosterRewards)
		{
			normalRewardConfig = catalog->boosterRewards->normalRewardConfig;
			premiumRewardConfig = catalog->boosterRewards->premiumRewardConfig;
		}
}

std::vector<BoosterItemRewardConfig> SlotMachineBoosterItemPopup::WorkingList(
	const std::vector<BoosterItemRewardConfig> &authored)
{
	engine::RandomStream &random = GetEngine().Random(engine::RandomStreamId::Gameplay);
	const ZombieModeManager *level = ZombieModeManager::TryGet();
	std::vector<BoosterItemRewardConfig> list;
	list.reserve(authored.size());
	for(const BoosterItemRewardConfig &config : authored)
	{
		// Works on a copy, so the authored amounts and flags stay intact for the next opening.
		BoosterItemRewardConfig copy = config;
		copy.valueReward.clear();
		if(const std::optional<size_t> pick = random.PickIndex(config.valueReward.size()))
			copy.valueReward.push_back(config.valueReward[*pick]);
		const ItemResourceType kind = config.itemResourceType;
		// A squad bonus that is already above zero is not offered again. Without a level nothing
		// is ruled out here.
		if(level && ((IsSlot3Kind(kind) && level->CheckItemSlot3Available()) ||
				(kind == ItemResourceType::BigPowerUp && level->percentIncreaseTotalDamageTeamate > 0.f) ||
				(kind == ItemResourceType::BigHpUp && level->percentIncreaseHPTeamate > 0.f) ||
				(kind == ItemResourceType::ExtraIncome && level->percentIncreaseCoinEndgame > 0.f)))
			copy.canAddToSlotMachine = false;
		// Coins ignore the authored amounts and pay a quarter of the current character upgrade
		// total, cut to a whole number: 1010 gives 252. Without game data the amount is 0.
		if(kind == ItemResourceType::Coin)
		{
			const int64_t total = GameData::IsInstanceValid() ? GameData::I().TotalCoinUpgradeCharacterCurrent() : 0;
			copy.valueReward = {engine::TruncToInt64(0.25 * static_cast<double>(total))};
		}
		list.push_back(std::move(copy));
	}
	return list;
}

void SlotMachineBoosterItemPopup::Init(const std::vector<std::any> &initParams)
{
	// The pointer form of any_cast yields null for another type instead of throwing, so a first
	// parameter that is not a bool counts as not coming from a boss.
	const bool *afterBoss = initParams.empty() ? nullptr : std::any_cast<bool>(&initParams[0]);
	if(titleText)
		titleText->SetText(afterBoss && *afterBoss ? "BOSS DEFEATED" : "GET ONE BOOSTER");
	if(API::Exists())
		API::Instance().ShowBanner(BannerPosition::Bottom, BannerPlaceID::None);
	// The popup is cached, so everything the last opening left behind must be cleared before the
	// reels can be used again.
	isShowDetailText = false;
	isRewardAds = false;
	requestPending = false;
	taken = false;
	idClick = -1;
	SetTakeButtons(false, false);
	RewardWidgets::SetShown(hintText ? &hintText->Owner() : nullptr, false);

	currentNormalRewardConfig = WorkingList(normalRewardConfig);
	currentPremiumRewardConfig = WorkingList(premiumRewardConfig);
	listIdRewardNormal.clear();
	listIdRewardPremium.clear();
	for(const BoosterItemRewardConfig &entry : currentNormalRewardConfig)
		if(entry.canAddToSlotMachine)
			listIdRewardNormal.push_back(entry.id);
	for(const BoosterItemRewardConfig &entry : currentPremiumRewardConfig)
		if(entry.canAddToSlotMachine)
			listIdRewardPremium.push_back(entry.id);
	// With nothing eligible the reel falls back to entry 0 of its working list, whatever that
	// entry's flag says.
	if(listIdRewardNormal.empty())
		listIdRewardNormal.push_back(0);
	if(listIdRewardPremium.empty())
		listIdRewardPremium.push_back(0);
	for(BoosterItemSlotMachineSlotController *reel : listBoosterItemSlotMachineSlot)
		if(reel)
		{
			reel->ShowFrame(false);
			// The strip must show the same list that the answer indexes, or the reel would stop on
			// one booster and the popup grant another.
			reel->SetSymbols(reel->isSlotPremium ? currentPremiumRewardConfig : currentNormalRewardConfig);
			reel->SetTexts("", "");
			reel->ShowDetail(false);
		}
	// The clip has to start before the routine below, which waits only while a clip is running.
	PlayOpen();
	// OnMenuDisable posts the matching ContinueGame.
	EventDispatcher::I().PostEvent(this, EventID::PauseGame);
	// Stopping the named routine first keeps a repeated Init from leaving two waits that would
	// both start the machine.
	StopRoutine("Open");
	StartRoutine("Open", OpenThenStart());
}

engine::Routine SlotMachineBoosterItemPopup::OpenThenStart()
{
	co_await engine::WaitWhile([this] { return IsClipRunning(); });
	StartMachine();
}

// The result is settled here, before anything turns; the spin only presents it.
void SlotMachineBoosterItemPopup::StartMachine()
{
	engine::RandomStream &random = GetEngine().Random(engine::RandomStreamId::Gameplay);
	// Draws from a copy so that the eligible list is still complete if the machine is started
	// again. From {2, 5} the two reels get 2 and 5 in either order; from {4} they get 4 and then
	// the fallback 0.
	std::vector<int32_t> normal = listIdRewardNormal;
	answer[0] = DrawId(normal, random, true);
	answer[1] = DrawId(normal, random, true);
	answer[2] = DrawId(listIdRewardPremium, random, false);
	// All reels are marked as turning before the first one spins. The later reels wait for their
	// start, and a done flag left from the last opening would let AllReelsDone pass while they
	// stand still.
	for(BoosterItemSlotMachineSlotController *reel : listBoosterItemSlotMachineSlot)
		if(reel)
			reel->isScrollDone = false;
	StopRoutine("Reels");
	StartRoutine("Reels", StartReels());
}

engine::Routine SlotMachineBoosterItemPopup::StartReels()
{
	for(size_t i = 0; i < kReels; ++i)
	{
		// The first reel starts at once, the second after 0.2 seconds and the third after 0.4. The
		// waits use real time because the game was paused in Init.
		if(i > 0)
			co_await engine::WaitRealSeconds(kReelGap);
		if(BoosterItemSlotMachineSlotController *reel = listBoosterItemSlotMachineSlot[i])
			reel->Spin(answer[i], [this](BoosterItemSlotMachineSlotController &) { OnReelDone(); });
	}
}

// Missing reels are skipped and so count as done. This is the gate for texts, descriptions and
// taking.
bool SlotMachineBoosterItemPopup::AllReelsDone() const
{
	for(const BoosterItemSlotMachineSlotController *reel : listBoosterItemSlotMachineSlot)
		if(reel && !reel->isScrollDone)
			return false;
	return true;
}

void SlotMachineBoosterItemPopup::OnReelDone()
{
	// Each reel calls this when it stops, but only the call that finds all of them done goes on.
	if(!AllReelsDone() || taken)
		return;
	SetTakeButtons(true, true);
	RewardWidgets::SetShown(hintText ? &hintText->Owner() : nullptr, true);
	for(size_t i = 0; i < kReels; ++i)
	{
		BoosterItemSlotMachineSlotController *reel = listBoosterItemSlotMachineSlot[i];
		const std::vector<BoosterItemRewardConfig> &list = i + 1 == kReels ? currentPremiumRewardConfig
			: currentNormalRewardConfig;
		// A negative answer is raised to 0 before the cast, which would otherwise turn it into a
		// huge position.
		const size_t id = static_cast<size_t>(std::max(answer[i], 0));
		if(!reel || id >= list.size())
			continue;
		// Each reel names what it landed on in its own list: the premium reel in the premium list.
		const ItemResourceInfo *info = InfoOf(list[id].itemResourceType);
		std::string name = info ? info->nameItem : std::string();
		// An amount of 3 puts "x3" before the name; 1 and 0 leave the name alone.
		if(const int64_t amount = FirstAmount(list[id]); amount > 1)
			name = "x" + std::to_string(amount) + " " + name;
		reel->SetTexts(std::move(name), info ? info->detail : std::string());
	}
}

void SlotMachineBoosterItemPopup::ShowDetailText()
{
	if(!AllReelsDone())
		return;
	// The hint and the descriptions take turns: showing one hides the other.
	isShowDetailText = !isShowDetailText;
	RewardWidgets::SetShown(hintText ? &hintText->Owner() : nullptr, !isShowDetailText);
	for(BoosterItemSlotMachineSlotController *reel : listBoosterItemSlotMachineSlot)
		if(reel)
			reel->ShowDetail(isShowDetailText);
}

// Names a booster for the tracking event in Take. The views point at string literals and stay
// valid; None gives an empty one.
std::string_view SlotMachineBoosterItemPopup::RollName(ItemResourceType kind)
{
	switch(kind)
	{
	case ItemResourceType::Coin: return "roll_items_coin";
	case ItemResourceType::Diamond: return "roll_items_diamond";
	case ItemResourceType::Heal: return "roll_items_health";
	case ItemResourceType::Shockware: return "roll_items_shockwave";
	case ItemResourceType::BlackHole: return "roll_items_blackhole";
	case ItemResourceType::FreezeArea: return "roll_items_snowstorm";
	case ItemResourceType::Shield: return "roll_items_barriers";
	case ItemResourceType::RocketRain: return "roll_items_missile";
	case ItemResourceType::BigPowerUp: return "roll_items_big_power_up";
	case ItemResourceType::BigHpUp: return "roll_items_big_hp_up";
	case ItemResourceType::ExtraIncome: return "roll_items_extra_income";
	case ItemResourceType::None: break;
	}
	return {};
}

// Coins, third-slot items and squad bonuses need a running level and are dropped without one,
// while diamonds, heals and rocket rain do not look at it.
void SlotMachineBoosterItemPopup::Grant(const BoosterItemRewardConfig &entry)
{
	ZombieModeManager *level = ZombieModeManager::TryGet();
	const int64_t amount = FirstAmount(entry);
	const ItemResourceType kind = entry.itemResourceType;
	switch(kind)
	{
	case ItemResourceType::Coin:
		if(level)
			level->CollectCoin(amount);
		break;
	case ItemResourceType::Diamond: AddItemEffectManager::Grant(ItemResourceType::Diamond, amount); break;
	case ItemResourceType::Heal:
	case ItemResourceType::RocketRain:
		if(GameData::IsInstanceValid())
			GameData::I().SetAmountItemIngame(*RewardItemKinds::IngameOf(kind), amount);
		break;
	case ItemResourceType::Shockware:
	case ItemResourceType::BlackHole:
	case ItemResourceType::FreezeArea:
	case ItemResourceType::Shield:
		// The drawn amount plays no part for third-slot items or squad bonuses.
		if(level)
			level->CollectItemSlot3(*RewardItemKinds::IngameOf(kind));
		break;
	case ItemResourceType::BigPowerUp:
		if(level)
			level->SetPercentIncreaseTotalDamageTeamate();
		break;
	case ItemResourceType::BigHpUp:
		if(level)
			level->SetPercentIncreaseHPTeamate();
		break;
	case ItemResourceType::ExtraIncome:
		if(level)
			level->SetPercentIncreaseCoinEndgame();
		break;
	case ItemResourceType::None: break;
	}
}

void SlotMachineBoosterItemPopup::GetItem(int32_t index)
{
	// Refuses a press while reels turn, after a take, during an ad request or while the popup is
	// closing.
	if(index < 0 || index >= static_cast<int32_t>(kReels) || taken || requestPending || !AllReelsDone() || IsClosing())
		return;
	// Indices 0 and 1 are taken at once; 2 goes on to the ad.
	if(index + 1 < static_cast<int32_t>(kReels))
	{
		Take(index);
		return;
	}
	if(!API::Exists())
		return;
	// Set before the request, because the callback does nothing unless it finds the flag set, and
	// it might be called before ShowReward returns.
	requestPending = true;
	SetTakeButtons(true, false);
	// The answer may come when the popup no longer exists, so the callback holds a handle and
	// checks it instead of capturing this.
	const engine::Handle<SlotMachineBoosterItemPopup> self = HandleAs<SlotMachineBoosterItemPopup>();
	API::Instance().ShowReward([self, index](bool success) {
		SlotMachineBoosterItemPopup *popup = self.Live();
		// OnMenuDisable clears the flag, so an answer that arrives after the popup was closed
		// grants nothing.
		if(!popup || !popup->requestPending)
			return;
		popup->requestPending = false;
		if(!success || popup->taken)
		{
			// A failed ad uses nothing up: the buttons become active again and the free reels can
			// still be taken.
			popup->SetTakeButtons(true, !popup->taken);
			return;
		}
		// Must be set before Take, which reaches CloseAfterTake, where the flag decides whether a
		// full-screen ad is shown.
		popup->isRewardAds = true;
		popup->Take(index);
	}, RewardPlaceID::GetItemBoosterAfterMission);
}

void SlotMachineBoosterItemPopup::Take(int32_t index)
{
	const bool premium = index + 1 == static_cast<int32_t>(kReels);
	const std::vector<BoosterItemRewardConfig> &list = premium ? currentPremiumRewardConfig : currentNormalRewardConfig;
	const size_t id = static_cast<size_t>(std::max(answer[static_cast<size_t>(index)], 0));
	if(id >= list.size())
		return;
	// Set before granting and posting events, so that a GetItem call made from a listener is
	// turned away.
	taken = true;
	idClick = index;
	SetTakeButtons(true, false);
	if(BoosterItemSlotMachineSlotController *reel = listBoosterItemSlotMachineSlot[static_cast<size_t>(index)])
		reel->ShowFrame(true);
	const BoosterItemRewardConfig &entry = list[id];
	if(TrackingManager::Exists())
		TrackingManager::Instance().TrackEvent("mission_item_roll",
			{{premium ? "item_name_vip" : "item_name", std::string(RollName(entry.itemResourceType))}});
	Grant(entry);
	// Posted after the grant, so listeners that read the amounts find the new ones.
	EventDispatcher::I().PostEvent(this, EventID::UpdateData);
	EventDispatcher::I().PostEvent(this, EventID::UpdateItem);
	CloseAfterTake();
}

void SlotMachineBoosterItemPopup::CloseAfterTake()
{
	// Missing game data counts as a tutorial that is not finished.
	const bool tutorialDone = GameData::IsInstanceValid() && GameData::I().JoystickTut();
	if(!tutorialDone)
	{
		// During the first play the zombie bar comes back with the level, and the tutorial
		// moves on to the room's fight.
		Close([] {
			if(GamePlayUI::Exists())
				GamePlayUI::Instance().ActiveZombieProgress(true);
			if(GamePlayTutorial *tutorial = GamePlayTutorial::TryGet())
				tutorial->SpawnTutKillZombieEndGame();
		});
		return;
	}
	// A player who has just watched the rewarded ad gets no second one. After a free take the
	// popup closes from the full-screen ad's callback, whatever its result.
	if(isRewardAds || !API::Exists())
	{
		Close();
		return;
	}
	const engine::Handle<SlotMachineBoosterItemPopup> self = HandleAs<SlotMachineBoosterItemPopup>();
	API::Instance().ShowFull([self](bool) {
		if(SlotMachineBoosterItemPopup *popup = self.Live())
			popup->Close();
	}, InterPlaceID::SlotMachineBoosterItem);
}

void SlotMachineBoosterItemPopup::SetTakeButtons(bool shown, bool interactable)
{
	// The three buttons change together; hidden and visible but not pressable are separate states,
	// the latter used during an ad and after a take.
	for(engine::Button *button : {getFreeButton1, getFreeButton, getAdsButton})
		if(button)
		{
			button->Owner().SetActive(shown);
			button->SetInteractable(interactable);
		}
}

// Undoes what Init switched on, the banner and the pause, and drops a waiting ad request.
void SlotMachineBoosterItemPopup::OnMenuDisable()
{
	if(API::Exists())
		API::Instance().HideBanner();
	requestPending = false;
	EventDispatcher::I().PostEvent(this, EventID::ContinueGame);
}

} // namespace game
