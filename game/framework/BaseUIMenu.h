#pragma once

#include "game/framework/Enums.h"

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
} // namespace engine

namespace game {

// Base of every screen the screen stack opens: a component on the screen's root object,
// made from the screen's template and kept in the stack's cache between openings. It
// carries the stack's bookkeeping and the shared open and close clips ("OpenPopup",
// "ClosePopup" on real time, so they play in a paused game), with a click blocker shown
// while a clip runs. Screens override Init and take their create, enable, disable and
// destroy steps through the OnMenu hooks (the engine's are used here).
class BaseUIMenu : public engine::Component {
public:
	eUILayer _UILayer = eUILayer::Popup;
	bool _Unique = true;
	// Destroyed instead of cached when it is closed.
	bool _canDestroy = false;
	// The identifier it was pushed by (its template path below the stack's data path).
	std::string UIIdentifier;
	// Real seconds since its last push; the stack advances it while the screen is open.
	float MenuActiveTime = 0.f;

	// Called by the stack on every push, after the screen was activated. Each screen gives
	// initParams its own meaning.
	virtual void Init(const std::vector<std::any> &initParams);

	// Canvas-group alpha 0, then (next frame, once the animator is enabled) alpha 1 and
	// the "OpenPopup" clip.
	void PlayOpen();
	// Next frame, once the animator is enabled, the "ClosePopup" clip; pendingAction runs
	// when it ends (usually a pop, then what follows). A close already under way keeps its
	// own action and this call is ignored. Deactivating the screen first drops the action.
	void PlayClose(std::function<void()> pendingAction);
	// The usual close: the "ClosePopup" clip, then the screen pops itself, then then runs.
	void Close(std::function<void()> then = {});
	// Pops this screen from the stack at once (no clip).
	void Pop();

	bool IsClosing() const { return closing; }
	// An open or close clip is under way (between the request and the clip's end).
	bool IsClipRunning() const { return clipRunning; }
	bool IsBlockerShown() const;
	engine::Animator &GetAnimator() const { return *animator; }
	engine::CanvasGroup &GetCanvasGroup() const { return *group; }

protected:
	virtual void OnMenuCreate() {}
	virtual void OnMenuEnable() {}
	virtual void OnMenuDisable() {}
	virtual void OnMenuDestroy() {}

private:
	void OnCreate() final;
	void OnEnable() final;
	void OnDisable() final;
	void OnDestroy() final;

	engine::Routine PlayWhenEnabled(std::string state);
	void ShowBlocker(bool shown);
	void OnOpenEnded();
	void OnCloseEnded();

	engine::Animator *animator = nullptr;
	engine::CanvasGroup *group = nullptr;
	engine::Handle<engine::GameObject> blocker;
	std::function<void()> pendingAction;
	bool closing = false;
	bool clipRunning = false;
	bool interrupted = false;   // deactivated while a clip ran: reset on the next enable
};

} // namespace game
