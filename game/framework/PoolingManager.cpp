/*
 * Hands out pooled game objects by kind and takes them back by deactivating them. Prepare builds
 * the pools from the configured list and file, once, either at start or on the first request or
 * reservation. Take reuses an inactive instance or spawns a new one, and DisableObject releases it
 * at once or queues a timer that OnUpdate carries out. Creating, activating and deactivating
 * objects run hooks that can call back into this class, so pools are looked up again by kind after
 * such steps instead of being held by reference.
 */
#include "game/framework/PoolingManager.h"

#include "game/framework/PoolConfig.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace game {

namespace {

// A kind without a name is shown by its number, such as "#999", so that a message still identifies
// it.
std::string KindText(NamePrefabPool kind)
{
	const std::string_view name = EnumName(kind);
	return name.empty() ? "#" + std::to_string(static_cast<int>(kind)) : std::string(name);
}

// Guards the indexing of poolIndexOfKind. The sign is tested before the cast to an unsigned type.
bool KindInRange(NamePrefabPool kind)
{
	const int value = static_cast<int>(kind);
	return value >= 0 && static_cast<size_t>(value) < EnumCount<NamePrefabPool>();
}

// Long enough for any game delay and far from overflowing the microsecond clock.
constexpr double kLongestDelaySeconds = 1e9;

} // namespace

void PoolingManager::OnStart() { Prepare(); }

void PoolingManager::Prepare()
{
	if(prepared)
		return;
	// Set before the work, because hooks of the instances spawned below may request objects and so
	// enter Prepare again.
	prepared = true;
	// Works on a copy, so the file's records do not end up in listPoolingInfo. They are appended
	// after it, and since AddPool keeps the first pool of a kind, the list takes precedence over
	// the file.
	std::vector<PoolingInfo> configured = listPoolingInfo;
	if(!configFile.empty())
	{
		PoolConfig::Result file = PoolConfig::ReadFile(configFile);
		for(const std::string &error : file.errors)
		{
			if(file.readable)
				engine::Log::Error("pool: " + error);
			else
				engine::Log::Warning("pool: " + error);
		}
		configured.insert(configured.end(), file.pools.begin(), file.pools.end());
	}
	// Kinds whose templates are not registered (yet) are named in one line, not one each.
	std::vector<std::string> missing;
	for(const PoolingInfo &info : configured)
		AddPool(info, nullptr, &missing);
	if(!missing.empty())
	{
		std::string names;
		for(const std::string &name : missing)
			names += (names.empty() ? "" : ", ") + name;
		engine::Log::Warning("pool: nothing made up front for " + std::to_string(missing.size()) +
			" kind(s) without a registered template: " + names);
	}
}

void PoolingManager::AddPool(const PoolingInfo &info, engine::GameObject *container)
{
	AddPool(info, container, nullptr);
}

void PoolingManager::AddPool(const PoolingInfo &info, engine::GameObject *container, std::vector<std::string> *missing)
{
	if(info.kind == NamePrefabPool::None || !KindInRange(info.kind))
	{
		engine::Log::Error("pool: cannot configure kind " + KindText(info.kind));
		return;
	}
	// A second configuration of a kind is ignored without a message, including its start count and
	// container.
	if(PoolOf(info.kind))
		return;
	ParrentPoolInfo &pool = CreatePool(info, container);
	// With a collecting list, a kind without a template is noted there instead of going through
	// the warning in Spawn. The pool itself stays, so later requests can fill it once a template
	// is registered.
	if(info.countStartSpawn > 0 && missing && !TemplateOf(pool))
	{
		missing->push_back(pool.name);
		return;
	}
	const NamePrefabPool kind = info.kind;
	// The pool is looked up for each instance, as a spawn may add pools. The first failure ends
	// the loop.
	for(int i = 0; i < info.countStartSpawn; ++i)
		if(!Spawn(*PoolOf(kind)))
			break;
}

ParrentPoolInfo &PoolingManager::CreatePool(const PoolingInfo &info, engine::GameObject *container)
{
	ParrentPoolInfo &pool = pools.emplace_back();
	pool.name = info.name.empty() ? KindText(info.kind) : info.name;
	pool.namePool = info.kind;
	pool.templatePath = info.templatePath;
	if(container)
		pool.parrentSpawnObj = container->GetHandle();
	// An index stays valid when the pool container grows, where a stored pointer might not.
	poolIndexOfKind[static_cast<size_t>(info.kind)] = static_cast<int>(pools.size() - 1);
	return pool;
}

// Lets a kind that was never configured be used as long as a template is registered for it; its
// pool is created on demand with no instances.
ParrentPoolInfo *PoolingManager::PoolOrTemplatePool(NamePrefabPool kind)
{
	if(ParrentPoolInfo *pool = PoolOf(kind))
		return pool;
	if(KindInRange(kind) && GetEngine().GetTemplates().HasPoolKind(static_cast<int>(kind)))
		return &CreatePool(PoolingInfo{{}, kind, {}, 0}, nullptr);
	return nullptr;
}

// Gives -1 both for a kind out of range and for one without a pool, so callers need a single test.
int PoolingManager::IndexOf(NamePrefabPool kind) const
{
	return KindInRange(kind) ? poolIndexOfKind[static_cast<size_t>(kind)] : -1;
}

ParrentPoolInfo *PoolingManager::PoolOf(NamePrefabPool kind)
{
	const int index = IndexOf(kind);
	return index < 0 ? nullptr : &pools[static_cast<size_t>(index)];
}

const ParrentPoolInfo *PoolingManager::FindPool(NamePrefabPool kind) const
{
	const int index = IndexOf(kind);
	return index < 0 ? nullptr : &pools[static_cast<size_t>(index)];
}

// Made on first need under the manager's own object, and made again if the previous container was
// destroyed or is about to be.
engine::GameObject *PoolingManager::Container(ParrentPoolInfo &pool)
{
	if(engine::GameObject *container = pool.parrentSpawnObj.Get())
		if(!container->IsPendingDestroy())
			return container;
	engine::GameObject &container = GetScene().CreateObject(pool.name, &Owner());
	pool.parrentSpawnObj = container.GetHandle();
	return &container;
}

// Evaluated at every spawn, so a template registered later is picked up. A configured path that is
// not registered falls back to the template registered for the kind.
std::optional<std::string> PoolingManager::TemplateOf(const ParrentPoolInfo &pool) const
{
	const engine::Templates &templates = GetEngine().GetTemplates();
	if(!pool.templatePath.empty() && templates.HasTemplate(pool.templatePath))
		return pool.templatePath;
	return templates.PathOfPoolKind(static_cast<int>(pool.namePool));
}

engine::GameObject *PoolingManager::Spawn(ParrentPoolInfo &pool)
{
	const std::optional<std::string> path = TemplateOf(pool);
	if(!path)
	{
		// The key contains the kind, so a request repeated every frame warns once per kind.
		engine::Log::Once("pool:template:" + KindText(pool.namePool), engine::LogLevel::Warning,
			"pool: no template for kind " + KindText(pool.namePool) +
				(pool.templatePath.empty() ? std::string() : " (\"" + pool.templatePath + "\" is not registered)"));
		return nullptr;
	}
	// Copied before instantiating, since the hooks may add pools and the reference must not be
	// relied on afterwards.
	const NamePrefabPool kind = pool.namePool;
	engine::GameObject *object =
		GetEngine().GetTemplates().Instantiate(*path, engine::SpawnArgs{Container(pool), {}, false});
	if(!object)
		return nullptr;
	// The template's hooks may have added pools; look this one up again.
	PoolOf(kind)->listObject.push_back(object->GetHandle());
	return object;
}

// The count is a total, not an increase: with 3 instances present, in use or free, reserving 5
// makes 2 more and reserving 2 makes none.
void PoolingManager::Reserve(NamePrefabPool kind, int count)
{
	if(kind == NamePrefabPool::None || !KindInRange(kind))
		return;
	Prepare();
	if(!PoolOrTemplatePool(kind))
		return;
	for(int have = TotalInstances(kind); have < count; ++have)
		if(!Spawn(*PoolOf(kind)))
			break;
}

engine::GameObject *PoolingManager::GetObject(NamePrefabPool kind, engine::Vec3 position, engine::GameObject *parent)
{
	return Take(kind, position, parent);
}

// Passes no position, so Take skips the step that sets one.
engine::GameObject *PoolingManager::GetObject(NamePrefabPool kind, engine::GameObject *parent)
{
	return Take(kind, std::nullopt, parent);
}

engine::GameObject *PoolingManager::Take(NamePrefabPool kind, std::optional<engine::Vec3> position,
	engine::GameObject *parent)
{
	if(kind == NamePrefabPool::None)
	{
		engine::Log::Once("pool:none", engine::LogLevel::Warning, "pool: object of kind None requested");
		return nullptr;
	}
	Prepare();
	ParrentPoolInfo *pool = PoolOrTemplatePool(kind);
	if(!pool)
	{
		engine::Log::Once("pool:unknown:" + KindText(kind), engine::LogLevel::Error,
			"pool: unknown kind " + KindText(kind));
		return nullptr;
	}

	engine::GameObject *object = nullptr;
	size_t slot = 0;
	for(; slot < pool->listObject.size(); ++slot)
	{
		engine::GameObject *candidate = pool->listObject[slot].Get();
		// Free means switched off itself. An instance that is active but sits under an inactive
		// parent still counts as in use and is not handed out twice.
		if(candidate && !candidate->IsPendingDestroy() && !candidate->ActiveSelf())
		{
			object = candidate;
			break;
		}
	}
	if(!object)
		object = Spawn(*pool);
	if(!object)
		return nullptr;

	// Without a parent the instance goes back under its container, so that a released
	// effect never follows the object it was last attached to.
	object->SetParent(parent ? parent : Container(*PoolOf(kind)), true);
	if(position)
		object->GetTransform().SetPosition(*position);
	// Activation comes after parent and position are set, so that enable hooks already find the
	// object in its place.
	object->SetActive(true);
	// Every activation starts a new life, so the entry is renewed to read as live
	// through this one. The enable hooks may have added instances; search when the
	// remembered slot no longer holds the object (a new instance has none).
	std::vector<engine::Handle<engine::GameObject>> &entries = PoolOf(kind)->listObject;
	if(slot >= entries.size() || entries[slot].Get() != object)
		slot = static_cast<size_t>(std::find_if(entries.begin(), entries.end(),
			[object](const engine::Handle<engine::GameObject> &h) { return h.Get() == object; }) - entries.begin());
	// A search that finds nothing leaves the slot at the list's size, and then no entry is
	// written.
	if(slot < entries.size())
		entries[slot] = object->GetHandle();
	return object;
}

void PoolingManager::DisableObject(engine::GameObject *obj, float time)
{
	if(!obj || obj->IsPendingDestroy())
		return;
	// Releasing an inactive object does nothing but raise a counter.
	if(!obj->ActiveSelf())
	{
		++doubleReleases;
		return;
	}
	// Written as a negation so that NaN, for which each comparison is false, releases at once like
	// zero and negative times.
	if(!(time > 0.f))
	{
		obj->SetActive(false);
		return;
	}
	// Infinity is cut to the limit as well; 1e9 seconds are 1e15 microseconds, well inside a
	// 64-bit range.
	const double seconds = std::min(static_cast<double>(time), kLongestDelaySeconds);
	// A further delayed release of the same object adds a second timer. The earlier due time wins,
	// and the other is then counted as stale.
	timers.push_back({obj->GetHandle(), Time().GameMicros() + engine::SecondsToMicros(seconds)});
}

void PoolingManager::OnUpdate(const engine::FrameTime &)
{
	if(timers.empty())
		return;
	const engine::Micros now = Time().GameMicros();
	// Take the due releases out first: deactivating runs hooks that may ask for more.
	// Both lists keep their order and their storage (std::stable_partition would take
	// a temporary buffer every frame).
	dueTimers.clear();
	size_t kept = 0;
	// With due times 5, 20, 8 and the clock at 10, the timers for 5 and 8 move to dueTimers while
	// 20 shifts from index 1 to 0; the erase then cuts the tail to one entry.
	for(size_t i = 0; i < timers.size(); ++i)
	{
		if(timers[i].due <= now)
			dueTimers.push_back(std::move(timers[i]));
		else
		{
			if(kept != i)
				timers[kept] = std::move(timers[i]);
			++kept;
		}
	}
	timers.erase(timers.begin() + static_cast<std::ptrdiff_t>(kept), timers.end());
	// Hooks run here may queue releases, but those go into timers, so this list does not change
	// under the loop and new ones wait for a later update.
	for(const DelayedRelease &release : dueTimers)
	{
		engine::GameObject *object = release.object.Get();
		// SameLife drops a timer whose object was released and handed out again since it was
		// queued; without it, the old timer would switch off the new user's instance.
		if(object && release.object.SameLife() && object->ActiveSelf() && !object->IsPendingDestroy())
			object->SetActive(false);
		else
			++staleReleases;
	}
	dueTimers.clear();
}

void PoolingManager::DisableAllObject()
{
	// Cleared first, so that no pending release outlives the sweep. Timers queued by the disable
	// hooks below are kept.
	timers.clear();
	// Indexed: a disable hook may hand out (and so append) instances or pools.
	for(size_t p = 0; p < pools.size(); ++p)
	{
		for(size_t i = 0; i < pools[p].listObject.size(); ++i)
		{
			engine::GameObject *object = pools[p].listObject[i].Get();
			if(object && object->ActiveSelf())
				object->SetActive(false);
		}
	}
}

// Entries of destroyed objects stay in the list, so its size may exceed the number of instances;
// only handles that still resolve are counted.
int PoolingManager::TotalInstances(NamePrefabPool kind) const
{
	const ParrentPoolInfo *pool = FindPool(kind);
	if(!pool)
		return 0;
	return static_cast<int>(std::count_if(pool->listObject.begin(), pool->listObject.end(),
		[](const auto &handle) { return handle.Get() != nullptr; }));
}

int PoolingManager::ActiveInstances(NamePrefabPool kind) const
{
	const ParrentPoolInfo *pool = FindPool(kind);
	if(!pool)
		return 0;
	return static_cast<int>(std::count_if(pool->listObject.begin(), pool->listObject.end(), [](const auto &handle) {
		const engine::GameObject *object = handle.Get();
		return object && object->ActiveSelf();
	}));
}

} // namespace game
