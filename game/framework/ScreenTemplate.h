#pragma once

#include "game/framework/GlobalUIInfo.h"

#include "engine/scene/Engine.h"

#include <string>
#include <string_view>

namespace game {

// Registers the template of a screen made in code: the factory builds Popup's tree with
// its static Build(root) under "Prefabs/UI/" + identifier.
template<class Popup>
void RegisterScreenTemplate(engine::Engine &engine, std::string_view identifier)
{
	engine.GetTemplates().RegisterTemplate(std::string(GlobalUIInfo::UIDefaultPath) + std::string(identifier),
		[](engine::GameObject &root, const engine::TemplateArgs &) { Popup::Build(root); });
}

} // namespace game
