#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"
#include "engine/ui/AnimatorLibrary.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UiSystem;

// Plays named states (clips of property tracks and timed events) on its object and the
// objects below it: popups opening and closing, the kill-text pop, the tutorial hand,
// dims, the crate's shake. States come from the animator or the UiSystem's library; the
// UiSystem advances it in the animation phase, screen animators on real time (they play
// at time scale 0), others on game time. Lives with its object.
class Animator : public Component {
public:
	enum class UpdateMode : uint8_t { Auto, Scaled, Real };
	using EventCallback = std::function<void(std::string_view state, std::string_view event)>;

	// Own states take precedence over the library's.
	void AddState(AnimState state);
	bool HasState(std::string_view name) const;
	// Starts (or restarts) the state and shows its first pose. Events fire in time order
	// as the clip crosses them ("start" at the first update), then the completion
	// callback. An unknown state is logged once, returns false and completes at the next
	// update with its "start" and "end", so nothing waits on it for ever.
	bool Play(std::string_view state);
	// A trigger names the state it plays.
	void SetTrigger(std::string_view name) { Play(name); }
	// Stops the current state where it is, without events.
	void Stop();

	// Hides Component::SetEnabled on purpose: the animator's own switch. Enabling takes
	// effect on the next frame ("wait until enabled" waits one frame); disabling stops the
	// state at once without events, as deactivating the object does.
	void SetEnabled(bool on);
	bool IsEnabled() const;

	// Auto: real time under a screen-space canvas, game time elsewhere.
	void SetUpdateMode(UpdateMode mode) { updateMode = mode; }
	UpdateMode ResolvedUpdateMode() const;
	// Replays state (or the current one) from its start whenever the animator is enabled
	// again or its object re-activated: pooled effects.
	void SetRestartOnEnable(bool restart, std::string state = {});

	void SetOnComplete(std::string state, std::function<void()> callback);
	void SetOnEvent(EventCallback callback) { onEvent = std::move(callback); }
	void SetFloatSetter(std::string channel, std::function<void(float)> setter);

	std::string_view CurrentState() const;
	bool IsPlaying() const { return playing; }
	// Seconds into the current state.
	float StateTime() const { return MicrosToSeconds(time); }

protected:
	void OnCreate() override;
	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;

private:
	friend class UiSystem;

	struct Binding {
		Handle<GameObject> object;
		bool missing = false;
	};

	// Called by the UiSystem once per frame in the animation phase.
	void Tick(const FrameClock &clock);
	void Advance(Micros delta);
	void Sample(Micros at);
	void Apply(size_t trackIndex, const AnimTrack &track, float progress);
	GameObject *Target(size_t trackIndex, const AnimTrack &track);
	// Fires the events in (from, to]; false when a callback replaced or stopped the state.
	bool FireEvents(Micros from, Micros to);
	bool Notify(std::string_view event);
	void Register();
	void Unregister();

	std::map<std::string, std::shared_ptr<const AnimState>, std::less<>> ownStates;
	std::map<std::string, std::function<void()>, std::less<>> onComplete;
	std::map<std::string, std::function<void(float)>, std::less<>> floatSetters;
	EventCallback onEvent;
	std::shared_ptr<const AnimState> current;
	std::string currentName;
	std::vector<Binding> bindings;
	Micros time = 0;
	Micros length = 0;
	bool playing = false;
	bool fresh = false;          // no update since Play: events at 0 are still due
	uint64_t playSerial = 0;
	bool animEnabled = true;
	bool pendingEnable = false;
	int64_t enableFrame = 0;
	bool restartOnEnable = false;
	std::string restartState;
	UpdateMode updateMode = UpdateMode::Auto;
	UiSystem *ui = nullptr;
	bool registered = false;
};

} // namespace engine
