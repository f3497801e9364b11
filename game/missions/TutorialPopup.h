#pragma once

#include "game/framework/BaseUIMenu.h"

#include <array>
#include <cstdint>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

// The first-play tutorial's messages: one page at a time over the dimmed level, with the
// squad, the way line and the tutorial's zombies drawn above the dim. A tap anywhere
// (or a touch of the joystick) closes it and lets the squad move and shoot again.
class TutorialPopup : public BaseUIMenu {
public:
	static constexpr int kPageCount = 7;
	// Pages the tutorial opens: the start (with the joystick hint), the first zombies,
	// the teammate and mission, and the end-of-level fight.
	static constexpr int32_t kPageStart = 0;
	static constexpr int32_t kPageZombies = 1;
	static constexpr int32_t kPageMission = 5;
	static constexpr int32_t kPageFight = 6;

	std::array<engine::GameObject *, kPageCount> tutMessages{};
	engine::GameObject *tapToContinue = nullptr;
	engine::GameObject *joyStick = nullptr;
	int32_t currenIndex = 0;
	// A page is on screen (cleared whenever the popup is hidden).
	inline static bool showingPopup = false;

	static void Build(engine::GameObject &root);

	// Parameter: the page (int32).
	void Init(const std::vector<std::any> &initParams) override;
	void Close();

protected:
	void OnMenuDisable() override;

private:
	engine::Routine ShowTapLater();
};

} // namespace game
