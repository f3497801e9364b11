/*
 * Finds the screens that can be captured, opens one by name and tells when it is ready to be shot.
 * The names come from the engine's templates, so no list is kept here. Open pushes the screen on
 * the canvas stack, and Opened is then asked until its clip has stopped.
 */
#include "game/shell/ScreenCapture.h"

#include "game/data/GameData.h"
#include "game/framework/BaseUIMenu.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"

#include "engine/scene/Engine.h"

#include <algorithm>

namespace game {

std::vector<std::string> ScreenCapture::Names(engine::Engine &engine)
{
	std::vector<std::string> names{std::string(kHome)};
	const std::string_view root = GlobalUIInfo::UIDefaultPath;
	for(const std::string &path : engine.GetTemplates().PathsUnder(root))
		names.push_back(path.substr(root.size()));
	return names;
}

bool ScreenCapture::Known(engine::Engine &engine, std::string_view name)
{
	const std::vector<std::string> names = Names(engine);
	return std::find(names.begin(), names.end(), name) != names.end();
}

std::string ScreenCapture::NameList(engine::Engine &engine)
{
	std::string list;
	for(const std::string &name : Names(engine))
		list += "  " + name + "\n";
	return list;
}

void ScreenCapture::PrepareHome()
{
	// Not saved: the run never writes the player's record for this (and a capture runs on
	// a copy of any save folder it is given).
	if(GameData::IsInstanceValid())
		GameData::I().Data.JoystickTut = true;
}

bool ScreenCapture::Open(std::string_view name)
{
	if(name.empty() || name == kHome)
		return true;
	return CanvasManager::Exists() && CanvasManager::Instance().Push(name) != nullptr;
}

bool ScreenCapture::Opened(std::string_view name)
{
	if(name.empty() || name == kHome)
		return true;
	if(!CanvasManager::Exists())
		return true;
	const BaseUIMenu *menu = CanvasManager::Instance().FindOpen(name);
	// A screen that is not on the stack also answers true; only one found with its clip still
	// running holds the capture back.
	return !menu || !menu->IsClipRunning();
}

} // namespace game
