/*
 * Counts heap allocations by replacing the global operator new and delete and, outside address
 * sanitizer builds, malloc, calloc and realloc. Every replacement adds one to a shared atomic
 * counter and then hands the request to the C library. The operator new forms reach it by a path
 * that skips the counting malloc, so one allocation is counted once. The counter is never reset,
 * so callers compare two readings.
 */
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Outside the sanitizers (which replace malloc themselves), malloc, calloc and realloc are
// counted too: Box2D and the C libraries allocate through them, not through operator new.
#if defined(__SANITIZE_ADDRESS__)
#define SQUADFALL_COUNT_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SQUADFALL_COUNT_MALLOC 0
#endif
#endif
#ifndef SQUADFALL_COUNT_MALLOC
#define SQUADFALL_COUNT_MALLOC 1
#endif

#if SQUADFALL_COUNT_MALLOC
extern "C" {
// The C library's own entry points: the replacements below cannot call malloc by name, as that
// would lead back into themselves without end.
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *memory, std::size_t size);
}
#endif

namespace {

// Constant-initialised, so it is ready for allocations made while other static objects are still
// being constructed.
std::atomic<int64_t> allocations{0};

void *RawMalloc(std::size_t size)
{
#if SQUADFALL_COUNT_MALLOC
	return __libc_malloc(size);
#else
	// Here the sanitizer's malloc must serve the request, so that the std::free in operator delete
	// gets a block it knows.
	return std::malloc(size);
#endif
}

void *Allocate(std::size_t size)
{
	allocations.fetch_add(1, std::memory_order_relaxed);
	// operator new must return a real pointer even for size 0, while malloc(0) may return null,
	// which the throwing forms would take for exhausted memory.
	return RawMalloc(size ? size : 1);
}

void *AllocateAligned(std::size_t size, std::align_val_t alignment)
{
	allocations.fetch_add(1, std::memory_order_relaxed);
	const auto align = static_cast<std::size_t>(alignment);
	// aligned_alloc wants a size that is a multiple of the alignment.
	const std::size_t rounded = (size + align - 1) / align * align;
	// Size 20 at alignment 16 gives 35 / 16 * 16 = 32. Size 0 rounds to 0, so one whole alignment
	// unit is requested instead.
	return std::aligned_alloc(align, rounded ? rounded : align);
}

} // namespace

namespace test {

int64_t AllocationCount()
{
	return allocations.load(std::memory_order_relaxed);
}

} // namespace test

#if SQUADFALL_COUNT_MALLOC
extern "C" {

void *malloc(std::size_t size)
{
	allocations.fetch_add(1, std::memory_order_relaxed);
	return __libc_malloc(size);
}

void *calloc(std::size_t count, std::size_t size)
{
	allocations.fetch_add(1, std::memory_order_relaxed);
	// The two factors are passed on unmultiplied, which leaves the overflow check to the C
	// library.
	return __libc_calloc(count, size);
}

void *realloc(void *memory, std::size_t size)
{
	// Counted per call, even when the block is resized in place.
	allocations.fetch_add(1, std::memory_order_relaxed);
	return __libc_realloc(memory, size);
}

} // extern "C"
#endif

// The replaced global allocation functions: every form is counted, so nothing the
// standard library does behind a container's back is missed.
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

// The nothrow forms hand a failed allocation back as null instead of throwing.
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

// Blocks from malloc and from aligned_alloc are both released by free, so every form can ignore
// its size and alignment. Frees do not change the count.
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
