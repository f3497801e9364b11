/*
 * Counts heap allocations by replacing the global allocation operators. Each form of new goes
 * through one of two helpers, which add one to a shared atomic counter before asking the C
 * allocator for memory, and each form of delete ends in std::free. The counter only grows, so a
 * measurement is the difference of two readings, which is how AllocationTally works.
 */
#include "bench/AllocationHook.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so it is ready even when another file's static initialiser calls operator
// new before main.
std::atomic<int64_t> allocations{0};

void *Allocate(std::size_t size)
{
	// Relaxed order is enough because no other data depends on the counter; a request that then
	// fails is counted too.
	allocations.fetch_add(1, std::memory_order_relaxed);
	// malloc(0) may return null, which the throwing forms would take for a failure, so a zero size
	// asks for one byte.
	return std::malloc(size ? size : 1);
}

void *AllocateAligned(std::size_t size, std::align_val_t alignment)
{
	allocations.fetch_add(1, std::memory_order_relaxed);
	const auto align = static_cast<std::size_t>(alignment);
	// aligned_alloc wants a size that is a multiple of the alignment.
	const std::size_t rounded = (size + align - 1) / align * align;
	// With an alignment of 64, a size of 100 rounds up to 128; a size of 0 stays 0, so one whole
	// alignment is requested.
	return std::aligned_alloc(align, rounded ? rounded : align);
}

} // namespace

namespace bench {

int64_t AllocationCount()
{
	return allocations.load(std::memory_order_relaxed);
}

void AllocationTally::Report(benchmark::State &state, const char *counter) const
{
	// Read before the counter's name becomes a string, which may allocate.
	const auto count = static_cast<double>(Count());
	// The library divides by the iterations: 3,000 allocations over 1,000 iterations show as 3.
	state.counters[counter] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

} // namespace bench

// The replaced global allocation functions: every form is counted, so nothing the
// standard library does behind a container's back is missed. Box2D allocates through
// malloc in its own block allocators and is not counted here.
void *operator new(std::size_t size)
{
	if(void *memory = Allocate(size))
		return memory;
	throw std::bad_alloc();
}

void *operator new[](std::size_t size)
{
	if(void *memory = Allocate(size))
		return memory;
	throw std::bad_alloc();
}

void *operator new(std::size_t size, const std::nothrow_t &) noexcept { return Allocate(size); }
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept { return Allocate(size); }

void *operator new(std::size_t size, std::align_val_t alignment)
{
	if(void *memory = AllocateAligned(size, alignment))
		return memory;
	throw std::bad_alloc();
}

void *operator new[](std::size_t size, std::align_val_t alignment)
{
	if(void *memory = AllocateAligned(size, alignment))
		return memory;
	throw std::bad_alloc();
}

void *operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept
{
	return AllocateAligned(size, alignment);
}

void *operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept
{
	return AllocateAligned(size, alignment);
}

// free accepts memory from both malloc and aligned_alloc, so these forms can ignore size and
// alignment.
void operator delete(void *memory) noexcept { std::free(memory); }
void operator delete[](void *memory) noexcept { std::free(memory); }
void operator delete(void *memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void *memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void *memory, const std::nothrow_t &) noexcept { std::free(memory); }
void operator delete[](void *memory, const std::nothrow_t &) noexcept { std::free(memory); }
void operator delete(void *memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void *memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void *memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void *memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void *memory, std::align_val_t, const std::nothrow_t &) noexcept { std::free(memory); }
void operator delete[](void *memory, std::align_val_t, const std::nothrow_t &) noexcept { std::free(memory); }
