#pragma once

#include <cstdint>

namespace test {

// How many times the global operator new has run in this test program. Tests read it
// before and after a frame step to show that the step allocates nothing.
int64_t AllocationCount();

} // namespace test
