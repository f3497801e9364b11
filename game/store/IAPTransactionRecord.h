#pragma once

#include "game/framework/ISaveData.h"

#include <set>
#include <string>
#include <string_view>

namespace game {

// The store transactions whose contents the game has granted, kept in the progress
// file beside "GameDataSave" so that a grant and its transaction id are written in the
// same save. A transaction delivered again (a restore, a pending purchase delivered at
// the next start, a store that hands one over twice) is found here and grants nothing
// more. Owned by IAPManager.
class IAPTransactionRecord : public ISaveData {
public:
	static constexpr const char *kSaveKey = "IAPTransactions";

	bool Has(std::string_view transactionId) const;
	// Marks the record changed; the caller's save writes it.
	void Add(std::string transactionId);
	const std::set<std::string, std::less<>> &Granted() const { return granted; }

	engine::Json GetData() override;
	// {"granted":["id", ...]}. Entries that are not non-empty texts are set aside with a log
	// line; text that is not such an object leaves an empty list and says so.
	void SetData(std::string_view data) override;
	void OnAllDataLoaded() override {}
	void RegisterSaveData() override;

private:
	std::set<std::string, std::less<>> granted;
};

} // namespace game
