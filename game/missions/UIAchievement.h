#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/missions/AchievementInfromation.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class RewardIconGraphic;

// One row of the achievements screen: icon, name, description, progress bar and the
// reward with its claim button (or the "Claimed" mark). A hidden achievement not yet
// reached shows only the spoiler text. The claim marks the state claimed and credits the
// reward through the reward fly-in in the same save, then slides the row away and asks
// the screen to put it at the end of the list.
class UIAchievement : public engine::Component {
public:
	static constexpr float kRowHeight = 220.f;
	static constexpr float kSlideX = -1200.f;
	static constexpr float kRestX = 0.f;
	static constexpr float kSlideSeconds = 0.3f;

	engine::Text *Title = nullptr;
	engine::Text *Description = nullptr;
	engine::Text *Percent = nullptr;
	engine::Text *RewardValue = nullptr;
	engine::Image *Icon = nullptr;
	engine::GameObject *OverlayIcon = nullptr;
	engine::Image *ProgressBar = nullptr;
	RewardIconGraphic *RewardIcon = nullptr;
	engine::GameObject *SpoilerOverlay = nullptr;
	engine::GameObject *RewardContent = nullptr;
	engine::GameObject *AfterRewardContent = nullptr;
	engine::RectTransform *Content = nullptr;
	engine::Button *ClaimButton = nullptr;
	engine::Text *SpoilerText = nullptr;
	engine::GameObject *mainContent = nullptr;
	int index = -1;
	// Runs after a claim's slide: the screen moves the row to the end of its list.
	std::function<void(UIAchievement &)> onClaimed;

	static UIAchievement &Build(engine::GameObject &parent, int index);

	// Fills the row from the service's entry index.
	void Set();
	void Claim();
	// What a claim of this entry pays now (coin rewards follow the lowest upgrade cost).
	static int64_t RewardAmount(const AchievementInfromation &info);

private:
	engine::Routine Slide();
};

} // namespace game
