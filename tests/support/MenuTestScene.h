#pragma once

#include "support/UiTestScene.h"

#include "game/framework/BaseUIMenu.h"
#include "game/framework/Enums.h"

#include <functional>
#include <string>
#include <vector>

namespace game {
class CanvasManager;
}

namespace test {

// A screen for stack tests: a standard popup body whose close button closes it with the
// clip, writing "enable:", "init:", "disable:" and "destroy:" lines with its identifier
// into the scene's journal, and running the scene's hooks for its identifier.
class ProbeMenu : public game::BaseUIMenu {
public:
	std::vector<std::string> *journal = nullptr;
	std::function<void(ProbeMenu &)> onInit;
	std::function<void(ProbeMenu &)> onDisable;
	std::vector<std::any> lastParams;
	int inits = 0;

	void Init(const std::vector<std::any> &initParams) override;

protected:
	void OnMenuEnable() override;
	void OnMenuDisable() override;
	void OnMenuDestroy() override;
};

// UiTestScene plus the screen stack on a "UIRoot" object and screen templates made of
// ProbeMenu, registered under the stack's default data path.
class MenuTestScene : public UiTestScene {
public:
	MenuTestScene();
	~MenuTestScene();

	game::CanvasManager &Stack() { return *stack; }
	std::vector<std::string> &Journal() { return journal; }

	// A template at "Prefabs/UI/" + identifier; hooks apply to every instance made from it.
	void RegisterScreen(const std::string &identifier, game::eUILayer layer, bool canDestroy = false,
		std::function<void(ProbeMenu &)> onInit = {}, std::function<void(ProbeMenu &)> onDisable = {});
	ProbeMenu *Push(const std::string &identifier);
	// Real time at time scale 0.
	void Pause();

private:
	game::CanvasManager *stack = nullptr;
	std::vector<std::string> journal;
};

} // namespace test
