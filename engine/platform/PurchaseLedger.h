#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextStorage;

enum class TransactionState { Pending, Confirmed };

struct LedgerEntry {
	std::string id;
	std::string product;
	TransactionState state = TransactionState::Pending;
	double time = 0.0;      // epoch seconds of the purchase
	double expires = 0.0;   // subscriptions: epoch seconds the paid period ends; 0 otherwise
};

// The simulated store's record of every purchase, in "purchases.json" (written
// atomically on each change), with the transaction counter kept also in
// "purchases-counter" so that an id is never handed out twice, even after the ledger
// was damaged. Owned by SimulatedStore; the storage must outlive it.
class PurchaseLedger {
public:
	static constexpr const char *kFileName = "purchases.json";
	static constexpr const char *kCounterFileName = "purchases-counter";
	static constexpr const char *kDamagedFileName = "purchases.json.damaged";

	explicit PurchaseLedger(TextStorage &storage);

	// Reads both files. A ledger that does not parse is logged, copied to
	// kDamagedFileName and replaced by an empty one.
	void Load();
	// "sim-<n>" with a counter that only grows; the counter is saved before it is returned.
	std::string NextTransactionId();
	bool Add(LedgerEntry entry);
	// False when the id is unknown or the ledger could not be written.
	bool SetState(std::string_view id, TransactionState state);
	const LedgerEntry *Find(std::string_view id) const;
	const std::vector<LedgerEntry> &Entries() const { return entries; }

private:
	bool Save();

	TextStorage &storage;
	std::vector<LedgerEntry> entries;
	int64_t next = 1;
};

} // namespace engine
