/*
 * Handles an item pickup from reset to collection, with slot3 choosing between two endings. A
 * stocked kind changes the stock and announces it with UpdateItem; a slot kind is handed to the
 * level's item slot, unless that is taken. hasCollect is raised only once the pickup is really
 * accepted, so a refused one can be touched again.
 */
#include "game/items/ItemKindIngameController.h"

#include "game/framework/EventDispatcher.h"
#include "game/items/ItemLevelLinks.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

constexpr float kSpreadX = 1.5f;
constexpr float kSpreadY = 0.5f;
constexpr float kHeight = 0.8f;

} // namespace

ItemKindIngameController::ItemKindIngameController(ItemIngameType type, bool slot3) : slot3(slot3)
{
	itemIngameType = type;
}

void ItemKindIngameController::SetupStart()
{
	ActiveDisplayValueText(false);
	hasCollect = false;
	// One unit per pickup; the same number goes to the stock and, through CollectPrivate, to the
	// level's coins.
	valueCollect = 1;
	SetOrderLayer("Character");
}

// SetupStart and the contact code reach the pickup's own sprite through this override, so it
// changes layer together with what the base handles.
void ItemKindIngameController::SetOrderLayer(std::string_view layerName)
{
	ItemIngameControllerBase::SetOrderLayer(layerName);
	if(spriteRender)
		spriteRender->SetSortingLayer(layerName);
}

void ItemKindIngameController::EffectMoveItem(engine::Vec2 charPos)
{
	// The base turns the trigger off, and unlike a coin this pickup does not turn it back on here,
	// so it waits for the landing.
	ItemIngameControllerBase::EffectMoveItem(charPos);
	JumpOut(charPos, kSpreadX, kSpreadY, kHeight);
}

void ItemKindIngameController::CollectPrivate() { ItemLevelLinks::CollectCoin(*this, valueCollect); }

void ItemKindIngameController::OnTriggerEnter(const engine::Contact &contact)
{
	if(hasCollect || !SquadMemberOf(contact))
		return;
	if(slot3)
	{
		// A full slot leaves the pickup lying for later.
		if(ItemLevelLinks::IsItemSlot3Taken(*this))
		{
			ActiveMaxSlotValueText();
			return;
		}
		hasCollect = true;
		SetOrderLayer("Item");
		Collect();
		ItemLevelLinks::CollectItemSlot3(*this, itemIngameType);
		return;
	}
	hasCollect = true;
	SetOrderLayer("Item");
	ItemLevelLinks::AddStock(itemIngameType, valueCollect);
	Collect();
	// Posted after AddStock, so a listener that reads the stock finds it already updated.
	EventDispatcher::I().PostEvent(this, EventID::UpdateItem);
}

} // namespace game
