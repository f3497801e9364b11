/*
 * Caches textures in a list ordered by use, with a hash index of iterators into it. The two must
 * change together, and a returned pointer lasts only until its entry is evicted or cleared.
 */
#include "engine/render/TextCache.h"

#include <algorithm>

namespace engine {

size_t TextCache::KeyHash::operator()(const TextKey &k) const
{
	size_t h = std::hash<std::string>()(k.text);
	const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
	mix(static_cast<size_t>(k.pixelSize));
	mix(static_cast<size_t>(k.bold));
	mix(static_cast<size_t>(k.wrapWidth));
	mix(static_cast<size_t>(k.align));
	return h;
}

TextCache::TextCache(Rasteriser rasteriseFn, Releaser releaseFn, size_t cap)
	: rasterise(std::move(rasteriseFn)), release(std::move(releaseFn)), capacity(std::max<size_t>(cap, 1))
{
}

TextCache::~TextCache() { Clear(); }

const CachedText *TextCache::Get(const TextKey &key)
{
	const auto found = index.find(key);
	if(found != index.end())
	{
		// Splicing relinks the node in place, so the iterator held by the index stays valid.
		entries.splice(entries.begin(), entries, found->second);
		return &found->second->value;
	}
	CachedText value;
	if(!rasterise || !rasterise(key, value))
		return nullptr;
	// Eviction waits until rasterising has succeeded, so a failure costs no cached entry.
	while(entries.size() >= capacity)
	{
		Entry &oldest = entries.back();
		if(release)
			release(oldest.value.texture);
		// The key is read from the entry, so the index must be erased before the list node.
		index.erase(oldest.key);
		entries.pop_back();
	}
	entries.push_front(Entry{key, value});
	index.emplace(key, entries.begin());
	return &entries.front().value;
}

void TextCache::Clear()
{
	if(release)
		for(const Entry &e : entries)
			release(e.value.texture);
	entries.clear();
	index.clear();
}

} // namespace engine
