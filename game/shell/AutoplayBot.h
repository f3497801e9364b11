#pragma once

#include "engine/core/Random.h"
#include "engine/core/Vec.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Collider2D;
class InputInjector;
class PhysicsWorld;
class UiSystem;
} // namespace engine

namespace game {

// The built-in player of headless runs and of `--autoplay` in a window. It acts only
// as a person would: it holds and releases the on-screen joystick, taps item buttons
// and presses the buttons of the screens that are shown, through the engine's input
// injection and UI queries. What it sees is what is on the playfield around the squad
// (zombies, pickups, walls, doorways). Its choices draw on the bot random stream, so
// one build and one seed play the same game every time.
class AutoplayBot : public engine::Component {
public:
	// What the bot wants from the stick this decision.
	struct Steer {
		engine::Vec2 direction;   // zero: release the stick
		const char *reason = "";
		std::optional<engine::Vec2> target;   // where it walks to, when it walks somewhere
	};

	AutoplayBot();
	~AutoplayBot() override;

	// Seconds between decisions of the stick and the buttons.
	static constexpr float kDecisionSeconds = 0.2f;
	// Zombies closer than this to the centre are run from; farther ones are shot at
	// from where the squad stands.
	static constexpr float kDangerRadius = 3.f;
	// The squad keeps about this far from the fight while it shoots.
	static constexpr float kFightDistance = 7.f;
	static constexpr float kSightRadius = 14.f;
	static constexpr float kPickupRadius = 7.f;

	// Buttons pressed whenever they are shown and can be pressed, in this order; each a
	// UI path (a screen name and a button below it).
	std::vector<std::string> screenButtons;
	// The revive offer: taken at most maxRevives times a level (each costs an ad), then
	// declined, as a player who has had enough would.
	std::string reviveButton;
	std::string declineReviveButton;
	int maxRevives = 2;

	// Buttons that offer an ad, pressed once each time their screen shows, before any
	// other button: a run whose ads fail or are closed still goes through the ad, its
	// failure and what the screen does after it (then the other buttons decline).
	std::vector<std::string> adButtons;

	// The full-screen ad of a window run: while it shows the bot only watches, and once
	// its countdown is over it presses the close button (closing a rewarded ad early
	// would forfeit the reward). Headless runs have no such screen.
	std::string adCloseButton;
	std::string adCountdownText;

	// The item buttons, used when they help (heal when a member is badly hurt, the others
	// in a crowd).
	std::vector<std::string> itemButtons;
	// The pure steering rule, for tests: away from what is too close (leaning toward
	// home, the middle of the playfield, so the squad is not cornered), else to the
	// nearest pickup, else toward the fight, else to the open doorway, else let go.
	static Steer ChooseSteer(engine::Vec2 centre, const std::vector<engine::Vec2> &zombies,
		const std::vector<engine::Vec2> &pickups, const std::vector<engine::Vec2> &doorways,
		std::optional<engine::Vec2> home = std::nullopt);

	int Decisions() const { return decisions; }
	int ButtonPresses() const { return presses; }
	int RevivesTaken() const { return revivesTaken; }

protected:
	void OnStart() override;
	void OnUpdate(const engine::FrameTime &time) override;
	void OnDisable() override;

private:
	void Decide();
	bool PressShownButton();
	// Presses an ad button not yet tried on its current showing.
	bool TryAdButton();
	// True while the ad covers the screen (its close is pressed when it can be).
	bool WatchAd();
	bool Press(const std::string &path);
	void Look(engine::Vec2 centre);
	engine::Vec2 AvoidWalls(engine::Vec2 centre, engine::Vec2 direction) const;
	void UseItems();
	// The way to target: straight when no wall is between, else along the path grid.
	engine::Vec2 RouteTo(engine::Vec2 centre, engine::Vec2 target);
	bool InSight(engine::Vec2 centre, engine::Vec2 target) const;
	// Whether the squad's shots from centre reach target (no wall at the feet, above
	// them or in between at the height the shots fly).
	bool ShotClear(engine::Vec2 centre, engine::Vec2 target) const;
	static constexpr float kChestHeight = 1.f;
	// Drops the pickups given up on from what the bot sees, and gives up on the one it
	// walks at when that brings it no closer.
	void ForgetUnreachablePickups();
	void NoteChase(engine::Vec2 centre, const Steer &steer);
	void NoteTouched(engine::Vec2 centre);
	void GiveUp(engine::Vec2 pickup);

	std::unique_ptr<engine::InputInjector> inputStorage;
	engine::InputInjector *input = nullptr;
	engine::UiSystem *ui = nullptr;
	engine::PhysicsWorld *physics = nullptr;
	engine::RandomStream *random = nullptr;
	float untilDecision = 0.f;
	float untilRegroup = 4.f;
	float regroupLeft = 0.f;
	bool holding = false;
	int decisions = 0;
	int presses = 0;
	int revivesTaken = 0;   // revives that brought the squad back
	std::vector<std::string> triedAdButtons;   // pressed while their screen has stayed up
	// Real seconds before the revive offer is pressed again (the ad of the last press may
	// still be loading).
	float reviveWait = 0.f;
	// Reused between decisions so that looking around does not allocate.
	static constexpr size_t kReservedSight = 512;
	std::vector<engine::Collider2D *> seen;
	std::vector<engine::Vec2> zombies;
	std::vector<engine::Vec2> pickups;
	std::vector<engine::Vec2> doorways;
	std::vector<engine::Vec2> route;
	std::optional<engine::Vec2> home;
	// The pickup walked at, the nearest the squad came to it and the seconds since then.
	struct Chase {
		engine::Vec2 at;
		float best = 0.f;
		float seconds = 0.f;
	};
	struct GivenUp {
		engine::Vec2 at;
		float seconds = 0.f;   // left before it is tried again
	};
	static constexpr float kGiveUpSeconds = 3.f;
	static constexpr float kForgetSeconds = 30.f;
	static constexpr float kTouchDistance = 0.6f;
	static constexpr float kTouchedSeconds = 1.f;
	// The zombies' health in sight at this decision and the last, and the seconds the squad
	// has stood in a fight that took none of it.
	int64_t healthInSight = 0;
	int64_t lastHealthInSight = 0;
	float stillFight = 0.f;
	static constexpr float kStillFightSeconds = 4.f;
	Chase chase;
	std::array<GivenUp, 8> givenUp{};
	std::array<GivenUp, 8> touched{};   // seconds the squad has stood on each pickup
};

} // namespace game
