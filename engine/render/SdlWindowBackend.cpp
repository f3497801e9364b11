/*
 * Brackets each window frame between Begin and End, and uses the flag they set to refuse a PNG
 * save outside that span.
 */
#include "engine/render/SdlWindowBackend.h"

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(int width, int height)
{
	// The constructor is private, so std::make_unique could not call it.
	std::unique_ptr<SdlWindowBackend> backend(new SdlWindowBackend());
	if(!backend->OpenWindow("squadfall", width, height))
		return nullptr;
	return backend;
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
