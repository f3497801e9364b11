#pragma once

#include "game/items/ItemIngameControllerBase.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// What the coins placed by the phase scheduler share (small and big coins): a marker
// while they lie, a value taken from the summed current upgrade costs of the owned
// characters divided by the kind's divisor, and a request for the next coin once taken.
class MapCoinIngameController : public ItemIngameControllerBase {
public:
	engine::SpriteRenderer *spriteRender = nullptr;
	engine::GameObject *displayRangeObj = nullptr;   // own child: the marker

	void SetupStart() override;
	void SetOrderLayer(std::string_view layerName) override;
	void EffectMoveItem(engine::Vec2 charPos) override;
	void CollectPrivate() override;

protected:
	explicit MapCoinIngameController(int64_t valueDivisor) : valueDivisor(valueDivisor) {}
	// Tells the phase scheduler that this coin was taken.
	virtual void AskForNext() = 0;
	void OnTriggerEnter(const engine::Contact &contact) override;

private:
	int64_t valueDivisor;
};

} // namespace game
