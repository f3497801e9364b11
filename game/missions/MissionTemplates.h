#pragma once

namespace engine {
class Engine;
} // namespace engine

namespace game {

// Builds the screens of the missions, achievements and first-play tutorial in code and
// registers them under their screen paths: "Popup/MissionIngamePopup",
// "Popup/AchievementPopup" and "Popup/TutorialPopup".
class MissionTemplates {
public:
	static void Register(engine::Engine &engine);
};

} // namespace game
