/*
 * Builds the achievements screen with one row per list entry, then chooses and orders the rows
 * each time Init or Rebuild runs. The rows vector stays in list order, so rows[i] and the
 * manager's States[i] belong to the same achievement, while shown holds the visible rows in
 * display order. Place turns that order into positions, and a claimed row calls MoveToEnd, which
 * reorders shown without reading the states again.
 */
#include "game/missions/AchievementPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/framework/PopupBody.h"
#include "game/level/PopupFit.h"
#include "game/missions/AchievementManager.h"
#include "game/missions/UIAchievement.h"

#include <algorithm>
#include <cstdint>

namespace game {

namespace {

constexpr engine::Vec2 kPanel{980.f, 1640.f};

} // namespace

void AchievementPopup::Build(engine::GameObject &root)
{
	auto &menu = root.AddComponent<AchievementPopup>();
	menu._UILayer = eUILayer::Popup;
	const PopupParts parts = PopupBody::Build(root, "Achievements", kPanel, &menu);
	engine::RectTransform &view = engine::RectTransform::Create(parts.panel->Owner(), "scroll");
	view.Place({0.5f, 0.f}, {0.f, 180.f}, {920.f, kPanel.y - 220.f});
	engine::Image &back = view.Owner().AddComponent<engine::Image>();
	back.SetColour(engine::Colour::Rgb(0x14, 0x18, 0x24));
	back.SetRaycastTarget(true);
	view.Owner().AddComponent<engine::RectMask>();
	menu.scrollRect = &view.Owner().AddComponent<engine::ScrollView>();
	menu.scrollRect->SetAxes(false, true);
	engine::RectTransform &content = engine::RectTransform::Create(view.Owner(), "content");
	content.Place({0.5f, 0.f}, {0.f, 0.f}, {900.f, 0.f});
	content.SetPivot({0.5f, 0.f});
	menu.scrollRect->SetContent(&content);
	menu.scrollContent = &content;
	const size_t count = AchievementManager::IsInstanceValid() ? AchievementManager::I().AchievementList.size() : 0;
	AchievementPopup *self = &menu;
	for(size_t i = 0; i < count; ++i)
	{
		UIAchievement &row = UIAchievement::Build(content.Owner(), static_cast<int>(i));
		row.onClaimed = [self](UIAchievement &claimed) { self->MoveToEnd(claimed); };
		menu.rows.push_back(&row);
	}
	auto &fit = root.AddComponent<PopupFit>();
	fit.panel = parts.panel;
	fit.designSize = kPanel;
}

void AchievementPopup::Init(const std::vector<std::any> &params)
{
	startAchievementID = 0;
	endAchievementID = static_cast<int>(rows.size());
	if(params.size() >= 2)
	{
		// The pointer form of any_cast gives null on another type, so the range applies only when
		// both values are int32_t; otherwise the full list stays.
		const int32_t *start = std::any_cast<int32_t>(&params[0]);
		const int32_t *end = std::any_cast<int32_t>(&params[1]);
		if(start && end)
		{
			startAchievementID = std::clamp(*start, 0, static_cast<int32_t>(rows.size()));
			// Clamped from the start and not from 0, so the range cannot run backwards: with 10
			// rows, 8 and 3 become the empty range 8 to 8.
			endAchievementID = std::clamp(*end, startAchievementID, static_cast<int32_t>(rows.size()));
		}
	}
	Rebuild();
	if(scrollRect)
		scrollRect->SetNormalisedPosition({0.f, 0.f});
	PlayOpen();
}

void AchievementPopup::Rebuild()
{
	shown.clear();
	if(!AchievementManager::IsInstanceValid())
		return;
	const std::vector<AchievementState> &states = AchievementManager::I().States;
	// The three tests below exclude one another and cover each state, so a row in range is added
	// at most once.
	const auto pass = [&](auto wanted) {
		for(int i = startAchievementID; i < endAchievementID && static_cast<size_t>(i) < rows.size(); ++i)
			if(static_cast<size_t>(i) < states.size() && wanted(states[static_cast<size_t>(i)]))
				shown.push_back(rows[static_cast<size_t>(i)]);
	};
	pass([](const AchievementState &s) { return s.Achieved && !s.Collected; });
	pass([](const AchievementState &s) { return !s.Achieved; });
	pass([](const AchievementState &s) { return s.Achieved && s.Collected; });
	for(UIAchievement *row : rows)
		row->Owner().SetActive(false);
	for(UIAchievement *row : shown)
	{
		row->Owner().SetActive(true);
		row->Set();
	}
	Place();
}

void AchievementPopup::Place()
{
	// Only shown rows count for the height. Row i sits at i row heights plus 10, so hidden rows
	// leave no gap.
	if(scrollContent)
		scrollContent->SetSizeDelta({900.f, static_cast<float>(shown.size()) * UIAchievement::kRowHeight});
	for(size_t i = 0; i < shown.size(); ++i)
		if(auto *rect = shown[i]->Owner().GetComponent<engine::RectTransform>())
			rect->SetAnchoredPosition({0.f, static_cast<float>(i) * UIAchievement::kRowHeight + 10.f});
}

void AchievementPopup::MoveToEnd(UIAchievement &row)
{
	const auto it = std::find(shown.begin(), shown.end(), &row);
	if(it == shown.end())
		return;
	// The row lands behind rows claimed earlier; the next Rebuild puts the claimed group back in
	// list order.
	shown.erase(it);
	shown.push_back(&row);
	Place();
}

} // namespace game
