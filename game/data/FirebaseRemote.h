#pragma once

#include "game/data/RecordFields.h"
#include "game/data/RemoteDefaults.h"
#include "game/data/RemoteRecordReader.h"

#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Services.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class RemoteConfigClient;
struct FetchTask;
} // namespace engine

namespace game {

// The remote configuration of the game: eight typed records of tunable economy and
// feature values, each kept remotely as JSON text under its record's name. The game runs
// on the authored defaults; once per run the values are fetched, and after the fetch
// ends (also without a network, failed or timed out) each record whose text reads and
// passes its rules replaces the live one, whole. Readers read the live records. A scene
// service on the persistent root, alive for the run.
class FirebaseRemote : public engine::SceneService<FirebaseRemote> {
public:
	using DefaultsTable = std::map<std::string, std::string>;
	using SetDefaultListener = std::function<void(DefaultsTable &table)>;
	using DataCompletedListener = std::function<void()>;

	// Without defaults the shipped defaults file is read; without a client the platform's
	// remote configuration client is used.
	explicit FirebaseRemote(std::shared_ptr<const RemoteDefaults> defaults = nullptr,
		engine::RemoteConfigClient *client = nullptr);
	~FirebaseRemote() override;

	remote::GameConfig gameConfig;
	remote::SpinConfig spinConfig;
	remote::UpgadeCharacterConfig upgadeCharacterConfig;
	remote::BuyCharacterConfig buyCharacterConfig;
	remote::IAPConfig iAPConfig;
	remote::PowerIngame powerIngame;
	remote::ShopItemIngame shopItemIngame;
	remote::SettingConfig settingConfig;

	remote::GameConfig gameConfigDF;
	remote::SpinConfig spinConfigDF;
	remote::UpgadeCharacterConfig upgadeCharacterConfigDF;
	remote::BuyCharacterConfig buyCharacterConfigDF;
	remote::IAPConfig iAPConfigDF;
	remote::PowerIngame powerIngameDF;
	remote::ShopItemIngame shopItemIngameDF;
	remote::SettingConfig settingConfigDF;

	// True once the fetch has ended, whatever its outcome.
	bool IsFirebaseFetchCompleted() const { return fetchCompleted; }
	// True once the records have been read and the completion listeners called.
	bool IsFirebaseGetDataCompleted() const { return getDataCompleted; }
	const RemoteDefaults &Defaults() const { return *defaults; }

	// Called with the defaults table (key -> JSON text) before it goes to the service; a
	// listener may add its own key. Registrations outlive this object; the ForLife forms
	// end with the owning component.
	static int AddOnSetDefault(SetDefaultListener listener);
	static void RemoveOnSetDefault(int id);
	static void OnSetDefaultForLife(engine::Component &owner, SetDefaultListener listener);
	// Called once the records are read, before IsFirebaseGetDataCompleted turns true.
	static int AddOnSetDataCompleted(DataCompletedListener listener);
	static void RemoveOnSetDataCompleted(int id);
	static void OnSetDataCompletedForLife(engine::Component &owner, DataCompletedListener listener);

	// Writes "Tag Velmor log " followed by text as an info line.
	static void ApiDebug(std::string_view text);
	// The JSON text of the default record at index in the key order; empty past the end.
	std::string CopyDefaultValue(int index) const;
	// The service's current text for key (fetched, else default), carriage returns removed.
	std::string GetRemoteText(std::string_view key) const;

	// Reads text over a copy of live; the copy must read (missing keys keep their values,
	// a wrong type fails) and pass the record's rules, then replaces live. Otherwise live
	// stays and the reason is logged. Used for the eight records and for "api_infor".
	template<class T>
	static bool ReadRecord(std::string_view key, std::string_view text, T &live)
	{
		std::string why;
		std::optional<T> record = RemoteRecordReader::FromText(text, key, live, RecordReadMode::Overlay, why);
		if(!record)
		{
			engine::Log::Warning("FirebaseRemote: kept the current " + std::string(key) + ": " + why);
			return false;
		}
		live = std::move(*record);
		return true;
	}

protected:
	void OnCreate() override;
	void OnEnable() override;

private:
	// Each record with its key, live copy and default, in fetch order.
	template<class Self, class Visit>
	static void Records(Self &self, Visit &&visit)
	{
		visit(remote::GameConfig::kKey, self.gameConfig, self.gameConfigDF);
		visit(remote::SpinConfig::kKey, self.spinConfig, self.spinConfigDF);
		visit(remote::UpgadeCharacterConfig::kKey, self.upgadeCharacterConfig, self.upgadeCharacterConfigDF);
		visit(remote::BuyCharacterConfig::kKey, self.buyCharacterConfig, self.buyCharacterConfigDF);
		visit(remote::IAPConfig::kKey, self.iAPConfig, self.iAPConfigDF);
		visit(remote::PowerIngame::kKey, self.powerIngame, self.powerIngameDF);
		visit(remote::ShopItemIngame::kKey, self.shopItemIngame, self.shopItemIngameDF);
		visit(remote::SettingConfig::kKey, self.settingConfig, self.settingConfigDF);
	}

	engine::Routine WaitForFetchThenRead();
	void OnFetchCompleted(const engine::FetchTask &task);
	void SetDefaultsAndRead();
	void ReadRecords();

	std::shared_ptr<const RemoteDefaults> defaults;
	engine::RemoteConfigClient *client = nullptr;
	bool fetchCompleted = false;
	bool getDataCompleted = false;
	std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace game
