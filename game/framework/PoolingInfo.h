#pragma once

#include "game/framework/Enums.h"

#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

namespace game {

// One configured pool kind: its template and how many instances exist up front.
struct PoolingInfo {
	std::string name;                 // label; the kind's name when empty
	NamePrefabPool kind = NamePrefabPool::None;
	std::string templatePath;         // empty: the template registered for the kind
	int countStartSpawn = 0;
};

// The live pool of one kind: the container its free instances sit under and every
// instance made for it, active or not, in creation order (the list only grows).
struct ParrentPoolInfo {
	std::string name;
	NamePrefabPool namePool = NamePrefabPool::None;
	engine::Handle<engine::GameObject> parrentSpawnObj;
	std::vector<engine::Handle<engine::GameObject>> listObject;
	std::string templatePath;
};

} // namespace game
