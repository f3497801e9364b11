/*
 * Loads a whole file below root as text; a failure adds one message to errors and returns nullopt.
 */
#include "game/data/DataFolder.h"

#include "engine/data/Resources.h"

#include <fstream>
#include <sstream>

namespace game {

std::optional<std::string> DataFolder::ReadText(std::string_view path, std::vector<std::string> &errors) const
{
	const std::string name(path);
	// Checked before the path is joined to root, so a refused path is never opened.
	if(!engine::Resources::IsSafePath(path))
	{
		errors.push_back(name + ": the path must stay inside the data folder");
		return std::nullopt;
	}
	std::ifstream file(root + "/" + name, std::ios::binary);
	if(!file)
	{
		errors.push_back(name + ": the file is missing from " + root);
		return std::nullopt;
	}
	std::ostringstream text;
	text << file.rdbuf();
	// Tests the file's stream, not text: inserting an empty file sets failbit on text, yet that
	// still counts as a successful read of an empty string.
	if(file.bad())
	{
		errors.push_back(name + ": the file cannot be read");
		return std::nullopt;
	}
	return std::move(text).str();
}

} // namespace game
