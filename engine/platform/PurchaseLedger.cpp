#include "engine/platform/PurchaseLedger.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/data/JsonText.h"
#include "engine/platform/TextStorage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace engine {

namespace {

constexpr std::string_view kIdPrefix = "sim-";

// "sim-12" gives 12; an id with another prefix gives none, so it has no effect on the counter.
std::optional<int64_t> IdNumber(std::string_view id)
{
	if(id.substr(0, kIdPrefix.size()) != kIdPrefix)
		return std::nullopt;
	return ParseInt64(id.substr(kIdPrefix.size()));
}

const char *StateName(TransactionState state)
{
	return state == TransactionState::Confirmed ? "confirmed" : "pending";
}

std::optional<std::vector<LedgerEntry>> ParseEntries(const std::string &text, int64_t &next)
{
	if(std::string depthError; !JsonText::CheckDepth(text, "purchase ledger", depthError))
	{
		Log::Error(depthError);
		return std::nullopt;
	}
	const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
	if(doc.is_discarded() || !doc.is_object() || !doc.contains("transactions") || !doc["transactions"].is_array())
		return std::nullopt;
	if(doc.contains("next") && doc["next"].is_number_integer())
		next = std::max(next, doc["next"].get<int64_t>());
	std::vector<LedgerEntry> entries;
	for(const nlohmann::json &item : doc["transactions"])
	{
		if(!item.is_object() || !item.contains("id") || !item["id"].is_string() || !item.contains("product")
			|| !item["product"].is_string())
		{
			Log::Error("purchase ledger: an entry without id or product; skipped");
			continue;
		}
		LedgerEntry entry;
		entry.id = item["id"].get<std::string>();
		entry.product = item["product"].get<std::string>();
		const bool confirmed = item.contains("state") && item["state"].is_string()
			&& item["state"].get<std::string>() == "confirmed";
		entry.state = confirmed ? TransactionState::Confirmed : TransactionState::Pending;
		if(item.contains("time") && item["time"].is_number())
			entry.time = item["time"].get<double>();
		entries.push_back(std::move(entry));
	}
	return entries;
}

} // namespace

PurchaseLedger::PurchaseLedger(TextStorage &storage) : storage(storage)
{
}

void PurchaseLedger::Load()
{
	entries.clear();
	next = 1;
	if(std::optional<std::string> counter = storage.Read(kCounterFileName))
	{
		if(std::optional<int64_t> value = ParseInt64(*counter))
			next = std::max<int64_t>(next, *value);
	}
	if(std::optional<std::string> text = storage.Read(kFileName))
	{
		if(std::optional<std::vector<LedgerEntry>> parsed = ParseEntries(*text, next))
			entries = std::move(*parsed);
		else
		{
			// Kept for inspection; the store goes on with what it can still trust.
			Log::Error(std::string("purchase ledger: ") + kFileName + " does not parse; kept as " + kDamagedFileName);
			// This writes a copy; the unreadable text also stays under kFileName until the next
			// Save replaces it.
			storage.WriteAtomic(kDamagedFileName, *text);
		}
	}
	// With 5 in the counter file, 4 as the ledger's next and an entry "sim-7", next ends up as 8.
	for(const LedgerEntry &entry : entries)
		if(std::optional<int64_t> number = IdNumber(entry.id))
			next = std::max(next, SaturatingAdd(*number, 1));
}

std::string PurchaseLedger::NextTransactionId()
{
	const int64_t number = next;
	// The number is used up before the id is returned: with next at 8 the caller gets "sim-8" and
	// 9 goes to the counter file. A failed write is logged and the id is still issued.
	next = SaturatingAdd(next, 1);
	if(!storage.WriteAtomic(kCounterFileName, std::to_string(next)))
		Log::Error("purchase ledger: the transaction counter could not be saved");
	return std::string(kIdPrefix) + std::to_string(number);
}

bool PurchaseLedger::Add(LedgerEntry entry)
{
	// The entry stays in memory even if the write fails, so a later successful Save still records
	// it. SetState treats its change the same way.
	entries.push_back(std::move(entry));
	return Save();
}

bool PurchaseLedger::SetState(std::string_view id, TransactionState state)
{
	auto it = std::find_if(entries.begin(), entries.end(), [id](const LedgerEntry &entry) { return entry.id == id; });
	if(it == entries.end())
		return false;
	it->state = state;
	return Save();
}

// The pointer leads into the entries vector, so a later Add or Load can invalidate it.
const LedgerEntry *PurchaseLedger::Find(std::string_view id) const
{
	for(const LedgerEntry &entry : entries)
		if(entry.id == id)
			return &entry;
	return nullptr;
}

bool PurchaseLedger::Save()
{
	nlohmann::ordered_json doc;
	doc["format"] = 1;
	doc["next"] = next;
	nlohmann::ordered_json list = nlohmann::ordered_json::array();
	for(const LedgerEntry &entry : entries)
		list.push_back({{"id", entry.id}, {"product", entry.product}, {"state", StateName(entry.state)}, {"time", entry.time}});
	doc["transactions"] = std::move(list);
	// The replace handler substitutes invalid UTF-8 in an id or product, where the default handler
	// would throw.
	if(storage.WriteAtomic(kFileName, doc.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace)))
		return true;
	Log::Error(std::string("purchase ledger: ") + kFileName + " could not be written");
	return false;
}

} // namespace engine
