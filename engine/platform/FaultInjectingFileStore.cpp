/*
 * Forwards raw operations to another store, except where an armed fault applies. WriteAtomic must
 * be called on this wrapper, because its own step and write number tell Trigger where an operation
 * falls. After a crash fault, Dead blocks reads and changes until that write ends, so even the
 * cleanup of the temporary file is refused and the half-written file stays. The next write has a
 * new number and works again, as after a restart.
 */
#include "engine/platform/FaultInjectingFileStore.h"

namespace engine {

FaultInjectingFileStore::FaultInjectingFileStore(FileStore &inner)
	: FileStore(inner.clock), inner(inner)
{
}

void FaultInjectingFileStore::Arm(FileWriteStep step, FileFault fault, int skip)
{
	armed = Armed{step, fault, skip};
	fired = false;
}

bool FaultInjectingFileStore::Dead() const { return CurrentStep().has_value() && WriteNumber() == crashedWrite; }

std::optional<FileFault> FaultInjectingFileStore::Trigger()
{
	const std::optional<FileWriteStep> step = CurrentStep();
	// A backup copy writes, flushes and renames within one step, so only its first operation, the
	// write, can take the fault.
	if(!step || (WriteNumber() == lastWrite && step == lastStep))
		return std::nullopt;
	lastWrite = WriteNumber();
	lastStep = step;
	if(!armed || armed->step != *step)
		return std::nullopt;
	// With skip 1 on Rename, the first write's rename passes and lowers skip to 0, and the second
	// write's rename fails.
	if(armed->skip > 0)
	{
		--armed->skip;
		return std::nullopt;
	}
	const FileFault fault = armed->fault;
	armed.reset();
	fired = true;
	if(fault == FileFault::Crash)
		crashedWrite = WriteNumber();
	return fault;
}

std::optional<std::string> FaultInjectingFileStore::ReadFile(const std::string &name)
{
	if(Dead())
		return std::nullopt;
	return inner.ReadFile(name);
}

bool FaultInjectingFileStore::WriteFile(const std::string &name, std::string_view bytes)
{
	if(Dead())
		return false;
	const std::optional<FileFault> fault = Trigger();
	if(!fault)
		return inner.WriteFile(name, bytes);
	if(*fault == FileFault::Fail)
		return false;
	// Both Crash and Torn leave half the bytes, rounded down: 5 bytes leave 2. Only Torn then
	// claims success, which WriteAtomic notices when it reads the file back.
	const bool wrote = inner.WriteFile(name, bytes.substr(0, bytes.size() / 2));
	return *fault == FileFault::Torn && wrote;
}

bool FaultInjectingFileStore::SyncFile(const std::string &name)
{
	if(Dead() || Trigger())
		return false;
	return inner.SyncFile(name);
}

bool FaultInjectingFileStore::RenameFile(const std::string &from, const std::string &to)
{
	if(Dead() || Trigger())
		return false;
	return inner.RenameFile(from, to);
}

bool FaultInjectingFileStore::SyncFolder()
{
	if(Dead() || Trigger())
		return false;
	return inner.SyncFolder();
}

bool FaultInjectingFileStore::RemoveFile(const std::string &name)
{
	if(Dead())
		return false;
	return inner.RemoveFile(name);
}

} // namespace engine
