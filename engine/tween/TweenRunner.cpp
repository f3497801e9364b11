/*
 * Keeps the running tweens in one list sorted by id and steps them once per frame. The typed
 * starters wrap their arguments in a TweenSpec and go through Add to Register, which gives the
 * tween its id and appends it. Ending a tween leaves its slot in the list; Compact removes it
 * later, at the end of Update or in KillAll. Lookups by id are binary searches, so the list has to
 * stay in ascending id order.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Log.h"
#include "engine/routine/TimeKind.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTrack.h"
#include "engine/tween/ValueTween.h"

#include <algorithm>

namespace engine {

namespace {

// Shared by all runners, so two runners never hand out the same id. Register increments before
// use, so the first id is 1 and 0 stays free for TweenId::None.
uint64_t lastTweenId = 0;

} // namespace

TweenRunner::TweenRunner()
{
	// Hits, deaths and pick-ups start tweens all through play; the first several dozen of
	// them running at once find their storage made.
	constexpr size_t kReserved = 64;
	tweens.reserve(kReserved);
	// Compact may move every tween here in one pass, so it gets the same room as the list.
	ended.reserve(kReserved);
	RecycledBlocks<ValueTween>::Reserve(kReserved);
	ReserveTrackStorage();
}
// Defined here because Tween is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
TweenRunner::~TweenRunner() = default;

// A spec that was already moved from holds null, which Register answers with None.
TweenId TweenRunner::Add(uint64_t owner, TweenSpec tween)
{
	return Register(owner, std::move(tween.tween));
}

TweenId TweenRunner::Float(uint64_t owner, std::function<float()> getter, std::function<void(float)> setter,
	float end, float durationOrSpeed, TweenOptions options)
{
	return Add(owner, TweenSpec::Float(std::move(getter), std::move(setter), end, durationOrSpeed, std::move(options)));
}

TweenId TweenRunner::Vec2(uint64_t owner, std::function<engine::Vec2()> getter,
	std::function<void(engine::Vec2)> setter, engine::Vec2 end, float durationOrSpeed, TweenOptions options)
{
	return Add(owner, TweenSpec::Vec2(std::move(getter), std::move(setter), end, durationOrSpeed, std::move(options)));
}

TweenId TweenRunner::Vec3(uint64_t owner, std::function<engine::Vec3()> getter,
	std::function<void(engine::Vec3)> setter, engine::Vec3 end, float durationOrSpeed, TweenOptions options)
{
	return Add(owner, TweenSpec::Vec3(std::move(getter), std::move(setter), end, durationOrSpeed, std::move(options)));
}

TweenId TweenRunner::Colour(uint64_t owner, std::function<engine::Colour()> getter,
	std::function<void(engine::Colour)> setter, engine::Colour end, float durationOrSpeed, TweenOptions options)
{
	return Add(owner, TweenSpec::Colour(std::move(getter), std::move(setter), end, durationOrSpeed, std::move(options)));
}

TweenId TweenRunner::Punch(uint64_t owner, std::function<engine::Vec3()> getter,
	std::function<void(engine::Vec3)> setter, engine::Vec3 punch, float duration, int vibrato, float elasticity,
	TweenOptions options)
{
	return Add(owner, TweenSpec::Punch(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity,
		std::move(options)));
}

TweenId TweenRunner::Jump(uint64_t owner, std::function<engine::Vec3()> getter,
	std::function<void(engine::Vec3)> setter, engine::Vec3 end, float height, int jumps, float duration,
	TweenOptions options)
{
	return Add(owner, TweenSpec::Jump(std::move(getter), std::move(setter), end, height, jumps, duration,
		std::move(options)));
}

TweenId TweenRunner::Path(uint64_t owner, std::function<engine::Vec3()> getter,
	std::function<void(engine::Vec3)> setter, std::vector<engine::Vec3> points, float durationOrSpeed,
	TweenOptions options)
{
	return Add(owner, TweenSpec::Path(std::move(getter), std::move(setter), std::move(points), durationOrSpeed,
		std::move(options)));
}

engine::Sequence TweenRunner::MakeSequence(uint64_t owner)
{
	// Registered while still empty, so that the returned handle can carry an id.
	return engine::Sequence(*this, Register(owner, std::make_unique<SequenceTween>(TweenOptions{})));
}

void TweenRunner::Kill(TweenId id, bool complete)
{
	if(Tween *tween = Find(id); tween && !tween->Done())
		tween->End(complete);
}

void TweenRunner::KillTarget(uint64_t owner, bool complete)
{
	if(owner == 0)
		return;
	// By index: a completion callback may start tweens.
	const size_t count = tweens.size();
	// Tweens started by a callback lie beyond count and are not ended by this call. The slot is
	// read afresh each round because push_back may move the slots.
	for(size_t i = 0; i < count; ++i)
	{
		if(Tween *tween = tweens[i].tween.get())
			tween->EndOwnedBy(owner, complete);
	}
}

void TweenRunner::KillAll()
{
	for(Slot &slot : tweens)
		if(slot.tween)
			slot.tween->Kill();
	Compact();
}

bool TweenRunner::ChangeEndValue(TweenId id, const TweenValue &end, bool restart)
{
	Tween *tween = Find(id);
	return tween && tween->ChangeEnd(end, restart);
}

bool TweenRunner::IsActive(TweenId id) const
{
	const Tween *tween = Find(id);
	return tween && !tween->Done();
}

int TweenRunner::Count() const
{
	return static_cast<int>(std::count_if(tweens.begin(), tweens.end(),
		[](const Slot &slot) { return slot.tween && !slot.tween->Done(); }));
}

void TweenRunner::Update(float scaledDelta, float realDelta)
{
	// A nested pass would step tweens twice, then clear the flag and let Compact destroy the tween
	// whose callback is still on the stack.
	if(updating)
	{
		Log::Once("tween runner nested update", LogLevel::Error, "tween runner: Update called from inside a tween");
		return;
	}
	updating = true;
	const Micros scaled = DurationMicros(scaledDelta);
	const Micros real = DurationMicros(realDelta);
	// Tweens made during this step first play in the next one.
	const size_t count = tweens.size();
	for(size_t i = 0; i < count; ++i)
	{
		// The Tween lives on the heap, so this pointer stays good when a callback's new tween
		// makes the list reallocate.
		Tween *tween = tweens[i].tween.get();
		if(tween && !tween->Done())
			tween->Step(tween->RealTime() ? real : scaled);
	}
	// Has to be cleared before Compact, which returns at once while it is set.
	updating = false;
	Compact();
}

TweenId TweenRunner::Register(uint64_t owner, std::unique_ptr<Tween> tween)
{
	if(!tween)
		return TweenId::None;
	const TweenId id = static_cast<TweenId>(++lastTweenId);
	tween->SetOwner(owner);
	// The new id is the highest so far, so appending keeps the order that IndexOf searches by.
	tweens.push_back({id, std::move(tween)});
	return id;
}

size_t TweenRunner::IndexOf(TweenId id) const
{
	auto it = std::lower_bound(tweens.begin(), tweens.end(), id,
		[](const Slot &slot, TweenId wanted) { return slot.id < wanted; });
	return it != tweens.end() && it->id == id ? static_cast<size_t>(it - tweens.begin()) : tweens.size();
}

Tween *TweenRunner::Find(TweenId id) const
{
	const size_t index = IndexOf(id);
	return index < tweens.size() ? tweens[index].tween.get() : nullptr;
}

// The slot keeps its id and holds null until Compact, so indexes do not shift. From then on Find
// gives null for the id, and Kill or ChangeEndValue by that id does nothing.
std::unique_ptr<Tween> TweenRunner::Take(TweenId id)
{
	Tween *tween = Find(id);
	if(!tween || tween->Done())
		return nullptr;
	return std::move(tweens[IndexOf(id)].tween);
}

void TweenRunner::Compact()
{
	if(updating || compacting)
		return;
	compacting = true;
	size_t kept = 0;
	for(size_t i = 0; i < tweens.size(); ++i)
	{
		Slot &slot = tweens[i];
		if(slot.tween && !slot.tween->Done())
		{
			// Slides live slots down in order: with A live, B done and C live, C moves to index 1
			// and the tail from index 2 is erased. The slot written to was emptied earlier in the
			// pass, so no tween is destroyed inside the loop.
			if(kept != i)
				tweens[kept] = std::move(slot);
			++kept;
		}
		else if(slot.tween)
			ended.push_back(std::move(slot.tween));
	}
	tweens.erase(tweens.begin() + static_cast<std::ptrdiff_t>(kept), tweens.end());
	// Destroyed last: a callback's captures may call back into the runner as they go.
	ended.clear();
	compacting = false;
}

} // namespace engine
