#pragma once

namespace engine {
class Engine;
}

namespace game {

// The screens that sell, built in code: the in-app shop ("Popup/IAPShopPopup", also the
// copy a level opens), the starter-pack offer ("Popup/StarterPackPopup") and the item shop
// ("Popup/ShopItemIngamePopup"), with their cards and buy buttons. Registered once per engine.
class StoreTemplates {
public:
	static void Register(engine::Engine &engine);
};

} // namespace game
