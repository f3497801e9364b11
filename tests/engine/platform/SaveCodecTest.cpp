/*
 * Tests the codec that scrambles a save record with a key and reads it back, keeping the length
 * unchanged. Plain JSON is readable with or without a key, while a wrong key, blank input or
 * garbage gives an empty result.
 */
#include "engine/platform/SaveCodec.h"

#include <gtest/gtest.h>

namespace {

const std::string kKey = "0123456789abcdef0123456789abcdef";
const std::string kRecord = R"({"format":1,"records":{"GameDataSave":{"coin":120,"name":"Ak47"}}})";

TEST(SaveCodec, ScramblesWithTheKeyAndReadsBackOnlyWithIt)
{
	const std::string encoded = engine::SaveCodec::Encode(kRecord, kKey);
	ASSERT_EQ(encoded.size(), kRecord.size());
	// The first non-blank byte must not be an opening brace, which is how a plain record starts.
	EXPECT_NE(encoded.find_first_not_of(" \t\r\n"), encoded.find('{'));
	EXPECT_EQ(engine::SaveCodec::Decode(encoded, kKey), kRecord);
	EXPECT_FALSE(engine::SaveCodec::Decode(encoded, "fedcba9876543210fedcba9876543210").has_value());
	EXPECT_FALSE(engine::SaveCodec::Decode(encoded, "").has_value());
}

TEST(SaveCodec, PlainTextIsAlwaysAcceptedAndAnEmptyKeyWritesIt)
{
	EXPECT_EQ(engine::SaveCodec::Encode(kRecord, ""), kRecord);
	EXPECT_EQ(engine::SaveCodec::Decode(kRecord, kKey), kRecord);
	EXPECT_EQ(engine::SaveCodec::Decode("\r\n  " + kRecord, ""), "\r\n  " + kRecord);
	// The explicit length keeps the three zero bytes, which would otherwise end the string at
	// once.
	for(const std::string &bytes : {std::string(), std::string(" \n"), std::string("garbage"), std::string("\0\0\0", 3)})
	{
		EXPECT_FALSE(engine::SaveCodec::Decode(bytes, kKey).has_value()) << bytes;
		EXPECT_FALSE(engine::SaveCodec::Decode(bytes, "").has_value()) << bytes;
	}
}

} // namespace
