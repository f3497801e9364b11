#pragma once

#include "game/items/ItemIngameControllerBase.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// What the six item pickups share: the reset, the throw-out arc, and the contact with a
// squad member. A stocked kind (heal, rocket rain) adds to the player's stock; a slot
// kind goes into item slot 3, or shows "MAX SLOT" and stays when that slot is taken.
// Every kind also counts its value into the level's coins when collected.
class ItemKindIngameController : public ItemIngameControllerBase {
public:
	engine::SpriteRenderer *spriteRender = nullptr;

	void SetupStart() override;
	void SetOrderLayer(std::string_view layerName) override;
	void EffectMoveItem(engine::Vec2 charPos) override;
	void CollectPrivate() override;

	bool GoesToSlot3() const { return slot3; }

protected:
	ItemKindIngameController(ItemIngameType type, bool slot3);
	void OnTriggerEnter(const engine::Contact &contact) override;

private:
	bool slot3 = false;
};

} // namespace game
