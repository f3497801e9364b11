#pragma once

#include "engine/anim/TrackEntry.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class SkeletonComponent;
class SkeletonData;
class SkeletonGraphic;
class SkeletonRenderer;
} // namespace engine

namespace game {

// Stateless helpers over skeletal instances in the world (SkeletonRenderer) and on
// screens (SkeletonGraphic): skins, skeleton data swaps, playing a body animation with
// a completion callback, and queries of track 0. A skin name the skeleton lacks leaves
// the current skin in place and is logged once.
class MixSkinManager {
public:
	using Callback = std::function<void()>;

	// Applies the named skin, resets the slots to the setup pose and re-poses at once.
	// False (nothing changed) when the skeleton has no such skin.
	static bool SetSkinSkeleton(engine::SkeletonRenderer &instance, std::string_view name);
	// One skin combining every named one (named after the first); unknown names are
	// skipped. False (nothing changed) when none of them exists.
	static bool SetSkinMixSkeleton(engine::SkeletonRenderer &instance, std::span<const std::string> names);
	static bool SetSkinSkeletonGraphic(engine::SkeletonGraphic &instance, std::string_view name);

	// Swaps the skeleton data and sets the initial skin; the world variant clears its tracks first.
	static void SetSkeletonDataAsset(engine::SkeletonGraphic &instance, const engine::SkeletonData &skeleton,
		std::string_view skinName);
	static void SetSkeletonDataAsset(engine::SkeletonRenderer &instance, const engine::SkeletonData &skeleton,
		std::string_view skinName);

	// Sets the animation on track 0; a missing one changes nothing on screen and its
	// completion still arrives once, at the next update, so callers waiting on it go on.
	static engine::TrackEntry *SetAnimation(engine::SkeletonRenderer &instance, std::string_view name, bool loop,
		float timeScale, Callback onComplete = {});
	static engine::TrackEntry *SetAnimation(engine::SkeletonGraphic &instance, std::string_view name, bool loop,
		float timeScale, Callback onComplete = {});

	static void SetTimeScaleCurrentAnim(engine::SkeletonComponent &instance, float value);
	static bool HasAnimation(const engine::SkeletonComponent &instance, std::string_view name);
	// Whether track 0's entry plays that animation.
	static bool IsCurrentAnimation(engine::SkeletonComponent &instance, std::string_view name);

	// The shared forms behind the world and screen variants.
	static bool ApplySkin(engine::SkeletonComponent &instance, std::string_view name);
	static bool ApplySkinMix(engine::SkeletonComponent &instance, std::span<const std::string> names);
	static engine::TrackEntry *PlayOnBody(engine::SkeletonComponent &instance, std::string_view name, bool loop,
		float timeScale, Callback onComplete);
};

} // namespace game
