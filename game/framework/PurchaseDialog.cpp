/*
 * Puts a yes-or-no style question on screen whenever the simulated store has a purchase waiting,
 * and passes the chosen outcome back to it. OnCreate builds the dialog once; after that Refresh,
 * run on each update and after each answer, polls the store and shows or hides the dialog to
 * match. The store holds the only record of the pending purchase, so there is no second copy here
 * to keep in step. The component sits on the canvas object, not on the dialog it switches off, so
 * hiding the dialog does not stop the polling.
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
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace game {

namespace {

constexpr engine::Vec2 kPanelSize{900.f, 820.f};

} // namespace

PurchaseDialog &PurchaseDialog::Create(engine::Scene &scene, engine::GameObject *parent)
{
	engine::Canvas &canvas = PopupBody::AddOverlayCanvas(scene, "PurchaseDialog", kSortingOrder, parent);
	return canvas.Owner().AddComponent<PurchaseDialog>();
}

bool PurchaseDialog::IsShown() const
{
	// Both the handle and the hierarchy are checked: the dialog may be destroyed, or hidden
	// through an inactive parent while its own flag is still on.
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
	question = &PopupBody::AddText(panel, "question", {}, theme.fontLarge, {0.5f, 0.f}, {0.f, 170.f},
		{kPanelSize.x - 2.f * theme.padding, 200.f});
	// The four ways a store purchase can end, as the tester chooses.
	struct Choice {
		const char *name;
		const char *label;
		engine::PurchaseOutcome outcome;
		engine::Vec2 anchor;
		float row;
	};
	// Two buttons and three paddings fill the panel's width: with a padding of 30 each button is
	// (900 - 90) / 2 = 405 wide.
	const engine::Vec2 buttonSize{(kPanelSize.x - 3.f * theme.padding) / 2.f, theme.buttonHeight};
	const Choice choices[] = {
		{"declineBtn", "Card declined", engine::PurchaseOutcome::PaymentDeclined, {0.f, 1.f}, 1.f},
		{"laterBtn", "Pay later", engine::PurchaseOutcome::Pending, {1.f, 1.f}, 1.f},
		{"cancelBtn", "Cancel", engine::PurchaseOutcome::UserCancelled, {0.f, 1.f}, 0.f},
		{"confirmBtn", "Pay", engine::PurchaseOutcome::Success, {1.f, 1.f}, 0.f},
	};
	for(const Choice &choice : choices)
	{
		// Left-anchored buttons move right by the padding and right-anchored ones move left. Rows
		// count upwards from the panel's bottom: with a padding of 30, a button height of 100 and
		// a spacing of 20, row 0 sits at y = -30 and row 1 at -150.
		const float x = choice.anchor.x == 0.f ? theme.padding : -theme.padding;
		const float y = -theme.padding - choice.row * (buttonSize.y + theme.spacing);
		engine::Button &button = PopupBody::AddButton(panel, choice.name, choice.label, choice.anchor, {x, y}, buttonSize);
		// Copied out of the table because the listener outlives this local array.
		const engine::PurchaseOutcome outcome = choice.outcome;
		button.AddListener([this, outcome] { Answer(outcome); });
		if(outcome == engine::PurchaseOutcome::UserCancelled)
			button.Owner().AddComponent<engine::AndroidBackButton>();
		if(outcome == engine::PurchaseOutcome::Success)
			if(engine::Image *face = button.Owner().GetComponent<engine::Image>())
				face->SetColour(engine::Colour::Rgb(0x3c, 0xc4, 0x6b));   // the buy colour
	}
	// Set in the same call as the question text, so once this handle resolves, Refresh can use
	// question without a null check.
	dialog = rect.Owner().GetHandle();
}

void PurchaseDialog::OnUpdate(const engine::FrameTime &) { Refresh(); }

void PurchaseDialog::Refresh()
{
	engine::GameObject *object = dialog.Get();
	if(!object)
		return;
	// Without a store this is empty as well, so the dialog takes the same hiding path as when
	// nothing is pending.
	const std::optional<engine::PurchaseConfirmation> pending = store ? store->PendingConfirmation() : std::nullopt;
	if(!pending)
	{
		object->SetActive(false);
		return;
	}
	// The text is set before the dialog is activated, so it does not appear with the previous
	// purchase's question.
	question->SetText("Buy " + pending->title + " for " + pending->price + "?");
	if(!object->ActiveSelf())
		object->SetActive(true);
}

void PurchaseDialog::Answer(engine::PurchaseOutcome outcome)
{
	if(!store)
		return;
	// Cancelling has its own call on the store; the other three outcomes go through Answer.
	if(outcome == engine::PurchaseOutcome::UserCancelled)
		store->Cancel();
	else
		store->Answer(outcome);
	// Polls again at once, so the dialog follows the store's new state without waiting for the
	// next update.
	Refresh();
}

} // namespace game
