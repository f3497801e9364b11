/*
 * Plays groups of tweens in turn as one loop of a larger tween. PlayLoop steps the current group,
 * moves on when it has ended, and returns the unused time, which Tween::Step can spend on the next
 * loop. A part's callback may end this sequence, so Done is checked after each part that is
 * stepped or completed.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>

namespace engine {

SequenceTween::SequenceTween(TweenOptions options)
	: Tween(options)
{
}

SequenceTween::~SequenceTween() = default;

void SequenceTween::Append(std::unique_ptr<Tween> part)
{
	groups.emplace_back();
	groups.back().push_back(std::move(part));
}

void SequenceTween::Join(std::unique_ptr<Tween> part)
{
	if(groups.empty())
		groups.emplace_back();
	groups.back().push_back(std::move(part));
}

void SequenceTween::EndPartsOwnedBy(uint64_t key, bool complete)
{
	// Ended parts stay in their groups, and PlayLoop skips them.
	for(auto &group : groups)
		for(auto &part : group)
			part->EndOwnedBy(key, complete);
}

Micros SequenceTween::PlayLoop(Micros dt)
{
	// By index throughout: a part's callback may append to this sequence.
	while(current < groups.size())
	{
		Micros left = dt;  // what a part that ended in an earlier step leaves
		bool running = false;
		for(size_t i = 0; i < groups[current].size(); ++i)
		{
			Tween *part = groups[current][i].get();
			if(part->Done())
				continue;
			const Micros partLeft = part->Step(dt);
			if(Done())
				return 0;
			// The slowest part decides: with dt 100, parts needing 30 and 70 leave 70 and 30, so
			// the next group gets 30.
			if(part->Done())
				left = std::min(left, partLeft);
			else
				running = true;
		}
		if(running)
			return kRunning;
		dt = left;
		++current;
	}
	return dt;
}

void SequenceTween::RewindLoop()
{
	current = 0;
	for(auto &group : groups)
		for(auto &part : group)
			part->Rewind();
}

void SequenceTween::JumpToEnd()
{
	// Starts at the current group; parts of it that have already ended ignore Complete, so their
	// callbacks do not run twice.
	for(; current < groups.size(); ++current)
		for(size_t i = 0; i < groups[current].size(); ++i)
		{
			groups[current][i]->Complete();
			if(Done())
				return;
		}
}

} // namespace engine
