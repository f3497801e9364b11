#pragma once

namespace engine {
class Engine;
}

namespace game {

// The store's screens, built in code: the in-app shop ("Popup/IAPShopPopup", also the
// copy a level opens), the starter-pack offer ("Popup/StarterPackPopup"), their cards,
// buy buttons and the item cards. Registered once per engine.
class StoreTemplates {
public:
	static void Register(engine::Engine &engine);
};

} // namespace game
