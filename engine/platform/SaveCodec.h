#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The scrambling of save files: the bytes XORed with the install id's bytes repeated over
// the data, so that a save opens only on the install that wrote it. An empty key writes
// plain text. Plain JSON text is always accepted on reading (tests, debugging, saves
// written without a key).
class SaveCodec {
public:
	static std::string Encode(std::string_view plain, std::string_view key);
	// The JSON text, or none when the bytes are neither plain JSON nor JSON scrambled with
	// this key (another install's file, a damaged file).
	static std::optional<std::string> Decode(std::string_view bytes, std::string_view key);
};

} // namespace engine
