#pragma once

#include "engine/core/Vec.h"
#include "game/framework/Enums.h"

#include <cstdint>
#include <string_view>

namespace engine {
class GameObject;
class RandomStream;
}

namespace game {

class BulletBase;
class CharacterZombieBase;

// The pieces of one shot that the weapon kinds share: the launch angle from the muzzle
// to the aim point, the random spread, the pooled smoke and muzzle flash, and taking a
// projectile from the pool and sending it off. Stateless.
class CharacterShot {
public:
	// Degrees of the shot's direction: muzzle to aim point, or aim point to muzzle when the
	// aim point is nearer to the body's middle (one unit above its feet) than the muzzle
	// is, so a shot never flies back through the shooter.
	static float AimAngle(engine::Vec2 feet, engine::Vec2 aimPoint, engine::Vec2 muzzle);
	// One shot's damage and critical flag: the member's roll, doubled or tripled when critical.
	struct Roll {
		int64_t dame = 1;
		bool critical = false;
	};
	static Roll RollShot(CharacterZombieBase &member);
	// Where the member aims: its aim point, else a lifted target, else straight ahead of the muzzle.
	static engine::Vec2 AimPoint(const CharacterZombieBase &member, engine::Vec2 muzzle);
	// AimAngle from the member's feet towards its AimPoint, for a shot from muzzle.
	static float AimAngleOf(const CharacterZombieBase &member, engine::Vec2 muzzle);
	// The gun kinds' shot from one muzzle: smoke and flash there, one projectile of the
	// member's keys at the aim angle plus spread, and the shot sound. Nothing unless the
	// member is shooting.
	static BulletBase *FireSingle(CharacterZombieBase &member, engine::GameObject &muzzle, std::string_view sound);
	// The flame's and the beams' cycle: the shoot loop on the arms track at time scale 1
	// with only its loop callback (no firing events). False when firing may not start.
	static bool StartContinuousCycle(CharacterZombieBase &member);
	// Uniform in [-halfWidth, +halfWidth] degrees.
	static float Spread(engine::RandomStream &random, float halfWidth);
	// A pooled SmokePuffFlash at the muzzle (plus a local offset), released after 2 s.
	static void Smoke(engine::GameObject &muzzle, engine::Vec2 localOffset = {});
	// The muzzle flash kind attached to the muzzle at its origin (plus a local offset),
	// released after 1 s.
	static void AttachedFlash(NamePrefabPool kind, engine::GameObject &muzzle, engine::Vec2 localOffset = {});
	// The flash at a world point, turned to degrees and not attached, released after 1 s.
	static void LooseFlash(NamePrefabPool kind, engine::Vec2 at, float degrees);
	// A projectile of the kind from the pool at the point, turned to degrees, given the
	// impact kind (None keeps its own) and the damage, and launched. Null when the pool
	// has none.
	static BulletBase *Launch(NamePrefabPool kind, engine::Vec2 at, float degrees, NamePrefabPool hit, int64_t dame,
		bool critical);
};

} // namespace game
