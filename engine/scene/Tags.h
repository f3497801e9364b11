#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using TagId = uint16_t;

// Interned object tags ("Untagged" is 0). Process-wide, so ids stay stable across scenes.
class Tags {
public:
	static TagId Intern(std::string_view name);
	static std::string_view Name(TagId id);
	static constexpr TagId Untagged = 0;
};

// The 16 named physics layers. The game registers names at start-up; an unknown name
// reads as -1 and is logged once.
class Layers {
public:
	static constexpr int kCount = 16;
	static void Register(int index, std::string_view name);
	static int NameToLayer(std::string_view name);
	static std::string_view LayerToName(int index);
};

} // namespace engine
