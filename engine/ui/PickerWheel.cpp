/*
 * Picks the winning piece first and then turns the wheel to it, so the animation never decides the
 * result. Spin draws the piece and sets the start and end angles; UiUpdate eases between them,
 * lands on the exact angle and calls back. The opening and closing pop has its own timer and can
 * run during a spin. Draw reads the current angle, from which IndexAtPointer also derives its
 * answer.
 */
#include "engine/ui/PickerWheel.h"

#include "engine/core/Log.h"
#include "engine/render/TextMeasurer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/HookGuard.h"
#include "engine/ui/FillShape.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiEase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr Micros kPopMicros = 300'000;
constexpr int kFullTurns = 5;

float Wrap360(float degrees)
{
	// fmod keeps the sign of its input, so -30 stays -30 and is lifted to 330.
	float r = std::fmod(degrees, 360.f);
	if(r < 0.f)
		r += 360.f;
	return r;
}

} // namespace

float PickerWheel::PieceDegrees() const
{
	// The full circle for an empty wheel avoids a division by zero.
	return pieces.empty() ? 360.f : 360.f / static_cast<float>(pieces.size());
}

// With 4 pieces, piece 1 has its middle at 1.5 x 90 = 135, so the wheel angle is -135, wrapped to
// 225. IndexAtPointer undoes this: -225 wraps to 135, and 135 / 90 floors to 1.
float PickerWheel::AngleFor(int index) const
{
	// Piece i spans [i, i + 1) x step clockwise from the wheel's top; turning the wheel
	// clockwise by a brings the wheel-angle -a under the pointer.
	return Wrap360(-(static_cast<float>(index) + 0.5f) * PieceDegrees());
}

int PickerWheel::IndexAtPointer() const
{
	if(pieces.empty())
		return -1;
	const float local = Wrap360(-angle);
	const int index = static_cast<int>(std::floor(local / PieceDegrees()));
	// Rounding can lift a tiny negative angle to 360 itself, which would give an index one past
	// the end.
	return std::clamp(index, 0, static_cast<int>(pieces.size()) - 1);
}

void PickerWheel::SetData(std::vector<Piece> data)
{
	pieces = std::move(data);
	// A weight that is negative, infinite or not a number becomes 0.
	for(Piece &p : pieces)
		if(!std::isfinite(p.weight) || p.weight < 0.f)
			p.weight = 0.f;
	// New data drops a running spin, and its end callback is never called.
	spinning = false;
	onSpinEnd = {};
	UpdateDisplay(0);
}

void PickerWheel::UpdateData(std::vector<Piece> data)
{
	if(data.size() != pieces.size())
	{
		SetData(std::move(data));
		return;
	}
	// A spin in progress goes on to the index it picked under the old weights.
	pieces = std::move(data);
	for(Piece &p : pieces)
		if(!std::isfinite(p.weight) || p.weight < 0.f)
			p.weight = 0.f;
}

void PickerWheel::SetSpinDuration(float seconds)
{
	// At least one microsecond, because UiUpdate divides by the duration.
	if(std::isfinite(seconds) && seconds > 0.f)
		spinDuration = std::max<Micros>(SecondsToMicros(seconds), 1);
}

bool PickerWheel::Spin(std::function<void()> onStart, std::function<void(int)> onEnd)
{
	if(spinning || pieces.empty())
		return false;
	std::vector<float> weights;
	weights.reserve(pieces.size());
	for(const Piece &p : pieces)
		weights.push_back(p.weight);
	const std::optional<size_t> pick = GetEngine().Random(RandomStreamId::Gameplay).WeightedPick(weights);
	if(!pick)
	{
		Log::Warning("picker wheel: every piece has weight 0; no spin");
		return false;
	}
	spinResult = static_cast<int>(*pick);
	// The end angle is left unwrapped so that the wheel turns forward all the way. With 4 pieces,
	// from angle 315 to piece 1 at 225, the last part is -90 wrapped to 270, so spinTo is 315 +
	// 1800 + 270 = 2385, which wraps to 225.
	spinFrom = angle;
	// Whole turns for show, then on to the picked piece's centre.
	spinTo = angle + 360.f * kFullTurns + Wrap360(AngleFor(spinResult) - Wrap360(angle));
	spinTime = 0;
	spinning = true;
	onSpinEnd = std::move(onEnd);
	// The spin is fully set up before this call, so a Spin made from within onStart returns false.
	if(onStart)
		GuardHook("wheel spin start", onStart);
	return true;
}

void PickerWheel::UpdateDisplay(int index)
{
	if(pieces.empty())
	{
		angle = 0.f;
		return;
	}
	// During a spin the next update overwrites this angle.
	angle = AngleFor(std::clamp(index, 0, static_cast<int>(pieces.size()) - 1));
}

void PickerWheel::PlayOpen()
{
	// Set at once, so IsOpen tells the direction of the pop, not whether it has finished.
	open = true;
	popping = true;
	popTime = 0;
	GetRectTransform().SetLocalScale({0.f, 0.f});
}

void PickerWheel::PlayClose(std::function<void()> callback)
{
	open = false;
	popping = true;
	popTime = 0;
	// Replaces a callback still waiting from an earlier close, which then never runs.
	onClosed = std::move(callback);
}

void PickerWheel::UiUpdate(const FrameTime &)
{
	// Whole microseconds of real time, so that a spin ends on the frame its time is up.
	const Micros dt = GetEngine().Time().RealDeltaMicros();
	if(popping)
	{
		popTime += dt;
		const float t = static_cast<float>(popTime) / static_cast<float>(kPopMicros);
		// Closing runs from scale 1 down to 0. The back eases overshoot, so the wheel passes full
		// size near the end of opening and swells briefly at the start of closing.
		const float s = open ? ApplyEase(UiEase::OutBack, t) : 1.f - ApplyEase(UiEase::InBack, t);
		GetRectTransform().SetLocalScale({s, s});
		if(t >= 1.f)
		{
			popping = false;
			GetRectTransform().SetLocalScale(open ? Vec2{1.f, 1.f} : Vec2{0.f, 0.f});
			if(!open && onClosed)
			{
				// Moved out before the call, so the callback may start another close with a
				// callback of its own.
				auto callback = std::move(onClosed);
				onClosed = {};
				GuardHook("wheel closed", callback);
			}
		}
	}
	if(!spinning)
		return;
	spinTime += dt;
	const float t = static_cast<float>(spinTime) / static_cast<float>(spinDuration);
	angle = Wrap360(spinFrom + (spinTo - spinFrom) * ApplyEase(UiEase::OutQuad, t));
	if(t < 1.f)
		return;
	// Land exactly on the picked piece, whatever rounding the frames brought.
	angle = AngleFor(spinResult);
	// The spin is over before the callback runs, so the callback may start the next one. The local
	// copies keep the function and the result intact if it does.
	spinning = false;
	auto callback = std::move(onSpinEnd);
	onSpinEnd = {};
	const int result = spinResult;
	if(callback)
		GuardHook("wheel spin end", [&] { callback(result); });
}

void PickerWheel::Draw(UiDrawContext &ctx)
{
	const Rect local = GetRectTransform().LocalRect();
	const float diameter = std::min(local.Width(), local.Height());
	if(diameter <= 0.f)
		return;
	const Vec2 centre = local.Centre();
	const Affine2D m = ctx.LocalToTarget();
	const Theme *theme = ctx.theme;
	const auto faded = [&](Colour c) {
		c.a *= ctx.alpha;
		return c;
	};

	ShapeDesc disc;
	disc.kind = ShapeKind::Disc;
	disc.size = {diameter, diameter};
	disc.pivot = {0.f, 0.f};
	disc.segments = 72;
	const Affine2D discAt = m * Affine2D::FromTRS(centre - Vec2{diameter, diameter} * 0.5f, 0.f, {1.f, 1.f});
	ctx.Begin();
	TessellateShape(*ctx.list, disc, discAt, faded(theme ? theme->wheelRim : Colour::White()));

	// Leaves a rim of 3% of the diameter all round: a 200-pixel wheel has pieces 188 across and a
	// 6-pixel rim.
	const float inner = diameter * 0.94f;
	disc.size = {inner, inner};
	const Affine2D innerAt = m * Affine2D::FromTRS(centre - Vec2{inner, inner} * 0.5f, 0.f, {1.f, 1.f});
	const float step = PieceDegrees();
	for(size_t i = 0; i < pieces.size(); ++i)
	{
		ctx.Begin();
		TessellateShapeSector(*ctx.list, disc, angle + static_cast<float>(i) * step, step, innerAt,
			faded(pieces[i].colour));
	}

	// Labels sit half-way out along each piece's middle.
	const Vec2 scaleVector = m.ApplyVector({0.f, 1.f});
	const float scale = scaleVector.Length();
	const float fontSize = (theme ? theme->fontSmall : 32.f);
	for(size_t i = 0; i < pieces.size(); ++i)
	{
		if(pieces[i].label.empty())
			continue;
		// Piece angles count from the top but cos and sin count from the right, hence the -90. The
		// piece centred under the pointer gets -90, which in y-down pixels is straight up.
		const float middle = (angle + (static_cast<float>(i) + 0.5f) * step - 90.f) * std::numbers::pi_v<float> / 180.f;
		const Vec2 at = centre + Vec2{std::cos(middle), std::sin(middle)} * (inner * 0.32f);
		const Vec2 half{inner * 0.2f, fontSize * 0.75f};
		TextDraw &text = ctx.AddText();
		text.text = pieces[i].label;
		text.size = fontSize * scale;
		text.colour = faded(theme ? theme->text : Colour::White());
		// Text boxes are upright bounds in target space, so labels move round with the wheel but
		// do not turn.
		text.box = RectTransform::TransformBounds(m, {at - half, at + half});
	}

	// The pointer: a small triangle over the top of the rim, tip down.
	ShapeDesc pointer;
	pointer.kind = ShapeKind::Triangle;
	pointer.size = {diameter * 0.09f, diameter * 0.11f};
	pointer.pivot = {0.5f, 0.f};
	ctx.Begin();
	// The triangle starts 0.53 of the diameter above the centre, just outside the rim, and its tip
	// reaches 0.53 - 0.11 = 0.42, inside the pieces, whose edge is at 0.47.
	TessellateShape(*ctx.list, pointer, m * Affine2D::FromTRS({centre.x, centre.y - diameter * 0.53f}, 0.f, {1.f, 1.f}),
		faded(theme ? theme->wheelPointer : Colour::White()));

	// Placed below the widget's rectangle, outside its bounds.
	if(!notifText.empty())
	{
		TextDraw &text = ctx.AddText();
		text.text = notifText;
		text.size = fontSize * scale;
		text.colour = faded(theme ? theme->text : Colour::White());
		text.box = RectTransform::TransformBounds(
			m, {{local.min.x, local.max.y}, {local.max.x, local.max.y + fontSize * 1.6f}});
	}
}

} // namespace engine
