/*
 * Fills one booster offer from a reward kind and wires its two buttons. SetUp stores the kind with
 * its in-game counterpart, shows icon and name, and replaces the listeners; later presses either
 * call onGetItem with this slot or push the description popup.
 */
#include "game/rewards/ItemBoosterSlotController.h"

#include "game/data/GameData.h"
#include "game/data/ItemResourceData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/RewardIconGraphic.h"
#include "game/rewards/RewardItemKinds.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void ItemBoosterSlotController::SetUp(ItemResourceType kind)
{
	itemResourceType = kind;
	// A kind without an in-game counterpart becomes None.
	itemIngameType = RewardItemKinds::IngameOf(kind).value_or(ItemIngameType::None);
	if(itemIconImage)
		itemIconImage->SetKind(kind);
	const ItemResourceInfo *info = GameData::IsInstanceValid() && GameData::I().itemResourceData
		? GameData::I().itemResourceData->ByType(kind) : nullptr;
	if(itemName)
		itemName->SetText(info ? info->nameItem : std::string());
	if(getItemAdsButton)
	{
		// Clearing first lets SetUp run again for another kind without one press calling onGetItem
		// twice. The callback is looked up at the press, so it may be assigned after SetUp.
		getItemAdsButton->ClearListeners();
		getItemAdsButton->AddListener([this] {
			if(onGetItem)
				onGetItem(*this);
		});
	}
	if(infoButton)
	{
		// A button whose screen is not built stays hidden.
		const bool detail = CanvasManager::Exists() && GetEngine().GetTemplates().HasTemplate(
			CanvasManager::Instance().DataPath() + std::string(GlobalUIInfo::DetailItemPopup));
		infoButton->Owner().SetActive(detail);
		infoButton->ClearListeners();
		// The listener keeps its own copy of the kind, so it does not depend on this slot when
		// pressed.
		const ItemResourceType shown = kind;
		infoButton->AddListener([shown] {
			if(CanvasManager::Exists())
				CanvasManager::Instance().Push(GlobalUIInfo::DetailItemPopup, {std::any(shown)});
		});
	}
}

} // namespace game
