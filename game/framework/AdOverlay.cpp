/*
 * Polls the simulated ad network every frame and mirrors its state: while an ad is showing the
 * cover is active with fresh texts, otherwise it is hidden. The overlay keeps no ad state of its
 * own, so the close button only asks the network to end the ad and then reads the state again.
 */
#include "game/framework/AdOverlay.h"

#include "game/framework/PopupBody.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

#include <cmath>

namespace game {

AdOverlay &AdOverlay::Create(engine::Scene &scene, engine::GameObject *parent)
{
	engine::Canvas &canvas = PopupBody::AddOverlayCanvas(scene, "AdOverlay", kSortingOrder, parent);
	return canvas.Owner().AddComponent<AdOverlay>();
}

// The cover is held by handle, so this simply answers false once the object is gone.
bool AdOverlay::IsCovering() const
{
	const engine::GameObject *object = cover.Get();
	return object && object->ActiveInHierarchy();
}

void AdOverlay::OnCreate()
{
	// Without platform services ads stays null, which Refresh treats as no ad showing.
	if(engine::PlatformServices *platform = engine::PlatformServices::Of(GetEngine()))
		ads = &platform->Ads();
	else
		engine::Log::Once("ad-overlay-no-platform", engine::LogLevel::Warning,
			"the ad overlay has no platform services; it never shows");

	const engine::Theme &theme = PopupBody::ThemeOf(Owner());
	engine::InputBlocker &blocker = PopupBody::AddBlocker(Owner(), "cover", theme.popupBackground);
	engine::GameObject &root = blocker.Owner();
	// Hidden until the first Refresh that finds an ad.
	root.SetActive(false);
	title = &PopupBody::AddText(root, "title", {}, theme.fontTitle, {0.5f, 0.4f}, {}, {960.f, 200.f});
	title->SetBold(true);
	countdown = &PopupBody::AddText(root, "countdown", {}, theme.fontLarge, {0.5f, 0.5f}, {}, {400.f, 120.f});
	const float closeSize = theme.buttonHeight;
	closeButton = &PopupBody::AddButton(root, "closeBtn", "X", {1.f, 0.f}, {-theme.padding, theme.padding * 3.f},
		{closeSize, closeSize});
	closeButton->AddListener([this] { CloseAd(); });
	cover = root.GetHandle();
}

void AdOverlay::OnUpdate(const engine::FrameTime &) { Refresh(); }

void AdOverlay::Refresh()
{
	engine::GameObject *object = cover.Get();
	if(!object)
		return;
	const std::optional<engine::ShowingState> showing = ads ? ads->Showing() : std::nullopt;
	if(!showing)
	{
		object->SetActive(false);
		return;
	}
	// The simulated ad names no placement: that id is ours, not the player's.
	title->SetText("Advertisement");
	// Rounded up, so the last part of a second still counts: 4.2 s left reads 5, 0.3 reads 1, and
	// at 0 the text is empty.
	const int64_t seconds = engine::TruncToInt64(std::ceil(static_cast<double>(showing->remainingSeconds)));
	countdown->SetText(seconds > 0 ? std::to_string(seconds) : std::string());
	closeButton->SetInteractable(showing->canClose);
	// Done only on the change from hidden to shown, and after the texts are set, so the cover
	// never appears with those of the previous ad.
	if(!object->ActiveSelf())
	{
		object->GetTransform().SetAsLastSibling();
		object->SetActive(true);
	}
}

void AdOverlay::CloseAd()
{
	// Refreshing at once hides the cover in the same frame instead of at the next update; a
	// refused close changes nothing.
	if(ads && ads->CloseShowing())
		Refresh();
}

} // namespace game
