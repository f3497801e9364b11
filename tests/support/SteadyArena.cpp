/*
 * Fills a scene with a walled crowd that never settles, to keep physics, routines, tweens and
 * drawing busy at a steady load. The constructor adds whichever systems are absent, then builds
 * walls, objects, camera and a HUD bar. Each object's Wanderer pushes it inwards and sideways,
 * counting contacts and routine wakes in process-wide tallies that the accessors return and the
 * bar displays.
 */
#include "support/SteadyArena.h"

#include "engine/camera/Camera2D.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"

#include <cmath>
#include <utility>

namespace test {

namespace {

// Tallies across every arena of the process; arenas only ever run one at a time.
int64_t contactHooks = 0;
// Arenas do not reset the tallies, so measure a run by the difference between two readings.
int64_t routineWakes = 0;

// Steers its body towards the arena's centre with a swirl whose direction a waiting
// routine flips now and then, so the crowd keeps pressing and sliding.
class Wanderer final : public engine::Component {
public:
	explicit Wanderer(float period) : period(period) {}

	// Runs for as long as the routine is kept alive; a wake is counted after each flip.
	engine::Routine Flip(float seconds)
	{
		for(;;)
		{
			co_await engine::WaitSeconds(seconds);
			swirl = -swirl;
			++routineWakes;
		}
	}

protected:
	// The Rigidbody2D has to be on the object before the Wanderer is added.
	void OnCreate() override { body = Owner().GetComponent<engine::Rigidbody2D>(); }
	void OnStart() override { StartRoutine(Flip(period)); }
	void OnFixedUpdate(float) override
	{
		const engine::Vec2 in = engine::SafeNormalize(-Owner().GetTransform().Position().XY());
		// The swirl is at right angles to the inward pull. At (3, 0) the pull is (-1, 0), so the
		// velocity is (-1.5, -1), and (-1.5, 1) after a flip.
		body->SetVelocity(in * 1.5f + engine::Vec2{-in.y, in.x} * swirl);
	}
	void OnTriggerEnter(const engine::Contact &) override { ++contactHooks; }
	void OnTriggerStay(const engine::Contact &) override { ++contactHooks; }
	void OnTriggerExit(const engine::Contact &) override { ++contactHooks; }
	void OnCollisionEnter(const engine::Contact &) override { ++contactHooks; }
	void OnCollisionStay(const engine::Contact &) override { ++contactHooks; }
	void OnCollisionExit(const engine::Contact &) override { ++contactHooks; }

private:
	engine::Rigidbody2D *body = nullptr;
	float period;
	float swirl = 1.f;
};

// Reuses a system the engine already has; the arguments are then ignored and matter only when one
// is created.
template<class T, class... A>
T &EnsureSystem(engine::Engine &engine, A &&...args)
{
	if(T *found = engine.FindSystem<T>())
		return *found;
	return engine.AddSystem<T>(std::forward<A>(args)...);
}

} // namespace

SteadyArena::SteadyArena(engine::Engine &e, int objects) : engine(e)
{
	physics = &EnsureSystem<engine::PhysicsWorld>(engine);
	EnsureSystem<engine::TweenSystem>(engine);
	render = &EnsureSystem<engine::RenderSystem>(engine, engine);
	EnsureSystem<engine::CameraSystem>(engine, engine);

	engine::Scene &scene = engine.GetScene();
	// The smallest square grid that holds all objects: 10 give side 4 and half 4, with objects
	// between -1.5 and 1.5 on each axis and the walls' inner faces at 3.75.
	const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(objects))));
	const float half = static_cast<float>(side) * 0.75f + 1.f;
	const engine::Vec2 walls[4][2] = {{{0.f, half}, {2.f * half, 0.5f}}, {{0.f, -half}, {2.f * half, 0.5f}},
		{{half, 0.f}, {0.5f, 2.f * half}}, {{-half, 0.f}, {0.5f, 2.f * half}}};
	for(const auto &[centre, size] : walls)
	{
		engine::GameObject &wall = scene.CreateObject("Wall");
		wall.GetTransform().SetPosition(centre);
		wall.AddComponent<engine::BoxCollider2D>(size);
		wall.AddComponent<engine::SpriteRenderer>(engine::ShapeDesc{engine::ShapeKind::Rect, size});
	}

	engine::GameObject *first = nullptr;
	for(int i = 0; i < objects; ++i)
	{
		engine::GameObject &object = scene.CreateObject("Busy");
		const float origin = -0.5f * static_cast<float>(side - 1);
		object.GetTransform().SetPosition(
			engine::Vec2{origin + static_cast<float>(i % side), origin + static_cast<float>(i / side)});
		object.AddComponent<engine::Rigidbody2D>().SetFixedRotation(true);
		object.AddComponent<engine::CircleCollider2D>(0.3f);
		object.AddComponent<engine::SpriteRenderer>(engine::ShapeDesc{engine::ShapeKind::Disc, {0.6f, 0.6f}},
			engine::Colour::Rgb(90, 140, 80));
		// Periods run from 0.2 to 0.5 s in seven steps, so neighbours do not all flip together.
		object.AddComponent<Wanderer>(0.2f + 0.05f * static_cast<float>(i % 7));

		engine::GameObject &sense = scene.CreateObject("Sense", &object);
		// At the starting spacing of 1, this radius plus a neighbour's 0.3 disc reaches 0.9, so a
		// sensor meets the next disc only once the crowd closes in.
		sense.AddComponent<engine::CircleCollider2D>(0.6f).SetTrigger(true);

		engine::GameObject &visual = scene.CreateObject("Visual", &object);
		visual.AddComponent<engine::SpriteRenderer>(engine::ShapeDesc{engine::ShapeKind::Capsule, {0.4f, 0.7f}});
		engine::TweenOptions bob;
		bob.loops = -1;
		bob.loopType = engine::LoopType::Yoyo;
		bob.ease = engine::Ease::InOutSine;
		// Five different durations, 0.4 to 0.8 s, keep the bobbing out of step.
		engine::Tweens::MoveLocalY(visual, 0.15f, 0.4f + 0.1f * static_cast<float>(i % 5), bob);
		if(!first)
			first = &object;
	}

	engine::GameObject &cameraObject = scene.CreateObject("Main Camera");
	camera = &cameraObject.AddComponent<engine::Camera2D>(6.f);
	// With zero objects there is nothing to follow and the camera gets no target.
	if(first)
		camera->SetFollowTarget(first->GetHandle());
	camera->SetBounds({-half, half, -half, half});

	// A HUD bar as a UI canvas draws it; its captures are too large for std::function
	// to keep inline, so a frame that copied the drawer would allocate.
	const engine::Colour barColour = engine::Colour::Rgb(200, 60, 60);
	const engine::Vec2 barSize{600.f, 40.f};
	const engine::Vec2 barPosition{540.f, 100.f};
	// Points at a static tally, so the drawer holds nothing that belongs to the arena.
	const int64_t *wakes = &routineWakes;
	render->RegisterScreenDrawer(1, [barColour, barSize, barPosition, wakes](engine::DrawList &list, engine::Vec2) {
		list.Begin(engine::DrawKey{100, 0, 0}, engine::DrawSpace::Screen);
		// The bar refills every 100 wakes: 250 wakes give 0.5, a width of 300.
		const float fill = static_cast<float>(*wakes % 100) / 100.f;
		engine::TessellateShape(list, engine::ShapeDesc{engine::ShapeKind::Rect, {barSize.x * fill, barSize.y}},
			engine::Affine2D::FromTRS(barPosition, 0.f, {1.f, 1.f}), barColour);
	});
}

int64_t SteadyArena::ContactHooks() const { return contactHooks; }
int64_t SteadyArena::RoutineWakes() const { return routineWakes; }

} // namespace test
