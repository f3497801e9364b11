#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/data/GameDataSave.h"
#include "game/framework/Enums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class BoxCollider2D;
class GameObject;
class Renderer;
class SkeletonRenderer;
class SpriteRenderer;
class TextRenderer;
class Transform;
} // namespace engine

namespace game {

class CharacterZombieBase;
struct CharConfig;

// The waiting teammate (pooled kind TeamateIngame): a character of one of the player's
// owned kinds, dropped on a drop point, dozing with a speech bubble until a squad member
// touches it. Then it becomes a real squad member, raised by the level's teammate
// boosters, and the level schedules the next drop. Lives on the pooled instance.
class TeamateIngameController : public engine::Component {
public:
	CharacterNameType characterName = CharacterNameType::Pistol;
	const CharConfig *charConfig = nullptr;
	std::optional<CharacterData> data;
	engine::GameObject *wayPoints = nullptr;
	engine::BoxCollider2D *myCollider = nullptr;
	engine::TextRenderer *infoText = nullptr;
	engine::TextRenderer *helpText = nullptr;
	engine::SpriteRenderer *helpBox = nullptr;
	bool isCollider = false;
	engine::Transform *transSpawnCharacter = nullptr;
	int32_t orderLayer = 0;
	engine::SkeletonRenderer *characterSkeleton = nullptr;
	engine::SkeletonRenderer *characterSkeletonAK = nullptr;
	engine::GameObject *akHead = nullptr;
	std::vector<engine::Renderer *> partMeshs;
	std::vector<std::string> helpString{"zzzzz...", "Let's go!", "Go go go!", "I'm afraid", "Get away", "Not today"};

	// Takes the kind, its roster record and the player's record, dresses it, sets its
	// drawing order and shows the arrow.
	void SetCharacterType(CharacterNameType kind);
	void SetTransSpawnCharacter(engine::Transform *point) { transSpawnCharacter = point; }
	void SetSkinCharacter();
	void HideWayPoint(bool hide);
	void SetOrderlayer();
	// The squad member made by the last collection (tests and the level read it).
	CharacterZombieBase *Joined() const { return joined; }

protected:
	void OnCreate() override;
	void OnEnable() override;
	void OnDisable() override;
	void OnTriggerEnter(const engine::Contact &contact) override;

private:
	void Collect();
	void PickSpeech();
	engine::Routine SpeechLoop();
	engine::Routine Dress();

	CharacterZombieBase *joined = nullptr;
};

} // namespace game
