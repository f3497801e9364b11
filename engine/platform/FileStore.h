#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class WallClock;

// The steps of an atomic write, in order (fault injection names them).
enum class FileWriteStep { WriteTemporary, SyncTemporary, BackupCopy, Rename, SyncFolder };

// One flat folder of files that must survive a crash at any moment: saves, preferences,
// the install id, ledgers. A write goes to a temporary file that is flushed to the disk
// and then renamed over the old file, so a reader only ever finds the old or the new
// content whole; the previous content can be kept as name.bak. Names are plain file names
// (no folders, no ".."): the folder cannot be left through a name.
//
// Subclasses provide the raw file operations; the sequence of a write lives here once.
class FileStore {
public:
	virtual ~FileStore() = default;
	FileStore(const FileStore &) = delete;
	FileStore &operator=(const FileStore &) = delete;

	// The whole content, or none when the file is missing, unreadable or the name invalid.
	std::optional<std::string> Read(std::string_view name);
	// Writes name.tmp, flushes it to the disk and reads it back, copies an existing file to
	// name.bak when keepBackup (the same way, through name.bak.tmp), renames name.tmp over
	// name and flushes the folder. A short write that claimed success is caught by the read.
	// False when the new content could not be put in place; the old content is then intact.
	bool WriteAtomic(std::string_view name, std::string_view bytes, bool keepBackup);
	// Renames a damaged file to name.corrupt-yyyyMMdd-HHmmss (then -1, -2... if taken), so
	// that nothing later writes over it. False when there was no such file.
	bool MoveAside(std::string_view name);
	// The name MoveAside chose last, for log lines and tests.
	const std::string &LastAsideName() const { return lastAsideName; }
	bool Exists(std::string_view name);
	// True when a file was removed.
	bool Remove(std::string_view name);
	// Every file in the folder, sorted by name.
	std::vector<std::string> List();

	static bool IsValidName(std::string_view name);
	static std::string BackupName(std::string_view name) { return std::string(name) + ".bak"; }

protected:
	explicit FileStore(const WallClock &clock) : clock(clock) {}

	// Raw operations on names already checked. WriteFile creates or replaces without any
	// guarantee; RenameFile replaces its target atomically.
	virtual std::optional<std::string> ReadFile(const std::string &name) = 0;
	virtual bool WriteFile(const std::string &name, std::string_view bytes) = 0;
	virtual bool SyncFile(const std::string &name) = 0;
	virtual bool RenameFile(const std::string &from, const std::string &to) = 0;
	virtual bool SyncFolder() = 0;
	virtual bool FileExists(const std::string &name) = 0;
	virtual bool RemoveFile(const std::string &name) = 0;
	virtual std::vector<std::string> ListFiles() = 0;
	virtual std::string Describe() const = 0;  // for log lines

	// The step WriteAtomic is in while it calls the raw operations, and which write that is.
	std::optional<FileWriteStep> CurrentStep() const { return currentStep; }
	int64_t WriteNumber() const { return writeNumber; }

private:
	bool CheckName(std::string_view name, std::string_view operation) const;
	bool CopyToBackup(const std::string &name);

	const WallClock &clock;
	std::optional<FileWriteStep> currentStep;
	int64_t writeNumber = 0;
	std::string lastAsideName;

	friend class FaultInjectingFileStore;
};

} // namespace engine
