#pragma once

#include "engine/core/Colour.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class AudioSource;
class GameObject;
class SkeletonGraphic;
} // namespace engine

namespace game {

struct CharConfig;

// The character popup's large animated preview: the character's rig in the shown skin
// and tint, its idle sequence, the witch's portal entrance, the voice line when a
// character appears, the dance after a purchase and the burst after an upgrade. Lives on
// the preview object of the popup; everything it runs is on real time (it plays over a
// paused level) and stops when the popup hides.
class CharacterPreview : public engine::Component {
public:
	static constexpr float kPortalSeconds = 0.5f;
	static constexpr int kDanceLoops = 3;

	engine::SkeletonGraphic *skeletonGraphic = nullptr;
	engine::GameObject *headPiece = nullptr;     // extra hat of one skin
	engine::GameObject *witchMask = nullptr;
	engine::GameObject *portalEffect = nullptr;
	engine::GameObject *groundPortal = nullptr;
	engine::GameObject *fadeImage = nullptr;
	engine::GameObject *upgradeEffect = nullptr;
	engine::AudioSource *audioSource = nullptr;
	// What the preview last showed, so an unchanged character or skin is not reloaded.
	int32_t previousIdCharPreview = -1;
	int32_t previousIdSkinPreview = -1;

	// Forgets what was shown and stops the effects (the popup opens afresh).
	void ResetPreview();
	// Shows the character at roster position index in the skin with the tint; reloads the
	// rig and plays the entrance only when the character or skin changed.
	void Show(int32_t index, const CharConfig *config, int32_t skin, engine::Colour tint);
	// A dance looped three times, then idle again; nothing while "idle2" plays.
	void CharacterDanceAnim();
	void PlayUpgradeEffect();
	bool IsDancing() const { return danceLoops >= 0; }
	bool IsPortalShown() const;

protected:
	// The extra head piece follows the head of the figure.
	void OnLateUpdate(const engine::FrameTime &time) override;
	void OnDisable() override;

private:
	void PlayIdle(const CharConfig &config);
	engine::Routine PortalIntro();
	void ScalePortal(float end);
	void OnDanceLoop();

	int32_t danceLoops = -1;
	bool clipDone = false;
};

} // namespace game
