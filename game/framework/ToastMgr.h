#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Services.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// The short message panel ("Success Reward", "Video Ads are unavailable at the moment")
// on the always-on-top layer. It shows one message at a time for two seconds of real
// time, takes no taps and lets the back key pass. Lives on the persistent UI root for
// the whole run.
class ToastMgr : public engine::SceneService<ToastMgr> {
public:
	static constexpr float kShowSeconds = 2.f;

	// A stretched object under parent (the always-on-top layer root) holding the service.
	static ToastMgr &Create(engine::GameObject &parent);

	// Shows message; callback runs when it hides. A toast still shown is replaced at once
	// and its own callback runs then.
	void Show(std::string message, std::function<void()> callback = {});
	bool IsShowing() const;
	const std::string &Message() const { return message; }

protected:
	void OnCreate() override;
	void OnDisable() override;

private:
	void Hide();

	engine::Handle<engine::GameObject> panel;
	engine::Text *text = nullptr;
	std::string message;
	std::function<void()> callback;
};

} // namespace game
