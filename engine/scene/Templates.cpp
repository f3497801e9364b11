/*
 * Builds object trees from factories looked up by path, or by a pool-kind number that stands for a
 * path. Registration fills both tables; a pool-kind spawn only translates its number and then
 * takes the path route. There the root is opened in the scene, filled by its factory, placed and
 * closed, in that order.
 */
#include "engine/scene/Templates.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HookGuard.h"
#include "engine/scene/Scene.h"

namespace engine {

void Templates::RegisterTemplate(std::string path, Factory factory, std::optional<int> poolKind)
{
	// Copies path, so this must stay ahead of the move below.
	if(poolKind)
		poolKinds[*poolKind] = path;
	factories[std::move(path)] = std::move(factory);
}

bool Templates::HasTemplate(std::string_view path) const { return factories.find(path) != factories.end(); }
bool Templates::HasPoolKind(int poolKind) const { return poolKinds.count(poolKind) != 0; }

std::optional<std::string> Templates::PathOfPoolKind(int poolKind) const
{
	auto it = poolKinds.find(poolKind);
	if(it == poolKinds.end())
		return std::nullopt;
	return it->second;
}

std::vector<std::string> Templates::PathsUnder(std::string_view prefix) const
{
	std::vector<std::string> paths;
	// Keys are sorted, so matches sit side by side and the first mismatch ends the walk; an empty
	// prefix lists every path.
	for(auto it = factories.lower_bound(prefix); it != factories.end() && it->first.starts_with(prefix); ++it)
		paths.push_back(it->first);
	return paths;
}

GameObject *Templates::Instantiate(std::string_view path, const SpawnArgs &args)
{
	auto it = factories.find(path);
	if(it == factories.end())
	{
		Log::Once("template:" + std::string(path), LogLevel::Error, "missing template: " + std::string(path));
		return nullptr;
	}
	const std::string &fullPath = it->first;
	// "fx/hit/Spark" names the root "Spark"; a path without a slash is used whole.
	const size_t slash = fullPath.find_last_of('/');
	std::string name = slash == std::string::npos ? fullPath : fullPath.substr(slash + 1);
	GameObject &root = scene.BeginBuild(std::move(name), args.parent);
	std::optional<int> kind;
	// Runs through all kinds in ascending order, so a path registered under 2 and 5 reports 5.
	for(const auto &[k, p] : poolKinds)
		if(p == fullPath)
			kind = k;
	const TemplateArgs templateArgs{fullPath, kind};
	GuardHook("template factory", [&] { it->second(root, templateArgs); });
	// After the factory, so the caller's position overrides the one it set; before EndBuild, so
	// the create hooks see it.
	if(args.position)
		root.GetTransform().SetPosition(*args.position);
	scene.EndBuild(root, args.active);
	return &root;
}

GameObject *Templates::InstantiatePoolKind(int poolKind, const SpawnArgs &args)
{
	auto it = poolKinds.find(poolKind);
	if(it == poolKinds.end())
	{
		Log::Once("poolkind:" + std::to_string(poolKind), LogLevel::Error,
			"no template for pool kind " + std::to_string(poolKind));
		return nullptr;
	}
	return Instantiate(it->second, args);
}

void Templates::Clear()
{
	factories.clear();
	poolKinds.clear();
}

} // namespace engine
