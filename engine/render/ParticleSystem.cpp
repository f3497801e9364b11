/*
 * Runs an emission timeline and the particles it spawns, and draws them as plain shapes or with a
 * glow texture. Advance is the entry for each frame: it moves and expires the particles in live,
 * then AdvanceTimeline works out which bursts and rate emissions are due and hands their counts to
 * Emit. Append and DrawBounds read the same list. A system built from a name has no descriptor
 * until OnRendererCreate finds one, and Play does nothing before that.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// A huge frame over a very short looping timeline must not spin.
constexpr int kMaxLoopsPerFrame = 64;

// Unit vector for an angle counted from +x towards +y: 0 is right, 90 is up.
Vec2 Direction(float degrees)
{
	const float radians = degrees * std::numbers::pi_v<float> / 180.f;
	return {std::cos(radians), std::sin(radians)};
}

// Counterclockwise with y up: (1, 0) turned by 90 degrees becomes (0, 1).
Vec2 Rotate(Vec2 v, float degrees)
{
	const Vec2 d = Direction(degrees);
	return {v.x * d.x - v.y * d.y, v.x * d.y + v.y * d.x};
}

void Grow(Rect &r, Vec2 p, float half)
{
	r.min = {std::min(r.min.x, p.x - half), std::min(r.min.y, p.y - half)};
	r.max = {std::max(r.max.x, p.x + half), std::max(r.max.y, p.y + half)};
}

} // namespace

// A descriptor handed in counts as loaded, so creation looks up no file and applies no tint.
ParticleSystem::ParticleSystem(const ParticleDescriptor &d)
	: descriptor(d), loaded(true), realTime(d.realTime), playOnEnable(d.playOnEnable)
{
}

ParticleSystem::ParticleSystem(std::string name) : descriptorName(std::move(name)) {}

ParticleSystem::ParticleSystem(std::string name, Colour tint) : descriptorName(std::move(name)), tint(tint) {}

void ParticleSystem::OnRendererCreate()
{
	RenderSystem *render = System();
	if(!render)
		return;
	if(!loaded)
		if(const ParticleDescriptor *found = render->FindParticleDescriptor(descriptorName))
		{
			descriptor = *found;
			// Tints this system's own copy; the descriptor held by the render system is shared by
			// all users of the name and must stay as read.
			for(Colour &colour : descriptor.colours)
				colour = colour * tint;
			loaded = true;
			// The file's values replace what the setters stored before creation; setters called
			// later win.
			realTime = descriptor.realTime;
			playOnEnable = descriptor.playOnEnable;
		}
	if(!descriptor.sortingLayer.empty())
		SetSortingLayer(std::string_view(descriptor.sortingLayer));
	SetOrderInLayer(descriptor.order);
	if(descriptor.sprite == ParticleDescriptor::Sprite::Glow)
	{
		GeneratedTexture glow;
		glow.name = "glow_disc";
		glow.width = glow.height = 64;
		glow.primary = Colour::White();
		glow.inner = 0.15f;
		glowTexture = render->Generate(glow);
	}
	render->RegisterParticles(*this);
}

void ParticleSystem::OnRendererEnable()
{
	if(playOnEnable)
		Play();
}

void ParticleSystem::OnRendererDisable()
{
	// Stopping matters as well as clearing: Play returns early while playing is set, so without it
	// the next enable could not restart the timeline.
	Stop();
	Clear();
}

void ParticleSystem::OnRendererDestroy()
{
	if(RenderSystem *render = System())
		render->UnregisterParticles(*this);
}

void ParticleSystem::Play()
{
	if(playing || !loaded)
		return;
	playing = true;
	// These three describe one position in the timeline and must be reset together. Particles
	// already out are left alone.
	elapsed = 0;
	rateEmitted = 0;
	nextBurst = 0;
}

void ParticleSystem::Stop() { playing = false; }

void ParticleSystem::Clear() { live.clear(); }

Vec2 ParticleSystem::Origin() const { return Owner().GetTransform().TransformPoint(localOffset); }

void ParticleSystem::Advance(Micros scaledDelta, Micros realDelta, bool spawn)
{
	// A negative delta counts as zero, so neither ages nor the timeline run backwards.
	const Micros delta = std::max<Micros>(realTime ? realDelta : scaledDelta, 0);
	const float dt = MicrosToSeconds(delta);
	// Particles already out move first, so that new ones start at their spawn point.
	for(Particle &p : live)
	{
		p.age += dt;
		// Gravity changes the velocity before the move, so it already affects this frame's
		// position.
		p.velocity.y -= descriptor.gravity * dt;
		p.position += p.velocity * dt;
	}
	std::erase_if(live, [](const Particle &p) { return p.age >= p.lifetime; });
	// Outside the particle step on purpose: after Stop the remaining particles still move and
	// expire.
	if(playing)
		AdvanceTimeline(delta, spawn);
}

void ParticleSystem::AdvanceTimeline(Micros delta, bool spawn)
{
	const Micros duration = SecondsToMicros(descriptor.duration);
	for(int loop = 0; loop < kMaxLoopsPerFrame; ++loop)
	{
		// A step ends at the loop's end at the latest. With duration 1 s, rate 10 and a delta of
		// 0.25 s from 0.9 s, the first step covers 0.1 s and emits the tenth particle; the next
		// loop gets 0.15 s and emits one more. Time left over after the loop cap is dropped.
		const Micros step = std::min(delta, std::max<Micros>(duration - elapsed, 0));
		const Micros end = elapsed + step;
		// A burst fires in the frame that reaches its time (one at 0 in the first frame).
		while(nextBurst < descriptor.bursts.size() && SecondsToMicros(descriptor.bursts[nextBurst].time) <= end)
			Emit(descriptor.bursts[nextBurst++].count, spawn);
		// Rate emissions counted from the loop's start, so frame length never changes the total.
		const int64_t due = TruncToInt64(static_cast<double>(end) / 1e6 * static_cast<double>(descriptor.rate));
		if(due > rateEmitted)
		{
			Emit(TruncToInt32(static_cast<double>(due - rateEmitted)), spawn);
			rateEmitted = due;
		}
		elapsed = end;
		delta -= step;
		if(elapsed < duration)
			return;
		// With a duration of zero no step would use up any time, so even a looping effect ends
		// here after its first pass.
		if(!descriptor.looping || duration <= 0)
		{
			playing = false;
			return;
		}
		elapsed = 0;
		rateEmitted = 0;
		nextBurst = 0;
		// When the delta ends exactly on the loop's end, a burst at time 0 waits for the next
		// frame.
		if(delta <= 0)
			return;
	}
}

void ParticleSystem::Emit(int count, bool spawn)
{
	// The caller has already counted these emissions, so the timeline is the same whether or not
	// they spawn. Those above maxParticles are lost, not put off.
	if(!spawn)
		return;
	for(int i = 0; i < count && static_cast<int>(live.size()) < descriptor.maxParticles; ++i)
		SpawnOne();
}

void ParticleSystem::SpawnOne()
{
	RandomStream &random = GetEngine().Random(RandomStreamId::Visual);
	const float rotation = Owner().GetTransform().Rotation();
	const float base = descriptor.angle + rotation;
	// The cone is the whole spread: angle 90 and cone 30 give directions from 75 to 105 degrees.
	// The sign of the cone has no effect.
	const float spread = 0.5f * std::abs(descriptor.cone);
	Particle p;
	p.position = Origin();
	Vec2 direction;
	switch(descriptor.shape)
	{
		case ParticleDescriptor::Shape::Circle:
		{
			// Out from the centre, like sparks from a hit.
			const Vec2 local = random.InsideUnitCircle();
			// Serves a point at the very centre, which has no direction of its own. It is drawn
			// for each particle, needed or not.
			const Vec2 fallback = Direction(random.Range(0.f, 360.f));
			direction = Rotate(SafeNormalize(local, fallback), rotation);
			// The same random point sets position and direction, so particles fly straight
			// outwards; with radius 0 they all start at the origin but still scatter.
			p.position += Rotate(local * descriptor.radius, rotation);
			break;
		}
		case ParticleDescriptor::Shape::Box:
		{
			const Vec2 local{random.Range(-0.5f, 0.5f) * descriptor.boxSize.x, random.Range(-0.5f, 0.5f) * descriptor.boxSize.y};
			p.position += Rotate(local, rotation);
			direction = Direction(base + random.Range(-spread, spread));
			break;
		}
		case ParticleDescriptor::Shape::Cone:
			direction = Direction(base + random.Range(-spread, spread));
			break;
	}
	p.velocity = direction * random.Range(descriptor.speedMin, descriptor.speedMax);
	p.lifetime = random.Range(descriptor.lifetimeMin, descriptor.lifetimeMax);
	// A particle without a lifetime would expire before it moved, so it is not stored.
	if(p.lifetime > 0.f)
		live.push_back(p);
}

bool ParticleSystem::WorldBounds(Rect &out) const
{
	// The emitter, not the particles: headless runs spawn none, and gameplay must see the
	// same visibility either way.
	const Vec2 origin = Origin();
	float extent = 0.f;
	if(descriptor.shape == ParticleDescriptor::Shape::Circle)
		extent = descriptor.radius;
	else if(descriptor.shape == ParticleDescriptor::Shape::Box)
		extent = 0.5f * descriptor.boxSize.Length();
	extent += 0.5f * std::max(descriptor.sizeStart, descriptor.sizeEnd);
	out = {origin - Vec2{extent, extent}, origin + Vec2{extent, extent}};
	return true;
}

bool ParticleSystem::DrawBounds(Rect &out) const
{
	// Starts from the emitter's bounds and grows to hold each particle, so drifting ones are still
	// drawn when the emitter is out of view. The larger of the two sizes is used for all, as
	// SizeAt can't exceed it.
	WorldBounds(out);
	const float half = 0.5f * std::max(descriptor.sizeStart, descriptor.sizeEnd);
	for(const Particle &p : live)
		Grow(out, p.position, half);
	return true;
}

void ParticleSystem::Append(DrawList &list)
{
	if(live.empty())
		return;
	const bool glow = descriptor.sprite == ParticleDescriptor::Sprite::Glow;
	list.Begin(Key(), DrawSpace::World, glow ? glowTexture : 0);
	ShapeDesc shape;
	shape.kind = descriptor.sprite == ParticleDescriptor::Sprite::Disc ? ShapeKind::Disc : ShapeKind::Rect;
	for(const Particle &p : live)
	{
		const float life = p.lifetime > 0.f ? p.age / p.lifetime : 1.f;
		const float size = descriptor.SizeAt(life);
		const Colour colour = descriptor.ColourAt(life);
		if(size <= 0.f || colour.a <= 0.f)
			continue;
		shape.size = {size, size};
		Affine2D at;
		at.tx = p.position.x;
		at.ty = p.position.y;
		TessellateShape(list, shape, at, colour);
	}
}

} // namespace engine
