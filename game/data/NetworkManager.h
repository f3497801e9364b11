#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Services.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

// The no-internet panel of start-up: a screen-covering panel with a retry button. Start-up
// shows it when the network cannot be reached; the retry hides it and, while the start-up
// manager lives, asks it to check again (through the retry hook it sets).
class NetworkManager : public engine::SceneService<NetworkManager> {
public:
	void ShowPanel();
	void HidePanel();
	bool IsPanelShown() const;
	// What the retry button asks for after hiding the panel; the start-up manager sets it
	// while it lives and clears it when it goes.
	void SetRetryHook(std::function<void()> hook) { retryHook = std::move(hook); }

	engine::GameObject *panel = nullptr;
	engine::Button *retryButton = nullptr;

protected:
	void OnCreate() override;

private:
	void Retry();

	std::function<void()> retryHook;
};

} // namespace game
