#pragma once

#include "engine/core/Vec.h"
#include "game/squad/GunCharacterBase.h"

#include <cstdint>
#include <vector>

namespace game {

// The shotgun squad member: a volley of countBullet pellets per firing event, sharing
// one damage roll and one critical roll, each leaving within 0.1 s of the shot with its
// own spread, then the pump sound. Lives on the member's object built from
// "Templates/Shotgun".
class PlayerZombieShotgunController : public GunCharacterBase {
public:
	PlayerZombieShotgunController() { type = CharacterNameType::Shotgun; }

	int32_t countBullet = 5;

	void SpawnBulletShoot() override;
	void SetBulletNamePrefab() override;
	void SetDeadPrivate() override;
	void DisableStatusPrivate() override;

	// Pellets drawn but not yet launched (tests, headless checks).
	size_t PendingPellets() const { return pending.size(); }

protected:
	std::string_view ShotSound() const override { return "ShotgunShot"; }
	void OnUpdate(const engine::FrameTime &time) override;

private:
	// A pellet waiting for its delay: where the muzzle was at the shot, and its rotation.
	struct Pellet {
		double due = 0.0;
		int64_t frame = 0;
		engine::Vec2 at;
		float degrees = 0.f;
		int64_t dame = 1;
		bool critical = false;
	};

	void LaunchDuePellets(const engine::FrameTime &time);

	// Kept between volleys so a volley allocates nothing.
	std::vector<Pellet> pending;
	std::vector<Pellet> due;
};

} // namespace game
