#pragma once

#include "engine/platform/FileStore.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

// A save folder held in memory, for tests and scenario runs that must not touch the disk.
// Behaves like the disk store, write sequence included; Put and Files let a test plant
// and inspect raw content.
class InMemoryFileStore : public FileStore {
public:
	explicit InMemoryFileStore(const WallClock &clock) : FileStore(clock) {}

	// Sets a file's raw content directly, outside the atomic write (a damaged file, say).
	void Put(std::string_view name, std::string_view bytes) { files[std::string(name)] = std::string(bytes); }
	const std::map<std::string, std::string, std::less<>> &Files() const { return files; }

protected:
	std::optional<std::string> ReadFile(const std::string &name) override;
	bool WriteFile(const std::string &name, std::string_view bytes) override;
	bool SyncFile(const std::string &name) override { return files.contains(name); }
	bool RenameFile(const std::string &from, const std::string &to) override;
	bool SyncFolder() override { return true; }
	bool FileExists(const std::string &name) override { return files.contains(name); }
	bool RemoveFile(const std::string &name) override { return files.erase(name) > 0; }
	std::vector<std::string> ListFiles() override;
	std::string Describe() const override { return "the in-memory folder"; }

private:
	std::map<std::string, std::string, std::less<>> files;
};

} // namespace engine
