#pragma once

#include "engine/routine/Routine.h"
#include "game/framework/BaseUIMenu.h"

#include <functional>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
} // namespace engine

namespace game {

struct CharConfig;

// The completion popup of an in-level mission, shown over the paused level: the freed
// character fading in ("NEW UNLOCKED" or "NEW AVAILABLE"), a stranger rescued
// ("RESCUE"), or the object fixed. Its continue button (after an interstitial beyond
// the first level) closes it; the close runs the spot's completion callbacks, moves the
// room on to its next spot and opens the booster slot machine.
class MissionIngamePopup : public BaseUIMenu {
public:
	static constexpr float kFadeSnap = 0.05f;

	MissionType missionType = MissionType::NormalFixer;
	MissionIngameName missionIngameName = MissionIngameName::GlassBathRoom;
	engine::Text *titleMissionText = nullptr;
	engine::Button *continuesButton = nullptr;
	engine::GameObject *lightObject = nullptr;
	std::function<void()> closeEvent;
	engine::GameObject *normalFixerObject = nullptr;
	engine::Image *normalMissionFixerImage = nullptr;
	engine::GameObject *rescueObject = nullptr;
	engine::Text *infoRescueText = nullptr;
	engine::SkeletonGraphic *characterSkeleton = nullptr;
	engine::CanvasGroup *characterFade = nullptr;
	const CharConfig *charConfig = nullptr;
	bool isRescueAndOwner = false;

	static void Build(engine::GameObject &root);

	// Parameters: (MissionType, MissionIngameName, completion callback) and, for a
	// rescue, (const CharConfig * or null, unlocked outright).
	void Init(const std::vector<std::any> &initParams) override;
	void Continue();
	// The freed character's opacity (0 to 1).
	float CharacterAlpha() const;

protected:
	void OnMenuDisable() override;

private:
	engine::Routine ShowRescue();
	engine::Routine ShowRescueOwned();
	engine::Routine ShowFixed();
	void ShowContinue();
	void CloseAndMoveOn();
};

} // namespace game
