#pragma once

#include "engine/scene/Component.h"

namespace game {

class ZombieBase;

// Sits beside a zombie's skeleton (the child "MainSkeleton") and tells the zombie when
// that skeleton comes into or leaves a camera's view, so that squad members that are
// themselves on screen only aim at zombies on screen.
class ZombieVisibility : public engine::Component {
protected:
	void OnBecameVisible() override;
	void OnBecameInvisible() override;

private:
	ZombieBase *Zombie() const;
};

} // namespace game
