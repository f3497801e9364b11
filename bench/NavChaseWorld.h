#pragma once

#include "engine/core/Vec.h"
#include "engine/nav/NavBody.h"
#include "engine/nav/NavGrid.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {
class GameObject;
class NavSystem;
} // namespace engine

// A headless engine with path-finding over one level, squad members as flow-field goals
// and a horde of chasing agents whose bodies only take the velocity, so that a frame
// measures navigation alone. Shared by the navigation benchmarks.
class NavChaseWorld {
public:
	// A body that only keeps the velocity it is given.
	class StillBody : public engine::Component, public engine::NavBody {
	public:
		engine::Vec2 Position() const override;
		void SetVelocity(engine::Vec2 v) override { velocity = v; }

	private:
		engine::Vec2 velocity;
	};

	NavChaseWorld(uint64_t seed, const engine::Rect &level, engine::NavGrid::BlockedQuery isBlocked,
		std::span<const engine::Vec2> squadPositions);
	~NavChaseWorld();

	// The wall query of a level made of rectangles: whether area overlaps any of them.
	static bool OverlapsAny(std::span<const engine::Rect> walls, const engine::Rect &area);

	// count agents on free cells drawn inside area, each chasing a squad member in turn;
	// returns their positions.
	std::vector<engine::Vec2> AddHorde(int64_t count, const engine::Rect &area);

	engine::Engine &Engine() { return engine; }
	engine::NavSystem &Nav() { return *nav; }
	std::vector<engine::GameObject *> &Squad() { return squad; }
	void Step() { engine.StepFrame(20'000); }

private:
	engine::Engine engine;
	engine::NavSystem *nav = nullptr;
	std::vector<engine::GameObject *> squad;
};
