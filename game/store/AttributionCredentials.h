#pragma once

#include <string>
#include <string_view>

namespace engine {
class FileStore;
}

namespace game {

// The attribution backend's key and secret. They belong to whoever runs a build, so they
// are read from an untracked file in the save folder ({"key": ..., "secret": ...}), are
// empty when it is absent, and are handed to that backend only. Nothing here ever puts
// their text into a log line or an error message.
struct AttributionCredentials {
	static constexpr std::string_view kFileName = "attribution-credentials.json";

	std::string key;
	std::string secret;

	bool Complete() const { return !key.empty() && !secret.empty(); }

	// Problems are logged by field name only; an unreadable file gives empty credentials.
	static AttributionCredentials Parse(std::string_view text);
	static AttributionCredentials Read(engine::FileStore &files);
};

} // namespace game
