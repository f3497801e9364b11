// The game's event bus: one post to 0, 1, 10 or 100 listeners that only count, with
// no parameter, a small one (an int, kept inside std::any) and a large one (a struct
// std::any keeps on the heap).

#include "bench/AllocationHook.h"

#include "game/framework/EventDispatcher.h"

#include "engine/core/Vec.h"
#include "engine/scene/Services.h"

#include <benchmark/benchmark.h>

#include <any>
#include <array>
#include <cstdint>
#include <vector>

namespace {

// What a kill report might carry: more than std::any keeps without allocating.
struct KillReport {
	engine::Vec3 position;
	int32_t zombie = 0;
	int32_t coins = 0;
	int64_t frame = 0;
};

enum class Param { None, Small, Large };

void BM_EventPost(benchmark::State &state)
{
	const int listeners = static_cast<int>(state.range(0));
	const auto param = static_cast<Param>(state.range(1));
	game::EventDispatcher &bus = game::EventDispatcher::I();
	bus.Clear();
	int64_t calls = 0;
	// The listeners' addresses only name them.
	std::vector<std::array<char, 1>> owners(static_cast<size_t>(listeners));
	for(const auto &owner : owners)
		bus.RegisterListener(&owner, game::EventID::ZombieDead, [&calls](const void *, const std::any &) { ++calls; });
	const KillReport report{{1.f, 2.f, 0.f}, 3, 4, 5};
	// The first post sizes the bus's snapshot buffer.
	bus.PostEvent(nullptr, game::EventID::ZombieDead);
	const bench::AllocationTally allocations;
	for(auto _ : state)
	{
		switch(param)
		{
			case Param::None:
				bus.PostEvent(nullptr, game::EventID::ZombieDead);
				break;
			case Param::Small:
				bus.PostEvent(nullptr, game::EventID::ZombieDead, std::any(int32_t{7}));
				break;
			case Param::Large:
				bus.PostEvent(nullptr, game::EventID::ZombieDead, std::any(report));
				break;
		}
	}
	allocations.Report(state, "allocs_per_post");
	benchmark::DoNotOptimize(calls);
	engine::Services::ResetAll();
}

} // namespace

// range(1): 0 no parameter, 1 an int, 2 a 32-byte struct.
BENCHMARK(BM_EventPost)->ArgsProduct({{0, 1, 10, 100}, {0, 1, 2}})->ArgNames({"listeners", "param"});
