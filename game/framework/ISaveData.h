#pragma once

#include "engine/data/Json.h"

#include <string>
#include <string_view>

namespace game {

// A record the save service keeps: the progress store is the one mandatory record.
// GetData gives the object to persist; SetData adopts loaded text (empty when nothing
// was loaded); OnAllDataLoaded runs after every record of a load has been set.
class ISaveData {
public:
	virtual ~ISaveData() = default;

	virtual engine::Json GetData() = 0;
	virtual void SetData(std::string_view data) = 0;
	// Whether a stored record is one to play on; a mandatory record that is not makes the
	// save service keep that file aside and try the backup. Why says what is wrong.
	virtual bool IsUsableData(const engine::Json &stored, std::string &why) const
	{
		(void)stored;
		(void)why;
		return true;
	}
	virtual void OnAllDataLoaded() = 0;
	// Registers this record with the save service under its name.
	virtual void RegisterSaveData() = 0;

	bool DataChanged = false;
};

} // namespace game
