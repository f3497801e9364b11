#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Scene;

// A requested scene switch. It happens at the end of the requesting frame; IsDone is
// true from the next frame on, so "wait frame by frame until done" works.
class LoadOperation {
public:
	struct State {
		std::string name;
		bool switched = false;
		bool done = false;
		bool failed = false;
	};

	LoadOperation() = default;
	explicit LoadOperation(std::shared_ptr<State> s) : state(std::move(s)) {}
	bool IsDone() const { return state && state->done; }
	bool Failed() const { return state && state->failed; }
	bool Valid() const { return state != nullptr; }

private:
	std::shared_ptr<State> state;
};

// Scenes are builder functions registered by name. A switch disables and destroys
// every non-persistent object, then runs the builder.
class SceneManager {
public:
	using Builder = std::function<void(Scene &)>;

	explicit SceneManager(Scene &scene) : scene(scene) {}

	void RegisterScene(std::string name, Builder builder);
	bool HasScene(std::string_view name) const;
	// A later request in the same frame replaces the earlier one. An unknown scene
	// logs and gives an operation that fails.
	LoadOperation LoadScene(std::string_view name);
	// Loads at once (start-up, tests); the builder runs inside this call.
	bool LoadSceneNow(std::string_view name);
	std::string_view ActiveSceneName() const { return activeName; }
	bool SwitchPending() const { return pending != nullptr; }

	// Called by the engine: at the start of a frame (marks finished loads done) and at
	// the end of a frame (performs a pending switch).
	void BeginFrame();
	void PerformPendingSwitch();

private:
	void Switch(const std::string &name);

	Scene &scene;
	std::map<std::string, Builder, std::less<>> builders;
	std::shared_ptr<LoadOperation::State> pending;
	std::shared_ptr<LoadOperation::State> finishing;
	std::string activeName;
};

} // namespace engine
