#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Services.h"

#include <string>
#include <string_view>

namespace game {

// Loads the app's scenes behind the screen fade: the fade covers the screen, half a
// second of real time passes, every pooled object goes back to its pool and every screen
// closes, the scene loads, and after another half second the fade lifts. The waits count
// real time so that a load asked from a paused game still runs. Lives on the persistent
// root for the whole run.
class SceneLoadManager : public engine::SceneService<SceneLoadManager> {
public:
	static constexpr float kCoverSeconds = 0.5f;
	static constexpr int kMenuWaitFrames = 120;

	bool isLoading = false;
	bool isUnloading = false;
	std::string nameSceneSpl = "Spl";
	std::string nameSceneGamePlay = "GamePlay";
	std::string nameSceneHome = "GamePlay";

	// Both clear the gameplay menu's play flag and load the gameplay scene: it opens on the
	// level the save is on with the home face over it.
	void LoadSceneHome();
	void LoadSceneGamePlay();
	// Replay: the gameplay scene loads on the same level and play starts as if Play had
	// been pressed on its menu (through the same start path).
	void ReplayLevel();
	void LoadSceneWithName(std::string_view name);
	void LoadAsyncScene(std::string_view name);
	// What the player is told once a run, after the first load, about a save that did
	// not read; empty when the save read cleanly.
	static std::string SaveNotice(bool foundDamaged, bool loadedFromBackup, bool startedFresh);
	// Loads completed since the run began (tests and the start-up timing read it).
	int LoadsDone() const { return loadsDone; }

protected:
	void OnCreate() override;
	void OnDestroy() override;

private:
	engine::Routine WaitLoadAsyncScene(std::string name);
	// Presses the new menu's Play once the menu shows its home face.
	engine::Routine PlayWhenMenuShows();
	void TellAboutTheSave();

	int loadsDone = 0;
	bool playOnLoad = false;
};

} // namespace game
