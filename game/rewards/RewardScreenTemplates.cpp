/*
 * Ties four popup classes to their GlobalUIInfo names on the given engine. The class and the name
 * in a line belong together: a mismatched pair would register one popup's class under another
 * popup's name.
 */
#include "game/rewards/RewardScreenTemplates.h"

#include "game/framework/ScreenTemplate.h"
#include "game/rewards/BoosterItemPopup.h"
#include "game/rewards/PopDailyRewardManager.h"
#include "game/rewards/SlotMachineBoosterItemPopup.h"
#include "game/rewards/SpinPopup.h"

#include "engine/scene/Engine.h"


namespace game {

void RewardScreenTemplates::Register(engine::Engine &engine)
{
	RegisterScreenTemplate<SpinPopup>(engine, GlobalUIInfo::SpinPopup);
	RegisterScreenTemplate<PopDailyRewardManager>(engine, GlobalUIInfo::DailyRewardPopup);
	RegisterScreenTemplate<BoosterItemPopup>(engine, GlobalUIInfo::BoosterItemPopup);
	RegisterScreenTemplate<SlotMachineBoosterItemPopup>(engine, GlobalUIInfo::SlotMachineBoosterItemPopup);
}

} // namespace game
