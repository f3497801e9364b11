/*
 * Prepares a coin lying in the level and carries it through one pickup. SetupStart fixes its value
 * and shows the marker; a squad member's touch then marks it taken, raises it to the "Item" layer
 * and calls the base class's Collect, while CollectPrivate hides the marker, pays the value and
 * asks for the next coin.
 */
#include "game/items/MapCoinIngameController.h"

#include "game/items/ItemLevelLinks.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {

namespace {

constexpr float kSpreadX = 1.5f;
constexpr float kSpreadY = 0.5f;
constexpr float kHeight = 0.8f;

} // namespace

void MapCoinIngameController::SetupStart()
{
	ActiveDisplayValueText(false);
	// Integer division rounds down: upgrade costs of 1259 with a divisor of 10 make a coin worth
	// 125. A divisor of zero or less gives a worthless coin rather than a division by zero.
	valueCollect = valueDivisor > 0 ? ItemLevelLinks::UpgradeCostTotal() / valueDivisor : 0;
	hasCollect = false;
	if(displayRangeObj)
		displayRangeObj->SetActive(true);
	SetOrderLayer("Character");
}

void MapCoinIngameController::SetOrderLayer(std::string_view layerName)
{
	ItemIngameControllerBase::SetOrderLayer(layerName);
	if(spriteRender)
		spriteRender->SetSortingLayer(layerName);
}

void MapCoinIngameController::EffectMoveItem(engine::Vec2 charPos)
{
	ItemIngameControllerBase::EffectMoveItem(charPos);
	JumpOut(charPos, kSpreadX, kSpreadY, kHeight);
}

void MapCoinIngameController::CollectPrivate()
{
	if(displayRangeObj)
		displayRangeObj->SetActive(false);
	ItemLevelLinks::CollectCoin(*this, valueCollect);
	AskForNext();
}

void MapCoinIngameController::OnTriggerEnter(const engine::Contact &contact)
{
	if(hasCollect || !SquadMemberOf(contact))
		return;
	// Set before collecting, so a second member touching the coin is turned away until SetupStart
	// clears the flag.
	hasCollect = true;
	SetOrderLayer("Item");
	ItemLevelLinks::PlaySound("CollectCoin");
	Collect();
}

} // namespace game
