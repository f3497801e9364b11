#pragma once

#include "engine/platform/FileStore.h"

#include <optional>

namespace engine {

// What goes wrong at an armed step.
enum class FileFault {
	Fail,   // the step reports an error and changes nothing
	Crash,  // the process dies in the step: a write leaves half its bytes, and nothing after it happens
	Torn,   // a write keeps half its bytes but reports success (other steps: as Fail)
};

// Wraps another store and breaks one chosen step of a later atomic write, to show that
// every failure or crash leaves the old or the new content whole. Reads, checks and
// everything outside the armed write pass straight through to the wrapped store.
class FaultInjectingFileStore : public FileStore {
public:
	explicit FaultInjectingFileStore(FileStore &inner);

	// The next time the step runs (skipping `skip` occurrences), the fault happens once.
	void Arm(FileWriteStep step, FileFault fault, int skip = 0);
	void Disarm() { armed.reset(); }
	bool Fired() const { return fired; }

protected:
	std::optional<std::string> ReadFile(const std::string &name) override;
	bool WriteFile(const std::string &name, std::string_view bytes) override;
	bool SyncFile(const std::string &name) override;
	bool RenameFile(const std::string &from, const std::string &to) override;
	bool SyncFolder() override;
	bool FileExists(const std::string &name) override { return inner.FileExists(name); }
	bool RemoveFile(const std::string &name) override;
	std::vector<std::string> ListFiles() override { return inner.ListFiles(); }
	std::string Describe() const override { return inner.Describe(); }

private:
	// The fault to apply to this mutating operation, if it is the armed one.
	std::optional<FileFault> Trigger();
	bool Dead() const;

	FileStore &inner;
	struct Armed {
		FileWriteStep step;
		FileFault fault;
		int skip;
	};
	std::optional<Armed> armed;
	bool fired = false;
	int64_t crashedWrite = -1;
	// The write and step in which the last operation ran, so one step counts once however
	// many raw operations it takes.
	int64_t lastWrite = -1;
	std::optional<FileWriteStep> lastStep;
};

} // namespace engine
