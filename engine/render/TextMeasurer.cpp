#include "engine/render/TextMeasurer.h"

#include <algorithm>

namespace engine {

namespace {

// Counts code points, not bytes, so that accented text measures like plain text.
size_t CodePoints(std::string_view text)
{
	size_t n = 0;
	for(unsigned char c : text)
		n += (c & 0xC0) != 0x80;
	return n;
}

} // namespace

Vec2 TextMeasurer::Measure(std::string_view text, float size, bool, float maxWidth) const
{
	const float advance = 0.55f * size;
	const float lineHeight = 1.2f * size;
	float widest = 0.f;
	int lines = 0;
	size_t start = 0;
	while(start <= text.size())
	{
		const size_t end = std::min(text.find('\n', start), text.size());
		const std::string_view line = text.substr(start, end - start);
		float width = static_cast<float>(CodePoints(line)) * advance;
		if(maxWidth > 0.f && width > maxWidth)
		{
			// Greedy word wrap on the approximate advance.
			float current = 0.f;
			int wrapped = 1;
			size_t wordStart = 0;
			while(wordStart < line.size())
			{
				size_t wordEnd = line.find(' ', wordStart);
				if(wordEnd == std::string_view::npos)
					wordEnd = line.size();
				const float word = static_cast<float>(CodePoints(line.substr(wordStart, wordEnd - wordStart))) * advance;
				const float withSpace = current > 0.f ? current + advance + word : word;
				if(withSpace > maxWidth && current > 0.f)
				{
					++wrapped;
					widest = std::max(widest, current);
					current = word;
				}
				else
					current = withSpace;
				wordStart = wordEnd + 1;
			}
			widest = std::max(widest, current);
			lines += wrapped;
		}
		else
		{
			widest = std::max(widest, width);
			++lines;
		}
		if(end >= text.size())
			break;
		start = end + 1;
	}
	return {widest, static_cast<float>(std::max(lines, 1)) * lineHeight};
}

const TextMeasurer &TextMeasurer::Approximate()
{
	static const TextMeasurer measurer;
	return measurer;
}

} // namespace engine
