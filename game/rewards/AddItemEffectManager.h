#pragma once

#include "game/framework/Enums.h"

#include "engine/core/Vec.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Services.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

class ItemResourceData;

// The reward fly-in: a reward panel with the kind's icon and amount, then coin or
// diamond icons flying from it into the balance counters. The reward is credited to the
// progress store in full when the fly-in starts; the icons only bring the shown
// counters (DisplayedBalance) up to the stored balance icon by icon, so a reload, quit
// or crash during a flight loses nothing. Lives with the scene it shows rewards in; it
// builds its own overlay canvas when the scene gives none, with balance counters (shown
// while rewards come in) as the icons' targets.
class AddItemEffectManager : public engine::SceneService<AddItemEffectManager> {
public:
	using Callback = std::function<void()>;

	static constexpr float kPanelScaleSeconds = 0.2f;
	static constexpr float kIconGapSeconds = 0.1f;
	static constexpr float kIconFlightSeconds = 1.f;
	static constexpr float kIconFadeSeconds = 0.2f;
	static constexpr float kPanelHoldSeconds = 1.f;

	const ItemResourceData *itemResourceData = nullptr;
	engine::RectTransform *canvasUI = nullptr;
	engine::RectTransform *posRewardUI = nullptr;
	engine::RectTransform *posCoinUI = nullptr;
	engine::RectTransform *posDiamondUI = nullptr;
	int32_t countShowUI = 0;
	float minAnimDuration = 0.5f;
	float maxAnimDuration = 0.9f;
	float minAnimDurationUI = 0.5f;
	float maxAnimDurationUI = 0.9f;

	// Credits value of kind now, then shows the panel and flies min(iconCount, value)
	// icons; onDone runs when the panel has gone.
	void ShowItemsUI(ItemResourceType kind, int64_t value, int32_t iconCount, Callback onDone = {});
	// The same flight without the panel, starting at start (scaled from startScale).
	void ShowItemsUIWithPos(ItemResourceType kind, engine::RectTransform *start, int64_t value, int32_t iconCount,
		float startScale, Callback onDone = {});
	// In-level coins flying to a world position; nothing is credited.
	void ShowItemsSprite(ItemResourceType kind, engine::Vec3 collected, engine::Vec3 target, int32_t count);
	// The kind's icon name; empty when none.
	std::string SpriteItem(ItemResourceType kind) const;

	// The fly-in when the service exists, else the reward credited at once and onDone
	// called: what every screen that pays a reward calls.
	static void Show(ItemResourceType kind, int64_t value, int32_t iconCount, Callback onDone = {});
	static void ShowWithPos(ItemResourceType kind, engine::RectTransform *start, int64_t value, int32_t iconCount,
		float startScale, Callback onDone = {});
	// Adds a coin or diamond reward to the progress store (other kinds are not credited here).
	static void Grant(ItemResourceType kind, int64_t value);
	// What the balance counters show: the stored balance less the part still flying.
	static int64_t DisplayedBalance(ItemResourceType kind);
	int64_t InFlight(ItemResourceType kind) const;

protected:
	void OnCreate() override;
	void OnDestroy() override;

private:
	struct Flight {
		ItemResourceType kind = ItemResourceType::None;
		int64_t value = 0;
		int32_t icons = 0;
		int64_t perIcon = 0;
		int64_t remainder = 0;
		int32_t landed = 0;
		float startScale = 1.f;
		engine::Vec2 start;
		engine::Handle<engine::GameObject> panel;
		Callback onDone;
	};

	void BuildDefaultCanvas();
	void BuildBalanceBar(engine::GameObject &canvas);
	void ShowBalanceBar(bool shown);
	void Begin(std::shared_ptr<Flight> flight, bool withPanel);
	engine::Routine FlyIn(Flight *flight, bool withPanel);
	std::shared_ptr<Flight> FindFlight(const Flight *raw) const;
	void Forget(const Flight *flight);
	void LaunchIcon(const std::shared_ptr<Flight> &flight, int32_t index);
	void Land(const std::shared_ptr<Flight> &flight);
	engine::GameObject *Take(NamePrefabPool kind, engine::GameObject *parent);
	void Release(engine::GameObject &object);
	engine::Vec2 CanvasPoint(const engine::RectTransform *rect) const;
	size_t SlotOf(ItemResourceType kind) const;

	std::array<int64_t, 2> inFlight{};
	// The coin and diamond counters of the overlay the icons fly to (when it built them).
	engine::Handle<engine::GameObject> balanceBar;
	// The fly-ins under way; each routine works on its entry and drops it when it ends.
	std::vector<std::shared_ptr<Flight>> flights;   // coins, diamonds credited but still flying
};

} // namespace game
