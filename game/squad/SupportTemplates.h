#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

enum class TypeTurret : int32_t;

// The object templates of the allied machines a level places: the three turrets
// ("Templates/TurretNormal", "TurretSlow", "TurretFlame"), the drone ("Templates/Drone"),
// its pooled laser drones (LaserBeamDrone), their beam line and the beam's damaging tip
// (LightningMissleTrigger). Drawn from the machine rigs and procedural shapes.
class SupportTemplates {
public:
	static constexpr std::string_view kDronePath = "Templates/Drone";
	static constexpr std::string_view kBeamLinePath = "Templates/LaserBeamLine";

	static void Register(engine::Engine &engine);
	static std::string TurretPath(TypeTurret type);
};

} // namespace game
