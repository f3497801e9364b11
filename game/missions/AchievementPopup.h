#pragma once

#include "game/framework/BaseUIMenu.h"

#include <vector>

namespace engine {
class RectTransform;
class ScrollView;
} // namespace engine

namespace game {

class UIAchievement;

// The achievements screen: a scrolled list of rows for the positions [startAchievementID,
// endAchievementID) of the list (all of it unless the opener names a range), in three
// groups each in list order: reached and waiting to be claimed, not reached, claimed.
// A row claimed here moves to the end.
class AchievementPopup : public BaseUIMenu {
public:
	engine::RectTransform *scrollContent = nullptr;
	engine::ScrollView *scrollRect = nullptr;
	int startAchievementID = 0;
	int endAchievementID = -1;

	static void Build(engine::GameObject &root);

	// Parameters: optional start and end positions (int32).
	void Init(const std::vector<std::any> &initParams) override;
	void Rebuild();
	// The rows in the order shown (tests and the bot read it).
	const std::vector<UIAchievement *> &Shown() const { return shown; }

private:
	void MoveToEnd(UIAchievement &row);
	void Place();

	std::vector<UIAchievement *> rows;
	std::vector<UIAchievement *> shown;
};

} // namespace game
