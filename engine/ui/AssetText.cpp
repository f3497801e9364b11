/*
 * Reads a whole file in binary mode, so its bytes arrive unchanged; an empty file gives an empty
 * string, not none.
 */
#include "engine/ui/AssetText.h"

#include "engine/core/Log.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> ReadAssetText(const std::string &path)
{
	std::ifstream in(path, std::ios::binary);
	if(!in)
	{
		Log::Warning(path + ": cannot be read");
		return std::nullopt;
	}
	std::ostringstream text;
	text << in.rdbuf();
	return text.str();
}

} // namespace engine
