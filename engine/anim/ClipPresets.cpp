/*
 * Turns a compact preset description into explicit animation keys. The preset's time window is
 * fitted to the clip first, then the preset's kind picks which channels get keys (rotation,
 * translation, scale, colour or visibility); the others stay empty. Repeating shapes mostly go
 * through one shared helper that stamps a unit cycle across the window, while one-way motions
 * write their start and end keys directly.
 */
#include "engine/anim/ClipPresets.h"

#include <algorithm>

namespace engine {

namespace {

// A shape of one cycle: fractions of the cycle with a value at each.
struct Point {
	float at;
	float value;
};

template<class Key, class Make>
void Cycle(std::vector<Key> &keys, float start, float end, int cycles, std::initializer_list<Point> shape,
	CurveType curve, Make make)
{
	// With a window of 0 to 2 and two cycles, length is 1, so a shape point at 0.5 lands at 0.5
	// and 1.5.
	const float length = (end - start) / static_cast<float>(cycles);
	for(int c = 0; c < cycles; ++c)
		for(const Point &p : shape)
		{
			// Neighbouring cycles share their end and start keys.
			if(c > 0 && p.at == 0.f)
				continue;
			keys.push_back(make(start + length * (static_cast<float>(c) + p.at), p.value, curve));
		}
}

FloatKey Rotation(float time, float value, CurveType curve) { return {time, value, curve}; }

} // namespace

PresetKeys ExpandPreset(const ClipPreset &preset, float clipDuration, size_t targetIndex, Colour setupColour)
{
	PresetKeys out;
	const float start = std::max(preset.start, 0.f);
	// A negative end means "until the clip ends"; an explicit end is cut to the clip's length.
	const float end = preset.end < 0.f ? clipDuration : std::min(preset.end, clipDuration);
	// At least one cycle, which also keeps the divisions by cycles away from zero.
	const int cycles = std::max(preset.cycles, 1);
	const float a = preset.amount;
	const CurveType ease = CurveType::EaseInOut;
	const auto moveY = [](float time, float value, CurveType curve) { return Vec2Key{time, {0.f, value}, curve}; };
	const auto moveX = [](float time, float value, CurveType curve) { return Vec2Key{time, {value, 0.f}, curve}; };
	const auto squash = [a](float time, float value, CurveType curve) {
		return Vec2Key{time, {1.f + a * value, 1.f - a * value}, curve};
	};
	const auto pulse = [a](float time, float value, CurveType curve) {
		return Vec2Key{time, {1.f + a * value, 1.f + a * value}, curve};
	};

	switch(preset.kind)
	{
		case PresetKind::Swing:
			Cycle(out.rotate, start, end, cycles, {{0.f, 0.f}, {0.3f, -0.3f * a}, {0.55f, a}, {1.f, 0.f}}, ease, Rotation);
			break;
		case PresetKind::Sway:
		case PresetKind::WalkCycle:
		{
			// Odd targets of a walk cycle swing the opposite way to even ones, so neighbouring
			// limbs alternate; Sway moves all targets together.
			const float s = preset.kind == PresetKind::WalkCycle && targetIndex % 2 == 1 ? -a : a;
			Cycle(out.rotate, start, end, cycles, {{0.f, 0.f}, {0.25f, s}, {0.5f, 0.f}, {0.75f, -s}, {1.f, 0.f}}, ease, Rotation);
			break;
		}
		case PresetKind::Bob:
			Cycle(out.translate, start, end, cycles, {{0.f, 0.f}, {0.5f, a}, {1.f, 0.f}}, ease, moveY);
			break;
		case PresetKind::Recoil:
			// The kick is linear (sharp), the return eased.
			for(int c = 0; c < cycles; ++c)
			{
				const float length = (end - start) / static_cast<float>(cycles);
				const float t0 = start + length * static_cast<float>(c);
				// Only the first cycle needs a rest key: each later kick starts from the linear
				// key that ended the cycle before.
				if(c == 0)
					out.translate.push_back(moveX(t0, 0.f, CurveType::Linear));
				out.translate.push_back(moveX(t0 + 0.15f * length, -a, ease));
				out.translate.push_back(moveX(t0 + length, 0.f, CurveType::Linear));
				// Here amountY is a rotation that accompanies the kick, with the same timing.
				if(preset.amountY != 0.f)
				{
					if(c == 0)
						out.rotate.push_back({t0, 0.f, CurveType::Linear});
					out.rotate.push_back({t0 + 0.15f * length, preset.amountY, ease});
					out.rotate.push_back({t0 + length, 0.f, CurveType::Linear});
				}
			}
			break;
		case PresetKind::Squash:
			Cycle(out.scale, start, end, cycles, {{0.f, 0.f}, {0.5f, 1.f}, {1.f, 0.f}}, ease, squash);
			break;
		case PresetKind::Pulse:
			Cycle(out.scale, start, end, cycles, {{0.f, 0.f}, {0.5f, 1.f}, {1.f, 0.f}}, ease, pulse);
			break;
		case PresetKind::Spin:
			out.rotate.push_back({start, 0.f, CurveType::Linear});
			// The amount is per cycle: 360 with 2 cycles ends at 720, in one constant-speed run.
			out.rotate.push_back({end, a * static_cast<float>(cycles), CurveType::Linear});
			break;
		case PresetKind::Fade:
			// from and to scale the setup alpha, so a half-transparent slot (0.5) fading to 0.5
			// ends at 0.25.
			out.colour.push_back({start, setupColour.WithAlpha(setupColour.a * preset.from), CurveType::Linear});
			out.colour.push_back({end, setupColour.WithAlpha(setupColour.a * preset.to), CurveType::Linear});
			break;
		case PresetKind::Flash:
			out.visibility.push_back({start, true});
			out.visibility.push_back({end, false});
			break;
		case PresetKind::DieFall:
			out.rotate.push_back({start, 0.f, ease});
			out.rotate.push_back({end, a, ease});
			out.translate.push_back(moveY(start, 0.f, ease));
			// In this case amountY is the distance dropped, so a positive value moves down the y
			// axis.
			out.translate.push_back(moveY(end, -preset.amountY, ease));
			break;
	}
	return out;
}

} // namespace engine
