#pragma once

#include "engine/tween/RecycledBlocks.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {

// A tween made of other tweens played one group after another (the running form of a
// Sequence). The tweens of a group start together and the next group starts when the
// last of them ends, in the same step with the time left over. It owns its parts, so
// they never run on their own, and dies with its owner. Loops restart it.
class SequenceTween final : public Tween, public RecycledBlocks<SequenceTween> {
public:
	explicit SequenceTween(TweenOptions options);
	~SequenceTween() override;

	// Adds a group at the end holding this tween.
	void Append(std::unique_ptr<Tween> part);
	// Adds the tween to the last group (the first group when there is none).
	void Join(std::unique_ptr<Tween> part);

protected:
	void Begin() override {}
	Micros PlayLoop(Micros dt) override;
	void RewindLoop() override;
	void JumpToEnd() override;
	void EndPartsOwnedBy(uint64_t key, bool complete) override;

private:
	std::vector<std::vector<std::unique_ptr<Tween>>> groups;
	size_t current = 0;
};

} // namespace engine
