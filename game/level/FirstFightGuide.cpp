/*
 * Points the squad at a room's fight with an arrow and a ring. Guide stores the room and builds
 * both shapes hidden; OnUpdate then shows and moves them until an ending condition calls Finish,
 * which hides them until Guide is called again. The room and its spawn point are looked up through
 * handles each frame and checked for null before use.
 */
#include "game/level/FirstFightGuide.h"

#include "engine/core/MathUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/level/GroundPosSpawnZombieController.h"
#include "game/level/RoomController.h"
#include "game/level/ZombieModeManager.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

constexpr engine::Colour kGuideColour = engine::Colour::Rgb(255, 214, 64);

} // namespace

void FirstFightGuide::Guide(RoomController &target)
{
	room = target.HandleAs<RoomController>();
	engine::Scene &scene = Owner().GetScene();
	// Shapes from an earlier call are kept, so calling Guide again just changes the room and
	// restarts the clock.
	if(!arrow)
	{
		arrow = &scene.CreateObject("GuideArrow", &Owner(), false);
		engine::ShapeDesc shape;
		shape.kind = engine::ShapeKind::Triangle;
		shape.size = {0.8f, 0.7f};
		arrow->AddComponent<engine::SpriteRenderer>(shape, kGuideColour).SetSortingLayer("AboveWall");
	}
	if(!marker)
	{
		marker = &scene.CreateObject("GuideMarker", &Owner(), false);
		engine::ShapeDesc ring;
		ring.kind = engine::ShapeKind::Ring;
		ring.size = {2.2f, 2.2f};
		marker->AddComponent<engine::SpriteRenderer>(ring, kGuideColour.WithAlpha(0.7f)).SetSortingLayer("Decor");
	}
	shown = 0.f;
	finished = false;
}

bool FirstFightGuide::IsPointing() const
{
	return arrow && arrow->ActiveInHierarchy();
}

void FirstFightGuide::OnUpdate(const engine::FrameTime &time)
{
	if(finished)
		return;
	RoomController *fight = room.Live();
	const ZombieModeManager *level = ZombieModeManager::TryGet();
	shown += time.delta;
	// Time counts even while there is no batch to point at, so the 60 seconds run from Guide, not
	// from the first zombies. Without a room the guide ends at its first update.
	if(!fight || !level || fight->killedZoombieCount > 0 || shown >= kShowSeconds || level->isWin || level->isLose)
	{
		Finish();
		return;
	}
	// The fight is where the room's last batch came out; before the first batch there is
	// nothing to point at yet.
	const GroundPosSpawnZombieController *hole = fight->currentGroundSpawn.Live();
	if(!hole || !level->TransPosCentralCharacter())
		return;
	const engine::Vec2 centre = level->PosCentralCharacter();
	const engine::Vec2 target = hole->Position();
	const engine::Vec2 off = target - centre;
	const float distance = std::hypot(off.x, off.y);
	marker->GetTransform().SetPosition(engine::Vec3(target, 0.f));
	marker->SetActive(true);
	const bool point = distance > kNearEnough;
	arrow->SetActive(point);
	if(!point)
		return;
	// The distance is above 5 here, so there is a direction to normalise, and the arrow at 2.4
	// from the centre stays short of the hole.
	const engine::Vec2 direction = engine::SafeNormalize(off);
	// A fight due right gives an angle of 0 and so a turn of -90 degrees.
	arrow->GetTransform().SetPosition(engine::Vec3(centre + direction * kArrowRing, 0.f));
	// The triangle points up at rotation 0.
	arrow->GetTransform().SetRotation(std::atan2(direction.y, direction.x) * 180.f / std::numbers::pi_v<float> - 90.f);
}

void FirstFightGuide::Finish()
{
	finished = true;
	if(arrow)
		arrow->SetActive(false);
	if(marker)
		marker->SetActive(false);
}

} // namespace game
