#pragma once

#include "game/framework/BaseUIMenu.h"

#include <functional>

namespace engine {
class Button;
class Engine;
class GameObject;
class Text;
} // namespace engine

namespace game {

// The offer after the whole squad fell: for timeCountDown seconds a rewarded ad brings
// the last fallen member back; declining or running out opens the lose popup (or the
// skin reveal when a skin was found). The countdown counts real seconds, so it runs at
// any time scale, and waits while the in-app shop is open over it.
class RevivePopup : public BaseUIMenu {
public:
	static constexpr const char *kCountdownRoutine = "revive-countdown";

	engine::Text *txt_CountDown = nullptr;
	engine::GameObject *blockClickObj = nullptr;
	engine::Button *closeBtn = nullptr;
	engine::Button *reviveBtn = nullptr;
	std::function<void()> eventClose;
	float timeCountDown = 5.f;
	float _timeCountDown = 5.f;

	static void Build(engine::GameObject &root);

	void Init(const std::vector<std::any> &initParams) override;
	void ClickBtnRevive();
	void ClickBtnNothank();
	bool IsCounting() const;

protected:
	void OnMenuDisable() override;

private:
	engine::Routine CountDown();
	void StartCountDown();
	void ShowCount();
	void GiveUp();
	void OnRewardClosed(bool watched);

	bool adPending = false;
	bool done = false;   // revived or given up: nothing more is granted
};

} // namespace game
