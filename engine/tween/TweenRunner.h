#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Vec.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenSpec.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Tween;

// Owns and plays every tween of a scene. Each tween carries an owner key naming its
// target object (0 for none) so that KillTarget can end them all when that object is
// deactivated or destroyed. Update runs once per frame in the tween phase; completion
// callbacks run inside it and may start or kill tweens (removal waits until the step
// is over). Nothing is allocated per frame while the set of tweens stays the same.
class TweenRunner {
public:
	TweenRunner();
	~TweenRunner();
	TweenRunner(const TweenRunner &) = delete;
	TweenRunner &operator=(const TweenRunner &) = delete;

	// Starts playing at the next Update.
	TweenId Add(uint64_t owner, TweenSpec tween);
	TweenId Float(uint64_t owner, std::function<float()> getter, std::function<void(float)> setter, float end,
		float durationOrSpeed, TweenOptions options = {});
	TweenId Vec2(uint64_t owner, std::function<engine::Vec2()> getter, std::function<void(engine::Vec2)> setter,
		engine::Vec2 end, float durationOrSpeed, TweenOptions options = {});
	TweenId Vec3(uint64_t owner, std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter,
		engine::Vec3 end, float durationOrSpeed, TweenOptions options = {});
	TweenId Colour(uint64_t owner, std::function<engine::Colour()> getter, std::function<void(engine::Colour)> setter,
		engine::Colour end, float durationOrSpeed, TweenOptions options = {});
	TweenId Punch(uint64_t owner, std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter,
		engine::Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f, TweenOptions options = {});
	TweenId Jump(uint64_t owner, std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter,
		engine::Vec3 end, float height, int jumps, float duration, TweenOptions options = {});
	TweenId Path(uint64_t owner, std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter,
		std::vector<engine::Vec3> points, float durationOrSpeed, TweenOptions options = {});
	engine::Sequence MakeSequence(uint64_t owner);

	// complete = true puts the target in its final state and runs onComplete first.
	void Kill(TweenId id, bool complete = false);
	// Every tween of that owner, also the parts of sequences; owner 0 matches nothing.
	void KillTarget(uint64_t owner, bool complete = false);
	void KillAll();
	// restart = true plays the tween from its first loop again, from the start value read
	// when it began. False when the tween is not active or the value's type does not fit.
	bool ChangeEndValue(TweenId id, const TweenValue &end, bool restart);
	bool IsActive(TweenId id) const;
	int Count() const;

	// Scaled tweens advance by scaledDelta, realTime ones by realDelta (seconds).
	void Update(float scaledDelta, float realDelta);

private:
	friend class engine::Sequence;

	struct Slot {
		TweenId id = TweenId::None;
		std::unique_ptr<Tween> tween;   // null once taken into a sequence
	};

	TweenId Register(uint64_t owner, std::unique_ptr<Tween> tween);
	// The slot of id, or tweens.size() when there is none.
	size_t IndexOf(TweenId id) const;
	Tween *Find(TweenId id) const;
	// Takes an active tween out of the list, for a sequence.
	std::unique_ptr<Tween> Take(TweenId id);
	void Compact();

	std::vector<Slot> tweens;                    // in the order made, so ids ascend
	std::vector<std::unique_ptr<Tween>> ended;   // kept between frames so that compaction does not allocate
	bool updating = false;
	bool compacting = false;
};

} // namespace engine
