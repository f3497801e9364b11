/*
 * Shows a newly found skin on a dancing figure and hands over to the win or lose popup when it is
 * claimed. The list form of Init unpacks its parameters and passes them to the typed form, which
 * stores them and dresses the figure. The stored won flag then decides in Claim which popup
 * follows.
 */
#include "game/level/NewUnlockItemPopup.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/CharConfig.h"
#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/PopupBody.h"
#include "game/level/PopupFit.h"
#include "game/rewards/LoadIconByID.h"
#include "game/squad/CharacterSkinPath.h"
#include "game/squad/CharacterState.h"
#include "game/squad/MixSkinManager.h"
#include "game/store/API.h"

#include <string>

namespace game {

namespace {

// The pointer form of any_cast gives null on a type mismatch, so a value of another type is
// skipped just like a missing one and out keeps what it had. The stored type must match exactly: a
// 64-bit id is not read as an int32_t.
template<class T>
void ReadParam(const std::vector<std::any> &params, size_t index, T &out)
{
	if(index < params.size())
		if(const T *value = std::any_cast<T>(&params[index]))
			out = *value;
}

} // namespace

void NewUnlockItemPopup::Build(engine::GameObject &root)
{
	auto &menu = root.AddComponent<NewUnlockItemPopup>();
	menu._UILayer = eUILayer::Popup;
	const PopupParts parts = PopupBody::Build(root, "New skin!", {860.f, 1000.f}, nullptr, false);
	engine::GameObject &panel = parts.panel->Owner();
	engine::RectTransform &stage = engine::RectTransform::Create(panel, "characterSkeleton");
	stage.Place({0.5f, 0.f}, {0.f, 150.f}, {460.f, 440.f});
	LoadIconByID::AddFigure(stage.Owner(), "figure");
	menu.characterSkeleton = &stage.Owner();
	menu.skinText = &PopupBody::AddText(panel, "skinText", "", 52.f, {0.5f, 0.f}, {0.f, 610.f}, {760.f, 80.f});
	menu.claimButton = &PopupBody::AddButton(panel, "claimButton", "Claim", {0.5f, 1.f}, {0.f, -160.f},
		{460.f, 140.f});
	NewUnlockItemPopup *self = &menu;
	menu.claimButton->AddListener([self] { self->Claim(); });
	auto &fit = root.AddComponent<PopupFit>();
	// The design size repeats the panel size passed to PopupBody above, and the two have to stay
	// equal.
	fit.panel = parts.panel;
	fit.designSize = {860.f, 1000.f};
}

void NewUnlockItemPopup::Init(const std::vector<std::any> &params)
{
	int32_t characterId = charId, skin = skinId;
	bool won = isWin;
	ReadParam(params, 0, characterId);
	ReadParam(params, 1, skin);
	ReadParam(params, 2, won);
	Init(characterId, skin, won);
	if(API *api = API::TryGet())
		api->ShowBanner(BannerPosition::Bottom, BannerPlaceID::None);
	PlayOpen();
}

// Can be called by itself to change the skin shown, without the banner or the opening clip. With
// no configuration the text names nobody and the figure falls back to the Pistol type.
void NewUnlockItemPopup::Init(int32_t characterId, int32_t skin, bool won)
{
	charId = characterId;
	skinId = skin;
	isWin = won;
	const CharConfig *config = GameData::IsInstanceValid() ? GameData::I().GetConfigCharaterById(charId) : nullptr;
	if(skinText)
		skinText->SetText(config ? "New look for " + config->nameCharater : std::string("New look"));
	engine::SkeletonGraphic *figure =
		characterSkeleton ? characterSkeleton->GetComponentInChildren<engine::SkeletonGraphic>(true) : nullptr;
	if(!figure)
		return;
	// The character in the skin just found, dancing ("B" + skin, as on the squad).
	const SkinIcon icon{config ? config->type : CharacterNameType::Pistol,
		std::string(CharacterSkinPath::CharacterPath) + std::to_string(skinId)};
	// The dance is set only when Dress reports success.
	if(LoadIconByID::Dress(GetEngine(), *figure, icon))
		MixSkinManager::SetAnimation(*figure, CharacterState::Dances[0], true, 1.f);
}

void NewUnlockItemPopup::Claim()
{
	if(IsClosing())
		return;
	// Copied into the callback, so the choice of the next popup does not depend on this object
	// after Pop.
	const bool won = isWin;
	PlayClose([this, won] {
		// Popped before the push, so the result popup does not end up stacked above this one.
		Pop();
		if(CanvasManager *stack = CanvasManager::TryGet())
			stack->Push(won ? GlobalUIInfo::WinPopup : GlobalUIInfo::LosePopup);
	});
}

void NewUnlockItemPopup::OnMenuDisable()
{
	// Pairs with the banner shown in the list form of Init.
	if(API *api = API::TryGet())
		api->HideBanner();
}

} // namespace game
