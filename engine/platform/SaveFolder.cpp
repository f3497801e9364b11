/*
 * Picks the save folder from the settings or from SDL, with ./save as the last resort, then trims
 * the path and makes sure the folder exists.
 */
#include "engine/platform/SaveFolder.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace engine {

std::string ResolveSaveFolder(const Settings &settings)
{
	std::string folder = settings.saveDir;
	if(folder.empty())
	{
		// SDL creates the folder itself and ends the path with a separator.
		char *path = SDL_GetPrefPath("squadfall", "squadfall");
		if(path)
		{
			folder = path;
			SDL_free(path);
		}
		else
		{
			Log::Error(std::string("Files: no preference folder (") + SDL_GetError() + "); saving in ./save");
			folder = "save";
		}
	}
	// "saves//" becomes "saves", while a lone "/" stays the root.
	while(folder.size() > 1 && folder.back() == '/')
		folder.pop_back();
	// With an error_code the call reports failure here instead of throwing.
	std::error_code error;
	std::filesystem::create_directories(folder, error);
	if(error)
		Log::Error("Files: cannot create the save folder " + folder + ": " + error.message());
	return folder;
}

} // namespace engine
