/*
 * Turns a position in the roster order into a character id once, then repaints the strip slot from
 * the store whenever ReloadData is called. Taps are passed to the enclosing CharacterPopup.
 */
#include "game/roster/ItemCharacterUI.h"

#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/roster/CharacterPopup.h"
#include "game/roster/CharacterPortrait.h"
#include "game/roster/CharacterRoster.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void ItemCharacterUI::OnCreate()
{
	const auto &order = GameConfig::listIDCharacter;
	// A position outside the list gives -1, which avoids indexing past its end.
	index = indexCharacter >= 0 && static_cast<size_t>(indexCharacter) < order.size()
		? order[static_cast<size_t>(indexCharacter)] : -1;
	if(engine::Button *button = Owner().GetComponent<engine::Button>())
		button->AddListener([this] {
			if(CharacterPopup *popup = Owner().GetComponentInParent<CharacterPopup>())
				popup->CharacterClickBtn(indexCharacter);
		});
}

void ItemCharacterUI::ReloadData(int32_t previewIndex)
{
	config = CharacterRoster::Config(index);
	const CharacterData *owned = GameData::IsInstanceValid() ? GameData::I().GetCharacterData(index) : nullptr;
	// Keeps a copy, so the slot's data does not depend on the store's pointer staying valid.
	characterData = owned ? std::optional<CharacterData>(*owned) : std::nullopt;
	if(icon)
		CharacterPortrait::Show(*icon, config, owned ? owned->selectedSkin : 0,
			owned ? engine::Colour::White() : colorOnLock);
	if(locked)
		locked->SetActive(!owned);
	if(selected)
		selected->SetActive(indexCharacter == previewIndex);
}

} // namespace game
