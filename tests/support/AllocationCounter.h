#pragma once

#include <cstdint>

namespace test {

// How many times a global operator new (any form), malloc, calloc or realloc has run in
// this program (tests and benchmarks link the replaced allocation functions in
// AllocationCounter.cpp; the C functions are not counted in sanitizer builds, whose
// runtime replaces them). Tests read it before and after a frame step to show that the
// step allocates nothing.
int64_t AllocationCount();

} // namespace test
