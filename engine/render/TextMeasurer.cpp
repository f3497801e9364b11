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

float TextMeasurer::LineWidth(std::string_view line, float size, bool) const
{
	return static_cast<float>(CodePoints(line)) * 0.55f * size;
}

float TextMeasurer::LineHeight(float size, bool) const { return 1.2f * size; }

Vec2 TextMeasurer::Measure(std::string_view text, float size, bool bold, float maxWidth) const
{
	float widest = 0.f;
	int lines = 0;
	size_t start = 0;
	while(start <= text.size())
	{
		const size_t end = std::min(text.find('\n', start), text.size());
		const std::string_view line = text.substr(start, end - start);
		const float width = LineWidth(line, size, bold);
		if(maxWidth > 0.f && width > maxWidth)
		{
			// Greedy word wrap: a line grows word by word while it still fits.
			size_t lineStart = 0;
			size_t lineEnd = 0;   // end of the last word that fits on the current line
			int wrapped = 1;
			size_t wordStart = 0;
			while(wordStart < line.size())
			{
				size_t wordEnd = line.find(' ', wordStart);
				if(wordEnd == std::string_view::npos)
					wordEnd = line.size();
				const float withWord = LineWidth(line.substr(lineStart, wordEnd - lineStart), size, bold);
				if(withWord > maxWidth && lineEnd > lineStart)
				{
					++wrapped;
					widest = std::max(widest, LineWidth(line.substr(lineStart, lineEnd - lineStart), size, bold));
					lineStart = wordStart;
				}
				lineEnd = wordEnd;
				wordStart = wordEnd + 1;
			}
			widest = std::max(widest, LineWidth(line.substr(lineStart, lineEnd - lineStart), size, bold));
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
	return {widest, static_cast<float>(std::max(lines, 1)) * LineHeight(size, bold)};
}

const TextMeasurer &TextMeasurer::Approximate()
{
	static const TextMeasurer measurer;
	return measurer;
}

} // namespace engine
