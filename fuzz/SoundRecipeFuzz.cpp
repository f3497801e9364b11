// Sound recipes are authored by hand; a bad one must cost that clip, never the game.
#include "FuzzInput.h"

#include "engine/audio/MusicComposer.h"
#include "engine/audio/SoundRecipeReader.h"
#include "engine/audio/SoundSynth.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	fuzz::QuietLog();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	const engine::SoundRecipeSet set = engine::SoundRecipeReader::Read(fuzz::AsText(data, size), "fuzz.json");
	// Whatever the reader accepts must compose and render to finite samples of the
	// recipe's length; short clips at a low rate keep runs fast.
	constexpr int kRate = 8000;
	for(const engine::SoundRecipe &recipe : set.recipes)
	{
		if(recipe.music)
			(void)engine::MusicComposer::Compose(*recipe.music);
		if(recipe.length > 0.25f)
			continue;
		const engine::RenderedSound sound = engine::SoundSynth::Render(recipe, kRate);
		fuzz::Check(sound.finite, "an accepted recipe renders finite samples");
		fuzz::Check(sound.frames == engine::SoundSynth::FrameCount(recipe.length, kRate), "the clip has its length");
		fuzz::Check(sound.samples.size() == static_cast<size_t>(sound.frames) * 2, "the clip is stereo");
	}
	return 0;
}
