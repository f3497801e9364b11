#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

namespace engine {

// What a rasterised string is cached under: the same text at another size, weight,
// wrap width or wrapped alignment is another texture.
struct TextKey {
	std::string text;
	int pixelSize = 0;
	bool bold = false;
	int wrapWidth = 0;               // pixels; 0 = break at newlines only
	TextAlign align = TextAlign::Left;

	bool operator==(const TextKey &) const = default;
};

// A white string in a texture, tinted by vertex colour when drawn.
struct CachedText {
	uint32_t texture = 0;
	int width = 0;
	int height = 0;
};

// The strings of one backend turned into textures, kept least-recently-used first out
// so that steady HUD text is rasterised once. The rasteriser and releaser are given by
// the owner (a font on a backend, or a fake in tests).
class TextCache {
public:
	static constexpr size_t kDefaultCapacity = 512;
	// Fills out and returns true, or false when the string cannot be rasterised.
	using Rasteriser = std::function<bool(const TextKey &, CachedText &out)>;
	using Releaser = std::function<void(uint32_t texture)>;

	TextCache(Rasteriser rasterise, Releaser release, size_t capacity = kDefaultCapacity);
	~TextCache();
	TextCache(const TextCache &) = delete;
	TextCache &operator=(const TextCache &) = delete;

	// The cached texture, rasterising it on a miss and evicting the least recently used
	// entry when full. Null when rasterising failed (nothing is cached then).
	const CachedText *Get(const TextKey &key);
	bool Contains(const TextKey &key) const { return index.contains(key); }
	size_t Size() const { return entries.size(); }
	size_t Capacity() const { return capacity; }
	void Clear();

private:
	struct KeyHash {
		size_t operator()(const TextKey &k) const;
	};
	struct Entry {
		TextKey key;
		CachedText value;
	};

	Rasteriser rasterise;
	Releaser release;
	size_t capacity;
	std::list<Entry> entries;   // most recently used first
	std::unordered_map<TextKey, std::list<Entry>::iterator, KeyHash> index;
};

} // namespace engine
