#pragma once

#include "engine/platform/FileStore.h"

#include <string>

namespace engine {

// The save folder on the device's disk: POSIX files, fsync on each written file and on the
// folder after each rename, so that a crash or a power cut leaves old or new content whole.
// The folder must exist (ResolveSaveFolder creates it).
class DiskFileStore : public FileStore {
public:
	DiskFileStore(std::string folder, const WallClock &clock);

	const std::string &Folder() const { return folder; }

protected:
	std::optional<std::string> ReadFile(const std::string &name) override;
	bool WriteFile(const std::string &name, std::string_view bytes) override;
	bool SyncFile(const std::string &name) override;
	bool RenameFile(const std::string &from, const std::string &to) override;
	bool SyncFolder() override;
	bool FileExists(const std::string &name) override;
	bool RemoveFile(const std::string &name) override;
	std::vector<std::string> ListFiles() override;
	std::string Describe() const override { return folder; }

private:
	std::string PathOf(const std::string &name) const { return folder + "/" + name; }

	std::string folder;
};

} // namespace engine
