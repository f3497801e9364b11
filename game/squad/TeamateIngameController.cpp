/*
 * Stands in for a teammate waiting to be picked up and swaps itself for a real squad member on
 * contact. Enabling re-arms the pick-up and starts the speech routine, while SetCharacterType
 * loads the kind's records into the shared fields that dressing and ordering read. A touch from an
 * object tagged "Player" goes through OnTriggerEnter to Collect, which spawns the character,
 * boosts it and hands it to the play context. Collect ends by giving this object back to the pool,
 * so what it changes on the way must be undone in OnEnable.
 */
#include "game/squad/TeamateIngameController.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/data/CharConfig.h"
#include "game/data/GameData.h"
#include "game/missions/AchivementController.h"
#include "game/missions/GamePlayTutorial.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PlayContext.h"
#include "game/framework/PoolingManager.h"
#include "game/squad/CharacterSkinPath.h"
#include "game/squad/CharacterState.h"
#include "game/squad/CharacterZombieBase.h"
#include "game/squad/RigLibrary.h"

namespace game {

void TeamateIngameController::OnCreate()
{
	engine::GameObject &self = Owner();
	// Every lookup runs only for a field that is still null, so a reference set beforehand wins. A
	// child that is not found leaves its field null, and the methods below test for that before
	// use.
	if(!myCollider)
		myCollider = self.GetComponent<engine::BoxCollider2D>();
	if(!wayPoints)
		wayPoints = self.FindChild("WayPoint");
	if(!characterSkeleton)
		if(engine::GameObject *body = self.FindChild("CharacterSkeleton"))
			characterSkeleton = body->GetComponent<engine::SkeletonRenderer>();
	if(!characterSkeletonAK)
		if(engine::GameObject *body = self.FindChild("CharacterSkeletonAK"))
			characterSkeletonAK = body->GetComponent<engine::SkeletonRenderer>();
	if(!akHead)
		akHead = self.FindChild("AKHead");
	if(!infoText)
		if(engine::GameObject *text = self.FindChild("InfoText"))
			infoText = text->GetComponent<engine::TextRenderer>();
	if(!helpText)
		if(engine::GameObject *text = self.FindChild("HelpText"))
			helpText = text->GetComponent<engine::TextRenderer>();
	if(!helpBox)
		if(engine::GameObject *box = self.FindChild("HelpBox"))
			helpBox = box->GetComponent<engine::SpriteRenderer>();
}

void TeamateIngameController::OnEnable()
{
	// Undoes the last collection: Collect leaves the flag set and the collider off, and a reused
	// instance could not be picked up again without this.
	isCollider = false;
	joined = nullptr;
	if(myCollider)
		myCollider->SetEnabled(true);
	// The first phrase is set here because SpeechLoop waits before it picks one.
	PickSpeech();
	StartRoutine("Speech", SpeechLoop());
	auto &bus = EventDispatcher::I();
	const auto hide = [this](const void *, const std::any &) { HideWayPoint(true); };
	bus.ListenWhileEnabled(*this, EventID::PauseGame, hide);
	bus.ListenWhileEnabled(*this, EventID::Win, hide);
	bus.ListenWhileEnabled(*this, EventID::HideWaypoint, hide);
	bus.ListenWhileEnabled(*this, EventID::ContinueGame, [this](const void *, const std::any &) { HideWayPoint(false); });
}

void TeamateIngameController::OnDisable()
{
	StopRoutine("Speech");
}

void TeamateIngameController::PickSpeech()
{
	if(!helpText || helpString.empty())
		return;
	auto &random = GetEngine().Random(engine::RandomStreamId::Visual);
	helpText->SetText(helpString[random.PickIndex(helpString.size()).value_or(0)]);
}

engine::Routine TeamateIngameController::SpeechLoop()
{
	// Has no exit of its own; OnDisable stops the routine by its name.
	for(;;)
	{
		co_await engine::WaitSeconds(GetEngine().Random(engine::RandomStreamId::Visual).Range(10.f, 15.f));
		PickSpeech();
	}
}

void TeamateIngameController::SetCharacterType(CharacterNameType kind)
{
	characterName = kind;
	GameData *store = GameData::IsInstanceValid() ? &GameData::I() : nullptr;
	charConfig = store ? store->GetConfigCharacterByType(kind) : nullptr;
	const CharacterData *saved = (store && charConfig) ? store->GetCharacterData(charConfig->id) : nullptr;
	// Holds a copy, so later changes to the stored record do not show here. Without a store, a
	// config or a saved record it stays empty and Dress falls back to the config's skin.
	data = saved ? std::optional<CharacterData>(*saved) : std::nullopt;
	if(infoText && charConfig)
		infoText->SetText(charConfig->nameCharater);
	// Must follow the assignments above, since Dress reads the kind, the config and the saved
	// data.
	SetSkinCharacter();
	SetOrderlayer();
	HideWayPoint(false);
}

void TeamateIngameController::SetSkinCharacter()
{
	StartRoutine("Dress", Dress());
}

engine::Routine TeamateIngameController::Dress()
{
	// Ak47 has a skeleton of its own and the other kinds share one. The unused body is switched
	// off so that an instance changing kind never shows both.
	const bool ak = characterName == CharacterNameType::Ak47;
	engine::SkeletonRenderer *body = ak ? characterSkeletonAK : characterSkeleton;
	engine::SkeletonRenderer *other = ak ? characterSkeleton : characterSkeletonAK;
	if(other)
		other->Owner().SetActive(false);
	if(!body)
		co_return;
	body->Owner().SetActive(true);
	const int32_t skin = data ? data->selectedSkin : (charConfig ? charConfig->selectedSkin : 0);
	const std::string skinName = std::string(CharacterSkinPath::CharacterPath) + std::to_string(skin);
	if(auto *rigs = GetEngine().FindSystem<RigLibrary>())
		body->SetData(rigs->Character(characterName), skinName);
	// The animation is set only once the renderer has an instance, which is why dressing is a
	// routine and not a plain call.
	co_await engine::WaitUntil([body] { return body->InstanceExists(); });
	body->State().SetAnimation(0, CharacterState::Wait, true);
	if(ak && akHead)
		akHead->SetActive(skin == 3);
}

void TeamateIngameController::SetOrderlayer()
{
	// A lower position gets a higher order: y = 1.25 gives -125 and y = -2 gives 200. The position
	// is read once, so moving the object later needs another call.
	const double y = Owner().GetTransform().Position().y;
	const int32_t o = -static_cast<int32_t>(engine::RoundHalfEven(y * 100.0));
	orderLayer = o;
	if(infoText)
		infoText->SetOrderInLayer(o);
	if(helpText)
		helpText->SetOrderInLayer(o);
	if(helpBox)
		helpBox->SetOrderInLayer(o - 1);
	if(characterSkeleton)
		characterSkeleton->SetOrder(o);
	if(characterSkeletonAK)
		characterSkeletonAK->SetOrder(o);
	// Offsets go by slot, and a null part keeps its slot. With an order of 200 the four parts get
	// 200, 199, 198 and 199; parts past the fourth are left alone.
	static constexpr int32_t kPartOffsets[4] = {0, -1, -2, -1};
	for(size_t i = 0; i < partMeshs.size() && i < 4; ++i)
		if(partMeshs[i])
			partMeshs[i]->SetOrderInLayer(o + kPartOffsets[i]);
}

void TeamateIngameController::HideWayPoint(bool hide)
{
	if(wayPoints)
		wayPoints->SetActive(!hide);
}

void TeamateIngameController::OnTriggerEnter(const engine::Contact &contact)
{
	if(isCollider || !contact.otherObject || !contact.otherObject->CompareTag("Player"))
		return;
	Collect();
}

void TeamateIngameController::Collect()
{
	// Set before anything is spawned, so a further contact during the collection is ignored by
	// OnTriggerEnter.
	isCollider = true;
	if(myCollider)
		myCollider->SetEnabled(false);
	HideWayPoint(true);

	PlayContext *play = PlayContext::Of(*this);
	// With no config or template path nobody joins, yet the steps after this still run and the
	// next drop is still requested.
	if(charConfig && !charConfig->objCharater.empty())
	{
		engine::SpawnArgs args;
		args.parent = play ? play->SpawnParent() : nullptr;
		args.position = Owner().GetTransform().Position();
		if(engine::GameObject *made = GetEngine().GetTemplates().Instantiate(charConfig->objCharater, args))
			joined = made->GetComponent<CharacterZombieBase>();
	}
	if(joined)
	{
		joined->SetBot(false);
		joined->ActiveStatus();
		if(play)
		{
			joined->InscreaseDameShootWithPercent(play->TeamateDamagePercent());
			joined->InscreaseMaxHealthWithPercent(play->TeamateHealthPercent());
			// Added last, so the squad receives a member that is already active and boosted.
			play->AddSquadMember(*joined);
		}
	}
	if(play)
	{
		// The drop point is given up before the next teammate is requested, so that request
		// already runs without it.
		play->RemoveHasPosSpawnTeamateTrans(transSpawnCharacter);
		play->SpawnTeamate(false);
	}
	if(AudioManager::Exists())
		AudioManager::Instance().Shot("Teamate");
	CharacterZombieBase::VibrateMedium(GetEngine());
	EventDispatcher::I().PostEvent(this, EventID::CharacterOrder);
	for(const char *key : {"02", "09", "11"})
		AchivementController::Progress(key);
	// During the first play the teammate leads on to the mission.
	if(GameData::IsInstanceValid() && !GameData::I().JoystickTut())
		if(GamePlayTutorial *tutorial = GamePlayTutorial::TryGet())
			tutorial->SpawnTutMission();
	// Kept as the last step because it retires this object; without a pool it is only deactivated.
	if(PoolingManager::Exists())
		PoolingManager::Instance().DisableObject(&Owner());
	else
		Owner().SetActive(false);
}

} // namespace game
