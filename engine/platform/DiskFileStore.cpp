/*
 * Supplies the raw file operations that FileStore puts together into atomic writes, using POSIX
 * calls on one folder. None of these steps is atomic or durable alone: WriteFile truncates in
 * place, SyncFile makes the data durable, RenameFile swaps it in and SyncFolder makes the swap
 * durable. Failures are logged here with the system's error text and returned as false or none,
 * leaving the caller to decide whether to go on. A missing file is an ordinary answer when reading
 * or removing, so it is not logged there.
 */
#include "engine/platform/DiskFileStore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string ErrorText() { return std::strerror(errno); }

// Closes a descriptor on every path out of a function.
class Descriptor {
public:
	explicit Descriptor(int fd) : fd(fd) {}
	~Descriptor()
	{
		if(fd >= 0)
			::close(fd);
	}
	Descriptor(const Descriptor &) = delete;
	Descriptor &operator=(const Descriptor &) = delete;
	int Get() const { return fd; }
	// Closing can report a delayed write error, so writers check it.
	bool Close()
	{
		const int result = ::close(fd);
		// Marks the descriptor as gone even when close failed, so the destructor cannot close the
		// same number again after the system has given it to another file.
		fd = -1;
		return result == 0;
	}

private:
	int fd;
};

} // namespace

DiskFileStore::DiskFileStore(std::string folder, const WallClock &clock)
	: FileStore(clock), folder(std::move(folder))
{
	// An empty folder would put every name at the file-system root.
	if(this->folder.empty())
		this->folder.push_back('.');
	// PathOf adds its own slash, so "saves//" becomes "saves". The size check keeps a lone "/"
	// from shrinking to nothing.
	while(this->folder.size() > 1 && this->folder.back() == '/')
		this->folder.pop_back();
}

std::optional<std::string> DiskFileStore::ReadFile(const std::string &name)
{
	Descriptor file(::open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC));
	if(file.Get() < 0)
	{
		if(errno != ENOENT)
			Log::Warning("Files: cannot open " + PathOf(name) + ": " + ErrorText());
		return std::nullopt;
	}
	std::string bytes;
	char buffer[1 << 16];
	for(;;)
	{
		const ssize_t n = ::read(file.Get(), buffer, sizeof(buffer));
		// A signal interrupted the call before any bytes arrived, so the read is simply tried
		// again.
		if(n < 0 && errno == EINTR)
			continue;
		if(n < 0)
		{
			Log::Warning("Files: cannot read " + PathOf(name) + ": " + ErrorText());
			return std::nullopt;
		}
		// Zero means the end of the file. An empty file therefore gives an empty string, which
		// callers can tell from none.
		if(n == 0)
			return bytes;
		bytes.append(buffer, static_cast<size_t>(n));
	}
}

bool DiskFileStore::WriteFile(const std::string &name, std::string_view bytes)
{
	// O_TRUNC discards the old content at once, which is why FileStore points this at a temporary
	// name and not at the file being replaced.
	Descriptor file(::open(PathOf(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
	if(file.Get() < 0)
	{
		Log::Warning("Files: cannot create " + PathOf(name) + ": " + ErrorText());
		return false;
	}
	size_t written = 0;
	while(written < bytes.size())
	{
		const ssize_t n = ::write(file.Get(), bytes.data() + written, bytes.size() - written);
		if(n < 0 && errno == EINTR)
			continue;
		// Zero counts as a failure too, since retrying without progress could loop for ever.
		if(n <= 0)
		{
			Log::Warning("Files: cannot write " + PathOf(name) + ": " + ErrorText());
			return false;
		}
		// write may take fewer bytes than asked: if 4096 of 10000 go out, the next round starts at
		// offset 4096 with 5904 left.
		written += static_cast<size_t>(n);
	}
	if(!file.Close())
	{
		Log::Warning("Files: cannot close " + PathOf(name) + ": " + ErrorText());
		return false;
	}
	return true;
}

bool DiskFileStore::SyncFile(const std::string &name)
{
	// fsync flushes the file's data whichever descriptor wrote it.
	Descriptor file(::open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC));
	if(file.Get() < 0 || ::fsync(file.Get()) != 0)
	{
		Log::Warning("Files: cannot flush " + PathOf(name) + ": " + ErrorText());
		return false;
	}
	return true;
}

bool DiskFileStore::RenameFile(const std::string &from, const std::string &to)
{
	if(::rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0)
	{
		Log::Warning("Files: cannot rename " + PathOf(from) + " to " + to + ": " + ErrorText());
		return false;
	}
	return true;
}

bool DiskFileStore::SyncFolder()
{
	// A rename is durable only once the folder itself is flushed.
	Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
	if(dir.Get() < 0 || ::fsync(dir.Get()) != 0)
	{
		Log::Warning("Files: cannot flush the folder " + folder + ": " + ErrorText());
		return false;
	}
	return true;
}

bool DiskFileStore::FileExists(const std::string &name)
{
	struct stat info{};
	// Folders and devices do not count as files. stat follows symbolic links, so a link to a
	// regular file does.
	return ::stat(PathOf(name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DiskFileStore::RemoveFile(const std::string &name)
{
	if(::unlink(PathOf(name).c_str()) == 0)
		return true;
	if(errno != ENOENT)
		Log::Warning("Files: cannot remove " + PathOf(name) + ": " + ErrorText());
	return false;
}

std::vector<std::string> DiskFileStore::ListFiles()
{
	std::vector<std::string> names;
	DIR *dir = ::opendir(folder.c_str());
	if(!dir)
	{
		Log::Warning("Files: cannot list " + folder + ": " + ErrorText());
		return names;
	}
	while(const dirent *entry = ::readdir(dir))
	{
		// Copied because the next readdir may overwrite the entry.
		const std::string name = entry->d_name;
		// IsValidName drops "." and ".." and FileExists drops subfolders, so the names listed are
		// ones that Read accepts.
		if(IsValidName(name) && FileExists(name))
			names.push_back(name);
	}
	::closedir(dir);
	// readdir promises no order, so sorting keeps the result the same from run to run.
	std::sort(names.begin(), names.end());
	return names;
}

} // namespace engine
