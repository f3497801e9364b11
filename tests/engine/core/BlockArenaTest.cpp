#include "engine/core/ArenaAllocator.h"
#include "engine/core/BlockArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

struct Base {
	ENGINE_BLOCK_ARENA_ALLOCATED
	virtual ~Base() = default;
	int32_t id = 0;
};

// Larger than the base: a delete through the base must give the block back to the size
// it came from (the virtual destructor passes the most derived size).
struct Wide final : Base {
	std::byte payload[200]{};
};

struct Huge final : Base {
	std::byte payload[engine::BlockArena::kLargest + 16]{};
};

// A size few engine classes have. Blocks of its size freed earlier in this process are
// handed out first; the last of many fresh ones come from the chunks in order.
struct Odd final : Base {
	std::byte payload[1000]{};
};

TEST(BlockArena, ObjectsOfOneSizeAreMadeSideBySideInTheOrderAsked)
{
	constexpr size_t kBlock = (sizeof(Odd) + engine::BlockArena::kGranule - 1) / engine::BlockArena::kGranule *
		engine::BlockArena::kGranule;
	std::vector<std::unique_ptr<Base>> made;
	for(int i = 0; i < 200; ++i)
	{
		made.push_back(std::make_unique<Odd>());
		made.push_back(std::make_unique<Base>());   // another size in between does not interleave
	}
	int apart = 0;
	for(size_t i = made.size() - 62; i < made.size(); i += 2)
		apart += reinterpret_cast<std::uintptr_t>(made[i].get()) - reinterpret_cast<std::uintptr_t>(made[i - 2].get()) != kBlock;
	// At most the steps into new chunks.
	EXPECT_LE(apart, static_cast<int>(31 / (engine::BlockArena::kChunkBytes / kBlock) + 1));
}

TEST(BlockArena, ReleasedBlocksServeTheNextObjectOfTheirSizeOnly)
{
	const size_t before = engine::BlockArena::LiveBlocks();
	Base *wide = new Wide;
	Base *small = new Base;
	Base *huge = new Huge;   // from the global heap, not counted
	EXPECT_EQ(engine::BlockArena::LiveBlocks(), before + 2u);
	void *const wideBlock = wide;
	delete wide;
	delete huge;
	Base *again = new Base;      // another size: not the wide block
	Base *wideAgain = new Wide;
	EXPECT_NE(static_cast<void *>(again), wideBlock);
	EXPECT_EQ(static_cast<void *>(wideAgain), wideBlock);
	delete again;
	delete wideAgain;
	delete small;
	EXPECT_EQ(engine::BlockArena::LiveBlocks(), before);
}

// Two kinds of one size, made turn about: each made through its own pool sits with its
// own kind, and a freed block serves its kind only.
TEST(BlockArena, PooledKindsOfOneSizeKeepToTheirOwnRuns)
{
	struct Agent final : Base {
		std::byte payload[300]{};
	};
	struct Body final : Base {
		std::byte payload[300]{};
	};
	static_assert(sizeof(Agent) == sizeof(Body));
	constexpr size_t kBlock = (sizeof(Agent) + engine::BlockArena::kGranule - 1) / engine::BlockArena::kGranule *
		engine::BlockArena::kGranule;
	const size_t before = engine::BlockArena::LiveBlocks();
	std::vector<std::unique_ptr<Base>> agents;
	std::vector<std::unique_ptr<Base>> bodies;
	for(int i = 0; i < 120; ++i)
	{
		agents.push_back(engine::MakePooled<Agent>());
		bodies.push_back(engine::MakePooled<Body>());
		agents.back()->id = i;
	}
	for(const auto *run : {&agents, &bodies})
	{
		int apart = 0;
		for(size_t i = 1; i < run->size(); ++i)
			apart += reinterpret_cast<std::uintptr_t>((*run)[i].get()) - reinterpret_cast<std::uintptr_t>((*run)[i - 1].get()) != kBlock;
		// Only the steps into new chunks.
		EXPECT_LE(apart, static_cast<int>(run->size() / (engine::BlockArena::kChunkBytes / kBlock) + 1));
	}
	EXPECT_EQ(agents[77]->id, 77);
	void *const agentBlock = agents[5].get();
	agents[5].reset();
	bodies.push_back(engine::MakePooled<Body>());
	EXPECT_NE(static_cast<void *>(bodies.back().get()), agentBlock);
	agents[5] = engine::MakePooled<Agent>();
	EXPECT_EQ(static_cast<void *>(agents[5].get()), agentBlock);
	agents.clear();
	bodies.clear();
	EXPECT_EQ(engine::BlockArena::LiveBlocks(), before);
}

// A constructor that throws gives its block back to the pool it was taken from.
TEST(BlockArena, AFailedConstructionGivesItsBlockBack)
{
	struct Refuses final : Base {
		explicit Refuses(bool refuse)
		{
			if(refuse)
				throw std::runtime_error("no");
		}
		std::byte payload[40]{};
	};
	const size_t before = engine::BlockArena::LiveBlocks();
	auto kept = engine::MakePooled<Refuses>(false);
	void *const first = kept.get();
	kept.reset();
	EXPECT_THROW(engine::MakePooled<Refuses>(true), std::runtime_error);
	EXPECT_EQ(engine::BlockArena::LiveBlocks(), before);
	kept = engine::MakePooled<Refuses>(false);
	EXPECT_EQ(static_cast<void *>(kept.get()), first);
}

// A type aligned beyond the arena's blocks gets its alignment from the global heap.
TEST(BlockArena, AnOverAlignedTypeKeepsItsAlignment)
{
	struct alignas(64) Aligned : Base {
		std::byte payload[8]{};
	};
	const size_t before = engine::BlockArena::LiveBlocks();
	std::vector<std::unique_ptr<Base>> made;
	for(int i = 0; i < 8; ++i)
	{
		made.push_back(std::make_unique<Aligned>());
		EXPECT_EQ(reinterpret_cast<std::uintptr_t>(made.back().get()) % 64, 0u);
	}
	EXPECT_EQ(engine::BlockArena::LiveBlocks(), before);
}

// A vector over the arena grows through block sizes into the global heap and back, keeps
// its contents on the way, and gives every block back.
TEST(BlockArena, AVectorOverTheArenaGrowsAndGivesEverythingBack)
{
	const size_t before = engine::BlockArena::LiveBlocks();
	{
		std::vector<int64_t, engine::ArenaAllocator<int64_t>> values;
		for(int64_t i = 0; i < 1000; ++i)   // the last buffers are larger than any block
			values.push_back(i * 3);
		for(int64_t i = 0; i < 1000; ++i)
			ASSERT_EQ(values[static_cast<size_t>(i)], i * 3);
		values.resize(10);
		values.shrink_to_fit();
		EXPECT_EQ(values.back(), 27);
		EXPECT_EQ(engine::BlockArena::LiveBlocks(), before + 1);
	}
	EXPECT_EQ(engine::BlockArena::LiveBlocks(), before);
}

} // namespace
