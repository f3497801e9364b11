#pragma once

#include "game/shell/AppOpenAdManager.h"

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Scene;
class Text;
} // namespace engine

namespace game {

// The start-up scene "Spl": the logo and a loading bar while the progress store, the
// save, the remote configuration (within its time-out) and the app services come up;
// then the music, the app-open advertisement's wait, the connection check (with the
// no-internet panel and its retry), the tracking-consent prompt, and the home.
class SplashSceneManager : public engine::Component {
public:
	static constexpr const char *kSceneName = "Spl";
	// The logo shows at least this long, and the app-open advertisement gets as long again.
	static constexpr float kLogoSeconds = 2.f;
	static constexpr float kAppOpenSeconds = 2.f;
	// The splash never waits longer than this for the remote configuration.
	static constexpr float kRemoteWaitSeconds = 10.f;
	static constexpr float kRetryDelaySeconds = 0.1f;

	engine::GameObject *logo = nullptr;
	engine::Image *progressFill = nullptr;
	engine::Text *progressText = nullptr;
	AppOpenAdManager appOpenAd;

	static void Register(engine::Engine &engine);
	static void Build(engine::Scene &scene);

	// 0..1: how far start-up has come, as the loading bar shows it.
	float Progress() const { return shown; }
	// Times the connection was checked (the retry checks again).
	int ConnectionChecks() const { return connectionChecks; }

protected:
	void OnStart() override;
	void OnUpdate(const engine::FrameTime &time) override;
	void OnDestroy() override;

private:
	engine::Routine Sequence();
	engine::Routine CheckConnectionThenGoOn();
	float Target() const;
	void ShowProgress();

	float elapsed = 0.f;
	float shown = 0.f;
	bool servicesDone = false;
	bool adClosed = false;
	bool consentAnswered = false;
	int connectionChecks = 0;
};

} // namespace game
