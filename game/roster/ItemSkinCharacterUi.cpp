/*
 * Paints one skin slot for the character being previewed and hands taps to the enclosing
 * CharacterPopup.
 */
#include "game/roster/ItemSkinCharacterUi.h"

#include "game/data/CharConfig.h"
#include "game/data/GameData.h"
#include "game/roster/CharacterPopup.h"
#include "game/roster/CharacterPortrait.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void ItemSkinCharacterUi::OnCreate()
{
	if(engine::Button *button = Owner().GetComponent<engine::Button>())
		button->AddListener([this] {
			if(CharacterPopup *popup = Owner().GetComponentInParent<CharacterPopup>())
				popup->SwapSkin(indexskin);
		});
}

void ItemSkinCharacterUi::SetData(int32_t idCharacter, const CharConfig *config, int32_t previewSkin)
{
	const GameData *store = GameData::IsInstanceValid() ? &GameData::I() : nullptr;
	const CharacterData *owned = store && config ? store->GetCharacterData(idCharacter) : nullptr;
	const bool exists = config && indexskin >= 0 && indexskin < config->skinCount;
	if(icon)
		CharacterPortrait::Show(*icon, config, indexskin, exists ? engine::Colour::White() : engine::Colour::Black());
	// A non-null owned implies a non-null store, so the second test can use the store directly.
	if(locked)
		locked->SetActive(!owned || !store->CheckSkinUnlockByCharId(idCharacter, indexskin));
	// An unowned character wears nothing, so the previewed skin stands in and both marks fall on
	// the same slot.
	const int32_t worn = owned ? owned->selectedSkin : previewSkin;
	if(selected)
		selected->SetActive(indexskin == worn);
	if(select)
		select->SetActive(indexskin == previewSkin);
}

} // namespace game
