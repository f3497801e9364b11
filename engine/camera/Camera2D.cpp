/*
 * Turns an object's position plus a size, bounds and shake into view rectangles and pixel
 * conversions, and keeps one process-wide list of enabled cameras from which the main one is
 * picked. SetSizeSmooth, SetFollowTarget and Shake store a request that Advance plays out frame by
 * frame. ViewRect and the conversions work from the current position and size on each call, so
 * they hold no cached view that could go stale. Only RenderViewRect adds the shake offset.
 */
#include "engine/camera/Camera2D.h"

#include "engine/camera/CameraSystem.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr Vec2 kDefaultScreen{1080.f, 1920.f};

// Enabled cameras in the order they were enabled; the last enabled one is the main one.
std::vector<Camera2D *> &EnabledCameras()
{
	static std::vector<Camera2D *> cameras;
	return cameras;
}

bool ValidSize(float s) { return std::isfinite(s) && s > 0.f; }

// With limits 0 to 10, a centre of 9 and a half extent of 3 gives 7, while a half extent of 6 does
// not fit and gives the middle, 5. The early return also keeps the limits passed to std::clamp in
// order, which it requires.
float ClampAxis(float centre, float half, float low, float high)
{
	if(2.f * half >= high - low)
		return 0.5f * (low + high);
	return std::clamp(centre, low + half, high - half);
}

} // namespace

Camera2D *Camera2D::Main()
{
	const auto &cameras = EnabledCameras();
	for(auto it = cameras.rbegin(); it != cameras.rend(); ++it)
		if((*it)->Enabled())
			return *it;
	return nullptr;
}

Camera2D *Camera2D::Main(const Engine &engine)
{
	const auto &cameras = EnabledCameras();
	for(auto it = cameras.rbegin(); it != cameras.rend(); ++it)
		if((*it)->Enabled() && &(*it)->GetEngine() == &engine)
			return *it;
	return nullptr;
}

void Camera2D::CollectEnabled(const Engine &engine, std::vector<Camera2D *> &out)
{
	for(Camera2D *camera : EnabledCameras())
		if(camera->Enabled() && &camera->GetEngine() == &engine)
			out.push_back(camera);
}

Camera2D::Camera2D(float orthographicSize)
	: size(ValidSize(orthographicSize) ? orthographicSize : 5.f), requestedSize(size)
{
}

void Camera2D::OnCreate()
{
	render = GetEngine().FindSystem<RenderSystem>();
	if(!GetEngine().FindSystem<CameraSystem>())
		Log::Once("camera-system-missing", LogLevel::Warning, "no camera system: cameras will not follow, resize or shake");
}

void Camera2D::OnEnable() { EnabledCameras().push_back(this); }

void Camera2D::OnDisable() { std::erase(EnabledCameras(), this); }

// The list holds raw pointers, so a destroyed camera must not stay in it. Erasing one that
// OnDisable has already removed does nothing.
void Camera2D::OnDestroy() { std::erase(EnabledCameras(), this); }

void Camera2D::SetSize(float s)
{
	if(!ValidSize(s))
	{
		Log::Warning("camera size refused: " + FormatShortest(s));
		return;
	}
	size = requestedSize = s;
	changingSize = false;
}

void Camera2D::SetSizeSmooth(float s, float unitsPerSecond)
{
	if(!ValidSize(s))
	{
		Log::Warning("camera size refused: " + FormatShortest(s));
		return;
	}
	// Compares with the requested size, not the drawn one, so a caller may repeat the request
	// every frame. A different speed given with the same size is ignored too.
	if(s == requestedSize)
		return;
	if(!std::isfinite(unitsPerSecond) || unitsPerSecond <= 0.f)
	{
		SetSize(s);
		return;
	}
	requestedSize = s;
	sizeRate = unitsPerSecond;
	changingSize = size != s;
}

Vec2 Camera2D::ScreenSize() const
{
	const Vec2 screen = render ? render->ScreenSize() : kDefaultScreen;
	// Falling back below one pixel keeps Aspect from dividing by zero.
	return screen.x >= 1.f && screen.y >= 1.f ? screen : kDefaultScreen;
}

float Camera2D::Aspect() const
{
	const Vec2 screen = ScreenSize();
	return screen.x / screen.y;
}

Vec2 Camera2D::Position() const { return Owner().GetTransform().Position().XY(); }

Vec2 Camera2D::Clamp(Vec2 centre, Vec2 half) const
{
	if(bounds.IsNone())
		return centre;
	return {ClampAxis(centre.x, half.x, bounds.left, bounds.right),
		ClampAxis(centre.y, half.y, bounds.bottom, bounds.top)};
}

Rect Camera2D::ViewRect() const
{
	const Vec2 half{size * Aspect(), size};
	const Vec2 centre = Clamp(Position(), half);
	return {centre - half, centre + half};
}

Rect Camera2D::RenderViewRect(Vec2 screenSize) const
{
	const float aspect = screenSize.x >= 1.f && screenSize.y >= 1.f ? screenSize.x / screenSize.y : Aspect();
	const Vec2 half{size * aspect, size};
	const Vec2 centre = Clamp(Position(), half) + shakeOffset;
	return {centre - half, centre + half};
}

Vec2 Camera2D::WorldToScreen(Vec2 world) const
{
	const Rect view = ViewRect();
	const Vec2 screen = ScreenSize();
	// World y grows upwards and pixel y downwards, so the view's top edge maps to 0. With size 5
	// at the origin on a 1080 by 1920 screen, world (0, 5) lands on pixel (540, 0).
	return {(world.x - view.min.x) / view.Width() * screen.x, (view.max.y - world.y) / view.Height() * screen.y};
}

Vec2 Camera2D::ScreenToWorld(Vec2 pixel) const
{
	const Rect view = ViewRect();
	const Vec2 screen = ScreenSize();
	return {view.min.x + pixel.x / screen.x * view.Width(), view.max.y - pixel.y / screen.y * view.Height()};
}

void Camera2D::SetFollowTarget(Handle<GameObject> t, float ix, float iy)
{
	target = t;
	influenceX = Clamp01(ix);
	influenceY = Clamp01(iy);
	// Each call anchors the follow again at the camera's position at that moment.
	rest = Position();
}

void Camera2D::Shake(float amplitude, float duration, float frequency)
{
	if(!std::isfinite(amplitude) || !std::isfinite(duration) || amplitude <= 0.f || duration <= 0.f)
		return;
	shakeAmplitude = amplitude;
	shakeDuration = SecondsToMicros(duration);
	shakeFrequency = std::isfinite(frequency) && frequency > 0.f ? frequency : 25.f;
	shakeElapsed = 0;
	// No real tick is negative, so the first AdvanceShake step draws a random point and glides to
	// it from zero offset.
	shakeTick = -1;
	shakeFrom = shakeTo = shakeOffset = {};
}

void Camera2D::Advance(Micros delta)
{
	const float dt = MicrosToSeconds(delta);
	if(changingSize)
	{
		size = MoveTowards(size, requestedSize, sizeRate * dt);
		changingSize = size != requestedSize;
	}
	Transform &transform = Owner().GetTransform();
	Vec2 centre = Position();
	if(GameObject *followed = target.Live())
	{
		const Vec2 t = followed->GetTransform().Position().XY();
		// Measured from rest rather than the current position, so partial influence does not build
		// up: rest 2, target 10 and influence 0.5 give 6 on every frame.
		centre = {rest.x + influenceX * (t.x - rest.x), rest.y + influenceY * (t.y - rest.y)};
	}
	// Runs after the size step so that the limits fit this frame's view, and without a target as
	// well, which moves the object itself back inside the bounds.
	centre = Clamp(centre, {size * Aspect(), size});
	if(centre != Position())
		transform.SetPosition(centre);
	AdvanceShake(delta);
}

void Camera2D::AdvanceShake(Micros delta)
{
	if(!IsShaking())
	{
		shakeOffset = {};
		return;
	}
	shakeElapsed = std::min(shakeElapsed + delta, shakeDuration);
	if(shakeElapsed >= shakeDuration)
	{
		shakeOffset = {};
		return;
	}
	const double ticks = MicrosToSeconds(shakeElapsed) * static_cast<double>(shakeFrequency);
	const int64_t tick = TruncToInt64(ticks);
	if(tick != shakeTick)
	{
		shakeTick = tick;
		// The old goal becomes the new start, so the path stays continuous from one tick to the
		// next. At frequency 25, 0.1 s in gives 2.5 ticks: tick 2, phase 0.5. With a duration of
		// 0.4 s the fade is then 0.75.
		shakeFrom = shakeTo;
		shakeTo = GetEngine().Random(RandomStreamId::Visual).InsideUnitCircle();
	}
	const float phase = static_cast<float>(ticks - std::floor(ticks));
	const float fade = 1.f - static_cast<float>(shakeElapsed) / static_cast<float>(shakeDuration);
	const Vec2 point{Lerp(shakeFrom.x, shakeTo.x, phase), Lerp(shakeFrom.y, shakeTo.y, phase)};
	shakeOffset = point * (shakeAmplitude * fade);
}

} // namespace engine
