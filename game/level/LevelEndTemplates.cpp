/*
 * Ties each level-end popup type to a template path, so that instantiating the path builds that
 * popup on a fresh root object. Reward pieces are registered in the same call, because the popups
 * pay through them.
 */
#include "game/level/LevelEndTemplates.h"

#include "engine/scene/Engine.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/level/LosePopup.h"
#include "game/level/NewUnlockItemPopup.h"
#include "game/level/RevivePopup.h"
#include "game/level/WinPopup.h"
#include "game/rewards/RewardTemplates.h"

#include <string>

namespace game {

namespace {

template<class Popup>
void RegisterScreen(engine::Engine &engine, std::string_view identifier)
{
	// The popup type is fixed at compile time, so the callback captures nothing and cannot outlive
	// the identifier it was registered under.
	engine.GetTemplates().RegisterTemplate(std::string(GlobalUIInfo::UIDefaultPath) + std::string(identifier),
		[](engine::GameObject &root, const engine::TemplateArgs &) { Popup::Build(root); });
}

} // namespace

void LevelEndTemplates::Register(engine::Engine &engine)
{
	RegisterScreen<RevivePopup>(engine, GlobalUIInfo::RevivePopup);
	RegisterScreen<LosePopup>(engine, GlobalUIInfo::LosePopup);
	RegisterScreen<WinPopup>(engine, GlobalUIInfo::WinPopup);
	RegisterScreen<NewUnlockItemPopup>(engine, GlobalUIInfo::NewUnlockItemPopup);
	RewardTemplates::Register(engine);
}

} // namespace game
