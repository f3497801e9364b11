#pragma once

#include "game/framework/BaseUIMenu.h"

namespace engine {
class Engine;
}

namespace game {

// The engine test scene's popup: opens with the shared popup clip on real time, pauses
// the game behind it (the shapes stop turning), can show a toast, and closes with its
// close button or the back key.
class EngineTestPopup : public BaseUIMenu {
public:
	static constexpr const char *kIdentifier = "Popup/EngineTestPopup";

	static void Register(engine::Engine &engine);
	void Init(const std::vector<std::any> &initParams) override;

protected:
	void OnMenuDisable() override;
};

} // namespace game
