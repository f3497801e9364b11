/*
 * Loads the achievement list from JSON and keeps one state per list entry at the same index, so
 * AchievementList and States must be resized together. AddAchievementProgress passes through
 * SetAchievementProgress, and reaching the goal leads to Unlock. Unlock and ResetAchievementState
 * end in Changed, which saves and posts the event, while plain progress and claims only mark the
 * record changed. GetData and SetData turn the states to and from JSON by key, and SetList uses
 * that pair to carry states over to a new list.
 */
#include "game/missions/AchievementManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/data/DataFolder.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/SaveGameManager.h"
#include "game/framework/ToastMgr.h"
#include "engine/data/Json.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A number read from a saved state; anything else (text, null, not finite) is 0.
float Number(const engine::Json &object, const char *key)
{
	const auto it = object.find(key);
	if(it == object.end() || !it->is_number())
		return 0.f;
	const double value = it->get<double>();
	return std::isfinite(value) ? static_cast<float>(value) : 0.f;
}

bool Flag(const engine::Json &object, const char *key)
{
	const auto it = object.find(key);
	return it != object.end() && it->is_boolean() && it->get<bool>();
}

} // namespace

std::vector<AchievementInfromation> AchievementManager::ReadList(std::string_view text, std::string &spoilerMessage,
	std::vector<std::string> &errors)
{
	std::vector<AchievementInfromation> list;
	const std::string where = kListPath;
	// With exceptions off, bad JSON comes back as a discarded value, which the next check turns
	// into an error and an empty list.
	const engine::Json doc = engine::Json::parse(text.begin(), text.end(), nullptr, false);
	if(doc.is_discarded() || !doc.is_object() || !doc.contains("achievementList") || !doc["achievementList"].is_array())
	{
		errors.push_back(where + ": not an object with an \"achievementList\" array");
		return list;
	}
	if(doc.contains("SpoilerAchievementMessage") && doc["SpoilerAchievementMessage"].is_string())
		spoilerMessage = doc["SpoilerAchievementMessage"].get<std::string>();
	size_t n = 0;
	for(const engine::Json &entry : doc["achievementList"])
	{
		// The count goes up for skipped entries too, so the number in a message is the entry's
		// position in the file and not in the returned list.
		const std::string at = where + ": achievementList[" + std::to_string(n++) + "]";
		if(!entry.is_object() || !entry.contains("Key") || !entry["Key"].is_string() || entry["Key"].get<std::string>().empty())
		{
			errors.push_back(at + ": no \"Key\" text");
			continue;
		}
		AchievementInfromation info;
		info.Key = entry["Key"].get<std::string>();
		const auto text = [&](const char *key) { return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : std::string(); };
		info.DisplayName = text("DisplayName");
		info.Description = text("Description");
		info.ProgressSuffix = text("ProgressSuffix");
		info.LockOverlay = Flag(entry, "LockOverlay");
		info.Spoiler = Flag(entry, "Spoiler");
		info.Progression = Flag(entry, "Progression");
		info.ProgressGoal = Number(entry, "ProgressGoal");
		info.rewardValue = Number(entry, "rewardValue");
		info.NotificationFrequency = Number(entry, "NotificationFrequency");
		const std::string reward = text("achievementRewardType");
		if(reward == "Coin")
			info.achievementRewardType = AchievementRewardType::Coin;
		else if(reward == "Diamond")
			info.achievementRewardType = AchievementRewardType::Diamond;
		else
		{
			errors.push_back(at + " (key " + info.Key + "): \"achievementRewardType\" must be \"Coin\" or \"Diamond\"");
			continue;
		}
		// Only the first problem of an entry is reported. A progress entry with no ProgressGoal
		// has read 0 above and is refused here, which keeps every accepted progress goal above 0;
		// an entry without Progression may leave it out. Of two entries with one key the first
		// stays.
		if(info.DisplayName.empty())
			errors.push_back(at + " (key " + info.Key + "): no \"DisplayName\"");
		else if(info.Progression && !(info.ProgressGoal > 0.f))
			errors.push_back(at + " (key " + info.Key + "): \"ProgressGoal\" must be above 0");
		else if(info.rewardValue < 0.f)
			errors.push_back(at + " (key " + info.Key + "): \"rewardValue\" must not be negative");
		else if(std::any_of(list.begin(), list.end(), [&](const AchievementInfromation &a) { return a.Key == info.Key; }))
			errors.push_back(at + ": key " + info.Key + " is listed twice");
		else
			list.push_back(std::move(info));
	}
	return list;
}

void AchievementManager::OnCreate()
{
	const DataFolder folder(GetEngine().GetSettings().assetsRoot);
	std::vector<std::string> errors;
	if(const std::optional<std::string> text = folder.ReadText(kListPath, errors))
		SetList(ReadList(*text, SpoilerAchievementMessage, errors));
	for(const std::string &error : errors)
		engine::Log::Error(error);
	// The states live in the progress file; when it has loaded already this record reads
	// its own part of it.
	RegisterSaveData();
	if(SaveGameManager::I().IsConfigured())
		SaveGameManager::I().LoadRecord(*this);
}

void AchievementManager::OnDestroy() { SaveGameManager::I().Unregister(*this); }

// Carries the states over by key: they are written out under the old list, then read back against
// the new one. A state whose key is gone from the new list moves to unknownStates, and returns to
// States if a later list has the key again.
void AchievementManager::SetList(std::vector<AchievementInfromation> list)
{
	// Must come before the list is replaced, since GetData names the states by the keys of
	// AchievementList.
	const engine::Json saved = GetData();
	AchievementList = std::move(list);
	States.assign(AchievementList.size(), AchievementState{});
	SetData(saved.dump());
}

int AchievementManager::FindAchievementIndex(std::string_view key) const
{
	for(size_t i = 0; i < AchievementList.size(); ++i)
		if(AchievementList[i].Key == key)
			return static_cast<int>(i);
	return -1;
}

void AchievementManager::AddAchievementProgress(int index, float progress)
{
	if(!Valid(index))
		return;
	// Going through SetAchievementProgress applies its goal check and its floor of 0. With a goal
	// of 20, progress 18 plus 5 gives 23, so the achievement unlocks and is held at 20.
	SetAchievementProgress(index, States[static_cast<size_t>(index)].Progress + progress);
}

void AchievementManager::SetAchievementProgress(int index, float progress)
{
	if(!Valid(index))
		return;
	const AchievementInfromation &info = AchievementList[static_cast<size_t>(index)];
	AchievementState &state = States[static_cast<size_t>(index)];
	// An entry without Progression ignores progress and is reached through a direct Unlock.
	if(!info.Progression || state.Achieved)
		return;
	if(progress >= info.ProgressGoal)
	{
		Unlock(index);
		return;
	}
	state.Progress = std::max(0.f, progress);
	// Whole notification steps so far: a frequency of 5 and progress of 12 give 2. The check keeps
	// a frequency of 0 from being a divisor.
	if(info.NotificationFrequency > 0.f)
		state.LastProgressUpdate = static_cast<int32_t>(state.Progress / info.NotificationFrequency);
	// Plain progress rides with the next save of the progress file (a kill writes
	// nothing); an achievement reached is saved at once.
	DataChanged = true;
}

void AchievementManager::Unlock(int index)
{
	if(!Valid(index))
		return;
	const AchievementInfromation &info = AchievementList[static_cast<size_t>(index)];
	AchievementState &state = States[static_cast<size_t>(index)];
	if(state.Achieved)
		return;
	// Set before Changed runs, so the save it makes holds the new state, and a second call returns
	// above without another toast or save.
	state.Achieved = true;
	state.Progress = info.Progression ? info.ProgressGoal : 0.f;
	if(info.Progression && info.NotificationFrequency > 0.f)
		state.LastProgressUpdate = static_cast<int32_t>(info.ProgressGoal / info.NotificationFrequency);
	if(ToastMgr *toast = ToastMgr::TryGet())
		toast->Show("Achievement unlocked: " + info.DisplayName);
	Changed();
}

// Sets the flag without saving, so the claim reaches the file with the next save, such as
// SaveAchievementState. The false result on a second call lets a caller credit the reward once.
bool AchievementManager::MarkCollected(int index)
{
	if(!Valid(index))
		return false;
	AchievementState &state = States[static_cast<size_t>(index)];
	if(!state.Achieved || state.Collected)
		return false;
	state.Collected = true;
	DataChanged = true;
	return true;
}

void AchievementManager::ResetAchievementState()
{
	States.assign(AchievementList.size(), AchievementState{});
	Changed();
}

void AchievementManager::SaveAchievementState()
{
	DataChanged = true;
	SaveGameManager::I().Save(true, false, true);
}

bool AchievementManager::HasClaimable(size_t begin, size_t end) const
{
	for(size_t i = begin; i < end && i < States.size(); ++i)
		if(States[i].Achieved && !States[i].Collected)
			return true;
	return false;
}

void AchievementManager::Changed()
{
	DataChanged = true;
	SaveGameManager::I().Save(true, false, true);
	EventDispatcher::I().PostEvent(this, EventID::UpdateData);
}

engine::Json AchievementManager::GetData()
{
	// Starts from the states kept aside and then writes the listed ones over them. A listed key
	// can be in both when its saved value was not an object; the state from States wins.
	engine::Json states = *unknownStates;
	for(size_t i = 0; i < AchievementList.size() && i < States.size(); ++i)
	{
		const AchievementState &s = States[i];
		states[AchievementList[i].Key] = engine::Json{{"progress", s.Progress}, {"lastProgressUpdate", s.LastProgressUpdate},
			{"achieved", s.Achieved}, {"collected", s.Collected}};
	}
	return engine::Json{{"states", std::move(states)}};
}

void AchievementManager::SetData(std::string_view data)
{
	// Everything is cleared first, so empty or unreadable data leaves a fresh state for each entry
	// and nothing kept aside.
	States.assign(AchievementList.size(), AchievementState{});
	*unknownStates = engine::Json::object();
	if(data.empty())
		return;
	const engine::Json doc = engine::Json::parse(data.begin(), data.end(), nullptr, false);
	if(doc.is_discarded() || !doc.is_object() || !doc.contains("states") || !doc["states"].is_object())
	{
		engine::Log::Error(std::string(kSaveKey) + ": the achievement states do not read and start afresh: "
			+ std::string(data.substr(0, 200)));
		return;
	}
	for(const auto &[key, value] : doc["states"].items())
	{
		const int index = FindAchievementIndex(key);
		if(index < 0 || !value.is_object())
		{
			// A key of another version: kept as it was, never shown.
			(*unknownStates)[key] = value;
			continue;
		}
		const AchievementInfromation &info = AchievementList[static_cast<size_t>(index)];
		AchievementState &state = States[static_cast<size_t>(index)];
		state.Progress = std::max(0.f, Number(value, "progress"));
		// Clamped while still a float, because converting a float beyond the int32 range is
		// undefined.
		state.LastProgressUpdate = static_cast<int32_t>(std::clamp(Number(value, "lastProgressUpdate"), 0.f, 1.e9f));
		state.Achieved = Flag(value, "achieved");
		state.Collected = state.Achieved && Flag(value, "collected");
		// Progress at or past the goal is an achievement reached, held at its goal.
		if(info.Progression && state.Progress >= info.ProgressGoal)
		{
			state.Achieved = true;
			// Read again, because the earlier read cleared it for a state not marked achieved.
			// Saved progress 25 with a goal of 20, not achieved but collected, ends as achieved,
			// collected and at progress 20.
			state.Collected = Flag(value, "collected");
		}
		// Also lifts a state achieved under a lower goal: reached at 10, it reads 20 once the list
		// asks for 20.
		if(state.Achieved && info.Progression)
			state.Progress = info.ProgressGoal;
	}
}

void AchievementManager::RegisterSaveData() { SaveGameManager::I().RegisterMandatoryData(kSaveKey, *this); }

} // namespace game
