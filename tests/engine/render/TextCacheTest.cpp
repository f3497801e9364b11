#include "engine/render/TextCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::CachedText;
using engine::TextCache;
using engine::TextKey;

TextKey Key(int i) { return TextKey{"label " + std::to_string(i), 24}; }

// Hands out texture ids in order and remembers which ones were given back.
struct FakeFont {
	int rasterised = 0;
	std::vector<uint32_t> released;

	TextCache Cache()
	{
		return TextCache(
			[this](const TextKey &key, CachedText &out) {
				if(key.text.empty())
					return false;
				out = {static_cast<uint32_t>(++rasterised), 10, 10};
				return true;
			},
			[this](uint32_t texture) { released.push_back(texture); });
	}
};

TEST(TextCache, KeepsTheLast512StringsAndEvictsTheLeastRecentlyUsed)
{
	FakeFont font;
	TextCache cache = font.Cache();
	for(int i = 0; i < 512; ++i)
		ASSERT_NE(cache.Get(Key(i)), nullptr);
	EXPECT_EQ(cache.Size(), 512u);
	EXPECT_TRUE(font.released.empty());

	// A hit costs nothing and makes the entry the most recent.
	EXPECT_EQ(cache.Get(Key(0))->texture, 1u);
	EXPECT_EQ(font.rasterised, 512);

	cache.Get(Key(512));   // the 513th string
	EXPECT_EQ(cache.Size(), 512u);
	EXPECT_EQ(font.released, (std::vector<uint32_t>{2}));   // label 1 was the oldest unused
	EXPECT_TRUE(cache.Contains(Key(0)));
	EXPECT_FALSE(cache.Contains(Key(1)));

	// Another size or weight of the same text is another texture.
	TextKey bold = Key(0);
	bold.bold = true;
	EXPECT_NE(cache.Get(bold)->texture, 1u);
	EXPECT_FALSE(cache.Contains(Key(2)));
}

TEST(TextCache, FailuresAreNotCachedAndClearingReleasesEverything)
{
	FakeFont font;
	TextCache cache = font.Cache();
	EXPECT_EQ(cache.Get(TextKey{}), nullptr);
	EXPECT_EQ(cache.Size(), 0u);
	cache.Get(Key(1));
	cache.Get(Key(2));
	cache.Clear();
	EXPECT_EQ(font.released.size(), 2u);
	EXPECT_EQ(cache.Size(), 0u);
}

} // namespace
