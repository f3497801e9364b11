#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

// The currency bar of the home face: the coin and diamond buttons open the in-app shop
// on its coin or diamond page (the shop already open is asked to go to that page), the
// settings button opens the settings popup. The buttons are set by the screen that
// builds the bar.
class CurrencyUIManager : public engine::Component {
public:
	static constexpr int kCoinPage = 3;
	static constexpr int kDiamondPage = 2;

	engine::Button *coinButton = nullptr;
	engine::Button *diamondButton = nullptr;
	engine::Button *settingButton = nullptr;

	void OpenShop(int page);
	void OpenSettting(bool playing);

protected:
	void OnStart() override;
};

} // namespace game
