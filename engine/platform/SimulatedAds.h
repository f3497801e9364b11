#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class MainThreadQueue;

enum class AdKind { Banner, Interstitial, Rewarded, AppOpen };
enum class AdOutcome { Completed, ClosedEarly, FailedToLoad, FailedToShow, NoFill };
enum class BannerPosition { Top, Bottom };

const char *AdKindName(AdKind kind);
const char *AdOutcomeName(AdOutcome outcome);
// The headless ads setting: "completed", "closed", "failed" (FailedToLoad) or "noshow"
// (FailedToShow). None for any other text.
std::optional<AdOutcome> ParseAdOutcomeSetting(std::string_view text);

// The ad shown full screen in a window run; the UI draws it from this.
struct ShowingState {
	AdKind kind = AdKind::Interstitial;
	std::string placement;
	float remainingSeconds = 0.f;   // countdown of real time, 0 once it has run out
	bool canClose = false;          // a rewarded ad can always be closed (early forfeits)
};

struct BannerState {
	BannerPosition position = BannerPosition::Bottom;
	std::string placement;
};

// One answered Show.
struct AdCall {
	AdKind kind = AdKind::Interstitial;
	std::string placement;
	AdOutcome outcome = AdOutcome::Completed;
	double realTime = 0.0;          // seconds of Update time since the service started
};

struct SimulatedAdsOptions {
	bool window = false;            // window: the player closes a shown ad; headless: it ends by itself
	AdOutcome defaultOutcome = AdOutcome::Completed;
	float loadLatencySeconds = 0.f;
};

// The ad network stand-in: loads and shows banners, interstitials, rewarded and
// app-open ads with scripted or default outcomes. One per run, owned by the platform
// services; main thread only. Each Load takes the next scripted outcome of its kind
// (else the default): FailedToLoad and NoFill make the load fail and the next Show
// report it; the others make the ad ready and decide what its Show reports (in a window
// the player's close decides between Completed and ClosedEarly).
class SimulatedAds {
public:
	static constexpr float kRewardedSeconds = 5.f;
	static constexpr float kInterstitialSeconds = 3.f;

	SimulatedAds(MainThreadQueue &queue, SimulatedAdsOptions options = {});
	~SimulatedAds();
	SimulatedAds(const SimulatedAds &) = delete;
	SimulatedAds &operator=(const SimulatedAds &) = delete;

	// Does nothing while the kind is loading or ready.
	void Load(AdKind kind);
	bool IsReady(AdKind kind) const;
	bool IsLoading(AdKind kind) const;
	// Exactly one onDone per call, posted to the main-thread queue (never run inside the
	// call). Not ready, a banner, or another ad still showing: FailedToShow. The ad is used
	// up: Load again before the next Show.
	void Show(AdKind kind, std::string placement, std::function<void(AdOutcome)> onDone);
	// The banner is visible while asked for and loaded.
	void ShowBanner(BannerPosition position, std::string placement);
	void HideBanner();
	std::optional<BannerState> Banner() const;
	void SetMuted(bool muted) { this->muted = muted; }
	bool IsMuted() const { return muted; }

	// Called by the engine once per frame with the real (unscaled) frame time.
	void Update(float realDelta);
	// The full-screen ad of a window run, while one is up.
	std::optional<ShowingState> Showing() const;
	// Closes the showing ad (the close button). False when nothing shows or it cannot be closed yet.
	bool CloseShowing();

	// Outcomes the next loads of this kind take, in order, before the default applies again.
	void Script(AdKind kind, std::vector<AdOutcome> outcomes);
	void SetLoadLatency(float seconds);
	const std::vector<AdCall> &CallLog() const { return calls; }

private:
	enum class SlotState { Empty, Loading, Ready, LoadFailed };
	struct Slot {
		SlotState state = SlotState::Empty;
		float loadLeft = 0.f;
		AdOutcome planned = AdOutcome::Completed;
		std::deque<AdOutcome> script;
	};
	struct Current {
		ShowingState state;
		std::function<void(AdOutcome)> onDone;
	};

	Slot &SlotOf(AdKind kind) { return slots[static_cast<size_t>(kind)]; }
	const Slot &SlotOf(AdKind kind) const { return slots[static_cast<size_t>(kind)]; }
	void FinishLoad(Slot &slot);
	// endsShow: this answer takes down the ad on screen, so Show is allowed again once it is delivered.
	void Answer(AdKind kind, std::string placement, AdOutcome outcome, std::function<void(AdOutcome)> onDone,
		bool endsShow = false);

	MainThreadQueue &queue;
	SimulatedAdsOptions options;
	std::array<Slot, 4> slots;
	std::optional<Current> showing;   // window: on screen until closed
	bool answerPending = false;       // an answer is posted and not delivered yet
	std::optional<BannerState> bannerRequest;
	bool muted = false;
	double realTime = 0.0;
	std::vector<AdCall> calls;
	std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

} // namespace engine
