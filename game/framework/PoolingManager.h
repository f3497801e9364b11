#pragma once

#include "game/framework/EnumNames.h"
#include "game/framework/PoolingInfo.h"

#include "engine/core/Clock.h"
#include "engine/core/Vec.h"
#include "engine/scene/Services.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The object pool of the gameplay scene: for each kind of NamePrefabPool, a container
// object and the instances made from the kind's template. Instances are activated when
// handed out and deactivated when given back, never destroyed, so they reset themselves
// in their enable hooks. Lives with its scene; every load of the level builds a fresh one.
class PoolingManager : public engine::SceneService<PoolingManager> {
public:
	PoolingManager()
	{
		poolIndexOfKind.fill(-1);
		// Delayed releases of a fight's effects, coins and corpses at once.
		timers.reserve(kReservedReleases);
		dueTimers.reserve(kReservedReleases);
	}
	static constexpr size_t kReservedReleases = 256;

	// The configuration file, relative to the assets root; empty reads no file. Kinds
	// already configured by code are not read from it.
	std::string configFile = "pool.json";
	// Kinds configured by code; read when the pool starts.
	std::vector<PoolingInfo> listPoolingInfo;

	// Adds a kind now and makes its countStartSpawn instances; container null: a new
	// child of the pool's object. A kind configured twice keeps its first configuration.
	void AddPool(const PoolingInfo &info, engine::GameObject *container = nullptr);

	// The first inactive instance of the kind, else a new one; moved under parent (or
	// back under the kind's container, keeping its world position), placed at the world
	// position, then activated. Null, logged once, for None or a kind with no pool and
	// no registered template. A kind that is not configured but has a template
	// registered for it gets a pool with nothing made up front.
	engine::GameObject *GetObject(NamePrefabPool kind, engine::Vec3 position, engine::GameObject *parent = nullptr);
	engine::GameObject *GetObject(NamePrefabPool kind, engine::GameObject *parent = nullptr);

	// Makes inactive instances until the kind has at least count, as at the start. A
	// level asks for what it expects at its peak while it loads, so that instances are
	// not made in the middle of a fight. A kind not configured but with a registered
	// template gets its pool here; without a template nothing is made (logged once).
	void Reserve(NamePrefabPool kind, int count);

	// Deactivates the object now (time <= 0) or after time seconds of game time. A
	// delayed release acts only if the object is still in the life it had when it was
	// asked for, so it never hits an instance that was released and handed out again.
	// Releasing an inactive object does nothing (it is counted).
	void DisableObject(engine::GameObject *obj, float time = 0.f);
	// Deactivates every instance of every kind and drops pending delayed releases.
	void DisableAllObject();

	// Counters for tests and headless runs.
	int TotalInstances(NamePrefabPool kind) const;
	int ActiveInstances(NamePrefabPool kind) const;
	int DoubleReleaseCount() const { return doubleReleases; }
	int StaleReleaseCount() const { return staleReleases; }
	size_t PendingReleaseCount() const { return timers.size(); }
	const ParrentPoolInfo *FindPool(NamePrefabPool kind) const;

protected:
	void OnStart() override;
	void OnUpdate(const engine::FrameTime &time) override;

private:
	struct DelayedRelease {
		engine::Handle<engine::GameObject> object;
		engine::Micros due = 0;
	};

	void Prepare();
	int IndexOf(NamePrefabPool kind) const;
	ParrentPoolInfo *PoolOf(NamePrefabPool kind);
	// The kind's pool; a kind not configured but with a registered template gets an
	// empty one here. Null when there is neither.
	ParrentPoolInfo *PoolOrTemplatePool(NamePrefabPool kind);
	void AddPool(const PoolingInfo &info, engine::GameObject *container, std::vector<std::string> *missing);
	std::optional<std::string> TemplateOf(const ParrentPoolInfo &pool) const;
	ParrentPoolInfo &CreatePool(const PoolingInfo &info, engine::GameObject *container);
	engine::GameObject *Container(ParrentPoolInfo &pool);
	engine::GameObject *Spawn(ParrentPoolInfo &pool);
	engine::GameObject *Take(NamePrefabPool kind, std::optional<engine::Vec3> position, engine::GameObject *parent);

	// A deque keeps references to pools valid while a template's hooks add another pool.
	std::deque<ParrentPoolInfo> pools;
	std::array<int, EnumCount<NamePrefabPool>()> poolIndexOfKind{};
	std::vector<DelayedRelease> timers;
	std::vector<DelayedRelease> dueTimers;
	bool prepared = false;
	int doubleReleases = 0;
	int staleReleases = 0;
};

} // namespace game
