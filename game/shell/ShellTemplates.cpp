/*
 * Ties each screen's static Build function to a template name, so that the screen can be made by
 * name.
 */
#include "game/shell/ShellTemplates.h"

#include "game/framework/GlobalUIInfo.h"
#include "game/shell/BossListPopup.h"
#include "game/shell/DecorPopup.h"
#include "game/shell/QuitPopup.h"
#include "game/shell/SelectLevelPopup.h"

#include "engine/scene/Engine.h"

#include <string>

namespace game {

namespace {

// The template's name is UIDefaultPath followed by the identifier, and whoever opens the screen
// must use the same pair. The lambda holds a plain function pointer by value and ignores the
// template arguments.
void RegisterScreen(engine::Engine &engine, std::string_view identifier, void (*build)(engine::GameObject &))
{
	engine.GetTemplates().RegisterTemplate(std::string(GlobalUIInfo::UIDefaultPath) + std::string(identifier),
		[build](engine::GameObject &root, const engine::TemplateArgs &) { build(root); });
}

} // namespace

void ShellTemplates::Register(engine::Engine &engine)
{
	RegisterScreen(engine, GlobalUIInfo::SelectLevelPopup, &SelectLevelPopup::Build);
	RegisterScreen(engine, GlobalUIInfo::BossListPopup, &BossListPopup::Build);
	RegisterScreen(engine, GlobalUIInfo::DecorPopup, &DecorPopup::Build);
	RegisterScreen(engine, GlobalUIInfo::QuitPopup, &QuitPopup::Build);
}

} // namespace game
