/*
 * Hands out texture ids as one-based positions in a vector of descriptors. Generated textures are
 * shared through a map from their parameter key, while each rendered draw list gets its own id. A
 * released slot is emptied but not removed or reused, so other ids stay correct and a stale id
 * finds nothing.
 */
#include "engine/render/TextureRegistry.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

uint32_t TextureRegistry::Generated(const GeneratedTexture &texture)
{
	if(!GeneratedTexture::IsKnown(texture.name))
	{
		Log::Once("texture:" + texture.name, LogLevel::Warning, "unknown generated texture: " + texture.name);
		return 0;
	}
	std::string key = texture.Key();
	if(const auto it = byKey.find(key); it != byKey.end())
		return it->second;
	Entry entry;
	entry.kind = Kind::Generated;
	entry.generated = texture;
	entry.width = texture.PixelWidth();
	entry.height = texture.PixelHeight();
	entry.live = true;
	entries.push_back(std::move(entry));
	// Taken after the push, the count is the new index plus one: the first texture gets 1 and 0
	// stays free for none.
	const auto id = static_cast<uint32_t>(entries.size());
	byKey.emplace(std::move(key), id);
	return id;
}

uint32_t TextureRegistry::Rendered(int width, int height, DrawList list)
{
	Entry entry;
	entry.kind = Kind::Rendered;
	entry.list = std::move(list);
	// A request for 0 x 5000 is stored as 1 x 4096.
	entry.width = std::clamp(width, 1, 4096);
	entry.height = std::clamp(height, 1, 4096);
	entry.live = true;
	entries.push_back(std::move(entry));
	return static_cast<uint32_t>(entries.size());
}

void TextureRegistry::Release(uint32_t id)
{
	if(id == 0 || id > entries.size())
		return;
	Entry &entry = entries[id - 1];
	if(!entry.live)
		return;
	// The key is computed from the entry's parameters, so it must be erased before the reset; the
	// same parameters then get a new id.
	if(entry.kind == Kind::Generated)
		byKey.erase(entry.generated.Key());
	entry = Entry{};
}

// The pointer leads into the vector, so adding another texture can invalidate it.
const TextureRegistry::Entry *TextureRegistry::Find(uint32_t id) const
{
	if(id == 0 || id > entries.size() || !entries[id - 1].live)
		return nullptr;
	return &entries[id - 1];
}

const std::vector<uint8_t> *TextureRegistry::GeneratedPixels(uint32_t id)
{
	if(id == 0 || id > entries.size())
		return nullptr;
	Entry &entry = entries[id - 1];
	if(!entry.live || entry.kind != Kind::Generated)
		return nullptr;
	if(entry.pixels.empty())
		entry.generated.Generate(entry.pixels);
	return &entry.pixels;
}

Vec2 TextureRegistry::Size(uint32_t id) const
{
	const Entry *entry = Find(id);
	return entry ? Vec2{static_cast<float>(entry->width), static_cast<float>(entry->height)} : Vec2{};
}

size_t TextureRegistry::LiveCount() const
{
	return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [](const Entry &e) { return e.live; }));
}

} // namespace engine
