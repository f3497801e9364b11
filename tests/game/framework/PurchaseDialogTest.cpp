/*
 * Drives the purchase dialog through a UI scene: the store is asked to sell the coin pack, the
 * dialog must appear over a shop canvas, and one tap or key press answers it. The outcome is
 * checked at both ends, in the lines the listener recorded and in the store's ledger. After any of
 * the answers the dialog must be hidden and the store must hold no open question.
 */
#include "game/framework/PurchaseDialog.h"

#include "support/UiTestScene.h"
#include "support/WindowPlatform.h"

#include "engine/platform/PlatformServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char *kCoinPack = "com.squadfall.game.coin_pack";

// Writes what the store tells the game as lines.
class Recorder : public engine::PurchaseListener {
public:
	std::vector<std::string> lines;

	void OnInitialized() override {}
	void OnInitializeFailed(engine::InitializationFailureReason) override { lines.push_back("init failed"); }
	engine::PurchaseProcessingResult ProcessPurchase(const engine::Product &product, std::string_view) override
	{
		lines.push_back("bought " + product.id);
		return engine::PurchaseProcessingResult::Complete;
	}
	void OnPurchaseFailed(const engine::Product &product, engine::PurchaseFailureReason reason) override
	{
		lines.push_back(std::string("failed ") + product.id + " " + engine::PurchaseFailureReasonName(reason));
	}
};

enum class Answer { TapConfirm, TapCancel, BackKey, TapDecline, TapLater };

struct AnswerCase {
	const char *name;
	Answer answer;
	// Empty when the listener must hear nothing at all, as with the Later answer.
	std::string expected;
};

class Dialog : public ::testing::TestWithParam<AnswerCase> {
protected:
	void SetUp() override
	{
		platform = &test::AddWindowPlatform(scene.Engine());
		engine::Canvas &shop = scene.MakeCanvas("Shop", 20);
		// Clicks are counted in shopClicks, which shows whether a tap gets past the dialog to the
		// screen beneath it.
		scene.MakeButton(shop.Owner(), "buy", {540.f, 960.f}, {300.f, 120.f}, &shopClicks);
		dialog = &game::PurchaseDialog::Create(scene.Engine().GetScene());
		platform->Store().Initialize({{kCoinPack, engine::ProductType::Consumable}}, recorder);
		// Game time stands still from before the first frame, so the dialog has to open, take
		// input and close without relying on scaled time.
		scene.Engine().Time().SetTimeScale(0.f);
		scene.Step();
	}

	Recorder recorder;   // outlives the store that calls it
	test::UiTestScene scene;
	engine::PlatformServices *platform = nullptr;
	game::PurchaseDialog *dialog = nullptr;
	int shopClicks = 0;
};

TEST_P(Dialog, AsksAndPassesThePlayersAnswerToTheStore)
{
	const AnswerCase &c = GetParam();
	platform->Store().InitiatePurchase(kCoinPack);
	scene.Step();
	ASSERT_TRUE(dialog->IsShown());
	EXPECT_EQ(scene.Ui().TextOf("PurchaseDialog/question"), "Buy Coin Pack for $0.99?");
	// This tap aims at the shop's button while the dialog is up; the dialog must swallow it and
	// stay open for the real answer below.
	scene.Input().Tap(scene.ScreenCentre("Shop/buy"));
	scene.Step();
	EXPECT_EQ(shopClicks, 0);

	switch(c.answer)
	{
		case Answer::TapConfirm: scene.Input().Tap(scene.ScreenCentre("PurchaseDialog/confirmBtn")); break;
		case Answer::TapCancel: scene.Input().Tap(scene.ScreenCentre("PurchaseDialog/cancelBtn")); break;
		case Answer::BackKey: scene.Input().KeyPress("Escape"); break;
		case Answer::TapDecline: scene.Input().Tap(scene.ScreenCentre("PurchaseDialog/declineBtn")); break;
		case Answer::TapLater: scene.Input().Tap(scene.ScreenCentre("PurchaseDialog/laterBtn")); break;
	}
	scene.Step(2);

	// No expected line has to become an empty list, because a list holding one empty string would
	// not compare equal to it.
	EXPECT_EQ(recorder.lines, c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected});
	// Paid later: kept by the store for the next start.
	EXPECT_EQ(platform->Store().Ledger().Entries().size(), c.answer == Answer::TapLater || c.answer == Answer::TapConfirm
		? 1u : 0u);
	EXPECT_FALSE(dialog->IsShown());
	EXPECT_FALSE(platform->Store().PendingConfirmation().has_value());
}

// The back key must end exactly like the cancel button, while declining is reported with a reason
// of its own. Later is neither bought nor failed, yet it leaves one ledger entry, as Confirm does.
INSTANTIATE_TEST_SUITE_P(Answers, Dialog,
	::testing::Values(AnswerCase{"Confirm", Answer::TapConfirm, std::string("bought ") + kCoinPack},
		AnswerCase{"Cancel", Answer::TapCancel, std::string("failed ") + kCoinPack + " UserCancelled"},
		AnswerCase{"BackKey", Answer::BackKey, std::string("failed ") + kCoinPack + " UserCancelled"},
		AnswerCase{"Decline", Answer::TapDecline, std::string("failed ") + kCoinPack + " PaymentDeclined"},
		AnswerCase{"Later", Answer::TapLater, std::string()}),
	[](const auto &info) { return std::string(info.param.name); });

} // namespace
