/*
 * Leads the player through the first play. Build lays out the target marker, arrow and guide line,
 * hidden, and SetPlayer shows them and lets OnUpdate do its work. OnUpdate watches the squad walk
 * to the target and then calls SpawnTutZombie; the teammate, mission and last fight steps wait to
 * be called. The stage is in finishTutCount: 0 while walking, 1 once the target is reached, one
 * more after the teammate step. Pages open through ShowPage, and ResumeAfterPage gives the
 * controls back.
 */
#include "game/missions/GamePlayTutorial.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Joystick.h"
#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/level/GamePlayUI.h"
#include "game/level/GroundPosSpawnZombieController.h"
#include "game/level/PhaseManager.h"
#include "game/level/RoomController.h"
#include "game/level/ZombieModeManager.h"
#include "game/missions/MissionInLevelController.h"
#include "game/missions/TutorialLineEffect.h"
#include "game/missions/TutorialPopup.h"
#include "game/squad/CharacterZombieBase.h"

#include <cmath>

namespace game {

namespace {

const engine::Colour kGuide = engine::Colour::Rgb(0xff, 0xc8, 0x3d);

// The level's services the tutorial talks to, looked up here only.
ZombieModeManager *Level() { return ZombieModeManager::TryGet(); }
GamePlayUI *Hud() { return GamePlayUI::TryGet(); }
PhaseManager *Phase() { return PhaseManager::TryGet(); }

// Without GameData the tutorial counts as done, so SetPlayer opens no page.
bool TutorialDone() { return !GameData::IsInstanceValid() || GameData::I().JoystickTut(); }

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

void GamePlayTutorial::OnCreate()
{
	// The first level won ends the first play too: its rooms may hold fewer than twenty
	// counted kills, and the next start must wait on the home face.
	EventDispatcher::I().ListenForLife(*this, EventID::Win, [](const void *, const std::any &) {
		if(GameData::IsInstanceValid() && !GameData::I().JoystickTut())
			GameData::I().SetJoystickTut(true);
	});
}

void GamePlayTutorial::Build(RoomController &room)
{
	// Held as a handle, so the room is looked up again through FirstRoom at each use and checked
	// for null there.
	firstRoom = room.HandleAs<RoomController>();
	engine::Scene &scene = GetScene();
	// The target: on the way from the squad's start to the hole the first zombies use.
	engine::Vec2 hole = room.Owner().GetTransform().Position().XY();
	if(room.tutorialZombieGroundSpawn)
		hole = room.tutorialZombieGroundSpawn->Owner().GetTransform().Position().XY();
	engine::Vec2 start = hole;
	if(const PhaseManager *phase = Phase(); phase && phase->posSpawPlayer)
		start = phase->posSpawPlayer->Position().XY();
	const float gap = Distance(start, hole);
	// Unit vector from the hole back to the squad's start. With the two in one place it falls to a
	// fixed direction, which avoids dividing by zero; back is then near 0, so the target lies on
	// the hole.
	const engine::Vec2 toward = gap > 0.01f ? engine::Vec2{(start.x - hole.x) / gap, (start.y - hole.y) / gap} : engine::Vec2{0.f, -1.f};
	// At most half the way back: with a gap of 10 the target is never more than 5 from the hole,
	// so it cannot land on or behind the start.
	const float back = std::min(kTargetBeforeSpawn, gap * 0.5f);
	const engine::Vec2 at{hole.x + toward.x * back, hole.y + toward.y * back};

	engine::GameObject &marker = scene.CreateObject("TutorialTarget", &Owner());
	marker.GetTransform().SetPosition({at.x, at.y, 0.f});
	engine::ShapeDesc ring;
	ring.kind = engine::ShapeKind::Ring;
	ring.size = {1.6f, 1.6f};
	marker.AddComponent<engine::SpriteRenderer>(ring, kGuide.WithAlpha(0.85f)).SetSortingLayer("Decor");
	targetMoveList.push_back(&marker.GetTransform());
	marker.SetActive(false);

	engine::GameObject &arrow = scene.CreateObject("TutorialArrow", &Owner());
	engine::ShapeDesc tri;
	tri.kind = engine::ShapeKind::Triangle;
	tri.size = {0.7f, 0.6f};
	auto &arrowSprite = arrow.AddComponent<engine::SpriteRenderer>(tri, kGuide);
	arrowSprite.SetSortingLayer("AboveWall");
	arrowSprite.SetFlipY(true);
	arrowLine = &arrow;
	arrow.SetActive(false);

	engine::GameObject &line = scene.CreateObject("TutorialLine", &Owner());
	lineRenderer = &line.AddComponent<engine::LineRenderer>();
	lineRenderer->SetUseWorldSpace(true);
	// Point 0 is the squad, point 1 the target.
	lineRenderer->SetPositionCount(2);
	lineRenderer->SetWidth(0.25f, 0.25f);
	lineRenderer->SetColours(kGuide.WithAlpha(0.9f), kGuide.WithAlpha(0.5f));
	lineRenderer->SetTextureScale(2.f);
	lineRenderer->SetSortingLayer(std::string_view("Decor"));
	auto &effect = line.AddComponent<TutorialLineEffect>();
	effect.line = lineRenderer;
	line.SetActive(false);
	if(!room.listMissionInRoom.empty())
		missionInLevelTutorial = room.listMissionInRoom.front();
}

RoomController *GamePlayTutorial::FirstRoom() const { return firstRoom.Live(); }

engine::Vec2 GamePlayTutorial::TargetPosition() const
{
	return targetMove ? targetMove->Position().XY() : engine::Vec2{};
}

void GamePlayTutorial::SetPlayer(engine::Transform &t)
{
	if(!TutorialDone())
		ShowPage(TutorialPopup::kPageStart, false);
	// Has to be set before ShowTarget, which switches the marker through it. It is null if Build
	// has not filled the list.
	targetMove = targetMoveList.empty() ? nullptr : targetMoveList.front();
	playerTransform = &t;
	ShowTarget(true);
	if(targetMove && arrowLine)
		arrowLine->GetTransform().SetPosition(targetMove->Position() + engine::Vec3{0.f, 1.4f, 0.f});
	if(lineRenderer && targetMove)
	{
		lineRenderer->SetPosition(0, t.Position().XY());
		lineRenderer->SetPosition(1, targetMove->Position().XY());
	}
	// The room's mission stays off until SpawnTutMission turns it on.
	if(missionInLevelTutorial)
		missionInLevelTutorial->DisableStatusMission();
	canStart = true;
}

void GamePlayTutorial::ShowTarget(bool shown)
{
	if(targetMove)
		targetMove->Owner().SetActive(shown);
	if(arrowLine)
		arrowLine->SetActive(shown);
	if(lineRenderer)
		lineRenderer->Owner().SetActive(shown);
}

void GamePlayTutorial::OnUpdate(const engine::FrameTime &time)
{
	// A touch of the joystick while a page is shown closes it, as a tap does.
	if(TutorialPopup::showingPopup && !TutorialDone())
		if(const GamePlayUI *hud = Hud(); hud && hud->ActiveJoystick() && hud->ActiveJoystick()->IsHeld())
			if(CanvasManager *stack = CanvasManager::TryGet())
				if(auto *popup = dynamic_cast<TutorialPopup *>(stack->FindOpen(GlobalUIInfo::TutorialPopup)))
					popup->Close();
	if(!canStart || !playerTransform || finishTutCount > 2)
		return;
	const engine::Vec2 squad = playerTransform->Position().XY();
	// The squad's end of the line follows only while the walk lasts; the line is hidden
	// afterwards.
	if(lineRenderer && finishTutCount == 0)
		lineRenderer->SetPosition(0, squad);
	// The arrow bobs between 1.25 and 1.55 above the target, one full swing for about 1.57 of
	// time.time.
	if(arrowLine && arrowLine->ActiveSelf() && targetMove)
		arrowLine->GetTransform().SetPosition(targetMove->Position() + engine::Vec3{0.f, 1.4f + 0.15f * std::sin(static_cast<float>(time.time) * 4.f), 0.f});
	if(finishTutCount == 0 && targetMove && Distance(squad, targetMove->Position().XY()) <= kReachDistance)
	{
		// Raised first, so the next frame cannot start the zombies a second time.
		finishTutCount = 1;
		SpawnTutZombie();
	}
}

void GamePlayTutorial::SpawnTutZombie()
{
	ShowTarget(false);
	ZombieModeManager *level = Level();
	if(level)
	{
		// Moving and shooting stay off until ResumeAfterPage; the joystick flag comes back sooner,
		// when the room calls back.
		level->SetPlayerCanMove(false);
		level->SetPlayerCanShoot(false);
		level->isJoystickMove = false;
	}
	RoomController *room = FirstRoom();
	if(!room)
		return;
	// The callback may run after this object is gone, so it holds a handle and checks it instead
	// of capturing this.
	const engine::Handle<GamePlayTutorial> self = HandleAs<GamePlayTutorial>();
	room->SpawZombieTutorial([self] {
		GamePlayTutorial *tutorial = self.Live();
		if(!tutorial)
			return;
		if(ZombieModeManager *level = Level())
			level->isJoystickMove = true;
		tutorial->ShowPage(TutorialPopup::kPageZombies, true);
	});
}

void GamePlayTutorial::SpawnTutTeammate()
{
	// Once: the three kills it takes back would bring the count to three again.
	if(isEndTeamateTut)
		return;
	isEndTeamateTut = true;
	// Floored at 0: a count of 5 becomes 2, a count of 2 becomes 0.
	if(RoomController *room = FirstRoom())
		room->killedZoombieCount = std::max<int64_t>(0, room->killedZoombieCount - 3);
	++finishTutCount;
	if(PhaseManager *phase = Phase())
		phase->SpawnTeamate(true);
}

void GamePlayTutorial::SpawnTutMission()
{
	if(missionInLevelTutorial)
		missionInLevelTutorial->ActiveStatusMission(true);
	ShowPage(TutorialPopup::kPageMission, true);
}

void GamePlayTutorial::SpawnTutKillZombieEndGame()
{
	if(isKillZombieEndGame)
		return;
	// Set so that a repeated call cannot start the room twice.
	isKillZombieEndGame = true;
	ShowPage(TutorialPopup::kPageFight, true);
	// The room's own fight begins: its batches and its boss.
	if(PhaseManager *phase = Phase())
		if(RoomController *room = FirstRoom())
			phase->StartRoom(*room);
}

void GamePlayTutorial::ShowPage(int32_t page, bool pause)
{
	CanvasManager *stack = CanvasManager::TryGet();
	// Leaves before time is stopped, so the game is not frozen with no page open to close.
	if(!stack)
		return;
	isShowingTutPopup = true;
	// Sent as int32_t inside std::any, so the popup has to read it as exactly that type.
	stack->Push(GlobalUIInfo::TutorialPopup, {std::any(page)});
	if(pause)
		GetEngine().Time().SetTimeScale(0.f);
}

void GamePlayTutorial::SetLineRendererLayer(std::string_view layer)
{
	if(lineRenderer)
		lineRenderer->SetSortingLayer(layer);
	if(ZombieModeManager *level = Level())
		for(CharacterZombieBase *member : level->listPlayer)
			if(member)
				member->SetSortingLayer(layer);
	if(RoomController *room = FirstRoom())
		room->SetLayerZombieMission(layer);
}

void GamePlayTutorial::ResumeAfterPage()
{
	isShowingTutPopup = false;
	// This moves the line to Character along with the squad and the mission zombies, so the line
	// is put back on Decor after it; the other way round it would end on Character.
	SetLineRendererLayer("Character");
	if(lineRenderer)
		lineRenderer->SetSortingLayer(std::string_view("Decor"));
	if(ZombieModeManager *level = Level())
	{
		level->SetPlayerCanShoot(true);
		level->SetPlayerCanMove(true);
		level->isJoystickMove = true;
	}
}

} // namespace game
