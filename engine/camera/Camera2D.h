#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {

class Engine;
class RenderSystem;

// The 2D camera of a scene: an orthographic view Size() units high above and below its
// object's position, as wide as the render system's screen aspect makes it (9:16
// headless). It follows a target, stays inside numeric bounds, changes size smoothly and
// shakes; the shake moves only the drawn view, never ViewRect, so gameplay and
// visibility ignore it. The most recently enabled camera is the main one. The
// CameraSystem advances cameras after late update, on scaled time.
class Camera2D final : public Component {
public:
	// Keeps the view inside; all zero means no bounds.
	struct Bounds {
		float left = 0.f;
		float right = 0.f;
		float bottom = 0.f;
		float top = 0.f;

		bool IsNone() const { return left == 0.f && right == 0.f && bottom == 0.f && top == 0.f; }
	};

	// The most recently enabled camera that is enabled (of any engine, or of this one).
	static Camera2D *Main();
	static Camera2D *Main(const Engine &engine);
	// This engine's enabled cameras in the order they were enabled (appended to out).
	static void CollectEnabled(const Engine &engine, std::vector<Camera2D *> &out);

	explicit Camera2D(float orthographicSize = 5.f);

	// The size drawn now (animated during a smooth change).
	float Size() const { return size; }
	// The size last asked for, which a smooth change is heading to.
	float RequestedSize() const { return requestedSize; }
	bool IsChangingSize() const { return changingSize; }
	// Immediate; cancels a running change. Sizes that are not positive and finite are refused.
	void SetSize(float orthographicSize);
	// Linear at unitsPerSecond from the current size; cancels a running change. Asking
	// again for the size last asked for does nothing, even while it is still animating.
	void SetSizeSmooth(float orthographicSize, float unitsPerSecond);

	Vec2 ScreenSize() const;
	float Aspect() const;
	// The unshaken view in world units: position clamped to the bounds, +/- size.
	Rect ViewRect() const;
	// The view as drawn into a target of screenSize pixels: that aspect, plus the shake.
	Rect RenderViewRect(Vec2 screenSize) const;
	// Pixels of ScreenSize() (origin top-left, y down) through the unshaken view.
	Vec2 WorldToScreen(Vec2 world) const;
	Vec2 ScreenToWorld(Vec2 screen) const;

	// Each axis moves by influence (0..1) of the target's offset from where the camera
	// stood when the follow began; 1 on both keeps the target centred.
	void SetFollowTarget(Handle<GameObject> target, float influenceX = 1.f, float influenceY = 1.f);
	void ClearFollowTarget() { target.Reset(); }
	bool HasFollowTarget() const { return target.Live() != nullptr; }
	// A view larger than the bounds on an axis centres on them on that axis.
	void SetBounds(const Bounds &b) { bounds = b; }
	const Bounds &GetBounds() const { return bounds; }

	// Replaces a running shake. The offset jumps to a new random point of the visual
	// stream frequency times per second and fades out linearly over duration.
	void Shake(float amplitude, float duration, float frequency);
	bool IsShaking() const { return shakeElapsed < shakeDuration; }
	Vec2 ShakeOffset() const { return shakeOffset; }

	// One frame of follow, bounds, size change and shake; called by the CameraSystem.
	void Advance(Micros delta);

protected:
	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;
	void OnCreate() override;

private:
	Vec2 Position() const;
	Vec2 Clamp(Vec2 centre, Vec2 half) const;
	void AdvanceShake(Micros delta);

	const RenderSystem *render = nullptr;
	float size;
	float requestedSize;
	float sizeRate = 0.f;
	bool changingSize = false;
	Handle<GameObject> target;
	float influenceX = 1.f;
	float influenceY = 1.f;
	Vec2 rest;
	Bounds bounds;
	float shakeAmplitude = 0.f;
	float shakeFrequency = 0.f;
	Micros shakeDuration = 0;
	Micros shakeElapsed = 0;
	int64_t shakeTick = -1;
	Vec2 shakeFrom;
	Vec2 shakeTo;
	Vec2 shakeOffset;
};

} // namespace engine
