#include "engine/platform/SaveCodec.h"

namespace engine {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::optional<char> FirstNonBlank(std::string_view bytes)
{
	for(const char c : bytes)
		if(!IsBlank(c))
			return c;
	return std::nullopt;
}

std::string Xor(std::string_view bytes, std::string_view key)
{
	std::string out(bytes);
	if(key.empty())
		return out;
	for(size_t i = 0; i < out.size(); ++i)
		out[i] = static_cast<char>(out[i] ^ key[i % key.size()]);
	return out;
}

} // namespace

std::string SaveCodec::Encode(std::string_view plain, std::string_view key) { return Xor(plain, key); }

std::optional<std::string> SaveCodec::Decode(std::string_view bytes, std::string_view key)
{
	// A scrambled record never looks plain: the key is hexadecimal text, and '{' XORed
	// with any of its characters is neither '{' nor blank.
	const std::optional<char> first = FirstNonBlank(bytes);
	if(!first)
		return std::nullopt;
	if(*first == '{')
		return std::string(bytes);
	if(key.empty())
		return std::nullopt;
	std::string plain = Xor(bytes, key);
	if(FirstNonBlank(plain) != '{')
		return std::nullopt;
	return plain;
}

} // namespace engine
