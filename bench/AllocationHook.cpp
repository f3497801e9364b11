#include "bench/AllocationHook.h"

#include "support/AllocationCounter.h"

namespace bench {

int64_t AllocationCount() { return test::AllocationCount(); }

void AllocationTally::Report(benchmark::State &state, const char *counter) const
{
	// Read before the counter's name becomes a string, which may allocate.
	const auto count = static_cast<double>(Count());
	state.counters[counter] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

} // namespace bench
