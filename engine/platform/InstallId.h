#pragma once

#include <string>
#include <string_view>

namespace engine {

class FileStore;

// This install's identifier: 32 lowercase hexadecimal characters drawn once from the
// system's random device and kept in "install-id" (with a copy in "install-id.bak") in
// the save folder. It keys the save scrambling, so a damaged id file is restored from its
// copy when possible; an id that cannot be read back is moved aside and replaced (logged).
// Empty (no scrambling) only when the system has no random device.
std::string LoadOrCreateInstallId(FileStore &files);
bool IsValidInstallId(std::string_view id);

} // namespace engine
