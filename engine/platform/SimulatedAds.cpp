/*
 * Simulates an ad network with one slot per ad kind, driven by frame time. Load fixes a slot's
 * outcome in advance, Update counts the load down, and Show empties the slot and either answers at
 * once or, in a window, puts the ad up until CloseShowing. Answers go through Answer, which logs
 * the call and posts the callback. One full-screen ad at a time is kept by two shared members:
 * showing while the ad is up, answerPending from then until its answer is delivered.
 */
#include "engine/platform/SimulatedAds.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool IsLoadFailure(AdOutcome outcome)
{
	return outcome == AdOutcome::FailedToLoad || outcome == AdOutcome::NoFill;
}

} // namespace

const char *AdKindName(AdKind kind)
{
	switch(kind)
	{
		case AdKind::Banner: return "banner";
		case AdKind::Interstitial: return "interstitial";
		case AdKind::Rewarded: return "rewarded";
		case AdKind::AppOpen: return "app-open";
	}
	return "?";
}

const char *AdOutcomeName(AdOutcome outcome)
{
	switch(outcome)
	{
		case AdOutcome::Completed: return "completed";
		case AdOutcome::ClosedEarly: return "closed early";
		case AdOutcome::FailedToLoad: return "failed to load";
		case AdOutcome::FailedToShow: return "failed to show";
		case AdOutcome::NoFill: return "no fill";
	}
	return "?";
}

std::optional<AdOutcome> ParseAdOutcomeSetting(std::string_view text)
{
	if(text == "completed")
		return AdOutcome::Completed;
	if(text == "closed")
		return AdOutcome::ClosedEarly;
	if(text == "failed")
		return AdOutcome::FailedToLoad;
	if(text == "noshow")
		return AdOutcome::FailedToShow;
	return std::nullopt;
}

SimulatedAds::SimulatedAds(MainThreadQueue &queue, SimulatedAdsOptions options) : queue(queue), options(options)
{
	SetLoadLatency(options.loadLatencySeconds);
}

SimulatedAds::~SimulatedAds()
{
	// The caller of a Show still on screen is answered once, as if the player closed it.
	if(showing)
	{
		// Only the callback is posted, with nothing of this object in it, because the queue may
		// run it after the destructor.
		auto onDone = std::move(showing->onDone);
		if(onDone)
			queue.Post([onDone = std::move(onDone)] { onDone(AdOutcome::ClosedEarly); });
	}
}

void SimulatedAds::SetLoadLatency(float seconds)
{
	// NaN and infinity become 0, since a load with such a latency would never count down to its
	// end.
	options.loadLatencySeconds = std::isfinite(seconds) ? std::max(0.f, seconds) : 0.f;
}

void SimulatedAds::Script(AdKind kind, std::vector<AdOutcome> outcomes)
{
	// Replaces what was left of an earlier script. A load already started keeps the outcome it
	// took.
	SlotOf(kind).script.assign(outcomes.begin(), outcomes.end());
}

void SimulatedAds::Load(AdKind kind)
{
	Slot &slot = SlotOf(kind);
	// LoadFailed passes this test, so a failed load can be retried without a Show to report it
	// first.
	if(slot.state == SlotState::Loading || slot.state == SlotState::Ready)
		return;
	if(slot.script.empty())
		slot.planned = options.defaultOutcome;
	else
	{
		slot.planned = slot.script.front();
		slot.script.pop_front();
	}
	slot.state = SlotState::Loading;
	slot.loadLeft = options.loadLatencySeconds;
	// With no latency the load ends inside this call, and IsReady can be true as soon as Load
	// returns.
	if(slot.loadLeft <= 0.f)
		FinishLoad(slot);
}

void SimulatedAds::FinishLoad(Slot &slot)
{
	slot.state = IsLoadFailure(slot.planned) ? SlotState::LoadFailed : SlotState::Ready;
}

bool SimulatedAds::IsReady(AdKind kind) const
{
	return SlotOf(kind).state == SlotState::Ready;
}

bool SimulatedAds::IsLoading(AdKind kind) const
{
	return SlotOf(kind).state == SlotState::Loading;
}

void SimulatedAds::Show(AdKind kind, std::string placement, std::function<void(AdOutcome)> onDone)
{
	Slot &slot = SlotOf(kind);
	// Refused before the slot is touched, so an ad that is ready stays ready for a later Show.
	if(showing || answerPending || kind == AdKind::Banner)
	{
		Answer(kind, std::move(placement), AdOutcome::FailedToShow, std::move(onDone));
		return;
	}
	if(slot.state == SlotState::LoadFailed)
	{
		slot.state = SlotState::Empty;
		Answer(kind, std::move(placement), slot.planned, std::move(onDone));
		return;
	}
	if(slot.state != SlotState::Ready)
	{
		Answer(kind, std::move(placement), AdOutcome::FailedToShow, std::move(onDone));
		return;
	}
	slot.state = SlotState::Empty;
	if(slot.planned == AdOutcome::FailedToShow)
	{
		Answer(kind, std::move(placement), AdOutcome::FailedToShow, std::move(onDone));
		return;
	}
	if(options.window)
	{
		const float seconds = kind == AdKind::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
		// A rewarded ad starts closable with 5 seconds left; an interstitial or app-open ad must
		// run down its 3 seconds first.
		showing = Current{ShowingState{kind, std::move(placement), seconds, kind == AdKind::Rewarded}, std::move(onDone)};
		return;
	}
	// Headless: the ad counts as on screen until its answer is delivered, so a second
	// Show in between fails as it would in a window.
	answerPending = true;
	Answer(kind, std::move(placement), slot.planned, std::move(onDone), true);
}

void SimulatedAds::Answer(AdKind kind, std::string placement, AdOutcome outcome, std::function<void(AdOutcome)> onDone,
	bool endsShow)
{
	// Logged when the answer is decided, which is before the caller hears of it.
	calls.push_back(AdCall{kind, std::move(placement), outcome, realTime});
	std::weak_ptr<int> alive = lifetime;
	// The callback runs even if this object is gone by then; only the member needs the lifetime
	// check. The flag is cleared before onDone, so the callback may itself call Show.
	queue.Post([this, alive, endsShow, outcome, onDone = std::move(onDone)] {
		if(endsShow && !alive.expired())
			answerPending = false;
		if(onDone)
			onDone(outcome);
	});
}

void SimulatedAds::ShowBanner(BannerPosition position, std::string placement)
{
	bannerRequest = BannerState{position, std::move(placement)};
}

void SimulatedAds::HideBanner()
{
	bannerRequest.reset();
}

std::optional<BannerState> SimulatedAds::Banner() const
{
	// The request is remembered while the slot is not ready, so a banner asked for early appears
	// once its load finishes.
	if(bannerRequest && IsReady(AdKind::Banner))
		return bannerRequest;
	return std::nullopt;
}

void SimulatedAds::Update(float realDelta)
{
	if(!std::isfinite(realDelta) || realDelta <= 0.f)
		return;
	realTime += realDelta;
	for(Slot &slot : slots)
		if(slot.state == SlotState::Loading)
		{
			// With 0.5 seconds of latency and frames of 0.2, the third update takes the rest below
			// zero and finishes the load.
			slot.loadLeft -= realDelta;
			if(slot.loadLeft <= 0.f)
				FinishLoad(slot);
		}
	if(showing)
	{
		ShowingState &state = showing->state;
		state.remainingSeconds = std::max(0.f, state.remainingSeconds - realDelta);
		// The ad only becomes closable here; it stays up until CloseShowing.
		if(state.remainingSeconds <= 0.f)
			state.canClose = true;
	}
}

std::optional<ShowingState> SimulatedAds::Showing() const
{
	if(!showing)
		return std::nullopt;
	return showing->state;
}

bool SimulatedAds::CloseShowing()
{
	if(!showing || !showing->state.canClose)
		return false;
	Current closing = std::move(*showing);
	showing.reset();
	// The countdown decides, not the planned outcome: a rewarded ad closed with 2 seconds left is
	// ClosedEarly, at 0 it is Completed.
	const AdOutcome outcome = closing.state.remainingSeconds > 0.f ? AdOutcome::ClosedEarly : AdOutcome::Completed;
	// Takes over from showing, so another Show still fails until this answer is delivered.
	answerPending = true;
	Answer(closing.state.kind, std::move(closing.state.placement), outcome, std::move(closing.onDone), true);
	return true;
}

} // namespace engine
