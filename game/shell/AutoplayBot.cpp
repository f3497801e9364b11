#include "game/missions/GamePlayTutorial.h"
#include "game/missions/MissionInLevelController.h"
#include "game/shell/AutoplayBot.h"

#include "game/enemies/ZombieBase.h"
#include "game/framework/EventDispatcher.h"
#include "game/items/ItemIngameControllerBase.h"
#include "game/items/UseItemIngameSlotController.h"
#include "game/level/PhaseManager.h"
#include "game/level/TriggerPlayerMoveNextRoomController.h"
#include "game/level/ZombieModeManager.h"
#include "game/squad/AirDrop.h"
#include "game/squad/CharacterZombieBase.h"
#include "game/squad/TeamateIngameController.h"

#include "engine/core/MathUtil.h"
#include "engine/input/InputInjector.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tags.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kPi = 3.14159265f;

// The HUD's action button: it lights up while a squad member stands at an unopened
// supply crate (or at a mission), and a player presses it then.
constexpr const char *kActionButton = "GameplayMenu/missionIngameButton";

engine::Vec2 Rotate(engine::Vec2 v, float degrees)
{
	const float r = degrees * kPi / 180.f;
	const float c = std::cos(r);
	const float s = std::sin(r);
	return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Distance(engine::Vec2 a, engine::Vec2 b)
{
	return std::hypot(a.x - b.x, a.y - b.y);
}

// The element of points nearest to centre, or none.
const engine::Vec2 *Nearest(engine::Vec2 centre, const std::vector<engine::Vec2> &points)
{
	const engine::Vec2 *best = nullptr;
	float bestDistance = 0.f;
	for(const engine::Vec2 &p : points)
	{
		const float d = Distance(centre, p);
		if(!best || d < bestDistance)
		{
			best = &p;
			bestDistance = d;
		}
	}
	return best;
}

} // namespace

AutoplayBot::AutoplayBot()
{
	// What the bot sees in a crowded room, made at once rather than at each new peak.
	seen.reserve(kReservedSight);
	zombies.reserve(kReservedSight);
	pickups.reserve(kReservedSight);
	doorways.reserve(kReservedSight);
	route.reserve(kReservedSight);
}
AutoplayBot::~AutoplayBot() = default;

AutoplayBot::Steer AutoplayBot::ChooseSteer(engine::Vec2 centre, const std::vector<engine::Vec2> &zombies,
	const std::vector<engine::Vec2> &pickups, const std::vector<engine::Vec2> &doorways,
	std::optional<engine::Vec2> home)
{
	// Away from every zombie inside the danger ring, the closest counting most.
	engine::Vec2 away;
	bool danger = false;
	for(const engine::Vec2 &z : zombies)
	{
		const engine::Vec2 off = centre - z;
		const float d = std::hypot(off.x, off.y);
		if(d >= kDangerRadius)
			continue;
		danger = true;
		const float weight = (kDangerRadius - d) / kDangerRadius + 0.1f;
		away = away + engine::SafeNormalize(off) * weight;
	}
	if(danger && (away.x != 0.f || away.y != 0.f))
	{
		engine::Vec2 flee = engine::SafeNormalize(away);
		if(home && Distance(centre, *home) > 2.f)
			flee = engine::SafeNormalize(flee + engine::SafeNormalize(*home - centre) * 0.5f);
		return {flee, "flee"};
	}

	if(const engine::Vec2 *pickup = Nearest(centre, pickups))
		if(Distance(centre, *pickup) > 0.3f)
			return {engine::SafeNormalize(*pickup - centre), "pickup", *pickup};

	if(const engine::Vec2 *zombie = Nearest(centre, zombies))
	{
		const float d = Distance(centre, *zombie);
		// Close enough to shoot: stand and let the squad fire.
		if(d <= kFightDistance)
			return {{}, "fight"};
		return {engine::SafeNormalize(*zombie - centre), "approach", *zombie};
	}

	if(const engine::Vec2 *door = Nearest(centre, doorways))
		return {engine::SafeNormalize(*door - centre), "doorway", *door};
	return {{}, "wait"};
}

void AutoplayBot::OnStart()
{
	engine::Engine &e = Owner().GetScene().GetEngine();
	ui = e.FindSystem<engine::UiSystem>();
	physics = e.FindSystem<engine::PhysicsWorld>();
	random = &e.Random(engine::RandomStreamId::Bot);
	inputStorage = std::make_unique<engine::InputInjector>(e);
	input = inputStorage.get();
	// The squad standing up again is what a player sees of a revive that worked.
	EventDispatcher::I().ListenForLife(*this, EventID::PlayerRevive, [this](const void *, const std::any &) { ++revivesTaken; });
}

void AutoplayBot::OnDisable()
{
	if(holding && input)
		input->ReleaseJoystick();
	holding = false;
}

void AutoplayBot::OnUpdate(const engine::FrameTime &time)
{
	// Real time, so that the bot also acts on screens shown while the game is paused.
	untilDecision -= time.realDelta;
	reviveWait = std::max(0.f, reviveWait - time.realDelta);
	if(untilDecision > 0.f)
		return;
	untilDecision = kDecisionSeconds;
	Decide();
}

bool AutoplayBot::Press(const std::string &path)
{
	if(!ui || path.empty())
		return false;
	engine::GameObject *button = ui->FindActive(path);
	if(!button || !button->ActiveInHierarchy())
		return false;
	const std::optional<engine::Rect> rect = ui->ScreenRectOf(path);
	if(!rect)
		return false;
	// A tap at the button's centre, as a finger would, and only where the finger would
	// land on it: with a screen over it the tap would press what that screen has there
	// (the revive offer lies over the HUD's buttons).
	const engine::Widget *hit = ui->WidgetAt(rect->Centre());
	if(!hit || (&hit->Owner() != button && !hit->Owner().GetTransform().IsChildOf(button->GetTransform())))
		return false;
	input->Tap(rect->Centre());
	++presses;
	return true;
}

bool AutoplayBot::WatchAd()
{
	if(!ui || adCloseButton.empty())
		return false;
	const engine::GameObject *close = ui->FindActive(adCloseButton);
	if(!close || !close->ActiveInHierarchy())
		return false;
	const engine::Selectable *button = close->GetComponent<engine::Selectable>();
	const std::optional<std::string> countdown = adCountdownText.empty() ? std::nullopt : ui->TextOf(adCountdownText);
	if(button && button->IsInteractable() && (!countdown || countdown->empty()))
		Press(adCloseButton);
	return true;
}

bool AutoplayBot::TryAdButton()
{
	// A button whose screen closed may be tried again the next time it shows.
	std::erase_if(triedAdButtons, [this](const std::string &path) {
		const engine::GameObject *button = ui ? ui->Find(path) : nullptr;
		return !button || !button->ActiveInHierarchy();
	});
	for(const std::string &path : adButtons)
		if(std::find(triedAdButtons.begin(), triedAdButtons.end(), path) == triedAdButtons.end() && Press(path))
		{
			triedAdButtons.push_back(path);
			return true;
		}
	return false;
}

bool AutoplayBot::PressShownButton()
{
	if(reviveWait > 0.f)
		return false;
	if(TryAdButton())
	{
		reviveWait = 1.f;
		return true;
	}
	if(revivesTaken < maxRevives && Press(reviveButton))
	{
		reviveWait = 1.f;
		return true;
	}
	if(revivesTaken >= maxRevives && Press(declineReviveButton))
		return true;
	for(const std::string &path : screenButtons)
		if(Press(path))
			return true;
	return false;
}

void AutoplayBot::Look(engine::Vec2 centre)
{
	zombies.clear();
	pickups.clear();
	doorways.clear();
	healthInSight = 0;
	if(!physics)
		return;
	physics->OverlapCircle(centre, kSightRadius, engine::LayerMask::All(), true, seen);
	zombies.reserve(seen.size());   // a no-op below the room made at the start
	for(engine::Collider2D *collider : seen)
	{
		engine::GameObject *object = collider->BodyObject();
		if(!object)
			object = &collider->Owner();
		const engine::Vec2 at = object->GetTransform().Position().XY();
		if(const ZombieBase *zombie = object->GetComponentInParent<ZombieBase>())
		{
			// One zombie once: its body, not the feet it walks on.
			if(!zombie->isDead && !collider->IsTrigger() && collider->Owner().Name() != "Feet")
			{
				zombies.push_back(at);
				healthInSight += zombie->currentHealth;
			}
		}
		else if(collider->IsTrigger() && object->GetComponent<ItemIngameControllerBase>())
		{
			if(Distance(centre, at) <= kPickupRadius)
				pickups.push_back(at);
		}
		else if(const AirDrop *crate = object->GetComponent<AirDrop>();
			crate && crate->airDropAvailable && collider == crate->unboxCollider2D)
		{
			// A landed crate is walked to like a pickup, so that its button comes up.
			if(Distance(centre, at) <= kPickupRadius)
				pickups.push_back(at);
		}
	}
	// Doorways of the level, wherever they are: the squad walks there when nothing is left to fight.
	if(PhaseManager *phase = PhaseManager::TryGet())
	{
		const CameraBounds &b = phase->bounds;
		const engine::Vec2 middle{(b.left + b.right) * 0.5f, (b.bottom + b.top) * 0.5f};
		home = middle;
		const engine::Vec2 size{std::max(1.f, b.right - b.left), std::max(1.f, b.top - b.bottom)};
		physics->OverlapBox(middle, size, 0.f, engine::LayerMask::All(), true, seen);
		// A marked doorway is the way on the level shows; the others are only tried
		// while none is marked. A waiting teammate is fetched as a doorway is walked to.
		bool marked = false;
		for(engine::Collider2D *collider : seen)
		{
			const engine::Vec2 at = collider->Owner().GetTransform().Position().XY();
			if(const auto *doorway = collider->Owner().GetComponent<TriggerPlayerMoveNextRoomController>())
			{
				if(doorway->IsWayPointShown() && !marked)
				{
					marked = true;
					doorways.clear();
				}
				if(doorway->IsWayPointShown() || !marked)
					doorways.push_back(at);
			}
		}
		for(engine::Collider2D *collider : seen)
			if(const auto *teamate = collider->Owner().GetComponent<TeamateIngameController>(); teamate && !teamate->isCollider)
				doorways.push_back(collider->Owner().GetTransform().Position().XY());
		// An active mission is walked to, so that its button comes up (a waiting teammate first).
		bool teamateWaiting = false;
		for(engine::Collider2D *collider : seen)
			if(const auto *teamate = collider->Owner().GetComponent<TeamateIngameController>(); teamate && !teamate->isCollider)
				teamateWaiting = true;
		for(engine::Collider2D *collider : seen)
			if(const auto *spot = collider->Owner().GetComponent<MissionInLevelController>();
				spot && spot->isMissionActivate && spot->CanDoingMission() && !teamateWaiting)
				doorways.push_back(collider->Owner().GetTransform().Position().XY());
	}
}

engine::Vec2 AutoplayBot::AvoidWalls(engine::Vec2 centre, engine::Vec2 direction) const
{
	if(!physics || (direction.x == 0.f && direction.y == 0.f))
		return direction;
	const engine::LayerMask walls = engine::LayerMask::Layer(engine::Layers::NameToLayer("Wall"));
	static constexpr float kTurns[] = {0.f, 30.f, -30.f, 60.f, -60.f, 90.f, -90.f, 135.f, -135.f};
	for(float turn : kTurns)
	{
		const engine::Vec2 d = Rotate(direction, turn);
		if(!physics->Raycast(centre, d, 1.6f, walls, false))
			return d;
	}
	return Rotate(direction, 180.f);
}

bool AutoplayBot::InSight(engine::Vec2 centre, engine::Vec2 target) const
{
	const engine::LayerMask walls = engine::LayerMask::Layer(engine::Layers::NameToLayer("Wall"));
	return !physics || !physics->Raycast(centre, engine::SafeNormalize(target - centre), Distance(centre, target), walls, false);
}

bool AutoplayBot::ShotClear(engine::Vec2 centre, engine::Vec2 target) const
{
	// The squad fires from chest height: a member standing just under a wall fires into it.
	const engine::Vec2 chest{0.f, kChestHeight};
	return InSight(centre, target) && InSight(centre, centre + chest) && InSight(centre + chest, target + chest);
}

engine::Vec2 AutoplayBot::RouteTo(engine::Vec2 centre, engine::Vec2 target)
{
	// Straight at what is in plain sight; round the walls, as a player who knows the map
	// would walk, to what lies behind them.
	const engine::Vec2 straight = engine::SafeNormalize(target - centre);
	if(InSight(centre, target))
		return straight;
	engine::NavSystem *nav = Owner().GetScene().GetEngine().FindSystem<engine::NavSystem>();
	if(!nav || !nav->FindPath(centre, target, route))
		return straight;
	for(const engine::Vec2 &waypoint : route)
		if(Distance(centre, waypoint) > 0.5f)
			return engine::SafeNormalize(waypoint - centre);
	return straight;
}

void AutoplayBot::UseItems()
{
	ZombieModeManager *level = ZombieModeManager::TryGet();
	if(!level || !ui)
		return;
	int hurt = 0;
	for(const CharacterZombieBase *member : level->listPlayerAlive)
		if(member && member->currentHealth * 2 < member->maxHealth)
			++hurt;
	const bool crowded = zombies.size() >= 6;
	// No button can be wanted: the look-ups below are skipped (each one walks the screens).
	if(hurt == 0 && !crowded)
		return;
	for(const std::string &path : itemButtons)
	{
		engine::GameObject *button = ui->FindActive(path);
		if(!button || !button->ActiveInHierarchy())
			continue;
		const UseItemIngameSlotController *slot = button->GetComponentInParent<UseItemIngameSlotController>();
		if(!slot || !slot->IsAvailable())
			continue;
		const bool wanted = slot->Type() == ItemIngameType::Heal ? hurt > 0 : crowded;
		if(!wanted)
			continue;
		if(const std::optional<engine::Rect> rect = ui->ScreenRectOf(path))
		{
			input->Tap(rect->Centre());
			++presses;
			return;
		}
	}
}

void AutoplayBot::ForgetUnreachablePickups()
{
	for(GivenUp &spot : givenUp)
		spot.seconds = std::max(0.f, spot.seconds - kDecisionSeconds);
	std::erase_if(pickups, [this](engine::Vec2 p) {
		for(const GivenUp &spot : givenUp)
			if(spot.seconds > 0.f && Distance(spot.at, p) < 0.5f)
				return true;
		return false;
	});
}

void AutoplayBot::NoteChase(engine::Vec2 centre, const Steer &steer)
{
	// A pickup the squad walks at without getting closer lies where no member can stand
	// (against a wall, under a table): a player gives up on it for a while.
	const engine::Vec2 *target = std::string_view(steer.reason) == "pickup" ? Nearest(centre, pickups) : nullptr;
	if(!target || Distance(*target, chase.at) > 0.5f)
	{
		chase = {target ? *target : engine::Vec2{}, target ? Distance(centre, *target) : 0.f, 0.f};
		return;
	}
	const float d = Distance(centre, *target);
	if(d < chase.best - 0.2f)
	{
		chase.best = d;
		chase.seconds = 0.f;
		return;
	}
	chase.seconds += kDecisionSeconds;
	if(chase.seconds < kGiveUpSeconds)
		return;
	GiveUp(chase.at);
	chase = {};
}

void AutoplayBot::NoteTouched(engine::Vec2 centre)
{
	// Walked over and still there: a pickup that cannot be taken now (an item for a slot
	// that is full) is left, as a player leaves it.
	for(const engine::Vec2 &p : pickups)
	{
		if(Distance(centre, p) > kTouchDistance)
			continue;
		GivenUp *spot = nullptr;
		for(GivenUp &s : touched)
			if(s.seconds > 0.f && Distance(s.at, p) < 0.5f)
				spot = &s;
		if(!spot)
		{
			spot = &*std::min_element(touched.begin(), touched.end(), [](const GivenUp &a, const GivenUp &b) { return a.seconds < b.seconds; });
			*spot = {p, 0.f};
		}
		spot->seconds += kDecisionSeconds;
		if(spot->seconds >= kTouchedSeconds)
		{
			GiveUp(p);
			*spot = {};
		}
	}
}

void AutoplayBot::GiveUp(engine::Vec2 pickup)
{
	GivenUp &slot = *std::min_element(givenUp.begin(), givenUp.end(), [](const GivenUp &a, const GivenUp &b) { return a.seconds < b.seconds; });
	slot = {pickup, kForgetSeconds};
}

void AutoplayBot::Decide()
{
	++decisions;
	if(!input)
		return;
	if(WatchAd())
	{
		if(holding)
			input->ReleaseJoystick();
		holding = false;
		return;
	}
	if(PressShownButton())
		return;
	ZombieModeManager *level = ZombieModeManager::TryGet();
	if(!level || !level->isPlayGame || level->isWin || level->isLose)
	{
		if(holding)
			input->ReleaseJoystick();
		holding = false;
		return;
	}

	const engine::Vec2 centre = level->PosCentralCharacter();
	if(engine::GameObject *action = ui ? ui->FindActive(kActionButton) : nullptr)
		if(const engine::Selectable *button = action->GetComponent<engine::Selectable>(); button && button->IsInteractable())
			if(Press(kActionButton))
				return;
	Look(centre);
	// The first play's marked spot comes first, as its page says.
	if(const GamePlayTutorial *tutorial = GamePlayTutorial::TryGet(); tutorial && tutorial->HasWalkTarget())
	{
		zombies.clear();
		pickups.clear();
		doorways.assign(1, tutorial->TargetPosition());
	}
	UseItems();

	// Now and then let go for a moment, so that members left behind walk back in.
	untilRegroup -= kDecisionSeconds;
	if(regroupLeft > 0.f)
	{
		regroupLeft -= kDecisionSeconds;
		if(holding)
			input->ReleaseJoystick();
		holding = false;
		return;
	}
	if(untilRegroup <= 0.f)
	{
		untilRegroup = random->Range(3.f, 5.f);
		regroupLeft = 0.4f;
	}

	NoteTouched(centre);
	ForgetUnreachablePickups();
	Steer steer = ChooseSteer(centre, zombies, pickups, doorways, home);
	NoteChase(centre, steer);
	// The squad cannot shoot through a wall: a fight on its other side is walked round to.
	// Nor does it stand where its shots hurt nothing (members strung out, one fire into a
	// wall): a player sees the health bars stay full and closes in.
	if(std::string_view(steer.reason) == "fight")
	{
		stillFight = healthInSight < lastHealthInSight ? 0.f : stillFight + kDecisionSeconds;
		if(const engine::Vec2 *zombie = Nearest(centre, zombies); zombie && (!ShotClear(centre, *zombie) || stillFight > kStillFightSeconds))
			steer = {engine::SafeNormalize(*zombie - centre), "approach", *zombie};
	}
	else
		stillFight = 0.f;
	lastHealthInSight = healthInSight;
	if(steer.target)
		steer.direction = RouteTo(centre, *steer.target);
	engine::Vec2 direction = AvoidWalls(centre, steer.direction);
	if(direction.x == 0.f && direction.y == 0.f)
	{
		if(holding)
			input->ReleaseJoystick();
		holding = false;
		return;
	}
	// A little wobble, as a thumb has: it also keeps the squad from sticking to corners.
	direction = engine::SafeNormalize(Rotate(direction, random->Range(-10.f, 10.f)));
	input->SetJoystickVector(direction);
	holding = true;
}

} // namespace game
