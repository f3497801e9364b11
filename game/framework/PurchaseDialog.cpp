/*
 * Keeps a confirm-or-cancel popup in step with the simulated store. OnCreate builds the popup,
 * then each update polls the store, and Refresh shows or hides the popup by whether a confirmation
 * is pending. The component sits on the canvas object above the popup, so it goes on updating
 * while the popup is hidden. A button press goes through Answer to the store; the dialog keeps no
 * purchase state of its own.
 */
#include "game/framework/PurchaseDialog.h"

#include "game/framework/PopupBody.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SimulatedStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/AndroidBackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace game {

namespace {

constexpr engine::Vec2 kPanelSize{900.f, 640.f};

} // namespace

PurchaseDialog &PurchaseDialog::Create(engine::Scene &scene, engine::GameObject *parent)
{
	engine::Canvas &canvas = PopupBody::AddOverlayCanvas(scene, "PurchaseDialog", kSortingOrder, parent);
	return canvas.Owner().AddComponent<PurchaseDialog>();
}

bool PurchaseDialog::IsShown() const
{
	const engine::GameObject *object = dialog.Get();
	return object && object->ActiveInHierarchy();
}

void PurchaseDialog::OnCreate()
{
	if(engine::PlatformServices *platform = engine::PlatformServices::Of(GetEngine()))
		store = &platform->Store();
	else
		engine::Log::Once("purchase-dialog-no-platform", engine::LogLevel::Warning,
			"the purchase dialog has no platform services; it never shows");

	engine::RectTransform &rect = engine::RectTransform::Create(Owner(), "dialog", false);
	// Answered only through its two buttons: no close button.
	const PopupParts parts = PopupBody::Build(rect.Owner(), "Purchase", kPanelSize, nullptr, false);
	const engine::Theme &theme = PopupBody::ThemeOf(Owner());
	engine::GameObject &panel = parts.panel->Owner();
	question = &PopupBody::AddText(panel, "question", {}, theme.fontLarge, {0.5f, 0.45f}, {},
		{kPanelSize.x - 2.f * theme.padding, 220.f});
	// Two buttons and three paddings fill the panel's width: with padding 30 each button is (900 -
	// 90) / 2 = 405 wide.
	const engine::Vec2 buttonSize{(kPanelSize.x - 3.f * theme.padding) / 2.f, theme.buttonHeight};
	engine::Button &cancel = PopupBody::AddButton(panel, "cancelBtn", "Cancel", {0.f, 1.f},
		{theme.padding, -theme.padding}, buttonSize);
	cancel.AddListener([this] { Answer(false); });
	cancel.Owner().AddComponent<engine::AndroidBackButton>();
	engine::Button &confirm = PopupBody::AddButton(panel, "confirmBtn", "Confirm", {1.f, 1.f},
		{-theme.padding, -theme.padding}, buttonSize);
	confirm.AddListener([this] { Answer(true); });
	dialog = rect.Owner().GetHandle();
}

void PurchaseDialog::OnUpdate(const engine::FrameTime &) { Refresh(); }

void PurchaseDialog::Refresh()
{
	engine::GameObject *object = dialog.Get();
	// Also covers the question text, which lives under this object and is used through a plain
	// pointer below.
	if(!object)
		return;
	// Without a store nothing is ever pending, so the popup stays hidden.
	const std::optional<engine::PurchaseConfirmation> pending = store ? store->PendingConfirmation() : std::nullopt;
	if(!pending)
	{
		object->SetActive(false);
		return;
	}
	// Set on every refresh and before the popup is activated, so it never appears with the last
	// purchase's text, and a purchase that directly follows another replaces the question.
	question->SetText("Buy " + pending->title + " for " + pending->price + "?");
	if(!object->ActiveSelf())
		object->SetActive(true);
}

void PurchaseDialog::Answer(bool confirm)
{
	if(!store)
		return;
	if(confirm)
		store->Confirm();
	else
		store->Cancel();
	// Brings the popup up to date at once instead of on the next update; if the store is already
	// waiting on another purchase, it stays up with that question.
	Refresh();
}

} // namespace game
