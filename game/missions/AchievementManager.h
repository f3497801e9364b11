#pragma once

#include "engine/scene/Services.h"
#include "game/framework/ISaveData.h"
#include "game/missions/AchievementInfromation.h"
#include "engine/data/JsonValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The achievement service: the shipped list of achievements and the player's state on
// each, kept in the progress file beside "GameDataSave" (so a claim and the reward it
// credits are written together). Lives on the service root for the whole run.
//
// Progress only moves achievements with a goal; reaching the goal achieves them (the
// progress is held at the goal), saves and posts UpdateData so the badges refresh.
// Plain progress is written with the next save of the progress file. A saved state
// for a key the list no longer has is kept aside and written back untouched; progress
// past a goal reads as achieved.
class AchievementManager : public engine::RegisteredService<AchievementManager>, public ISaveData {
public:
	static constexpr const char *kSaveKey = "AchievementStates";
	static constexpr const char *kListPath = "data/achievements.json";

	float DisplayTime = 3.f;
	bool ShowExactProgress = true;
	std::string SpoilerAchievementMessage;
	std::vector<AchievementInfromation> AchievementList;
	std::vector<AchievementState> States;

	// Reads the list from the file's text; each problem (path, entry, reason) is appended
	// to errors and the entry left out.
	static std::vector<AchievementInfromation> ReadList(std::string_view text, std::string &spoilerMessage,
		std::vector<std::string> &errors);

	// The list's position of key; -1 when the list has none.
	int FindAchievementIndex(std::string_view key) const;
	void AddAchievementProgress(int index, float progress);
	void SetAchievementProgress(int index, float progress);
	void Unlock(int index);
	void ResetAchievementState();
	void SaveAchievementState();
	// Marks a reached achievement claimed; false when it is not reached or already claimed.
	bool MarkCollected(int index);

	// Whether an achievement in [begin, end) of the list is reached and not yet claimed.
	bool HasClaimable(size_t begin, size_t end) const;

	engine::Json GetData() override;
	void SetData(std::string_view data) override;
	void OnAllDataLoaded() override {}
	void RegisterSaveData() override;

	// Replaces the list (tests, and the start-up read); states follow the new list by key.
	void SetList(std::vector<AchievementInfromation> list);

protected:
	void OnCreate() override;
	void OnDestroy() override;

private:
	bool Valid(int index) const { return index >= 0 && static_cast<size_t>(index) < States.size(); }
	void Changed();

	// Saved states of keys not in the list, written back as they were read.
	engine::JsonValue unknownStates;
};

} // namespace game
