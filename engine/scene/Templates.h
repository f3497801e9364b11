#pragma once

#include "engine/core/Vec.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// Where and how an instance comes up.
struct SpawnArgs {
	GameObject *parent = nullptr;
	std::optional<Vec3> position;   // world position; none keeps the template's
	bool active = true;
};

// What a factory is told about the instance it builds.
struct TemplateArgs {
	std::string_view path;
	std::optional<int> poolKind;
};

// Object templates (prefabs): C++ factories registered under a resource path and,
// for pooled kinds, a pool-kind number. Instantiate builds the whole tree with no hook
// running, then runs the create hooks, then the enable hooks if the tree is active.
class Templates {
public:
	using Factory = std::function<void(GameObject &root, const TemplateArgs &)>;

	explicit Templates(Scene &scene) : scene(scene) {}

	void RegisterTemplate(std::string path, Factory factory, std::optional<int> poolKind = {});
	bool HasTemplate(std::string_view path) const;
	bool HasPoolKind(int poolKind) const;
	std::optional<std::string> PathOfPoolKind(int poolKind) const;
	// Every registered path that starts with prefix, in sorted order.
	std::vector<std::string> PathsUnder(std::string_view prefix) const;

	// An unknown path logs once and gives null; callers skip missing objects.
	GameObject *Instantiate(std::string_view path, const SpawnArgs &args = {});
	GameObject *InstantiatePoolKind(int poolKind, const SpawnArgs &args = {});
	void Clear();

private:
	Scene &scene;
	std::map<std::string, Factory, std::less<>> factories;
	std::map<int, std::string> poolKinds;
};

} // namespace engine
