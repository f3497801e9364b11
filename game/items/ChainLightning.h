#pragma once

#include "engine/core/Vec.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Collider2D;
class EdgeCollider2D;
class GameObject;
class Transform;
}

namespace game {

class CharacterZombieBase;
class LightningBolt;
class TriggerDamageEnemyController;

// The witch's lightning (pool kind LightningChain): a beam from a start point to an end
// point that strikes whatever stands at the end and jumps from there to the nearest
// target in reach, link by link, never through a wall. Each frame while enabled it
// re-checks and grows the chain; about fifty times a second it redraws a jagged bolt per
// link and lays its edge collider, which carries the damage trigger, along the chain.
class ChainLightning : public engine::Component {
public:
	ChainLightning();
	~ChainLightning() override;

	engine::EdgeCollider2D *edgeCollider = nullptr;
	TriggerDamageEnemyController *triggerDamageEnemyController = nullptr;
	// The emitter object: shown, and so humming, while the lightning is on.
	engine::GameObject *characterAudioController = nullptr;
	bool isEnableAudio = false;
	bool isEnableCollider = false;
	// Templates of a bolt's jagged line and of its straight glow line.
	std::string lineRendererPrefab = "Templates/LightningLine";
	std::string lightRendererPrefab = "Templates/LightningGlow";
	int32_t lightnings = 3;
	double nextRefresh = 0.0;
	float segmentLength = 0.2f;
	std::vector<std::unique_ptr<LightningBolt>> LightningBolts;
	engine::LayerMask characterLayerMask = engine::LayerMask::Layer(7);
	engine::LayerMask wallLayermask = engine::LayerMask::Layer(6);
	float radiusBetweenEnemy = 5.f;
	int32_t countTargetEnemy = 5;
	// The chain, first link first.
	std::vector<engine::Handle<engine::GameObject>> listEnemyTargetLaser;
	engine::Handle<engine::GameObject> startPos;
	engine::Handle<engine::GameObject> end1Pos;

	void SetStartPosTrans(engine::Transform *start, engine::Transform *end1);
	void SetDame(int64_t dame, bool isCrit, CharacterZombieBase *charBase);
	// Whether this chain damages: the trigger's first-contact and stay switches and the collider.
	void SetStartTriger(bool value);
	void SetEnableAudio(bool value) { isEnableAudio = value; }
	void StartLightning();
	void EndLightning();
	// The collider loses its points and every bolt is hidden.
	void Clear();
	// One frame of the chain search, then a redraw when one is due.
	void FindTargetEnemy();

	int LinkCount() const { return static_cast<int>(listEnemyTargetLaser.size()); }
	// Where a link is aimed: a zombie's middle, one unit above its feet, else the object itself.
	static engine::Vec2 PointOf(const engine::GameObject &link);

protected:
	void OnCreate() override;
	void OnUpdate(const engine::FrameTime &time) override;

private:
	void PruneChain();
	void GrowChain();
	bool InChain(const engine::GameObject &object) const;
	void Rebuild();
	static engine::GameObject *LinkObjectOf(engine::Collider2D &collider);
	static bool IsZombie(const engine::GameObject &object);
	static bool IsDeadZombie(const engine::GameObject &object);

	std::vector<engine::Collider2D *> reach;
	std::vector<engine::Vec2> points;
	std::vector<engine::Vec2> localPoints;
	double now = 0.0;
};

} // namespace game
