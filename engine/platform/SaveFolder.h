#pragma once

#include <string>

namespace engine {

struct Settings;

// The folder that holds this install's saves: the save-folder setting when given, else
// the platform's per-user preference folder. The folder is created if missing; a folder
// that cannot be created is logged and still returned (writes will then fail and say so).
std::string ResolveSaveFolder(const Settings &settings);

} // namespace engine
