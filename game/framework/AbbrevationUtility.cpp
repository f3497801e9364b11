/*
 * Writes numbers and durations as short text using plain digit output, so no locale can change the
 * result. Both time formats take their fields from Split and write them with AppendTwoDigits; they
 * differ only in whether the hours appear.
 */
#include "game/framework/AbbrevationUtility.h"

#include "engine/core/MathUtil.h"

#include <array>
#include <charconv>
#include <cmath>

namespace game {

namespace {

void AppendNumber(std::string &out, uint64_t value)
{
	// The largest uint64 has 20 digits, so the buffer always suffices and the conversion result
	// needs no check.
	std::array<char, 24> buffer{};
	const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
	out.append(buffer.data(), result.ptr);
}

// A time field as the "00" pattern writes it: at least two digits, sign in front.
void AppendTwoDigits(std::string &out, int64_t value)
{
	if(value < 0)
		out += '-';
	const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
	if(magnitude < 10)
		out += '0';
	AppendNumber(out, magnitude);
}

struct TimeFields {
	int64_t hours = 0;
	int64_t minutes = 0;
	int64_t seconds = 0;
};

// Split in single precision, as the countdowns always have; non-finite input
// degrades to zeros rather than to undefined conversions.
TimeFields Split(float total)
{
	// For 3725 this gives 1 hour, a rest of 125, then 2 minutes and 5 seconds.
	const float h = std::floor(total / 3600.f);
	const float rest = total - h * 3600.f;
	const float m = std::floor(rest / 60.f);
	const float s = std::floor(std::fmod(rest, 60.f));
	return {engine::TruncToInt64(static_cast<double>(h)), engine::TruncToInt64(static_cast<double>(m)),
		engine::TruncToInt64(static_cast<double>(s))};
}

} // namespace

std::string AbbrevationUtility::AbbreviateNumber(int64_t number)
{
	struct Unit {
		uint64_t size;
		char suffix;
	};
	static constexpr std::array<Unit, 3> units{{{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}}};

	std::string text;
	// Unsigned magnitude: the smallest int64 has no positive counterpart.
	const uint64_t magnitude = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
	if(number < 0)
		text += '-';
	// Goes from the largest unit down, so the first that fits wins.
	for(const Unit &unit : units)
	{
		if(magnitude < unit.size)
			continue;
		AppendNumber(text, magnitude / unit.size);
		text += '.';
		// Dividing the remainder by a tenth of the unit leaves one digit from 0 to 9. For 1990 the
		// remainder 990 / 100 gives 9, so nothing carries into the whole part.
		AppendNumber(text, (magnitude % unit.size) / (unit.size / 10));
		text += unit.suffix;
		return text;
	}
	AppendNumber(text, magnitude);
	return text;
}

std::string AbbrevationUtility::AbbrevationTimeHMS(float seconds)
{
	const TimeFields t = Split(seconds);
	std::string text;
	AppendTwoDigits(text, t.hours);
	text += ':';
	AppendTwoDigits(text, t.minutes);
	text += ':';
	AppendTwoDigits(text, t.seconds);
	return text;
}

std::string AbbrevationUtility::AbbrevationTimeAuto(float seconds)
{
	// NaN fails this comparison and takes the short form.
	if(seconds > 3600.f)
		return AbbrevationTimeHMS(seconds);
	const TimeFields t = Split(seconds);
	std::string text;
	AppendTwoDigits(text, t.minutes);
	text += ':';
	AppendTwoDigits(text, t.seconds);
	return text;
}

} // namespace game
