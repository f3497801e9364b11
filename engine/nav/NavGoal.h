#pragma once

#include "engine/scene/Component.h"

namespace engine {

class NavSystem;

// Marks its object (a living squad member) as a goal of the shared flow field while the
// object is active and the component enabled. Agents whose follower targets a goal
// steer from the field instead of searching.
class NavGoal : public Component {
public:
	Vec2 Position() const;

protected:
	void OnCreate() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	friend class NavSystem;

	NavSystem *system = nullptr;
	bool listed = false;
};

} // namespace engine
