/*
 * Registers one template per screen, so that a screen can be created from its path; the template's
 * work is the screen's own static Build.
 */
#include "game/missions/MissionTemplates.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/missions/AchievementPopup.h"
#include "game/missions/MissionIngamePopup.h"
#include "game/missions/TutorialPopup.h"

#include <string>

namespace game {

namespace {

// Screen must offer a static Build taking the root object. The key is UIDefaultPath followed by
// the identifier.
template<class Screen>
void RegisterScreen(engine::Engine &engine, std::string_view identifier)
{
	engine.GetTemplates().RegisterTemplate(std::string(GlobalUIInfo::UIDefaultPath) + std::string(identifier),
		[](engine::GameObject &root, const engine::TemplateArgs &) { Screen::Build(root); });
}

} // namespace

void MissionTemplates::Register(engine::Engine &engine)
{
	RegisterScreen<MissionIngamePopup>(engine, GlobalUIInfo::MissionIngamePopup);
	RegisterScreen<AchievementPopup>(engine, GlobalUIInfo::AchievementPopup);
	RegisterScreen<TutorialPopup>(engine, GlobalUIInfo::TutorialPopup);
}

} // namespace game
