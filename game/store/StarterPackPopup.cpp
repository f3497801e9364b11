/*
 * Presents the starter-pack offer and closes on a buy or close click. Opening writes the pack's
 * contents from the live config once, while ShowTimeLeft updates the time text and the buy button
 * together, at opening and then every real second until the popup is disabled.
 */
#include "game/store/StarterPackPopup.h"

#include "game/data/FirebaseRemote.h"
#include "game/store/IAPManager.h"
#include "game/store/PackOfferTime.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// The listeners are added at creation and not in OnMenuEnable, where each reopening would add
// another pair.
void StarterPackPopup::OnMenuCreate()
{
	if(buyBtn)
		buyBtn->AddListener([this] { BuyClick(); });
	if(closeBtn)
		closeBtn->AddListener([this] { CloseClick(); });
}

void StarterPackPopup::OnMenuEnable()
{
	// Cleared at each opening; left set from an earlier purchase click, it would keep BuyClick
	// from closing the popup.
	isClicked = false;
	const remote::IAPConfig &c = IAPManager::LiveConfig();
	if(diamondText)
		diamondText->SetText("+" + std::to_string(c.AmountDiamonPackStarter) + " DIAMONDS");
	if(itemText)
	{
		const std::string n = std::to_string(c.AmountItemInGameEvent);
		itemText->SetText("+" + n + " Rockets \n+" + n + " Heals");
	}
	ShowTimeLeft();
	PlayOpen();
	StartRoutine("CountDown", CountDown());
}

void StarterPackPopup::OnMenuDisable() { StopRoutine("CountDown"); }

void StarterPackPopup::ShowTimeLeft()
{
	// Sold and closed both come back as 0 seconds, so CheckTimeEvent hides the button in either
	// case.
	float left = 0.f;
	SetText(PackOfferTime::StarterPackText(GetEngine(), left));
	CheckTimeEvent(left);
}

engine::Routine StarterPackPopup::CountDown()
{
	while(true)
	{
		co_await engine::WaitRealSeconds(1.f);
		ShowTimeLeft();
	}
}

void StarterPackPopup::CheckTimeEvent(float secondsLeft)
{
	// Exactly 1 second left already hides the button while the text still shows the time; 2
	// seconds keep it visible.
	if(buyBtn)
		buyBtn->Owner().SetActive(secondsLeft > 1.f);
}

void StarterPackPopup::SetText(const std::string &text)
{
	if(timeText)
		timeText->SetText(text);
}

void StarterPackPopup::BuyClick()
{
	// The purchase itself is started by the button's BuyIAP; the offer steps aside for
	// the store's dialog.
	if(!isClicked)
	{
		// Set before Close, so further clicks while the popup is closing do nothing.
		isClicked = true;
		Close();
	}
}

void StarterPackPopup::CloseClick() { Close(); }

} // namespace game
