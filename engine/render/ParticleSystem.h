#pragma once

#include "engine/core/Clock.h"
#include "engine/render/ParticleDescriptor.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace engine {

// A particle effect (muzzle smoke, blood, sparks, coin glitter) driven by a descriptor:
// an emission timeline of a duration, looping or not, with a rate and bursts, and the
// particles it spawns in world space from a shape at the object (plus a local offset).
// It plays when enabled unless told not to, runs on scaled time by default, and draws
// from the visual random stream. When nothing draws (the null backend) no particle is
// spawned, but the timeline, and so IsPlaying, runs exactly the same.
class ParticleSystem final : public Renderer {
public:
	explicit ParticleSystem(const ParticleDescriptor &descriptor);
	// Read from assets/particles/<name>.json through the render system when created.
	explicit ParticleSystem(std::string descriptorName);
	// The same, with the file's colours multiplied by tint: one effect file serves every
	// colour of a family (a white trail tinted like its bullet).
	ParticleSystem(std::string descriptorName, Colour tint);

	// Starts the timeline from the beginning unless it is already playing.
	void Play();
	// Stops emitting; particles already out live on.
	void Stop();
	// Removes the particles; the timeline is untouched.
	void Clear();
	// True from Play until a non-looping timeline passes its duration, or until Stop.
	bool IsPlaying() const { return playing; }
	float Duration() const { return descriptor.duration; }
	bool IsLooping() const { return descriptor.looping; }
	int ParticleCount() const { return static_cast<int>(live.size()); }
	const ParticleDescriptor &Descriptor() const { return descriptor; }

	void SetLocalOffset(Vec2 offset) { localOffset = offset; }
	Vec2 LocalOffset() const { return localOffset; }
	void SetUseRealTime(bool real) { realTime = real; }
	bool UsesRealTime() const { return realTime; }
	void SetPlayOnEnable(bool play) { playOnEnable = play; }

	// One frame of the timeline and of the particles; spawn is false when nothing
	// draws them. Called by the render system in the animation phase.
	void Advance(Micros scaledDelta, Micros realDelta, bool spawn);

	bool WorldBounds(Rect &out) const override;
	bool DrawBounds(Rect &out) const override;
	void Append(DrawList &list) override;

protected:
	void OnRendererCreate() override;
	void OnRendererEnable() override;
	void OnRendererDisable() override;
	void OnRendererDestroy() override;

private:
	struct Particle {
		Vec2 position;
		Vec2 velocity;
		float age = 0.f;
		float lifetime = 1.f;
	};

	void AdvanceTimeline(Micros delta, bool spawn);
	void Emit(int count, bool spawn);
	void SpawnOne();
	Vec2 Origin() const;

	ParticleDescriptor descriptor;
	std::string descriptorName;
	Colour tint = Colour::White();
	bool loaded = false;
	bool playing = false;
	bool realTime = false;
	bool playOnEnable = true;
	Micros elapsed = 0;        // in the current loop
	int64_t rateEmitted = 0;   // rate emissions of the current loop
	size_t nextBurst = 0;
	Vec2 localOffset;
	uint32_t glowTexture = 0;
	std::vector<Particle> live;
};

} // namespace engine
