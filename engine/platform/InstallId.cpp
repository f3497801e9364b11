/*
 * Loads the id that keys this install's saves, or draws and stores a new one. The main file is
 * tried first, then its copy; whichever is valid is used to rewrite the other. Only when neither
 * holds a valid id is a new one made, so existing saves keep their key as long as one file
 * survives.
 */
#include "engine/platform/InstallId.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/platform/FileStore.h"

#include <exception>
#include <optional>
#include <random>

namespace engine {

namespace {

constexpr std::string_view kIdFile = "install-id";
constexpr size_t kIdLength = 32;

std::optional<std::string> ReadId(FileStore &files, std::string_view name)
{
	const std::optional<std::string> text = files.Read(name);
	if(!text)
		return std::nullopt;
	const std::string_view id = Trim(*text);
	if(!IsValidInstallId(id))
		return std::nullopt;
	return std::string(id);
}

// Empty when the system has no random device.
std::string NewId()
{
	static constexpr char hex[] = "0123456789abcdef";
	std::string id;
	try
	{
		std::random_device device;
		while(id.size() < kIdLength)
		{
			// Each draw gives eight digits, lowest four bits first: 0x1234abcd becomes "dcba4321".
			// Four draws fill the 32 characters.
			uint32_t bits = device();
			for(int i = 0; i < 8 && id.size() < kIdLength; ++i, bits >>= 4)
				id += hex[bits & 0xF];
		}
	}
	catch(const std::exception &e)
	{
		Log::Error(std::string("Install id: no random device (") + e.what() + "); saves of this run are not scrambled");
		id.clear();
	}
	return id;
}

} // namespace

bool IsValidInstallId(std::string_view id)
{
	if(id.size() != kIdLength)
		return false;
	for(const char c : id)
		if(!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
			return false;
	return true;
}

std::string LoadOrCreateInstallId(FileStore &files)
{
	const std::string backup = FileStore::BackupName(kIdFile);
	if(const std::optional<std::string> id = ReadId(files, kIdFile))
	{
		// A missing or invalid copy reads as nullopt, which differs from the id, so it is
		// rewritten too.
		if(ReadId(files, backup) != id)
			files.WriteAtomic(backup, *id, false);
		return *id;
	}
	// Damaged ids are kept aside, not overwritten: the saves they keyed can only be
	// recovered with them.
	bool damaged = files.MoveAside(kIdFile);
	if(const std::optional<std::string> id = ReadId(files, backup))
	{
		Log::Warning("Install id: restored from its copy");
		files.WriteAtomic(kIdFile, *id, false);
		return *id;
	}
	// The call stands first so that || cannot skip it when the main file was already damaged.
	damaged = files.MoveAside(backup) || damaged;
	if(damaged)
		Log::Warning("Install id: the stored id could not be read; a new one replaces it (saves keyed to the old one will not open)");
	const std::string id = NewId();
	// Nothing is stored, so a later run can try again.
	if(id.empty())
		return id;
	if(!files.WriteAtomic(kIdFile, id, false) || !files.WriteAtomic(backup, id, false))
		Log::Error("Install id: could not store the new id; saves of this run will not open in the next");
	return id;
}

} // namespace engine
