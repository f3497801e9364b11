#pragma once

#include "engine/core/Vec.h"
#include "engine/scene/Services.h"

#include <array>
#include <cstdint>

namespace engine {
class TextRenderer;
} // namespace engine

namespace game {

// The numbers that rise from a hurt zombie: white for a plain blow, larger and yellow
// for a critical one, each rising and fading over 0.6 s. A fixed set of digit texts
// made with the scene is reused in turn (the oldest number gives way), and each digit
// is a one-letter text, so a number shown costs no allocation and its few glyph
// textures are made once.
class DamageNumbers : public engine::SceneService<DamageNumbers> {
public:
	static constexpr int kNumbers = 24;
	static constexpr int kDigits = 5;
	static constexpr float kSeconds = 0.6f;
	static constexpr float kRise = 1.1f;

	// A number at a world point (a creature's head); blows below 1 show nothing.
	void Show(engine::Vec2 at, int64_t value, bool critical);
	// Numbers on screen now.
	int Showing() const;

protected:
	void OnCreate() override;
	void OnUpdate(const engine::FrameTime &time) override;

private:
	struct Number {
		std::array<engine::TextRenderer *, kDigits> digits{};
		std::array<engine::TextRenderer *, kDigits> shadows{};
		engine::Vec2 at;
		float age = kSeconds;
		int length = 0;
		bool critical = false;
	};
	void Place(Number &number) const;

	std::array<Number, kNumbers> numbers{};
	int next = 0;
};

} // namespace game
