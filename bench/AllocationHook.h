#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// How many times a global operator new (any form) has run in this benchmark program,
// on any thread. The benchmarks read it around their timed loops.
int64_t AllocationCount();

// Counts the heap allocations made from its construction on and reports them as a
// benchmark counter averaged over the iterations run, so a loop whose iteration is a
// frame reports "allocs_per_frame". Start it right before the timed loop.
class AllocationTally {
public:
	AllocationTally() : start(AllocationCount()) {}

	int64_t Count() const { return AllocationCount() - start; }
	void Report(benchmark::State &state, const char *counter = "allocs_per_frame") const;

private:
	int64_t start;
};

} // namespace bench
