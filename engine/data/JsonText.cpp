/*
 * Makes one pass over the raw characters, counting open brackets outside strings, and stops at the
 * first one that goes too deep.
 */
#include "engine/data/JsonText.h"

#include <algorithm>

namespace engine {

bool JsonText::CheckDepth(std::string_view text, std::string_view sourcePath, std::string &error, int maxDepth)
{
	int depth = 0;
	bool inString = false;
	for(size_t i = 0; i < text.size(); ++i)
	{
		const char c = text[i];
		if(inString)
		{
			// Steps over the escaped character, so \" does not end the string.
			if(c == '\\')
				++i;
			else if(c == '"')
				inString = false;
			continue;
		}
		if(c == '"')
			inString = true;
		else if(c == '[' || c == '{')
		{
			// With a limit of 128, the 129th open bracket fails.
			if(++depth > maxDepth)
			{
				error = std::string(sourcePath) + ":" + Place(text, i + 1) + ": nested deeper than "
					+ std::to_string(maxDepth) + " levels";
				return false;
			}
		}
		else if((c == ']' || c == '}') && depth > 0)
			--depth;
	}
	return true;
}

std::string JsonText::Place(std::string_view text, size_t byte)
{
	// Bytes 0 and 1 both give "1:1". For a brace, a line break and a brace, byte 3 gives end 2 and
	// lineStart 2, so "2:1".
	const size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
	int line = 1;
	size_t lineStart = 0;
	for(size_t i = 0; i < end; ++i)
		if(text[i] == '\n')
		{
			++line;
			lineStart = i + 1;
		}
	return std::to_string(line) + ":" + std::to_string(end - lineStart + 1);
}

} // namespace engine
