#pragma once

#include <array>
#include <string_view>

namespace game {

// The animation names shared by squad members and zombies: the fixed clip names of the
// rigs, so that every behaviour asks for the same text. Constants only.
struct CharacterState {
	static constexpr std::array<std::string_view, 3> Attack{"attack", "attack2", "attack3"};
	static constexpr std::string_view Idle = "idle";
	static constexpr std::string_view Idle2 = "idle2";
	static constexpr std::string_view JumpUp = "jump_up";
	static constexpr std::string_view JumpDown = "jump_down";
	static constexpr std::string_view Push = "push";
	static constexpr std::string_view Wait = "wait";
	static constexpr std::array<std::string_view, 6> Dances{
		"dance_1", "dance_2", "dance_3", "dance_4", "dance_5", "dance_6"};
	static constexpr std::string_view IdleGun = "idle_gun";
	static constexpr std::string_view IdleArm = "idle_arm";
	static constexpr std::string_view IdleLeg = "idle_leg";
	static constexpr std::string_view RunArm = "run_arm";
	static constexpr std::string_view RunGun = "run_gun";
	static constexpr std::string_view RunLeg = "run_leg";
	static constexpr std::string_view RunBackLeg = "runback_leg";
	static constexpr std::string_view Shoot = "shoot";
	static constexpr std::string_view EscapeCage = "escape";
	// A fallen hero turning into a zombie, then standing as one (the lose screen).
	static constexpr std::string_view Transform = "transform";
	static constexpr std::string_view ZombieIdle = "zombie_idle";
	static constexpr std::array<std::string_view, 2> ZombieNormalAttack{"attack", "attack2"};
	static constexpr std::string_view ZombieSpeedAttack = "attack1";
	static constexpr std::string_view ZombieJumpAttack = "attack1";
	static constexpr std::string_view ZombieBoomAttack = "attack";
	static constexpr std::string_view ZombieDie = "die";
	static constexpr std::string_view ZombieRun = "run";
	static constexpr std::string_view ZombieSpawn = "spawn";
	static constexpr std::array<std::string_view, 2> BossZombieAttack{"attack", "attack2"};

	// The corpse's death clip (the living body's "die" lives on the zombie rigs).
	static constexpr std::string_view DieRed = "die_red";
};

} // namespace game
