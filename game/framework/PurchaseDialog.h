#pragma once

#include "engine/platform/SimulatedStore.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Scene;
class Text;
} // namespace engine

namespace game {

// The store's confirmation dialog of a window run: while the simulated store waits for
// the player's answer it shows "Buy <title> for <price>?" and lets the tester end the
// purchase as a store can: Pay, Cancel (also the back key), Card declined or Pay later over everything but an ad, and takes every tap below it.
// Lives on a persistent root for the whole run; without the platform services it logs
// once and stays hidden.
class PurchaseDialog : public engine::Component {
public:
	static constexpr int kSortingOrder = 90;

	// Its own canvas object under parent (a scene root when null).
	static PurchaseDialog &Create(engine::Scene &scene, engine::GameObject *parent = nullptr);

	bool IsShown() const;

protected:
	void OnCreate() override;
	void OnUpdate(const engine::FrameTime &time) override;

private:
	void Refresh();
	void Answer(engine::PurchaseOutcome outcome);

	engine::SimulatedStore *store = nullptr;
	engine::Handle<engine::GameObject> dialog;
	engine::Text *question = nullptr;
};

} // namespace game
