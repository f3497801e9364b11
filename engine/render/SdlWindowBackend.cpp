/*
 * Keeps the desktop window's size between runs and limits frame capture to the time a frame is
 * being drawn. Create reads the stored size before opening the window, and the destructor writes
 * the last one back. Begin and End maintain the flag that SavePng checks.
 */
#include "engine/render/SdlWindowBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <fstream>

namespace engine {

namespace {

constexpr int kSmallestSide = 200;

// "width height" in the game's preference folder, next to the saves.
std::string SizeFilePath()
{
	// SDL returns a path that already ends in a separator, and the caller must free it.
	char *folder = SDL_GetPrefPath("squadfall", "squadfall");
	if(!folder)
		return {};
	std::string path = std::string(folder) + "window-size.txt";
	SDL_free(folder);
	return path;
}

} // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(int width, int height)
{
	std::unique_ptr<SdlWindowBackend> backend(new SdlWindowBackend());
	backend->sizeFile = SizeFilePath();
	if(std::ifstream in(backend->sizeFile); in)
	{
		int w = 0, h = 0;
		// A size that does not read, or a silly one, leaves the default.
		if(in >> w >> h && w >= kSmallestSide && h >= kSmallestSide && w <= 16384 && h <= 16384)
		{
			width = w;
			height = h;
		}
	}
	if(!backend->OpenWindow("squadfall", width, height))
	{
		// With the path cleared, the destructor run by this return leaves the stored size
		// untouched.
		backend->sizeFile.clear();
		return nullptr;
	}
	return backend;
}

SdlWindowBackend::~SdlWindowBackend()
{
	// The base destructor runs after this body, so the window can still be queried here.
	const std::optional<std::pair<int, int>> size = RestoredWindowSize();
	if(sizeFile.empty() || !size)
		return;
	if(std::ofstream out(sizeFile, std::ios::trunc); out)
		out << size->first << ' ' << size->second << '\n';
}

void SdlWindowBackend::Begin(Colour clear)
{
	SdlRendererBackend::Begin(clear);
	inFrame = true;
}

void SdlWindowBackend::End()
{
	inFrame = false;
	Present();
}

bool SdlWindowBackend::SavePng(const std::string &path)
{
	if(!inFrame)
	{
		Log::Warning("a window frame can only be saved while it is drawn; nothing written to " + path);
		return false;
	}
	return WritePng(path);
}

} // namespace engine
