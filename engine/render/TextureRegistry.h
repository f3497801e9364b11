#pragma once

#include "engine/core/Vec.h"
#include "engine/render/DrawList.h"
#include "engine/render/GeneratedTexture.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// The engine's texture ids and what each one stands for: a generated texture (by its
// parameters) or a draw list rendered into a texture (icons, portraits). Each backend
// makes its own texture from the descriptor on first use, so one id works on every
// backend, and the null backend never holds more than the descriptors. Owned by the
// render system.
class TextureRegistry {
public:
	enum class Kind : uint8_t { Generated, Rendered };
	struct Entry {
		Kind kind = Kind::Generated;
		GeneratedTexture generated;
		DrawList list;                 // Rendered: screen-space items in the texture's pixels
		int width = 0;
		int height = 0;
		bool live = false;
		std::vector<uint8_t> pixels;   // Generated: made once, shared by every backend
	};

	// The same parameters give the same id. 0 (logged once) for an unknown name.
	uint32_t Generated(const GeneratedTexture &texture);
	uint32_t Rendered(int width, int height, DrawList list);
	void Release(uint32_t id);

	// Null for 0, unknown or released ids.
	const Entry *Find(uint32_t id) const;
	// RGBA pixels of a generated texture, made on the first call; null otherwise.
	const std::vector<uint8_t> *GeneratedPixels(uint32_t id);
	Vec2 Size(uint32_t id) const;
	size_t LiveCount() const;

private:
	std::vector<Entry> entries;    // id - 1
	std::unordered_map<std::string, uint32_t> byKey;
};

} // namespace engine
