/*
 * Offers a revival in exchange for a video and runs the countdown that limits the offer. Build
 * creates the widgets and wires the buttons; Init resets the state for each showing and starts the
 * countdown. From there the popup ends by a watched video, a refusal or the time running out, and
 * the done flag lets just one of these take effect. While adPending is set both buttons are
 * ignored and the countdown stands still; an unwatched video resumes it from the seconds left.
 */
#include "game/level/RevivePopup.h"

#include "engine/core/MathUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/PopupBody.h"
#include "game/level/PhaseManager.h"
#include "game/level/PopupFit.h"
#include "game/level/RoomController.h"
#include "game/level/ZombieModeManager.h"
#include "game/store/API.h"

#include <cmath>
#include <string>

namespace game {

void RevivePopup::Build(engine::GameObject &root)
{
	auto &menu = root.AddComponent<RevivePopup>();
	menu._UILayer = eUILayer::Popup;
	const PopupParts parts = PopupBody::Build(root, "Revive?", {900.f, 1100.f}, nullptr, false);
	engine::GameObject &panel = parts.panel->Owner();
	PopupBody::AddText(panel, "hint", "Watch a video to bring your last hero back", 44.f, {0.5f, 0.f}, {0.f, 300.f},
		{780.f, 160.f});
	menu.txt_CountDown = &PopupBody::AddText(panel, "txt_CountDown", "5", 200.f, {0.5f, 0.5f}, {0.f, -40.f},
		{400.f, 260.f});
	menu.txt_CountDown->SetBold(true);
	menu.reviveBtn = &PopupBody::AddButton(panel, "reviveBtn", "Revive (video)", {0.5f, 1.f}, {0.f, -300.f},
		{620.f, 150.f});
	menu.closeBtn = &PopupBody::AddButton(panel, "closeBtn", "No thanks", {0.5f, 1.f}, {0.f, -120.f}, {460.f, 110.f});
	RevivePopup *self = &menu;
	menu.reviveBtn->AddListener([self] { self->ClickBtnRevive(); });
	menu.closeBtn->AddListener([self] { self->ClickBtnNothank(); });
	auto &fit = root.AddComponent<PopupFit>();
	fit.panel = parts.panel;
	// Must match the panel size given to PopupBody::Build above, or the scale is worked out for
	// the wrong extent.
	fit.designSize = {900.f, 1100.f};
}

void RevivePopup::Init(const std::vector<std::any> &)
{
	done = false;
	adPending = false;
	if(API *api = API::TryGet())
		api->ShowBanner(BannerPosition::Bottom, BannerPlaceID::None);
	EventDispatcher::I().PostEvent(this, EventID::HideWaypoint);
	_timeCountDown = timeCountDown;
	ShowCount();
	StartCountDown();
	PlayOpen();
	// The refusal button starts hidden; CountDown shows it when two seconds are left.
	if(closeBtn)
		closeBtn->Owner().SetActive(false);
	if(PhaseManager *phase = PhaseManager::TryGet(); phase && !phase->listRoomOfMap.empty() && phase->listRoomOfMap.front())
		phase->listRoomOfMap.front()->WaveFailed();
}

void RevivePopup::OnMenuDisable()
{
	StopRoutine(kCountdownRoutine);
	if(API *api = API::TryGet())
		api->HideBanner();
}

bool RevivePopup::IsCounting() const { return IsRoutineRunning(kCountdownRoutine); }

void RevivePopup::StartCountDown() { StartRoutine(kCountdownRoutine, CountDown()); }

void RevivePopup::ShowCount()
{
	if(txt_CountDown)
		txt_CountDown->SetText(std::to_string(engine::TruncToInt64(std::ceil(std::max(_timeCountDown, 0.f)))));
}

engine::Routine RevivePopup::CountDown()
{
	for(;;)
	{
		co_await engine::WaitRealSeconds(1.f);
		_timeCountDown -= 1.f;
		ShowCount();
		// This wait comes before the expiry check, so a count that reaches zero under the open
		// shop gives up once the shop has closed.
		co_await engine::WaitWhile([] {
			return CanvasManager::Exists() && CanvasManager::Instance().IsPopupShow(GlobalUIInfo::IAPShopPopup);
		});
		if(_timeCountDown <= 0.f)
		{
			GiveUp();
			co_return;
		}
		// The exact compare holds because whole seconds are subtracted from a whole start value: 5
		// goes 4, 3, 2, so the button appears on the third tick.
		if(_timeCountDown == 2.f && closeBtn)
			closeBtn->Owner().SetActive(true);
	}
}

void RevivePopup::ClickBtnRevive()
{
	if(done || adPending || IsClosing())
		return;
	// Stopped before the video opens; otherwise the time could run out behind it and GiveUp would
	// end the offer.
	StopRoutine(kCountdownRoutine);
	API *api = API::TryGet();
	if(!api)
	{
		StartCountDown();
		return;
	}
	adPending = true;
	const engine::Handle<RevivePopup> self = HandleAs<RevivePopup>();
	api->ShowReward(
		[self](bool watched) {
			// An answer after the popup closed (or was shown again) grants nothing.
			if(RevivePopup *popup = self.Live())
				popup->OnRewardClosed(watched);
		},
		RewardPlaceID::Revive);
}

void RevivePopup::OnRewardClosed(bool watched)
{
	// The first answer clears adPending, so a repeated one stops here.
	if(!adPending || done)
		return;
	adPending = false;
	if(!watched)
	{
		StartCountDown();
		return;
	}
	done = true;
	if(API *api = API::TryGet())
		api->HideBanner();
	PlayClose([this] {
		StopRoutine(kCountdownRoutine);
		if(ZombieModeManager *level = ZombieModeManager::TryGet())
			level->Revive();
		Pop();
		EventDispatcher::I().PostEvent(nullptr, EventID::ContinueGame);
	});
}

void RevivePopup::ClickBtnNothank()
{
	if(done || adPending)
		return;
	StopRoutine(kCountdownRoutine);
	PlayClose([this] { GiveUp(); });
}

void RevivePopup::GiveUp()
{
	// Both the countdown and the refusal's close callback lead here; whichever comes first sets
	// done and a later call does nothing.
	if(done)
		return;
	done = true;
	StopRoutine(kCountdownRoutine);
	if(CanvasManager *stack = CanvasManager::TryGet())
	{
		const ZombieModeManager *level = ZombieModeManager::TryGet();
		if(level && level->isNewHaveSkinUnlock)
			stack->Push(GlobalUIInfo::NewUnlockItemPopup,
				std::vector<std::any>{level->idCharForSkin, level->idNewSkinUnlock, false});
		else
			stack->Push(GlobalUIInfo::LosePopup);
	}
	Pop();
}

} // namespace game
