#pragma once

#include "game/store/AnalyticID.h"

#include <cstdint>
#include <string_view>

namespace game {

// The ad placements are the analytics identifiers; their names go with every ad request.
using RewardPlaceID = AnalyticID::RewardPlaceID;
using InterPlaceID = AnalyticID::InterPlaceID;
using BannerPlaceID = AnalyticID::BannerPlaceID;

// Where a banner sits; every popup that shows a banner asks for Bottom.
enum class BannerPosition : int32_t { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

template<>
struct EnumTraits<BannerPosition> {
	static constexpr std::array<std::string_view, 7> names{"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft",
		"BottomRight", "Center"};
};

} // namespace game
