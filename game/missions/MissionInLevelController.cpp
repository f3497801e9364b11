/*
 * Carries one mission spot from a grey, closed marker to a finished task. Build makes the object
 * with its child sprites, SetUp runs once to choose the captive and register the first callbacks,
 * and ActiveStatusMission opens the trigger through a routine. A squad member stepping in hands
 * the spot to MissionIngameManager, which later calls DoingMission; the timing routine then ends
 * in CompleteMission. From there control goes through the popup, or straight, to
 * RunCompletedEvent, which tells the manager and throws out the rewards. The flags
 * isMissionActivate, isMissionDoing and isMissionCompeted decide which steps may run.
 */
#include "game/missions/MissionInLevelController.h"

#include "engine/core/Clock.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tags.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/data/CharConfig.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/PoolingManager.h"
#include "game/items/ItemIngameControllerBase.h"
#include "game/level/CameraController.h"
#include "game/level/DarkModeControl.h"
#include "game/level/PhaseManager.h"
#include "game/level/ZombieModeManager.h"
#include "game/missions/AchivementController.h"
#include "game/missions/MissionIngameManager.h"
#include "game/squad/CharacterZombieBase.h"
#include "game/squad/PlaneController.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using engine::Colour;
using engine::ShapeKind;

const Colour kRing = Colour::Rgb(0x6c, 0xe0, 0xff);
const Colour kNotAvailable = Colour::Rgb(0x5a, 0x5f, 0x6e);
const Colour kWaypoint = Colour::Rgb(0xff, 0xc8, 0x3d);
const Colour kCompleted = Colour::Rgb(0x3c, 0xc4, 0x6b);

// The object's colour while the mission waits to be done, by kind.
Colour NormalColour(MissionType type)
{
	switch(type)
	{
		case MissionType::Electronic: return Colour::Rgb(0x3d, 0x8b, 0xff);
		case MissionType::NormalFixer: return Colour::Rgb(0xff, 0x9f, 0x1c);
		case MissionType::Rescue: return Colour::Rgb(0xc9, 0xcf, 0xdc);
	}
	// Reached only by a value outside the three cases, since the switch has no default.
	return Colour::White();
}

engine::SpriteRenderer &Sprite(engine::GameObject &object, ShapeKind shape, engine::Vec2 size, Colour colour, std::string_view layer, int order = 0)
{
	auto &sprite = object.AddComponent<engine::SpriteRenderer>();
	sprite.SetShape(shape, size);
	sprite.SetColour(colour);
	sprite.SetSortingLayer(layer);
	sprite.SetOrderInLayer(order);
	return sprite;
}

engine::GameObject &Child(engine::GameObject &parent, std::string name, engine::Vec2 at)
{
	engine::GameObject &child = parent.GetScene().CreateObject(std::move(name), &parent);
	child.GetTransform().SetLocalPosition({at.x, at.y, 0.f});
	return child;
}

// The level's services a spot talks to, looked up here only.
ZombieModeManager *Level() { return ZombieModeManager::TryGet(); }
// May be null, so callers test the result before use.
MissionIngameManager *Manager() { return MissionIngameManager::TryGet(); }

// One member per weapon kind: whether a living member is that character already.
bool HasLivingMember(int32_t id)
{
	if(ZombieModeManager *level = Level())
		for(const CharacterZombieBase *member : level->listPlayer)
			if(member && !member->isDead && member->config && member->config->id == id)
				return true;
	// Without a level nobody counts as present, so FreeCharacter goes on to make the member.
	return false;
}

} // namespace

// Puts the component and its parts on root. The spot keeps plain pointers to parts that belong to
// the scene objects, which is why the other methods test each pointer before using it.
void MissionInLevelController::Build(engine::GameObject &root)
{
	// A negative index leaves the object on the layer it already has.
	if(const int area = engine::Layers::NameToLayer("Area"); area >= 0)
		root.SetLayer(area);
	root.AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic);
	auto &trigger = root.AddComponent<engine::CircleCollider2D>(kTriggerRadius);
	trigger.SetTrigger(true);
	auto &spot = root.AddComponent<MissionInLevelController>();
	spot.colliderTriggerCharacter = &trigger;
	engine::GameObject &ring = Child(root, "RangeRing", {0.f, 0.f});
	// The disc is twice the trigger radius wide, 2.8 units, so the ring shows the exact area that
	// marks the spot. It starts at alpha 0 and OnUpdate fades it in.
	spot.displayRangeCharacterTriggerMissionSpriterender =
		&Sprite(ring, ShapeKind::Disc, {kTriggerRadius * 2.f, kTriggerRadius * 2.f}, kRing.WithAlpha(0.f), "Decor", 2);
	engine::GameObject &shadow = Child(root, "Shadow", {0.f, -0.7f});
	Sprite(shadow, ShapeKind::Ellipse, {1.8f, 0.6f}, Colour(0.f, 0.f, 0.f, 0.35f), "Decor", 3);
	engine::GameObject &display = Child(root, "MissionDisplay", {0.f, 0.2f});
	spot.missionDisplaySpriteRender = &Sprite(display, ShapeKind::RoundedRect, {1.4f, 1.4f}, kNotAvailable, "Character");
	// The cage of a rescue: bars in front of the caged character.
	engine::GameObject &character = Child(root, "CagedCharacter", {0.f, 0.3f});
	Sprite(character, ShapeKind::Capsule, {0.6f, 1.1f}, NormalColour(MissionType::Rescue), "Character", 1);
	engine::GameObject &head = Child(character, "Head", {0.f, 0.7f});
	Sprite(head, ShapeKind::Disc, {0.5f, 0.5f}, Colour::Rgb(0xf2, 0xc9, 0xa0), "Character", 2);
	spot.characterSkeleton = &character;
	engine::GameObject &cage = Child(root, "Cage", {0.f, 0.4f});
	// Five bars, 0.32 apart and centred on the cage: x runs -0.64, -0.32, 0, 0.32, 0.64, named
	// Bar0 to Bar4.
	for(int bar = -2; bar <= 2; ++bar)
	{
		engine::GameObject &b = Child(cage, "Bar" + std::to_string(bar + 2), {0.32f * static_cast<float>(bar), 0.f});
		Sprite(b, ShapeKind::Rect, {0.08f, 1.7f}, Colour::Rgb(0x8a, 0x90, 0x9e), "Character", 4);
	}
	engine::GameObject &roof = Child(cage, "Roof", {0.f, 0.85f});
	Sprite(roof, ShapeKind::RoundedRect, {1.5f, 0.16f}, Colour::Rgb(0x6a, 0x70, 0x7e), "Character", 5);
	spot.cageObject = &cage;
	// The bar over the spot while the mission is performed.
	engine::GameObject &progress = Child(root, "Progress", {0.f, 1.7f});
	Sprite(progress, ShapeKind::RoundedRect, {2.f, 0.3f}, Colour(0.f, 0.f, 0.f, 0.6f), "AboveWall", 0);
	// The fill sits at x = -1, the left edge of the 2-wide background, and the {0, 0.5} pivot set
	// below makes it grow to the right from there. Moving one without the other shifts the bar off
	// its background.
	engine::GameObject &fill = Child(progress, "Fill", {-1.f, 0.f});
	spot.fillProgressDoingMissionImage = &Sprite(fill, ShapeKind::RoundedRect, {0.f, 0.3f}, kCompleted, "AboveWall", 1);
	spot.fillProgressDoingMissionImage->SetShape(ShapeKind::RoundedRect, {0.f, 0.3f}, {0.f, 0.5f});
	spot.progressObj = &progress;
	// The way-point: a bobbing arrow over the spot.
	engine::GameObject &arrow = Child(root, "WayPoint", {0.f, 2.3f});
	Sprite(arrow, ShapeKind::Triangle, {0.7f, 0.6f}, kWaypoint, "AboveWall", 2).SetFlipY(true);
	spot.waypoint = &arrow;
}

void MissionInLevelController::OnStart() { SetUp(); }

// Called by OnStart and by ActiveStatusMission, whichever comes first, so a spot can be activated
// before its own start. The setUp flag matters because a second pass would register the callbacks
// again, counting the mission and paying its rewards twice.
void MissionInLevelController::SetUp()
{
	if(setUp)
		return;
	setUp = true;
	const bool rescue = missionType == MissionType::Rescue;
	if(cageObject)
		cageObject->SetActive(rescue);
	if(characterSkeleton)
		characterSkeleton->SetActive(rescue);
	// The plain marker and the cage exclude each other: a rescue hides the marker, other kinds
	// hide cage and captive.
	if(missionDisplaySpriteRender)
		missionDisplaySpriteRender->Owner().SetActive(!rescue);
	if(rescue && GameData::IsInstanceValid())
	{
		// Takes the first id in roster order that has a configuration and is not available yet. If
		// every character is available, characterNameType keeps its value and the ownership test
		// below then clears charConfig.
		if(!characterChosen)
			for(int32_t id : GameConfig::listIDCharacter)
				if(const CharConfig *config = GameData::I().GetConfigCharaterById(id); config && !GameData::I().IsCharacterAvailable(id))
				{
					characterNameType = config->type;
					break;
				}
		// From here on a null charConfig means there is nobody to free: DestroyCage then sends the
		// plane and FreeCharacter returns at once.
		charConfig = GameData::I().GetConfigCharacterByType(characterNameType);
		if(charConfig && GameData::I().IsCharacterAvailable(charConfig->id))
		{
			// Already the player's: the cage holds a stranger the plane will carry off.
			isRescueAndOwned = false;
			charConfig = nullptr;
		}
		if(characterSkeleton)
			if(auto *body = characterSkeleton->GetComponent<engine::SpriteRenderer>())
				body->SetColour(charConfig ? Colour::Rgb(0x3d, 0x8b, 0xff) : Colour::Rgb(0x8a, 0x90, 0x9e));
	}
	// Replaces any duration set earlier, so a different time has to be assigned after SetUp.
	timeCompleteMission = GameConfig::TimeDoingMission;
	if(colliderTriggerCharacter)
		colliderTriggerCharacter->SetEnabled(false);
	if(waypoint)
		waypoint->SetActive(false);
	if(progressObj)
		progressObj->SetActive(false);
	// Inserted at the front so the manager drops this spot from its remaining list before other
	// callbacks run, even those added before SetUp. A callback that asks for the remaining
	// missions therefore no longer finds this one.
	missionCompletedEvent.insert(missionCompletedEvent.begin(), [] {
		if(MissionIngameManager *manager = Manager())
			manager->CompleteMission();
	});
	AddCompletedEvent([this] { RewardCompletedMission(); });
	ringAlpha = ringTarget = 0.f;
	SetSpriteForMission(false, false);
}

void MissionInLevelController::ActiveStatusMission(bool dontWait)
{
	SetUp();
	if(isMissionCompeted)
		return;
	if(dontWait)
	{
		// Replaces a countdown already under way, so a spot still waiting opens without serving
		// out its seconds.
		StopRoutine("WaitToActivate");
		StartRoutine("WaitToActivate", WaitToActivate(0));
		return;
	}
	// From the stream of looks: when a spot lights up changes no zombie, drop or draw of
	// the level, so a level's seeded runs play as they did before it had missions.
	const int seconds = GetEngine().Random(engine::RandomStreamId::Visual).RangeInclusive(kWaitMinSeconds, kWaitMaxSeconds);
	StartRoutine("WaitToActivate", WaitToActivate(seconds));
}

engine::Routine MissionInLevelController::WaitToActivate(int seconds)
{
	if(seconds > 0)
		co_await engine::WaitSeconds(static_cast<float>(seconds));
	if(colliderTriggerCharacter)
		colliderTriggerCharacter->SetEnabled(true);
	if(missionType == MissionType::Electronic)
		if(DarkModeControl *dark = DarkModeControl::TryGet())
			dark->SetDarkTheme(0.25f);
	// Must be set before ActiveWaypoint(true), which refuses to show the arrow of a spot that is
	// not active.
	isMissionActivate = true;
	ActiveWaypoint(true);
	SetSpriteForMission(true, false);
}

// Closes the spot without completing it. A countdown or a performance under way is dropped, but
// setUp and the callbacks stay, so the spot can be activated again.
void MissionInLevelController::DisableStatusMission()
{
	StopRoutine("WaitToActivate");
	CancelMission();
	if(colliderTriggerCharacter)
		colliderTriggerCharacter->SetEnabled(false);
	// Reads isMissionActivate before it is cleared below. A spot that never opened has not
	// darkened the level, and a completed one has already lifted the dark in CompleteMission.
	if(isMissionActivate && !isMissionCompeted && missionType == MissionType::Electronic)
		if(DarkModeControl *dark = DarkModeControl::TryGet())
			dark->CloseDark(0.25f);
	ActiveWaypoint(false);
	isMissionActivate = false;
	markedMember = {};
	ringTarget = 0.f;
}

void MissionInLevelController::ActiveWaypoint(bool active)
{
	// Only showing is refused on an inactive spot; hiding goes through in any state.
	if(!isMissionActivate && active)
		return;
	waypointShown = active && !isMissionCompeted;
	if(waypoint)
		waypoint->SetActive(waypointShown);
}

bool MissionInLevelController::IsWaypointShown() const { return waypointShown; }

bool MissionInLevelController::IsMissionTrigger() const { return markedMember.Live() != nullptr; }

void MissionInLevelController::SetSpriteForMission(bool isAvailable, bool isCompleted)
{
	if(!missionDisplaySpriteRender)
		return;
	missionDisplaySpriteRender->SetColour(!isAvailable ? kNotAvailable : isCompleted ? kCompleted : NormalColour(missionType));
}

void MissionInLevelController::OnTriggerEnter(const engine::Contact &contact)
{
	CharacterZombieBase *member = ItemIngameControllerBase::SquadMemberOf(contact);
	// The first member in holds the mark, and others are ignored while that member is live. Once
	// the handle goes dead, the next one to enter can take it.
	if(!member || markedMember.Live())
		return;
	markedMember = member->Owner().HandleOf(member);
	ringTarget = kRingAlphaInside;
	// While the mission is being performed or is done, entering still lights the ring but does not
	// offer the button again.
	if(CanDoingMission())
		if(MissionIngameManager *manager = Manager())
			manager->CheckActiveMission(*this);
}

void MissionInLevelController::OnTriggerExit(const engine::Contact &contact)
{
	CharacterZombieBase *member = ItemIngameControllerBase::SquadMemberOf(contact);
	// Only the member that marked the spot unmarks it: another leaving changes nothing.
	CharacterZombieBase *marked = markedMember.Live();
	if(member && marked && member != marked)
		return;
	// Something other than a squad member left while the marker is still live, so the mark stays.
	// If the marked member no longer exists, the code falls through and clears the stale mark and
	// the ring.
	if(!member && marked)
		return;
	markedMember = {};
	ringTarget = 0.f;
	if(CanDoingMission())
		if(MissionIngameManager *manager = Manager())
			manager->CheckDisableMission(*this);
}

void MissionInLevelController::OnUpdate(const engine::FrameTime &time)
{
	if(ringAlpha != ringTarget && displayRangeCharacterTriggerMissionSpriterender)
	{
		const float step = kRingFadePerSecond * time.delta;
		// min and max land exactly on the target, so the inequality test above ends the fade. At a
		// delta of 0.016 s the step is 0.08: alpha goes 0, 0.08, then 0.15 instead of 0.16.
		ringAlpha = ringAlpha < ringTarget ? std::min(ringTarget, ringAlpha + step) : std::max(ringTarget, ringAlpha - step);
		displayRangeCharacterTriggerMissionSpriterender->SetColour(kRing.WithAlpha(ringAlpha));
	}
	if(waypoint && waypointShown)
	{
		// The arrow swings between 2.15 and 2.45 above the spot, one cycle in about 1.6 s.
		const float bob = 0.15f * std::sin(static_cast<float>(time.time) * 4.f);
		waypoint->GetTransform().SetLocalPosition({0.f, 2.3f + bob, 0.f});
	}
}

void MissionInLevelController::DoingMission()
{
	if(!CanDoingMission())
		return;
	StopRoutine("WaitTimeDoingMission");
	StartRoutine("WaitTimeDoingMission", WaitTimeDoingMission());
}

// Adds up frame time until timeCompleteMission is reached, then completes the mission. Elapsed
// time restarts at zero on each run, so a cancelled attempt keeps no progress.
engine::Routine MissionInLevelController::WaitTimeDoingMission()
{
	isMissionDoing = true;
	if(progressObj)
		progressObj->SetActive(true);
	doingElapsed = 0.f;
	const float full = 2.f;
	while(doingElapsed < timeCompleteMission)
	{
		co_await engine::NextFrame();
		doingElapsed += engine::MicrosToSeconds(GetEngine().Time().DeltaMicros());
		// Width is the share done times 2: after 1 s of a 4 s mission it is 0.5. The loop
		// condition rules out a division by zero, and min keeps a long last frame from
		// overshooting the bar.
		if(fillProgressDoingMissionImage)
			fillProgressDoingMissionImage->SetSize({full * std::min(1.f, doingElapsed / timeCompleteMission), 0.3f});
	}
	// With no duration the loop is skipped, so this wait still puts completion one frame after the
	// start.
	if(timeCompleteMission <= 0.f)
		co_await engine::NextFrame();
	CompleteMission();
}

void MissionInLevelController::CancelMission()
{
	StopRoutine("WaitTimeDoingMission");
	isMissionDoing = false;
	if(progressObj)
		progressObj->SetActive(false);
	if(fillProgressDoingMissionImage)
		fillProgressDoingMissionImage->SetSize({0.f, 0.3f});
}

void MissionInLevelController::CompleteMission()
{
	// Completion happens once per spot; a later call must not count, free or reward again.
	if(isMissionCompeted)
		return;
	CharacterZombieBase::VibrateMedium(GetEngine());
	if(colliderTriggerCharacter)
		colliderTriggerCharacter->SetEnabled(false);
	ActiveWaypoint(false);
	StopRoutine("WaitTimeDoingMission");
	isMissionDoing = false;
	// Set before the kind-specific steps, because CanDoingMission and ActiveStatusMission rely on
	// it to refuse a finished spot.
	isMissionCompeted = true;
	if(progressObj)
		progressObj->SetActive(false);
	ringTarget = 0.f;
	switch(missionType)
	{
		case MissionType::NormalFixer:
			SetSpriteForMission(true, true);
			CheckActionCompletedMission();
			break;
		case MissionType::Electronic:
			SetSpriteForMission(true, true);
			if(DarkModeControl *dark = DarkModeControl::TryGet())
				dark->CloseDark(0.25f);
			CheckActionCompletedMission();
			break;
		case MissionType::Rescue:
			// The cage opens first, then the popup is pushed or the callbacks run, and the captive
			// joins last. Without a popup, callbacks therefore run before the new member exists.
			DestroyCage();
			CheckActionCompletedMission();
			FreeCharacter();
			break;
	}
}

void MissionInLevelController::DestroyCage()
{
	if(cageObject)
		cageObject->SetActive(false);
	if(!charConfig)
		StartRoutine("FlyAway", FlyAway());
}

engine::Routine MissionInLevelController::FlyAway()
{
	// A character the player owns already is carried off by a plane.
	const engine::Vec2 at = characterSkeleton ? characterSkeleton->GetTransform().Position().XY() : Owner().GetTransform().Position().XY();
	float startY = at.y + kPlaneRise;
	float bottom = at.y - 20.f;
	if(CameraController *camera = CameraController::TryGet())
	{
		// A start height inside the camera's range, widened by the margin, is lifted to the margin
		// above its top. For a captive at y = 0 and a range of -6 to 10, 8 becomes 12; with a top
		// of 5, 8 is already beyond 7 and stays.
		if(startY >= camera->CurrentMinPosY() - kPlaneMargin && startY <= camera->CurrentMaxPosY() + kPlaneMargin)
			startY = camera->CurrentMaxPosY() + kPlaneMargin;
		bottom = camera->BottomBoundarie() - 10.f;
	}
	PoolingManager *pool = PoolingManager::TryGet();
	engine::GameObject *object = pool ? pool->GetObject(NamePrefabPool::Plane, engine::Vec3{at.x, startY, 0.f}) : nullptr;
	PlaneController *plane = object ? object->GetComponent<PlaneController>() : nullptr;
	// Without a usable plane the object, if there was one, goes back to the pool, and the captive
	// simply disappears after a second.
	if(!plane)
	{
		if(object)
			pool->DisableObject(object);
		co_await engine::WaitSeconds(1.f);
		if(characterSkeleton)
			characterSkeleton->SetActive(false);
		co_return;
	}
	bool arrived = false;
	plane->SetPosMove(engine::Vec3{at.x, at.y - 2.f, 0.f}, engine::Vec3{at.x, bottom, 0.f});
	plane->StartMove([&arrived] { arrived = true; });
	co_await engine::WaitUntil([&arrived] { return arrived; });
	if(characterSkeleton)
		characterSkeleton->SetActive(false);
}

void MissionInLevelController::FreeCharacter()
{
	if(!charConfig || !GameData::IsInstanceValid())
		return;
	GameData &store = GameData::I();
	// The member stands first, so an unlock's own join finds it there and adds no second.
	ZombieModeManager *level = Level();
	PhaseManager *phase = PhaseManager::TryGet();
	// A living member of the same character means no second one is made, but the store updates
	// below still run. The same holds when the configuration names no template.
	if(!charConfig->objCharater.empty() && !HasLivingMember(charConfig->id))
	{
		engine::SpawnArgs args;
		args.parent = phase ? &phase->Owner() : nullptr;
		args.position = characterSkeleton ? characterSkeleton->GetTransform().Position() : Owner().GetTransform().Position();
		if(engine::GameObject *made = GetEngine().GetTemplates().Instantiate(charConfig->objCharater, args))
			if(CharacterZombieBase *member = made->GetComponent<CharacterZombieBase>())
			{
				member->ActiveStatus();
				member->SetBot(true);
				if(level)
					level->AddPlayerToList(member);
			}
	}
	store.SetCharacterAvailable(charConfig->id);
	// The flag chooses between unlocking the character now and only noting its id in
	// prepareToUnlockCharacterAdsID.
	if(isRescueAndOwned)
		store.UnlockCharacter(charConfig->id);
	else
		store.prepareToUnlockCharacterAdsID = charConfig->id;
	if(characterSkeleton)
		characterSkeleton->SetActive(false);
	EventDispatcher::I().PostEvent(this, EventID::CharacterOrder);
}

void MissionInLevelController::CheckActionCompletedMission()
{
	AchivementController::Progress("23", 1.f);
	CanvasManager *stack = CanvasManager::TryGet();
	// The popup needs permission, a canvas stack and a registered template. If one is missing the
	// callbacks run at once, so the level moves on either way.
	if(showPopupTaskCompleted && stack && GetEngine().GetTemplates().HasTemplate(std::string(GlobalUIInfo::UIDefaultPath) + std::string(GlobalUIInfo::MissionIngamePopup)))
	{
		// The popup may outlive the spot, so its callback holds a handle and does nothing once the
		// spot is gone.
		const engine::Handle<MissionInLevelController> self = HandleAs<MissionInLevelController>();
		std::function<void()> completed = [self] {
			if(MissionInLevelController *spot = self.Live())
				spot->RunCompletedEvent();
		};
		// The popup reads these by position and exact type: kind, name, callback, and for a rescue
		// also the configuration pointer, which may be null, and the flag. Changing the order or a
		// type here breaks the matching any_cast.
		std::vector<std::any> params{std::any(missionType), std::any(missionIngameName), std::any(std::move(completed))};
		if(missionType == MissionType::Rescue)
		{
			params.push_back(std::any(charConfig));
			params.push_back(std::any(isRescueAndOwned));
		}
		stack->Push(GlobalUIInfo::MissionIngamePopup, std::move(params));
		return;
	}
	RunCompletedEvent();
}

void MissionInLevelController::RunCompletedEvent()
{
	// Callbacks may add callbacks: run the ones there now, from a copy.
	const std::vector<std::function<void()>> callbacks = missionCompletedEvent;
	// Looping over the member itself would be undefined if a callback's push_back reallocated it.
	// Empty functions are skipped because calling one throws.
	for(const std::function<void()> &callback : callbacks)
		if(callback)
			callback();
}

void MissionInLevelController::RewardCompletedMission()
{
	if(!isRewardCompleted)
		return;
	for(const MissionIngameRewardCompleted &reward : listReward)
	{
		switch(reward.itemType)
		{
			case ItemIngameType::BuffSpeed: SpawnRewards(NamePrefabPool::BuffSpeedItem, reward.valueSpawn); break;
			case ItemIngameType::BuffHeal: SpawnRewards(NamePrefabPool::BuffHealthItem, reward.valueSpawn); break;
			case ItemIngameType::Coin: SpawnRewards(NamePrefabPool::CoinIngame, reward.valueSpawn); break;
			default: break;
		}
	}
}

// Throws out count items one by one from the spot. The routine is started without a name, so
// several entries of listReward spawn side by side instead of waiting for each other.
void MissionInLevelController::SpawnRewards(NamePrefabPool kind, int32_t count)
{
	struct Spawner {
		// A coroutine copies its parameters into its frame, so kind and count survive the
		// suspensions after SpawnRewards has returned; spot is a reference and must stay alive
		// while the routine runs.
		static engine::Routine Run(MissionInLevelController &spot, NamePrefabPool kind, int32_t count)
		{
			for(int32_t i = 0; i < count; ++i)
			{
				PoolingManager *pool = PoolingManager::TryGet();
				const engine::Vec3 here = spot.Owner().GetTransform().Position();
				engine::GameObject *object = pool ? pool->GetObject(kind, here) : nullptr;
				if(ItemIngameControllerBase *item = object ? object->GetComponent<ItemIngameControllerBase>() : nullptr)
				{
					item->SetOrderLayer("Character");
					item->EffectMoveItem(here.XY());
				}
				// The pause follows a failed spawn too, so the pace does not change. Five items
				// leave over about 0.4 s.
				co_await engine::WaitSeconds(0.1f);
			}
		}
	};
	StartRoutine(Spawner::Run(*this, kind, count));
}

float MissionInLevelController::GetDistance(engine::Vec2 pos) const
{
	const engine::Vec2 at = Owner().GetTransform().Position().XY();
	// Measured to a point 0.5 above the spot's origin: from (3, 4.5) to a spot at (0, 0) the
	// offsets are 3 and 4, giving 5.
	const float dx = pos.x - at.x, dy = pos.y - (at.y + 0.5f);
	return std::sqrt(dx * dx + dy * dy);
}

} // namespace game
