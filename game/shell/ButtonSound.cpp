/*
 * Plays one shared click sound for buttons, through a listener that each component adds when it is
 * created.
 */
#include "game/shell/ButtonSound.h"

#include "game/framework/AudioManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <vector>

namespace game {

void ButtonSound::AddToEveryButton(engine::GameObject &screen)
{
	std::vector<engine::Button *> buttons;
	screen.GetComponentsInChildren(buttons, true);
	// The check keeps a second call from doubling the sound.
	for(engine::Button *button : buttons)
		if(!button->Owner().GetComponent<ButtonSound>())
			button->Owner().AddComponent<ButtonSound>();
}

void ButtonSound::OnCreate()
{
	if(engine::Button *button = Owner().GetComponent<engine::Button>())
		button->AddListener([] {
			// Looked up per click; without a manager the click stays silent.
			if(AudioManager *audio = AudioManager::TryGet())
				audio->Shot(kClip);
		});
}

} // namespace game
