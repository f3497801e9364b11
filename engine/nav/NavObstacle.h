#pragma once

#include "engine/nav/NavGrid.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {

class NavSystem;

enum class NavObstacleKind : uint8_t {
	Hard,   // blocks the cells it covers (grown by the agent radius, as walls are)
	Soft,   // only makes its cells dearer, so a crowd can never seal its own way
};

// A box footprint on the navigation grid that lives while its object is active: hard
// ones for objects that close a way (mission fixtures), soft ones on enemy bodies. The
// NavSystem re-applies every footprint at its object's position every 0.2 s of game
// time; an agent's searches ignore the obstacle on its own object.
class NavObstacle : public Component {
public:
	NavObstacleKind kind = NavObstacleKind::Soft;
	Vec2 size{1.f, 1.f};   // world units, centred on the object's position plus offset
	Vec2 offset;
	int32_t penalty = 10;  // added to the cost of entering each covered cell (soft only)

	// The world rectangle of the footprint now.
	Rect Footprint() const;

protected:
	void OnCreate() override;
	void OnEnable() override;
	void OnStart() override;
	void OnDisable() override;

private:
	friend class NavSystem;

	// What is stamped on the grid now, so that it can be taken back exactly.
	struct Applied {
		bool active = false;
		bool hard = false;
		int32_t penalty = 0;
		NavCellRange cells;
	};

	NavSystem *system = nullptr;
	bool listed = false;
	Applied applied;
};

} // namespace engine
