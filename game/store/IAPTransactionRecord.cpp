/*
 * Holds the granted transaction ids in memory and converts them to and from the JSON of the save.
 * Add changes only the set and raises DataChanged; GetData hands out the whole list for writing,
 * and SetData replaces the whole set.
 */
#include "game/store/IAPTransactionRecord.h"

#include "game/framework/SaveGameManager.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace game {

// The set's std::less<> comparator lets find take the string_view directly, without building a
// string.
bool IAPTransactionRecord::Has(std::string_view transactionId) const { return granted.find(transactionId) != granted.end(); }

void IAPTransactionRecord::Add(std::string transactionId)
{
	granted.insert(std::move(transactionId));
	DataChanged = true;
}

engine::Json IAPTransactionRecord::GetData()
{
	engine::Json list = engine::Json::array();
	for(const std::string &id : granted)
		list.push_back(id);
	return engine::Json{{"granted", std::move(list)}};
}

void IAPTransactionRecord::SetData(std::string_view data)
{
	// Cleared before any check, so empty or unreadable data cannot leave ids from an earlier load
	// behind.
	granted.clear();
	if(data.empty())
		return;
	// The final false turns parse exceptions off; malformed text gives a discarded value, which
	// the next test catches before looking inside.
	const engine::Json doc = engine::Json::parse(data.begin(), data.end(), nullptr, false);
	if(doc.is_discarded() || !doc.is_object() || !doc.contains("granted") || !doc["granted"].is_array())
	{
		engine::Log::Error(std::string(kSaveKey) + ": the granted transaction list does not read and was set aside: "
			+ std::string(data.substr(0, 200)));
		return;
	}
	// A bad entry is logged and skipped on its own, so the valid ids around it are still loaded.
	for(const engine::Json &entry : doc["granted"])
	{
		if(entry.is_string() && !entry.get<std::string>().empty())
			granted.insert(entry.get<std::string>());
		else
			engine::Log::Error(std::string(kSaveKey) + ": set aside an entry that is not a transaction id: " + entry.dump());
	}
}

void IAPTransactionRecord::RegisterSaveData() { SaveGameManager::I().RegisterMandatoryData(kSaveKey, *this); }

} // namespace game
