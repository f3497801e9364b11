#pragma once

#include "engine/anim/SkeletonPose.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/ArenaAllocator.h"
#include "engine/core/Colour.h"
#include "engine/core/Prefetch.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SkeletonData;

// One skeleton instance's playback: numbered tracks, each with a current entry and a
// queue, drawn over each other from track 0 up; its skin, tint and pose. Owned by a
// SkeletonRenderer or SkeletonGraphic (or a test). Callbacks run inside Update (and
// interrupts inside the call that replaces or clears) and may set, add and clear
// animations on this same state. The data must outlive the state.
class AnimationState {
public:
	static constexpr int kMaxTracks = 16;

	using EventListener = std::function<void(TrackEntry &, std::string_view)>;
	using CompleteListener = std::function<void(TrackEntry &)>;

	AnimationState();
	explicit AnimationState(const SkeletonData &data, std::string_view skin = "Default");
	~AnimationState();
	AnimationState(const AnimationState &) = delete;
	AnimationState &operator=(const AnimationState &) = delete;

	// Clears every track (interrupts), then takes the new data and skin in the setup pose.
	void SetData(const SkeletonData &data, std::string_view skin);
	const SkeletonData *Data() const { return data; }

	// Replaces the track's entry and its queue. A missing clip changes nothing and
	// returns an entry marked missing whose onComplete fires once at the next Update.
	TrackEntry &SetAnimation(int track, std::string_view name, bool loop);
	// On an empty track the entry starts at once; otherwise it starts at the end of the
	// current entry's current loop (or of the last queued entry's first one), plus delay.
	TrackEntry &AddAnimation(int track, std::string_view name, bool loop, float delay = 0.f);
	void ClearTrack(int track);
	// Clears every track; the pose goes back to the setup pose.
	void ClearTracks();
	TrackEntry *GetCurrent(int track);
	// Refuses negative or non-finite scales.
	void SetTimeScale(float scale);
	float TimeScale() const { return timeScale; }
	bool HasAnimation(std::string_view name) const;
	// The clip's length in seconds, 0 when missing.
	float Duration(std::string_view name) const;

	// Advances every track by dt x state scale x entry scale, firing in time order each
	// event, window edge and completion crossed; a queued entry starts with the time
	// left over when its predecessor hands over.
	void Update(float dt);
	// Hints for a loop over many states: the track list, then (a few states later, once
	// the list has come in) the entries playing on it.
	void PrefetchTracks() const { Prefetch(tracks.data()); }
	void PrefetchPlaying() const
	{
		for(const Track &t : tracks)
			Prefetch(t.current);
	}
	// Poses pose from the setup pose and the tracks, with this state's skin. Every
	// Apply starts from the setup pose, so a cleared track leaves nothing behind.
	void Apply(SkeletonPose &pose) const;
	void Apply()
	{
		poseStale = false;
		Apply(pose);
	}
	// Poses the own pose when it is next read instead of now: a skeleton that nobody
	// draws or asks about (off screen, headless) spends nothing on its pose.
	void ApplyLater() { poseStale = true; }
	SkeletonPose &Pose()
	{
		EnsurePosed();
		return pose;
	}
	const SkeletonPose &Pose() const
	{
		EnsurePosed();
		return pose;
	}

	// A missing skin falls back to "Default" (logged once per data and name).
	void SetSkin(std::string_view name);
	// A skin made of several, named after the first; later ones override earlier ones
	// per slot. Missing names are logged once and skipped.
	void SetSkinCombined(std::span<const std::string> names);
	const std::string &SkinName() const { return skinName; }
	// The attachment the skin gives slot under that name (then "Default"), or null.
	const AttachmentData *FindAttachment(int slot, std::string_view name) const;
	// Reset the own pose at once (before the next Apply poses it again).
	void SetToSetupPose();
	void SetSlotsToSetupPose();

	// Multiplies every slot's colour.
	void SetColour(Colour colour) { tint = colour; }
	void SetAlpha(float alpha) { tint.a = alpha; }
	Colour GetColour() const { return tint; }

	// Closes the open windows of every current entry (its object was disabled).
	void CloseWindows();

	// State-wide listeners, called after the entry's own callback. Returns an id for RemoveListener.
	int AddEventListener(EventListener listener);
	int AddCompleteListener(CompleteListener listener);
	void RemoveListener(int id);

	// Validation runs make every missing clip an error line (each time) instead of a
	// warning logged once per data.
	static void SetStrictNames(bool strict);
	static bool StrictNames();

private:
	struct Track {
		TrackEntry *current = nullptr;
		std::vector<TrackEntry *> queue;
	};
	struct Listener {
		int id = 0;
		EventListener onEvent;
		CompleteListener onComplete;
	};

	void Reserve();
	// Gives a track emptied by SetAnimation or ClearTrack back the storage of its queue.
	void KeepQueueStorage(int track, std::vector<TrackEntry *> &dropped);
	TrackEntry &NewEntry(int track, std::string_view name, const AnimationData *animation, bool loop);
	TrackEntry &MissingEntry(int track, std::string_view name, bool loop);
	Track *TrackAt(int track, bool create);
	void Retire(TrackEntry &entry);
	void RecycleRetired();
	static void ResetEntry(TrackEntry &entry);
	void Interrupt(TrackEntry &entry);
	void CloseWindows(TrackEntry &entry);
	void UpdateTrack(int track, double stateDelta);
	bool AdvanceEntry(TrackEntry &entry, double to);
	void Resync(TrackEntry &entry) const;
	bool FireMark(TrackEntry &entry, const AnimationMark &mark);
	bool FireComplete(TrackEntry &entry);
	void ResolveAttachments(SkeletonPose &pose) const;
	void EnsurePosed() const
	{
		if(!poseStale)
			return;
		poseStale = false;
		Apply(pose);
	}
	void Refresh();
	void CompactListeners();

	const SkeletonData *data = nullptr;
	// Read for every skeleton of a crowd each frame: kept with the other skeletons' tracks.
	std::vector<Track, ArenaAllocator<Track>> tracks;
	std::vector<std::unique_ptr<TrackEntry>> pool;   // stable addresses
	std::vector<TrackEntry *> freeEntries;
	std::vector<TrackEntry *> retired;               // ended, reused once no callback can hold them
	std::vector<TrackEntry *> missingEntries;        // complete at the next Update
	std::vector<TrackEntry *> dueScratch;
	std::vector<Listener> listeners;
	std::vector<const SkinData *> skinLayers;
	std::string skinName;
	// The pose is a cache of the tracks at the last Apply (or of an explicit reset).
	mutable SkeletonPose pose;
	mutable bool poseStale = false;
	Colour tint;
	float timeScale = 1.f;
	uint64_t nextSerial = 1;
	int nextListenerId = 1;
	int dispatchDepth = 0;
	bool listenersRemoved = false;   // a listener was cleared and awaits compaction
	bool updating = false;
};

} // namespace engine
