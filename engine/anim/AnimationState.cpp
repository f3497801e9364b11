#include "engine/anim/AnimationState.h"

#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/scene/HookGuard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

namespace {

bool strictNames = false;

// Far more than any frame needs; only there so that a zero-length loop or a callback
// that keeps queueing cannot hang the frame.
constexpr int kMaxLoopsPerUpdate = 100'000;
constexpr int kMaxHandoversPerUpdate = 1'000;

double UsableScale(float scale) { return std::isfinite(scale) && scale > 0.f ? scale : 0.0; }

// Stands in a callback's slot while that callback runs, and forwards to it, so a call
// made through the slot meanwhile (a window closed from inside its own callback) still
// reaches it.
template<class F>
struct Running {
	F *callback;

	template<class... A>
	void operator()(A &&...args) const { (*callback)(std::forward<A>(args)...); }
};

// Runs the callback held in the slot that slotOf() names without copying it (a copy of a
// large capture would allocate on every clip). It is moved out for the call with a
// stand-in left in its place, so one that replaces or clears its own slot (or its
// entry's other callbacks) does not destroy itself while it runs; it goes back when the
// slot still holds the stand-in. slotOf is asked again after the call because a listener
// added meanwhile may move the listener list.
template<class SlotOf, class... A>
void Invoke(int &depth, SlotOf slotOf, A &&...args)
{
	using F = std::remove_reference_t<decltype(slotOf())>;
	F &slot = slotOf();
	if(!slot)
		return;
	++depth;
	if(slot.template target<Running<F>>())
		GuardHook("animation callback", [&] { slot(std::forward<A>(args)...); });
	else
	{
		F running = std::move(slot);
		slot = Running<F>{&running};
		GuardHook("animation callback", [&] { running(std::forward<A>(args)...); });
		if(F &after = slotOf(); after.template target<Running<F>>())
			after = std::move(running);
	}
	--depth;
}

// Where the next queued entry may start: the end of the entry's current loop (its
// end when it does not loop), never in its past.
double LoopEnd(const TrackEntry &entry)
{
	const double t = std::max(0.f, entry.trackTime);
	const double d = entry.Animation() ? entry.Animation()->duration : 0.0;
	if(d <= 0.0)
		return t;
	if(!entry.loop)
		return std::max(d, t);
	return (std::floor(t / d) + 1.0) * d;
}

float SampleTime(const TrackEntry &entry)
{
	const float d = entry.Animation()->duration;
	const float t = std::max(0.f, entry.trackTime);
	if(entry.loop && d > 0.f)
		return std::fmod(t, d);
	return std::min(t, d);
}

std::string Describe(const SkeletonData *data, std::string_view what, std::string_view name)
{
	return "skeleton '" + (data ? data->Name() : std::string("(none)")) + "': missing " + std::string(what) + " '"
		+ std::string(name) + "'";
}

} // namespace

AnimationState::AnimationState() { Reserve(); }

AnimationState::AnimationState(const SkeletonData &d, std::string_view skin)
{
	Reserve();
	SetData(d, skin);
}

// No callbacks run here: the owner is being torn down.
AnimationState::~AnimationState() = default;

void AnimationState::SetStrictNames(bool strict) { strictNames = strict; }

bool AnimationState::StrictNames() { return strictNames; }

void AnimationState::SetData(const SkeletonData &d, std::string_view skin)
{
	ClearTracks();
	data = &d;
	poseStale = false;
	pose.Reset(data);
	SetSkin(skin);
}

void AnimationState::Reserve()
{
	// A skeleton plays a few clips at once (a current and a queued one on a track or two,
	// replaced ones waiting to be reused); entries and lists for them are made with the
	// state, which is made with its pooled object before play, so that its first clips
	// in play allocate nothing.
	constexpr size_t kEntries = 8;
	constexpr size_t kTracks = 2;
	constexpr size_t kQueued = 4;
	constexpr size_t kNameLength = 32;
	constexpr size_t kWindows = 4;
	constexpr size_t kListeners = 4;
	while(pool.size() < kEntries)
	{
		pool.push_back(MakePooled<TrackEntry>());
		TrackEntry &entry = *pool.back();
		entry.animationName.reserve(kNameLength);
		entry.windowOpen.reserve(kWindows);
		entry.ended = true;
		freeEntries.push_back(&entry);
	}
	freeEntries.reserve(pool.size());
	retired.reserve(pool.size());
	missingEntries.reserve(kQueued);
	dueScratch.reserve(kQueued);
	if(tracks.size() < kTracks)
		tracks.resize(kTracks);
	for(Track &t : tracks)
		t.queue.reserve(kQueued);
	listeners.reserve(kListeners);
}

void AnimationState::KeepQueueStorage(int track, std::vector<TrackEntry *> &dropped)
{
	// Callbacks may have queued entries again (then the track keeps those) or made tracks.
	Track *t = TrackAt(track, false);
	dropped.clear();
	if(t && t->queue.empty() && t->queue.capacity() < dropped.capacity())
		t->queue.swap(dropped);
}

TrackEntry &AnimationState::NewEntry(int track, std::string_view name, const AnimationData *animation, bool loop)
{
	TrackEntry *entry = nullptr;
	if(freeEntries.empty())
	{
		pool.push_back(MakePooled<TrackEntry>());
		entry = pool.back().get();
	}
	else
	{
		entry = freeEntries.back();
		freeEntries.pop_back();
	}
	ResetEntry(*entry);
	entry->animationName = name;
	entry->animation = animation;
	entry->loop = loop;
	entry->track = track;
	entry->serial = nextSerial++;
	entry->windowOpen.assign(animation ? animation->windows.size() : 0, 0);
	return *entry;
}

TrackEntry &AnimationState::MissingEntry(int track, std::string_view name, bool loop)
{
	if(track < 0 || track >= kMaxTracks)
		Log::Error("animation track " + std::to_string(track) + " is out of range for '" + std::string(name) + "'");
	else if(strictNames)
		Log::Error(Describe(data, "animation", name));
	else if(!data || data->FirstMissingAnimation(name))
		Log::Warning(Describe(data, "animation", name));
	TrackEntry &entry = NewEntry(track, name, nullptr, loop);
	entry.missing = true;
	missingEntries.push_back(&entry);
	return entry;
}

AnimationState::Track *AnimationState::TrackAt(int track, bool create)
{
	if(track < 0 || track >= kMaxTracks)
		return nullptr;
	const auto index = static_cast<size_t>(track);
	if(create && index >= tracks.size())
		tracks.resize(index + 1);
	return index < tracks.size() ? &tracks[index] : nullptr;
}

void AnimationState::Retire(TrackEntry &entry)
{
	entry.ended = true;
	retired.push_back(&entry);
}

void AnimationState::ResetEntry(TrackEntry &entry)
{
	// The name and the window flags keep their storage, so a reused entry takes the next
	// clip without allocating.
	std::string name = std::move(entry.animationName);
	std::vector<uint8_t> windows = std::move(entry.windowOpen);
	entry = TrackEntry{};
	name.clear();
	windows.clear();
	entry.animationName = std::move(name);
	entry.windowOpen = std::move(windows);
}

void AnimationState::RecycleRetired()
{
	// Callbacks and their captures go now; the entry reads as ended until it is reused.
	for(TrackEntry *entry : retired)
	{
		ResetEntry(*entry);
		entry->ended = true;
		freeEntries.push_back(entry);
	}
	retired.clear();
}

void AnimationState::CloseWindows(TrackEntry &entry)
{
	if(!entry.animation)
		return;
	for(size_t i = 0; i < entry.windowOpen.size(); ++i)
		if(entry.windowOpen[i])
		{
			entry.windowOpen[i] = 0;
			Invoke(dispatchDepth, [&]() -> auto & { return entry.onWindow; }, std::string_view(entry.animation->windows[i].name), false);
		}
}

void AnimationState::Interrupt(TrackEntry &entry)
{
	if(entry.ended)
		return;
	// Marked first: callbacks below may look at the track and must not see it as playing.
	entry.ended = true;
	CloseWindows(entry);
	Invoke(dispatchDepth, [&]() -> auto & { return entry.onInterrupt; });
	Retire(entry);
}

TrackEntry &AnimationState::SetAnimation(int track, std::string_view name, bool loop)
{
	const AnimationData *animation = data ? data->FindAnimation(name) : nullptr;
	if(!animation || !TrackAt(track, true))
		return MissingEntry(track, name, loop);
	TrackEntry &entry = NewEntry(track, name, animation, loop);
	Track &t = *TrackAt(track, false);
	TrackEntry *previous = t.current;
	std::vector<TrackEntry *> dropped;
	dropped.swap(t.queue);
	// The new entry is in place before any interrupt runs, so a callback that sets
	// another animation replaces this one cleanly.
	t.current = &entry;
	if(previous)
		Interrupt(*previous);
	for(TrackEntry *queued : dropped)
		Interrupt(*queued);
	KeepQueueStorage(track, dropped);
	return entry;
}

TrackEntry &AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay)
{
	const AnimationData *animation = data ? data->FindAnimation(name) : nullptr;
	if(!animation || !TrackAt(track, true))
		return MissingEntry(track, name, loop);
	TrackEntry &entry = NewEntry(track, name, animation, loop);
	Track &t = *TrackAt(track, false);
	if(!t.current)
	{
		t.current = &entry;
		return entry;
	}
	const double wait = std::isfinite(delay) && delay > 0.f ? delay : 0.0;
	const TrackEntry &before = t.queue.empty() ? *t.current : *t.queue.back();
	entry.startAt = static_cast<float>(std::max(LoopEnd(before) + wait, static_cast<double>(before.trackTime)));
	t.queue.push_back(&entry);
	return entry;
}

void AnimationState::ClearTrack(int track)
{
	Track *t = TrackAt(track, false);
	if(!t)
		return;
	TrackEntry *previous = t->current;
	t->current = nullptr;
	std::vector<TrackEntry *> dropped;
	dropped.swap(t->queue);
	if(previous)
		Interrupt(*previous);
	for(TrackEntry *queued : dropped)
		Interrupt(*queued);
	KeepQueueStorage(track, dropped);
}

void AnimationState::ClearTracks()
{
	for(int i = 0; i < static_cast<int>(tracks.size()); ++i)
		ClearTrack(i);
	Refresh();
}

TrackEntry *AnimationState::GetCurrent(int track)
{
	Track *t = TrackAt(track, false);
	return t ? t->current : nullptr;
}

void AnimationState::SetTimeScale(float scale)
{
	if(!std::isfinite(scale) || scale < 0.f)
	{
		Log::Warning("animation time scale refused: " + FormatShortest(scale));
		return;
	}
	timeScale = scale;
}

bool AnimationState::HasAnimation(std::string_view name) const { return data && data->FindAnimation(name); }

float AnimationState::Duration(std::string_view name) const
{
	const AnimationData *animation = data ? data->FindAnimation(name) : nullptr;
	return animation ? animation->duration : 0.f;
}

void AnimationState::Update(float dt)
{
	if(updating)
	{
		Log::Once("animation-update-reentry", LogLevel::Warning, "AnimationState::Update called from its own callback; ignored");
		return;
	}
	updating = true;
	if(dispatchDepth == 0)
		RecycleRetired();

	// Swapped with a buffer kept between updates: completions may queue new missing entries.
	dueScratch.clear();
	dueScratch.swap(missingEntries);
	for(TrackEntry *entry : dueScratch)
	{
		entry->completed = true;
		FireComplete(*entry);
		Retire(*entry);
	}
	dueScratch.clear();

	const double stateDelta = std::isfinite(dt) && dt > 0.f ? static_cast<double>(dt) * timeScale : 0.0;
	if(stateDelta > 0.0)
		for(int i = 0; i < static_cast<int>(tracks.size()); ++i)
			UpdateTrack(i, stateDelta);
	updating = false;
	CompactListeners();
}

void AnimationState::UpdateTrack(int track, double stateDelta)
{
	double remaining = stateDelta;
	for(int handovers = 0; handovers < kMaxHandoversPerUpdate; ++handovers)
	{
		Track *t = TrackAt(track, false);
		if(!t || !t->current)
			return;
		TrackEntry &entry = *t->current;
		const double scale = UsableScale(entry.timeScale);
		const double now = entry.trackTime;
		const double delta = remaining * scale;
		TrackEntry *next = t->queue.empty() ? nullptr : t->queue.front();
		if(!next || now + delta < next->startAt)
		{
			AdvanceEntry(entry, now + delta);
			return;
		}
		const double handover = std::max(static_cast<double>(next->startAt), now);
		if(!AdvanceEntry(entry, handover))
			return;
		if(scale > 0.0)
			remaining = std::max(0.0, remaining - (handover - now) / scale);
		t = TrackAt(track, false);
		if(t->current != &entry || t->queue.empty() || t->queue.front() != next)
			continue;
		t->queue.erase(t->queue.begin());
		t->current = next;
		entry.ended = true;
		CloseWindows(entry);
		Retire(entry);
		if(next->ended)
			return;
	}
}

void AnimationState::Resync(TrackEntry &entry) const
{
	const AnimationData &a = *entry.animation;
	if(!std::isfinite(entry.trackTime) || entry.trackTime < 0.f)
		entry.trackTime = 0.f;
	const double d = a.duration;
	const double t = entry.trackTime;
	double base = 0.0;
	if(entry.loop && d > 0.0)
	{
		entry.loops = TruncToInt64(std::floor(t / d));
		base = static_cast<double>(entry.loops) * d;
	}
	entry.nextMark = 0;
	while(entry.nextMark < a.marks.size() && a.marks[entry.nextMark].time < d && base + a.marks[entry.nextMark].time < t)
		++entry.nextMark;
	entry.lastTime = entry.trackTime;
}

bool AnimationState::AdvanceEntry(TrackEntry &entry, double to)
{
	const AnimationData &a = *entry.animation;
	const double d = a.duration;
	const bool looping = entry.loop && d > 0.0;
	if(entry.trackTime != entry.lastTime)
		Resync(entry);
	const auto setTime = [&entry](double t) {
		entry.trackTime = static_cast<float>(t);
		entry.lastTime = entry.trackTime;
	};
	if(!(to > entry.trackTime))
		return true;
	if(!looping && entry.completed)
	{
		setTime(to);
		return true;
	}
	// The loop counter and the mark cursor, not comparisons with a rounded track
	// time, decide what has fired: nothing is lost or fired twice at loop edges.
	for(int loops = 0; loops < kMaxLoopsPerUpdate; ++loops)
	{
		const double base = looping ? static_cast<double>(entry.loops) * d : 0.0;
		while(entry.nextMark < a.marks.size() && a.marks[entry.nextMark].time < d)
		{
			const AnimationMark &mark = a.marks[entry.nextMark];
			const double at = base + mark.time;
			if(at >= to)
			{
				setTime(to);
				return true;
			}
			++entry.nextMark;
			setTime(at);
			if(!FireMark(entry, mark))
				return false;
		}
		const double end = base + d;
		if(end > to)
			break;
		setTime(end);
		while(entry.nextMark < a.marks.size())
			if(!FireMark(entry, a.marks[entry.nextMark++]))
				return false;
		if(looping)
		{
			++entry.loops;
			entry.nextMark = 0;
		}
		else
			entry.completed = true;
		if(!FireComplete(entry))
			return false;
		if(!looping)
			break;
	}
	setTime(to);
	if(looping && static_cast<double>(entry.loops + 1) * d <= to)
		Resync(entry);
	return true;
}

bool AnimationState::FireMark(TrackEntry &entry, const AnimationMark &mark)
{
	const AnimationData &a = *entry.animation;
	const auto index = static_cast<size_t>(mark.index);
	switch(mark.kind)
	{
		case AnimationMark::Kind::Event:
		{
			const std::string_view name = a.events[index].name;
			Invoke(dispatchDepth, [&]() -> auto & { return entry.onEvent; }, name);
			const size_t count = listeners.size();
			for(size_t i = 0; i < count; ++i)
				Invoke(dispatchDepth, [&, i]() -> auto & { return listeners[i].onEvent; }, entry, name);
			break;
		}
		case AnimationMark::Kind::WindowOpen:
			if(!entry.windowOpen[index])
			{
				entry.windowOpen[index] = 1;
				Invoke(dispatchDepth, [&]() -> auto & { return entry.onWindow; }, std::string_view(a.windows[index].name), true);
			}
			break;
		case AnimationMark::Kind::WindowClose:
			if(entry.windowOpen[index])
			{
				entry.windowOpen[index] = 0;
				Invoke(dispatchDepth, [&]() -> auto & { return entry.onWindow; }, std::string_view(a.windows[index].name), false);
			}
			break;
	}
	return !entry.ended;
}

bool AnimationState::FireComplete(TrackEntry &entry)
{
	Invoke(dispatchDepth, [&]() -> auto & { return entry.onComplete; });
	const size_t count = listeners.size();
	for(size_t i = 0; i < count; ++i)
		Invoke(dispatchDepth, [&, i]() -> auto & { return listeners[i].onComplete; }, entry);
	return !entry.ended;
}

void AnimationState::Apply(SkeletonPose &target) const
{
	if(target.Data() != data)
		target.Reset(data);
	if(!data)
		return;
	target.SetBonesToSetupPose();
	target.SetSlotsToSetupPose();
	const auto &setupBones = data->Bones();
	for(const Track &t : tracks)
	{
		const TrackEntry *entry = t.current;
		if(!entry || !entry->animation)
			continue;
		const AnimationData &a = *entry->animation;
		const float time = SampleTime(*entry);
		for(const BoneTimeline &timeline : a.bones)
		{
			SkeletonPose::Bone &bone = target.Bones()[static_cast<size_t>(timeline.bone)];
			const BoneData &setup = setupBones[static_cast<size_t>(timeline.bone)];
			if(!timeline.rotate.empty())
				bone.rotation = setup.rotation + SampleKeys(timeline.rotate, time, 0.f);
			if(!timeline.translate.empty())
				bone.position = Vec2{setup.x, setup.y} + SampleKeys(timeline.translate, time, Vec2{});
			if(!timeline.scale.empty())
			{
				const Vec2 k = SampleKeys(timeline.scale, time, Vec2{1.f, 1.f});
				bone.scale = {setup.scaleX * k.x, setup.scaleY * k.y};
			}
		}
		for(const SlotTimeline &timeline : a.slots)
		{
			SkeletonPose::Slot &slot = target.Slots()[static_cast<size_t>(timeline.slot)];
			if(!timeline.colour.empty())
				slot.colour = SampleKeys(timeline.colour, time, slot.colour);
			if(const AttachmentKey *key = KeyAt(timeline.attachment, time))
				slot.attachmentName = key->name;
		}
	}
	ResolveAttachments(target);
	target.UpdateWorldTransforms();
}

const AttachmentData *AnimationState::FindAttachment(int slot, std::string_view name) const
{
	if(!data || name.empty())
		return nullptr;
	for(auto layer = skinLayers.rbegin(); layer != skinLayers.rend(); ++layer)
		if(const AttachmentData *a = (*layer)->Find(slot, name))
			return a;
	return data->DefaultSkin().Find(slot, name);
}

void AnimationState::ResolveAttachments(SkeletonPose &target) const
{
	auto slots = target.Slots();
	for(size_t i = 0; i < slots.size(); ++i)
		slots[i].attachment = FindAttachment(static_cast<int>(i), slots[i].attachmentName);
}

void AnimationState::SetSkin(std::string_view name)
{
	const std::string one(name);
	SetSkinCombined(std::span<const std::string>(&one, 1));
}

void AnimationState::SetSkinCombined(std::span<const std::string> names)
{
	skinLayers.clear();
	skinName = std::string(SkeletonData::kDefaultSkin);
	if(!data)
		return;
	for(const std::string &name : names)
	{
		const SkinData *skin = data->FindSkin(name);
		if(!skin)
		{
			if(data->FirstMissingSkin(name))
				Log::Warning(Describe(data, "skin", name) + ", using " + std::string(SkeletonData::kDefaultSkin));
			continue;
		}
		if(skinLayers.empty())
			skinName = names.front();
		if(skin != &data->DefaultSkin())
			skinLayers.push_back(skin);
	}
	Refresh();
}

void AnimationState::SetToSetupPose()
{
	poseStale = false;
	pose.SetBonesToSetupPose();
	SetSlotsToSetupPose();
}

void AnimationState::SetSlotsToSetupPose()
{
	// The bones keep the tracks' pose, so it is brought up to date first.
	EnsurePosed();
	pose.SetSlotsToSetupPose();
	ResolveAttachments(pose);
	pose.UpdateWorldTransforms();
}

void AnimationState::Refresh() { Apply(); }

void AnimationState::CloseWindows()
{
	for(size_t i = 0; i < tracks.size(); ++i)
		if(TrackEntry *entry = tracks[i].current)
			CloseWindows(*entry);
}

int AnimationState::AddEventListener(EventListener listener)
{
	listeners.push_back({nextListenerId, std::move(listener), nullptr});
	return nextListenerId++;
}

int AnimationState::AddCompleteListener(CompleteListener listener)
{
	listeners.push_back({nextListenerId, nullptr, std::move(listener)});
	return nextListenerId++;
}

void AnimationState::RemoveListener(int id)
{
	// While callbacks run the list is only blanked, so their loop indices stay right.
	for(Listener &l : listeners)
		if(l.id == id)
		{
			l = Listener{};
			listenersRemoved = true;
			break;
		}
	CompactListeners();
}

void AnimationState::CompactListeners()
{
	if(!listenersRemoved || dispatchDepth > 0 || updating)
		return;
	std::erase_if(listeners, [](const Listener &l) { return l.id == 0; });
	listenersRemoved = false;
}

} // namespace engine
