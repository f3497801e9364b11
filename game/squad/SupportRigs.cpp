/*
 * Produces the skeletons of the turrets and drones from one mechanical rig kit. Each public method
 * combines a clip table, a palette, a machine kind and a size through Build and keeps the result
 * in a function-local static. Callers therefore share one address per machine, and a build that
 * failed stays null.
 */
#include "game/squad/SupportRigs.h"

#include "engine/anim/ClipTable.h"
#include "engine/anim/rigs/MechanicalRig.h"
#include "game/squad/TurretController.h"

#include <array>
#include <optional>

namespace game {

namespace {

// The presets address parts by name (base, barrel, head, muzzle), so these strings must match the
// part names in the rig that BuildMechanical makes for a turret.
engine::ClipTable TurretClips()
{
	using engine::PresetKind;
	engine::ClipTable table;
	engine::ClipDesc folded{.name = "form1", .duration = 1.2f};
	folded.presets.push_back({.kind = PresetKind::Squash, .targets = {"base"}, .amount = 0.04f});
	folded.presets.push_back({.kind = PresetKind::Sway, .targets = {"barrel"}, .amount = 4.f});
	table.clips.push_back(folded);
	engine::ClipDesc unfold{.name = "form2", .duration = 0.7f};
	// One full turn of 360 degrees brings the head back to where it started. The muzzle flash
	// fills the last 0.2 of the clip's 0.7 seconds.
	unfold.presets.push_back({.kind = PresetKind::Spin, .targets = {"head"}, .amount = 360.f});
	unfold.presets.push_back({.kind = PresetKind::Pulse, .targets = {"base"}, .amount = 0.18f});
	unfold.presets.push_back({.kind = PresetKind::Flash, .targets = {"muzzle"}, .start = 0.5f, .end = 0.7f});
	table.clips.push_back(unfold);
	engine::ClipDesc shoot{.name = "shoot", .duration = 0.3f};
	shoot.presets.push_back({.kind = PresetKind::Recoil, .targets = {"barrel"}, .amount = 0.18f, .amountY = 6.f});
	shoot.presets.push_back({.kind = PresetKind::Flash, .targets = {"muzzle"}, .start = 0.f, .end = 0.08f});
	// The event falls at 0.02 seconds, inside the muzzle flash that lasts from 0 to 0.08, so
	// whatever listens for it acts while the flash is visible.
	shoot.events.push_back({.name = "shoot", .time = 0.02f});
	table.clips.push_back(shoot);
	return table;
}

// Shared by both drones. 1440 degrees is four whole turns, so the rotors meet their starting angle
// when the one-second loop repeats.
engine::ClipTable FlyerClips()
{
	using engine::PresetKind;
	engine::ClipTable table;
	engine::ClipDesc idle{.name = "idle", .duration = 1.f};
	idle.presets.push_back({.kind = PresetKind::Bob, .targets = {"body"}, .amount = 0.12f});
	idle.presets.push_back({.kind = PresetKind::Spin, .targets = {"rotorL", "rotorR"}, .amount = 1440.f, .cycles = 4});
	table.clips.push_back(idle);
	return table;
}

std::optional<engine::SkeletonData> Build(const char *name, engine::MechanicalKind kind, float size,
	engine::RigPalette palette, const engine::ClipTable &clips)
{
	engine::MechanicalParams params;
	params.look.name = name;
	params.look.palette = palette;
	// Only a pointer to the table is stored, so the table must outlive the build. The callers pass
	// function-local statics.
	params.look.clips = &clips;
	params.kind = kind;
	params.size = size;
	return engine::BuildMechanical(params);
}

// Dark and secondary are common to all turrets, while primary, eye and accent depend on the kind.
// A value outside the three cases would keep the palette's defaults for those.
engine::RigPalette TurretPalette(TypeTurret type)
{
	engine::RigPalette p;
	p.dark = engine::Colour::Rgb(46, 52, 44);
	p.secondary = engine::Colour::Rgb(70, 76, 70);
	switch(type)
	{
		case TypeTurret::Normal:
			p.primary = engine::Colour::Rgb(104, 128, 72);
			p.eye = engine::Colour::Rgb(255, 210, 90);
			p.accent = engine::Colour::Rgb(255, 236, 170);
			break;
		case TypeTurret::Slow:
			p.primary = engine::Colour::Rgb(84, 150, 200);
			p.eye = engine::Colour::Rgb(180, 240, 255);
			p.accent = engine::Colour::Rgb(200, 245, 255);
			break;
		case TypeTurret::Flame:
			p.primary = engine::Colour::Rgb(196, 82, 46);
			p.eye = engine::Colour::Rgb(255, 190, 60);
			p.accent = engine::Colour::Rgb(255, 150, 40);
			break;
	}
	return p;
}

} // namespace

const engine::SkeletonData *SupportRigs::Turret(TypeTurret type)
{
	// Must stay above the rigs, whose initialisers read it. The first call builds all three
	// turrets, whichever type was asked for.
	static const engine::ClipTable clips = TurretClips();
	static const std::array<std::optional<engine::SkeletonData>, 3> rigs{
		Build("turret_normal", engine::MechanicalKind::Turret, 1.6f, TurretPalette(TypeTurret::Normal), clips),
		Build("turret_slow", engine::MechanicalKind::Turret, 1.6f, TurretPalette(TypeTurret::Slow), clips),
		Build("turret_flame", engine::MechanicalKind::Turret, 1.6f, TurretPalette(TypeTurret::Flame), clips)};
	// The enum's value is the index, so the array must follow the order of the TypeTurret values,
	// and type must lie between 0 and 2. A new kind needs its own entry here.
	const auto &rig = rigs[static_cast<size_t>(type)];
	return rig ? &*rig : nullptr;
}

const engine::SkeletonData *SupportRigs::Drone()
{
	static const engine::ClipTable clips = FlyerClips();
	// Filled on each call but read only by the first, when the static below is initialised. Dark
	// and accent keep the palette's defaults.
	engine::RigPalette p;
	p.primary = engine::Colour::Rgb(92, 110, 130);
	p.secondary = engine::Colour::Rgb(200, 210, 220);
	p.eye = engine::Colour::Rgb(255, 80, 70);
	static const std::optional<engine::SkeletonData> rig = Build("drone", engine::MechanicalKind::Drone, 1.0f, p, clips);
	return rig ? &*rig : nullptr;
}

// The same machine kind as Drone at size 0.6 instead of 1.0 and in other colours, with its own
// copy of the clip table.
const engine::SkeletonData *SupportRigs::LaserDrone()
{
	static const engine::ClipTable clips = FlyerClips();
	engine::RigPalette p;
	p.primary = engine::Colour::Rgb(60, 64, 80);
	p.secondary = engine::Colour::Rgb(150, 160, 180);
	p.eye = engine::Colour::Rgb(255, 60, 120);
	static const std::optional<engine::SkeletonData> rig =
		Build("laser_drone", engine::MechanicalKind::Drone, 0.6f, p, clips);
	return rig ? &*rig : nullptr;
}

} // namespace game
