#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class GameObject;
class Scene;
class SimulatedAds;
class Text;
} // namespace engine

namespace game {

// The full-screen ad of a window run: while the simulated ad network shows an ad it
// covers everything (its own canvas on the "Overlay" sorting layer, above the UI layers)
// with "Ad: <placement>", the real-time countdown and a close button, and takes every tap
// and the back key below it. Lives on a persistent root for the whole run; without the
// platform services it logs once and stays hidden.
class AdOverlay : public engine::Component {
public:
	static constexpr int kSortingOrder = 100;
	// UI paths of its close button and its countdown (empty once the ad has run out).
	static constexpr const char *kCloseButton = "AdOverlay/closeBtn";
	static constexpr const char *kCountdownText = "AdOverlay/countdown";

	// Its own canvas object under parent (a scene root when null).
	static AdOverlay &Create(engine::Scene &scene, engine::GameObject *parent = nullptr);

	bool IsCovering() const;

protected:
	void OnCreate() override;
	void OnUpdate(const engine::FrameTime &time) override;

private:
	void Refresh();
	void CloseAd();

	engine::SimulatedAds *ads = nullptr;
	engine::Handle<engine::GameObject> cover;
	engine::Text *title = nullptr;
	engine::Text *countdown = nullptr;
	engine::Button *closeButton = nullptr;
};

} // namespace game
