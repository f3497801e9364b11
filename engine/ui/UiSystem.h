#pragma once

#include "engine/core/Vec.h"
#include "engine/render/DrawList.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/Component.h"
#include "engine/ui/AnimatorLibrary.h"
#include "engine/ui/Theme.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AndroidBackButton;
class Animator;
class Canvas;
class Engine;
class GameObject;
class Joystick;
class RectTransform;
class ScrollView;
class Selectable;
class TextMeasurer;
class Widget;
struct GroupState;
struct UiDrawContext;

// The UI of the engine: screen size, canvases, layout (each frame before drawing, and on
// demand after a change), pointer, key and back-key routing fed by the InputSystem,
// animators and real-time widgets, the theme and shared animator states, and the
// headless queries of tests and the autoplay bot. One per Engine, registered before any
// widget is made.
class UiSystem : public EngineSystem {
public:
	// A press that travels further than this (screen pixels) becomes a drag.
	static constexpr float kDragThreshold = 10.f;
	// The pointer id the injected joystick finger uses.
	static constexpr int kVirtualJoystickPointer = 1'000'001;

	// Reads ui/theme.json and ui/anims.json under the settings' assets root when present.
	explicit UiSystem(Engine &engine);
	~UiSystem() override;

	void SetScreenSize(Vec2 size);
	Vec2 ScreenSize() const { return screenSize; }
	// The integrator plugs the font-backed measurer in; null restores the approximate one.
	void SetTextMeasurer(const TextMeasurer *measurer);
	const TextMeasurer &Measurer() const;
	// World position to screen pixels (none when behind or undefined), from the camera.
	void SetWorldToScreen(std::function<std::optional<Vec2>(Vec2)> function) { worldToScreen = std::move(function); }
	const std::function<std::optional<Vec2>(Vec2)> &WorldToScreen() const { return worldToScreen; }

	Theme &GetTheme() { return theme; }
	const Theme &GetTheme() const { return theme; }
	AnimatorLibrary &Clips() { return clips; }
	const AnimatorLibrary &Clips() const { return clips; }
	bool LoadTheme(const std::string &path) { return theme.LoadFile(path); }
	bool LoadClips(const std::string &path) { return clips.LoadFile(path); }

	// The widget a press at this screen point would land on, if any.
	Widget *WidgetAt(Vec2 screen) const { return HitTest(screen); }
	// Headless access. A path starts with a canvas name or the name of any object under
	// a canvas (a screen root, "SettingPopup/closeBtn"); the rest is a path below it, or
	// one name searched below it. Active objects win over inactive ones, top-most
	// canvases over lower ones.
	GameObject *Find(std::string_view path) const;
	// Only an active object under a drawn canvas, or null: what a finger could press.
	// Cheaper than Find when nothing matches, as the hidden canvases (a pool's idle health
	// bars, cached screens) are not searched.
	GameObject *FindActive(std::string_view path) const;
	// Clicks the button or toggle at path if it is active and interactable; false (and
	// logged) otherwise. Blockers above it are not considered: tap its screen rect for that.
	bool Click(std::string_view path);
	bool Click(GameObject &object);
	bool Click(Selectable &selectable);
	bool IsVisible(std::string_view path) const;
	// The text of the first Text on the object or below it.
	std::optional<std::string> TextOf(std::string_view path) const;
	// The object's rectangle on the screen, in pixels.
	std::optional<Rect> ScreenRectOf(std::string_view path) const;
	Rect ScreenRectOf(const RectTransform &rect) const;

	// Pointer routing, fed by the InputSystem in the input phase: a press goes to the first
	// visible raycast target from the top-most input-catching canvas down, whose canvas
	// groups block raycasts; it keeps the pointer, and a click needs the release over the
	// same widget while interactable. A joystick keeps the finger that pressed it.
	void PointerDown(int pointer, Vec2 screen);
	void PointerMove(int pointer, Vec2 screen);
	void PointerUp(int pointer, Vec2 screen);
	// Drops every pointer without a click (focus lost, app in the background).
	void CancelPointers();
	void KeyDown(std::string_view name);
	void KeyUp(std::string_view name);
	// The injected joystick finger: held at the shown joystick's centre, offset by
	// direction (y-up, unit disc) times its radius; released when held is false.
	void SetVirtualJoystick(Vec2 direction, bool held);
	// The arrow-key and WASD direction (y-up, length at most 1).
	Vec2 KeyVector() const { return keyVector; }
	// The back key: screens are the children of root canvases, top-most first; the first
	// one with an active back button gets it (clicked only if interactable), one covered by
	// a blocker swallows it, others are skipped.
	void Back();
	// The confirm key (Return, a game pad's A): the same walk for confirm buttons.
	void Confirm();

	// Lays out if anything changed since the last layout.
	void EnsureLayout();
	void MarkLayoutDirty() { layoutDirty = true; }
	void LayoutAll();
	// Appends every active canvas in draw order; screen canvases in screen pixels.
	void AppendDrawList(DrawList &list, Vec2 screenSize);

	void OnPhase(FramePhase phase, const FrameTime &time) override;

	// Registration, done by the components themselves.
	void RegisterCanvas(Canvas &canvas);
	void UnregisterCanvas(Canvas &canvas);
	void AddAnimator(Animator &animator);
	void RemoveAnimator(Animator &animator);
	void AddUpdatable(Widget &widget);
	void RemoveUpdatable(Widget &widget);
	void AddJoystick(Joystick &joystick);
	void RemoveJoystick(Joystick &joystick);
	void RegisterBackButton(AndroidBackButton &button);
	void UnregisterBackButton(AndroidBackButton &button);
	// Forgets a pointer's press without acting on it (a joystick hidden under its finger).
	void ForgetPointer(int pointer);

private:
	// The back and confirm keys: the top-most screen with an active button of the list.
	void PressKeyButton(const std::vector<AndroidBackButton *> &buttons);

	struct PointerState {
		int id = 0;
		Vec2 pressScreen;
		Vec2 lastScreen;
		Handle<Selectable> pressed;
		Handle<ScrollView> scroll;
		Handle<Joystick> joystick;
		bool dragging = false;
	};
	struct Handlers {
		Selectable *selectable = nullptr;
		Joystick *joystick = nullptr;
		ScrollView *scroll = nullptr;
	};

	void LayoutRoot(Canvas &canvas);
	void LayoutChildren(RectTransform &parent, Canvas &root);
	void LayoutNode(RectTransform &rect, RectTransform &parent, Canvas &root);
	std::vector<RectTransform *> &MembersScratch();
	void CollectDrawRoots(std::vector<Canvas *> &out) const;
	void DrawNode(RectTransform &rect, UiDrawContext &ctx, GroupState state, DrawClip clip, bool entryRoot);
	Widget *HitTest(Vec2 screen) const;
	Widget *HitNode(const RectTransform &rect, Vec2 canvasPoint, GroupState state, bool entryRoot) const;
	Handlers Resolve(Widget &hit) const;
	PointerState *FindPointer(int id);
	Vec2 CanvasDelta(const Widget &widget, Vec2 screenDelta) const;
	Vec2 JoystickLocal(const Joystick &joystick, Vec2 screen) const;
	Joystick *ShownJoystick() const;
	bool CoversScreen(GameObject &screen) const;
	void UpdateKeyVector();

	Engine &engine;
	Vec2 screenSize{1080.f, 1920.f};
	const TextMeasurer *measurer = nullptr;
	std::function<std::optional<Vec2>(Vec2)> worldToScreen;
	Theme theme;
	AnimatorLibrary clips;
	std::vector<Canvas *> canvases;
	std::vector<Animator *> animators;
	std::vector<Widget *> updatables;
	std::vector<Joystick *> joysticks;
	std::vector<AndroidBackButton *> backButtons;
	std::vector<AndroidBackButton *> confirmButtons;
	std::vector<PointerState> pointers;
	std::vector<std::string> keysHeld;
	Vec2 keyVector;
	bool layoutDirty = true;
	bool layingOut = false;
	mutable std::vector<Canvas *> rootsScratch;
	// The first active match under the given root canvases, or null; the first inactive
	// one goes to fallback when it is still null.
	GameObject *FindUnder(const std::vector<Canvas *> &roots, std::string_view head, std::string_view rest,
		GameObject *&fallback) const;
	// The same under the drawn canvases, top-most first.
	GameObject *FindUnderDrawn(std::string_view path, GameObject *&fallback) const;

	mutable std::vector<Canvas *> findRootsScratch;
	mutable std::vector<GameObject *> findNamedScratch;
	std::vector<std::vector<RectTransform *>> membersScratch;
	size_t layoutDepth = 0;
};

} // namespace engine
