/*
 * Checks names and sequences the raw operations of a subclass so that a file is replaced whole or
 * not at all. WriteAtomic prepares the new content under a temporary name, refreshes the backup
 * while the old file is still there, and then renames. Failures before or at the rename abandon
 * the write, while a failed backup or folder flush only logs a warning. The current step and write
 * number are kept up to date along the way, so that a subclass can tell which part of which write
 * it is serving.
 */
#include "engine/platform/FileStore.h"

#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"

#include <cstdio>

namespace engine {

namespace {

// Clears the current step when a write ends, however it ends.
struct StepGuard {
	std::optional<FileWriteStep> &step;
	~StepGuard() { step.reset(); }
};

} // namespace

bool FileStore::IsValidName(std::string_view name)
{
	if(name.empty() || name == ".")
		return false;
	for(const char c : name)
		if(c == '/' || c == '\\' || c == '\0')
			return false;
	// Refuses two dots anywhere, so "a..b" is turned down as well as "..".
	return name.find("..") == std::string_view::npos;
}

bool FileStore::CheckName(std::string_view name, std::string_view operation) const
{
	if(IsValidName(name))
		return true;
	std::string shown;
	// Shows a zero byte as the two characters \0, since a raw one could cut the log line short.
	for(const char c : name)
		shown += c == '\0' ? std::string("\\0") : std::string(1, c);
	Log::Error("Files: refused to " + std::string(operation) + " \"" + shown + "\" in " + Describe()
		+ ": not a plain file name");
	return false;
}

std::optional<std::string> FileStore::Read(std::string_view name)
{
	if(!CheckName(name, "read"))
		return std::nullopt;
	return ReadFile(std::string(name));
}

bool FileStore::Exists(std::string_view name) { return CheckName(name, "look for") && FileExists(std::string(name)); }

bool FileStore::Remove(std::string_view name)
{
	if(!CheckName(name, "remove"))
		return false;
	const std::string file(name);
	return FileExists(file) && RemoveFile(file);
}

std::vector<std::string> FileStore::List() { return ListFiles(); }

bool FileStore::WriteAtomic(std::string_view name, std::string_view bytes, bool keepBackup)
{
	if(!CheckName(name, "write"))
		return false;
	const std::string target(name);
	const std::string temporary = target + ".tmp";
	// Bound to the member by reference, so each return below, and an exception too, leaves no step
	// set.
	StepGuard guard{currentStep};
	++writeNumber;

	// A step that fails leaves the old file as it was; only the temporary goes.
	const auto abandon = [&](std::string_view what) {
		Log::Error("Files: could not " + std::string(what) + " in " + Describe());
		RemoveFile(temporary);
		return false;
	};

	currentStep = FileWriteStep::WriteTemporary;
	if(!WriteFile(temporary, bytes))
		return abandon("write " + temporary);
	currentStep = FileWriteStep::SyncTemporary;
	// A failed read gives none, which never equals the bytes, so it is treated like wrong content.
	// A temporary left by an earlier crash does no harm, because WriteFile replaces it.
	if(!SyncFile(temporary) || ReadFile(temporary) != bytes)
		return abandon("flush " + temporary + " to the disk");
	// A missing backup costs only the fallback copy, while refusing to save would lose
	// the new progress: go on with the write.
	currentStep = FileWriteStep::BackupCopy;
	// The backup is a copy and not a rename of the target, so the target never goes missing in
	// between. A first save has nothing to copy and gives no warning.
	if(keepBackup && FileExists(target) && !CopyToBackup(target))
		Log::Warning("Files: could not refresh the backup of " + target + " in " + Describe());
	currentStep = FileWriteStep::Rename;
	if(!RenameFile(temporary, target))
		return abandon("put " + target + " in place");
	// The new content is in place; only its survival of a power cut is uncertain.
	currentStep = FileWriteStep::SyncFolder;
	if(!SyncFolder())
		Log::Warning("Files: could not flush the folder " + Describe());
	return true;
}

bool FileStore::CopyToBackup(const std::string &name)
{
	const std::optional<std::string> old = ReadFile(name);
	if(!old)
		return false;
	const std::string backup = BackupName(name);
	const std::string temporary = backup + ".tmp";
	// The old backup stays whole until the last rename, because the copy is flushed and compared
	// before it. The folder flush that ends WriteAtomic covers this rename as well.
	if(WriteFile(temporary, *old) && SyncFile(temporary) && ReadFile(temporary) == old && RenameFile(temporary, backup))
		return true;
	RemoveFile(temporary);
	return false;
}

bool FileStore::MoveAside(std::string_view name)
{
	if(!CheckName(name, "move aside"))
		return false;
	const std::string file(name);
	if(!FileExists(file))
		return false;
	const LocalDateTime now = clock.LocalNow();
	char stamp[32];
	std::snprintf(stamp, sizeof(stamp), ".corrupt-%04d%02d%02d-%02d%02d%02d",
		now.year, now.month, now.day, now.hour, now.minute, now.second);
	const std::string base = file + stamp;
	std::string aside = base;
	// RenameFile replaces its target, so a taken name would lose an earlier damaged file. A second
	// move of the same name within one second gets "-1", a third "-2".
	for(int n = 1; FileExists(aside); ++n)
		aside = base + "-" + std::to_string(n);
	if(!RenameFile(file, aside))
	{
		Log::Error("Files: could not move the damaged file " + file + " aside in " + Describe());
		return false;
	}
	// The move has already happened, so a failed flush does not change the result.
	SyncFolder();
	lastAsideName = aside;
	Log::Warning("Files: moved the damaged file " + file + " aside as " + aside + " in " + Describe());
	return true;
}

} // namespace engine
