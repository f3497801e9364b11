#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

// A set of the 16 physics layers, used to filter queries. Built from layer names
// (LayerMask::Of({"Wall", "Character"})) or indices; unknown names are logged and left out.
class LayerMask {
public:
	constexpr LayerMask() = default;
	constexpr explicit LayerMask(uint32_t bits) : bits(bits & kAllBits) {}

	static LayerMask Of(std::initializer_list<std::string_view> names);
	static constexpr LayerMask All() { return LayerMask(kAllBits); }
	static constexpr LayerMask None() { return LayerMask(); }
	// Indices outside 0..15 give the empty mask.
	static constexpr LayerMask Layer(int index)
	{
		return index >= 0 && index < 16 ? LayerMask(1u << index) : LayerMask();
	}

	constexpr bool Contains(int layer) const { return (Layer(layer).bits & bits) != 0; }
	constexpr bool IsEmpty() const { return bits == 0; }
	constexpr uint32_t Bits() const { return bits; }

	constexpr LayerMask operator|(LayerMask o) const { return LayerMask(bits | o.bits); }
	constexpr LayerMask operator&(LayerMask o) const { return LayerMask(bits & o.bits); }
	constexpr LayerMask operator~() const { return LayerMask(~bits); }
	constexpr LayerMask &operator|=(LayerMask o) { bits = (bits | o.bits) & kAllBits; return *this; }
	constexpr bool operator==(const LayerMask &) const = default;

private:
	static constexpr uint32_t kAllBits = 0xFFFFu;
	uint32_t bits = 0;
};

} // namespace engine
