#pragma once

#include <cstdint>

namespace test {

// How many times a global operator new (any form) has run in this program (tests and
// benchmarks link the replaced allocation functions in AllocationCounter.cpp). Tests read it
// before and after a frame step to show that the step allocates nothing.
int64_t AllocationCount();

} // namespace test
