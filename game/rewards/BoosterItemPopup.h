#pragma once

#include "game/framework/BaseUIMenu.h"

#include <array>
#include <functional>
#include <string_view>

namespace engine {
class Button;
} // namespace engine

namespace game {

class ItemBoosterSlotController;

// The start-of-level booster choice ("Popup/BoosterItemPopup"), pushed by the gameplay
// menu's Play: each offered booster goes into the level's third item slot for a rewarded
// ad (one per opening); Play closes it and the level starts. While an ad is under way
// nothing else can be pressed. Made from its template, cached.
class BoosterItemPopup : public BaseUIMenu {
public:
	static constexpr std::array<ItemResourceType, 4> kOffers{ItemResourceType::Shockware, ItemResourceType::BlackHole,
		ItemResourceType::FreezeArea, ItemResourceType::Shield};

	std::array<ItemBoosterSlotController *, kOffers.size()> offers{};
	engine::Button *closeButton = nullptr;
	// What runs when the popup has closed; unset, the gameplay menu continues its start.
	std::function<void()> onClosed;

	static void Build(engine::GameObject &root);

	void Init(const std::vector<std::any> &initParams) override;
	void GetItem(ItemBoosterSlotController &offer);
	void CloseClick();
	bool IsRequestPending() const { return requestPending; }
	bool HasTaken() const { return taken; }
	// The analytics name of a booster taken here; empty for other kinds.
	static std::string_view RollName(ItemResourceType kind);

protected:
	void OnMenuCreate() override;
	void OnMenuDisable() override;

private:
	void SetInteractable(bool on);

	bool requestPending = false;
	bool taken = false;
};

} // namespace game
