/*
 * Shows short-lived damage figures from a fixed pool of texts. OnCreate builds the sets of digits
 * and shadows once; Show turns a value into at most five characters, writes them into the next set
 * of a ring and places it. OnUpdate then ages the running sets, moves them through Place and
 * blanks them when their time is up. Age alone tells whether a set is in use: at kSeconds or more
 * it is idle, which is also how each set starts.
 */
#include "game/level/DamageNumbers.h"

#include "engine/core/Colour.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

const engine::Colour kPlain = engine::Colour::Rgb(255, 255, 255);
const engine::Colour kCritical = engine::Colour::Rgb(255, 200, 61);
const engine::Colour kShadow = engine::Colour::Rgb(20, 16, 24);
constexpr float kPlainSize = 0.55f;
constexpr float kCriticalSize = 0.85f;

engine::TextRenderer &Digit(engine::GameObject &parent, const char *name, engine::Colour colour, int order)
{
	engine::GameObject &object = parent.GetScene().CreateObject(name, &parent);
	auto &text = object.AddComponent<engine::TextRenderer>(std::string(), kPlainSize, colour);
	text.SetBold(true);
	text.SetSortingLayer("AboveWall");
	text.SetOrderInLayer(order);
	return text;
}

} // namespace

void DamageNumbers::OnCreate()
{
	for(Number &number : numbers)
	{
		engine::GameObject &root = Owner().GetScene().CreateObject("DamageNumber", &Owner());
		for(int i = 0; i < kDigits; ++i)
		{
			// Orders 10 and 11 on the same sorting layer keep each shadow behind its digit.
			number.shadows[static_cast<size_t>(i)] = &Digit(root, "shadow", kShadow, 10);
			number.digits[static_cast<size_t>(i)] = &Digit(root, "digit", kPlain, 11);
		}
	}
}

void DamageNumbers::Show(engine::Vec2 at, int64_t value, bool critical)
{
	if(value < 1)
		return;
	// Past four figures a blow reads as thousands or millions ("12K", "3M").
	char text[kDigits + 1] = {};
	int64_t shown = value;
	char suffix = 0;
	// The divisions drop the remainder: 9999 stays whole, 12999 becomes 12K and 10000000 becomes
	// 10M.
	if(shown >= 10000000)
	{
		shown /= 1000000;
		suffix = 'M';
	}
	else if(shown >= 10000)
	{
		shown /= 1000;
		suffix = 'K';
	}
	int length = 0;
	char reversed[24];
	do
	{
		// The remainder gives the last figure first, so 87 is stored as 7, 8 and turned round by
		// the loop below.
		reversed[length++] = static_cast<char>('0' + shown % 10);
		shown /= 10;
	} while(shown > 0 && length < 20);
	// A suffix takes one of the five places, which keeps the text inside its buffer.
	const int figures = std::min(length, suffix ? kDigits - 1 : kDigits);
	for(int i = 0; i < figures; ++i)
		text[i] = reversed[length - 1 - i];
	length = figures;
	if(suffix)
		text[length++] = suffix;

	// The ring hands out the set that was started longest ago, even if it is still showing;
	// resetting its age restarts it for the new number.
	Number &number = numbers[static_cast<size_t>(next)];
	next = (next + 1) % kNumbers;
	number.at = at;
	number.age = 0.f;
	number.length = length;
	number.critical = critical;
	for(int i = 0; i < kDigits; ++i)
	{
		// Places past the length get an empty string, so a short number such as 87 also clears the
		// digits a longer one left in this set.
		const char c[2] = {i < length ? text[i] : '\0', '\0'};
		// One-letter strings stay inside the string's own buffer: no allocation.
		number.digits[static_cast<size_t>(i)]->SetText(std::string(c));
		number.shadows[static_cast<size_t>(i)]->SetText(std::string(c));
	}
	Place(number);
}

int DamageNumbers::Showing() const
{
	return static_cast<int>(std::count_if(numbers.begin(), numbers.end(), [](const Number &n) { return n.age < kSeconds; }));
}

void DamageNumbers::OnUpdate(const engine::FrameTime &time)
{
	for(Number &number : numbers)
	{
		if(number.age >= kSeconds)
			continue;
		number.age += time.delta;
		if(number.age >= kSeconds)
		{
			for(int i = 0; i < kDigits; ++i)
			{
				number.digits[static_cast<size_t>(i)]->SetText(std::string());
				number.shadows[static_cast<size_t>(i)]->SetText(std::string());
			}
			continue;
		}
		Place(number);
	}
}

void DamageNumbers::Place(Number &number) const
{
	const float t = std::clamp(number.age / kSeconds, 0.f, 1.f);
	// Rises fast then slows; holds full strength for the first half, then fades.
	const float rise = kRise * (1.f - (1.f - t) * (1.f - t));
	// At 0.45 s t is 0.75: the number has risen about 1.03 of its 1.1 units and its strength is
	// down to 0.5.
	const float alpha = t < 0.5f ? 1.f : 1.f - (t - 0.5f) * 2.f;
	// A critical blow pops a little larger for its first moment.
	const float size = number.critical ? kCriticalSize * (t < 0.15f ? 1.25f - t : 1.1f) : kPlainSize;
	const float advance = size * 0.62f;
	// Centres the number on the point: three plain digits are 0.341 apart, so the first sits 0.341
	// to the left and the second on the point itself.
	const float left = number.at.x - advance * static_cast<float>(number.length - 1) * 0.5f;
	const engine::Colour colour = (number.critical ? kCritical : kPlain).WithAlpha(alpha);
	for(int i = 0; i < kDigits; ++i)
	{
		engine::TextRenderer &digit = *number.digits[static_cast<size_t>(i)];
		engine::TextRenderer &shadow = *number.shadows[static_cast<size_t>(i)];
		const engine::Vec2 p{left + advance * static_cast<float>(i), number.at.y + rise};
		digit.Owner().GetTransform().SetPosition(p);
		shadow.Owner().GetTransform().SetPosition(engine::Vec2{p.x + size * 0.06f, p.y - size * 0.06f});
		digit.SetSize(size);
		shadow.SetSize(size);
		digit.SetColour(colour);
		shadow.SetColour(kShadow.WithAlpha(alpha * 0.85f));
	}
}

} // namespace game
