/*
 * Plays one clip at a time by sampling its tracks at a running time and writing the blended values
 * to the target objects. Play picks the state and resets the time, Tick settles a pending enable
 * and passes on the frame's delta, and Advance poses, fires events and then wraps or completes.
 * Callbacks may call Play or Stop in the middle of this. Both raise playSerial, so code that has
 * run event callbacks compares it with the value taken before and backs out when it differs.
 */
#include "engine/ui/Animator.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HookGuard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

namespace {

// A very short looping state must not spin a frame through thousands of loops.
constexpr int kMaxLoopsPerUpdate = 64;

// t is not clamped, so an ease that passes 1 overshoots the end: from 0 to 10 at 1.1 gives 11.
float Lerp1(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

void Animator::AddState(AnimState state)
{
	AnimatorLibrary::Normalise(state);
	std::string name = state.name;
	// Replacing a state does not disturb a clip that is already playing, because current still
	// holds the old one.
	ownStates[std::move(name)] = std::make_shared<const AnimState>(std::move(state));
}

bool Animator::HasState(std::string_view name) const
{
	if(ownStates.find(name) != ownStates.end())
		return true;
	return ui && ui->Clips().Find(name);
}

bool Animator::Play(std::string_view name)
{
	std::shared_ptr<const AnimState> state;
	if(const auto it = ownStates.find(name); it != ownStates.end())
		state = it->second;
	else if(ui)
		state = ui->Clips().Find(name);
	const bool found = state != nullptr;
	if(!found)
	{
		Log::Once("anim-missing:" + std::string(name), LogLevel::Warning,
			"animator state missing: " + std::string(name));
		// Normalise puts both events at 0, which makes the length 0, so the first Advance fires
		// them and completes.
		AnimState empty;
		empty.name = std::string(name);
		AnimatorLibrary::Normalise(empty);
		state = std::make_shared<const AnimState>(std::move(empty));
	}
	current = std::move(state);
	currentName = std::string(name);
	// Bindings are indexed by track number, so those of the previous state would point at the
	// wrong objects.
	bindings.assign(current->tracks.size(), Binding{});
	time = 0;
	length = SecondsToMicros(current->Length());
	playing = true;
	fresh = true;
	++playSerial;
	// Without this the object would keep its old pose until the next Tick.
	if(IsEnabled() && Owner().ActiveInHierarchy())
		Sample(0);
	return found;
}

void Animator::Stop()
{
	playing = false;
	++playSerial;
}

void Animator::SetEnabled(bool on)
{
	if(!on)
	{
		animEnabled = false;
		pendingEnable = false;
		Stop();
		return;
	}
	// A repeated call must not move enableFrame on, or calling this every frame could keep putting
	// the enable off.
	if(animEnabled || pendingEnable)
		return;
	pendingEnable = true;
	enableFrame = GetEngine().FrameCount();
}

bool Animator::IsEnabled() const
{
	return animEnabled || (pendingEnable && GetEngine().FrameCount() > enableFrame);
}

Animator::UpdateMode Animator::ResolvedUpdateMode() const
{
	if(updateMode != UpdateMode::Auto)
		return updateMode;
	// Looked up on each call, so in Auto mode an object moved under another canvas changes clock
	// at its next Tick.
	const Canvas *canvas = Owner().GetComponentInParent<Canvas>();
	return canvas && canvas->Mode() == CanvasMode::ScreenSpace ? UpdateMode::Real : UpdateMode::Scaled;
}

void Animator::SetRestartOnEnable(bool restart, std::string state)
{
	restartOnEnable = restart;
	restartState = std::move(state);
}

void Animator::SetOnComplete(std::string state, std::function<void()> callback)
{
	onComplete[std::move(state)] = std::move(callback);
}

void Animator::SetFloatSetter(std::string channel, std::function<void(float)> setter)
{
	floatSetters[std::move(channel)] = std::move(setter);
}

std::string_view Animator::CurrentState() const { return current ? std::string_view(currentName) : std::string_view(); }

void Animator::Tick(const FrameClock &clock)
{
	if(pendingEnable && clock.Frame() > enableFrame)
	{
		pendingEnable = false;
		animEnabled = true;
		if(restartOnEnable && (!restartState.empty() || current))
			Play(restartState.empty() ? std::string(currentName) : restartState);
	}
	if(!animEnabled || !playing || !current)
		return;
	Advance(ResolvedUpdateMode() == UpdateMode::Real ? clock.RealDeltaMicros() : clock.DeltaMicros());
}

void Animator::Advance(Micros delta)
{
	const uint64_t serial = playSerial;
	const std::shared_ptr<const AnimState> state = current;   // kept alive through callbacks
	// Events fire in the range (from, to], so -1 lets in an event at 0, while a time already
	// played keeps its own events out.
	Micros from = fresh ? -1 : time;
	fresh = false;
	if(state->loop && length > 0)
	{
		// With a length of 100, time at 90 and a delta of 230, next is 320: three ends are
		// crossed, each firing its events, and the clip goes on at 20.
		Micros next = time + std::max<Micros>(delta, 0);
		for(int loops = 0; next >= length && loops < kMaxLoopsPerUpdate; ++loops)
		{
			// Returning at once leaves the time and fresh flag of a state started by a callback
			// untouched.
			if(!FireEvents(from, length) || playSerial != serial)
				return;
			next -= length;
			from = -1;
		}
		// When the loop cap is hit, next can still be past the end; the time is then held just
		// inside the clip and the rest is dropped.
		time = std::min(next, length - 1);
		Sample(time);
		FireEvents(from, time);
		return;
	}
	// One-shot states come here, and so do looping ones of length 0, which complete like them.
	time = std::min(time + std::max<Micros>(delta, 0), length);
	Sample(time);
	if(!FireEvents(from, time) || playSerial != serial)
		return;
	if(time < length)
		return;
	// Cleared before the callback, so that a Play made inside it stays playing.
	playing = false;
	if(const auto it = onComplete.find(currentName); it != onComplete.end() && it->second)
	{
		// Copied because the callback may replace its own entry through SetOnComplete.
		const std::function<void()> callback = it->second;
		GuardHook("animator completion", callback);
	}
}

bool Animator::FireEvents(Micros from, Micros to)
{
	const uint64_t serial = playSerial;
	const std::shared_ptr<const AnimState> state = current;
	for(const AnimEvent &e : state->events)
	{
		const Micros at = SecondsToMicros(e.time);
		if(at <= from || at > to)
			continue;
		if(!Notify(e.name) || playSerial != serial)
			return false;
	}
	return true;
}

bool Animator::Notify(std::string_view event)
{
	if(!onEvent)
		return true;
	const uint64_t serial = playSerial;
	// Both are copied because the callback may call Play or SetOnEvent, which overwrite the
	// members while it is still using them.
	const std::string stateName = currentName;
	const EventCallback callback = onEvent;
	GuardHook("animator event", [&] { callback(stateName, event); });
	return playSerial == serial;
}

void Animator::Sample(Micros at)
{
	const std::shared_ptr<const AnimState> state = current;
	// Tracks are in delay order, so a later track on the same channel writes over the end value of
	// one that has finished.
	for(size_t i = 0; i < state->tracks.size(); ++i)
	{
		const AnimTrack &track = state->tracks[i];
		const Micros start = SecondsToMicros(track.delay);
		const Micros duration = SecondsToMicros(track.duration);
		if(at < start)
		{
			// A later track must stay silent until its delay is over, or its from value would hide
			// the earlier track: with scale tracks at delays 0 and 0.2, only the first writes at
			// 0.1.
			if(track.leadsChannel)
				Apply(i, track, 0.f);
			continue;
		}
		const float progress =
			duration > 0 ? std::min(1.f, static_cast<float>(at - start) / static_cast<float>(duration)) : 1.f;
		Apply(i, track, ApplyEase(track.ease, progress));
	}
}

GameObject *Animator::Target(size_t index, const AnimTrack &track)
{
	Binding &binding = bindings[index];
	if(GameObject *object = binding.object.Get())
		return object;
	// A failed search is remembered until the next Play, so the hierarchy is not searched every
	// frame; a found object whose handle no longer resolves is searched for again.
	if(binding.missing)
		return nullptr;
	GameObject *object = track.target.empty() ? &Owner() : Owner().FindChild(track.target);
	if(!object)
	{
		binding.missing = true;
		Log::Once("anim-target:" + currentName + ":" + track.target, LogLevel::Warning,
			"animator state " + currentName + ": no object at " + track.target);
		return nullptr;
	}
	binding.object = object->GetHandle();
	return object;
}

void Animator::Apply(size_t index, const AnimTrack &track, float k)
{
	GameObject *target = Target(index, track);
	if(!target)
		return;
	const AnimValue &a = track.from;
	const AnimValue &b = track.to;
	const AnimValue v{Lerp1(a.x, b.x, k), Lerp1(a.y, b.y, k), Lerp1(a.z, b.z, k), Lerp1(a.w, b.w, k)};
	const auto missing = [&](const char *what) {
		Log::Once("anim-prop:" + currentName + ":" + track.target + ":" + what, LogLevel::Warning,
			"animator state " + currentName + ": " + std::string(what) + " missing on " + std::string(target->Name()));
	};
	switch(track.property)
	{
		case AnimProperty::Alpha:
			if(CanvasGroup *group = target->GetComponent<CanvasGroup>())
				group->SetAlpha(v.x);
			else
				missing("canvas group");
			break;
		case AnimProperty::Scale:
			target->GetTransform().SetLocalScale(v.AsVec2());
			break;
		case AnimProperty::AnchoredPosition:
			if(RectTransform *rect = target->GetComponent<RectTransform>())
				rect->SetAnchoredPosition(v.AsVec2());
			else
				missing("rect transform");
			break;
		case AnimProperty::Rotation:
			target->GetTransform().SetLocalRotation(v.x);
			break;
		case AnimProperty::Colour:
			if(Graphic *graphic = target->GetComponent<Graphic>())
				graphic->SetColour(v.AsColour());
			else
				missing("image or text");
			break;
		case AnimProperty::Float:
			if(const auto it = floatSetters.find(track.channel); it != floatSetters.end() && it->second)
				GuardHook("animator float setter", [&] { it->second(v.x); });
			else
				missing("float setter");
			break;
	}
}

void Animator::OnCreate()
{
	ui = GetEngine().FindSystem<UiSystem>();
	if(!ui)
		Log::Once("ui-missing-animator", LogLevel::Warning,
			"an Animator was created without a UiSystem; it never plays");
}

void Animator::OnEnable()
{
	Register();
	// A pending enable is left to Tick, which makes the same replay, so the state is not started
	// twice.
	if(restartOnEnable && animEnabled && (!restartState.empty() || current))
		Play(restartState.empty() ? std::string(currentName) : restartState);
}

void Animator::OnDisable()
{
	// Stop leaves current and currentName in place, and OnEnable replays them when no restart
	// state is named.
	Stop();
	Unregister();
}

void Animator::OnDestroy() { Unregister(); }

void Animator::Register()
{
	if(ui && !registered)
	{
		ui->AddAnimator(*this);
		registered = true;
	}
}

void Animator::Unregister()
{
	if(ui && registered)
		ui->RemoveAnimator(*this);
	registered = false;
}

} // namespace engine
