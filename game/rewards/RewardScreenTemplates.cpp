#include "game/rewards/RewardScreenTemplates.h"

#include "game/framework/GlobalUIInfo.h"
#include "game/rewards/BoosterItemPopup.h"
#include "game/rewards/PopDailyRewardManager.h"
#include "game/rewards/SlotMachineBoosterItemPopup.h"
#include "game/rewards/SpinPopup.h"

#include "engine/scene/Engine.h"

#include <string>

namespace game {

namespace {

template<class Popup>
void RegisterScreen(engine::Engine &engine, std::string_view identifier)
{
	engine.GetTemplates().RegisterTemplate(std::string(GlobalUIInfo::UIDefaultPath) + std::string(identifier),
		[](engine::GameObject &root, const engine::TemplateArgs &) { Popup::Build(root); });
}

} // namespace

void RewardScreenTemplates::Register(engine::Engine &engine)
{
	RegisterScreen<SpinPopup>(engine, GlobalUIInfo::SpinPopup);
	RegisterScreen<PopDailyRewardManager>(engine, GlobalUIInfo::DailyRewardPopup);
	RegisterScreen<BoosterItemPopup>(engine, GlobalUIInfo::BoosterItemPopup);
	RegisterScreen<SlotMachineBoosterItemPopup>(engine, GlobalUIInfo::SlotMachineBoosterItemPopup);
}

} // namespace game
