/*
 * Loads whole asset files as strings from below one process-wide root folder. ReadText checks the
 * path with IsSafePath before touching the disk, and each failure it detects ends in a log line
 * and an empty optional.
 */
#include "engine/data/Resources.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

std::string &RootStorage()
{
	static std::string root = SQUADFALL_DEFAULT_ASSETS;
	return root;
}

} // namespace

void Resources::SetRoot(std::string root) { RootStorage() = std::move(root); }
const std::string &Resources::Root() { return RootStorage(); }

bool Resources::IsSafePath(std::string_view path)
{
	if(path.empty() || path.front() == '/')
		return false;
	if(path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
		return false;
	size_t start = 0;
	while(start <= path.size())
	{
		// With no further slash, npos is clamped to the size, so "a/.." gives the parts "a" and
		// then "..", which is refused. Only a whole part counts: "..a" passes.
		const size_t slash = std::min(path.find('/', start), path.size());
		const std::string_view part = path.substr(start, slash - start);
		if(part == "..")
			return false;
		start = slash + 1;
	}
	return true;
}

std::optional<std::string> Resources::ReadText(std::string_view path)
{
	const std::string name(path);
	if(!IsSafePath(path))
	{
		Log::Once("asset-refused:" + name, LogLevel::Error, "Assets: refused the path \"" + name + "\" (it must stay inside the assets folder)");
		return std::nullopt;
	}
	std::ifstream file(Root() + "/" + name, std::ios::binary);
	if(!file)
	{
		Log::Once("asset-missing:" + name, LogLevel::Error, "Assets: cannot open \"" + name + "\" in " + Root());
		return std::nullopt;
	}
	std::ostringstream text;
	// An empty file sets the fail bit on text, not on file, so it returns an empty string rather
	// than none.
	text << file.rdbuf();
	if(file.bad())
	{
		Log::Error("Assets: cannot read \"" + name + "\"");
		return std::nullopt;
	}
	return std::move(text).str();
}

} // namespace engine
