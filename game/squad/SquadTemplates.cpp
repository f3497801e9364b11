#include "game/squad/SquadTemplates.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/framework/EnumNames.h"
#include "game/squad/CanvasCharacterController.h"
#include "game/squad/CharacterZombieBase.h"
#include "game/squad/PooledParticleEffect.h"
#include "game/squad/SkinIngameItemController.h"
#include "game/squad/TeamateIngameController.h"

#include <string>

namespace game {

namespace {

std::string PathOf(NamePrefabPool kind)
{
	return "Templates/" + std::string(EnumName(kind));
}

void RegisterEffect(engine::Templates &templates, NamePrefabPool kind, std::string preset)
{
	if(templates.HasPoolKind(static_cast<int>(kind)))
		return;
	templates.RegisterTemplate(PathOf(kind),
		[preset](engine::GameObject &root, const engine::TemplateArgs &) {
			root.AddComponent<PooledParticleEffect>(preset);
		},
		static_cast<int>(kind));
}

void BuildTeamate(engine::GameObject &root, const engine::TemplateArgs &)
{
	engine::Scene &scene = root.GetScene();
	auto &touch = root.AddComponent<engine::BoxCollider2D>(engine::Vec2{1.2f, 1.8f}, engine::Vec2{0.f, 0.9f});
	touch.SetTrigger(true);
	auto child = [&](const char *name, engine::Vec3 at) -> engine::GameObject & {
		engine::GameObject &object = scene.CreateObject(name, &root);
		object.GetTransform().SetLocalPosition(at);
		return object;
	};
	child("CharacterSkeleton", {}).AddComponent<engine::SkeletonRenderer>();
	engine::GameObject &ak = child("CharacterSkeletonAK", {});
	ak.AddComponent<engine::SkeletonRenderer>();
	ak.SetActive(false);
	child("AKHead", {0.f, 1.6f, 0.f}).SetActive(false);
	child("InfoText", {0.f, 2.3f, 0.f}).AddComponent<engine::TextRenderer>();
	child("HelpBox", {0.f, 3.f, 0.f}).AddComponent<engine::SpriteRenderer>();
	child("HelpText", {0.f, 3.f, 0.f}).AddComponent<engine::TextRenderer>();
	child("WayPoint", {0.f, 4.f, 0.f});
	root.AddComponent<TeamateIngameController>();
}

void BuildSkinPickup(engine::GameObject &root, const engine::TemplateArgs &)
{
	engine::GameObject &icon = root.GetScene().CreateObject("SkinDisplay", &root);
	auto &sprite = icon.AddComponent<engine::SpriteRenderer>();
	root.GetScene().CreateObject("InfoText", &root).AddComponent<engine::TextRenderer>();
	auto &pickup = root.AddComponent<SkinIngameItemController>();
	pickup.skinDisplaySpriteRender = &sprite;
}

} // namespace

void SquadTemplates::Register(engine::Engine &engine)
{
	CanvasCharacterController::SetSquadMemberTest([](const engine::GameObject &parent) {
		return parent.GetComponent<CharacterZombieBase>() != nullptr;
	});
	engine::Templates &templates = engine.GetTemplates();
	RegisterEffect(templates, NamePrefabPool::BuffHealthVFX, "buff_health");
	RegisterEffect(templates, NamePrefabPool::BuffPowOnceVFX, "buff_pow");
	RegisterEffect(templates, NamePrefabPool::PoisonDebuffVFX, "poison_debuff");
	RegisterEffect(templates, NamePrefabPool::UpgradeZone, "upgrade_zone");
	RegisterEffect(templates, NamePrefabPool::FlameDebuffVFX, "flame_debuff");
	RegisterEffect(templates, NamePrefabPool::BuffHealthOnceVFX, "heal_burst");
	RegisterEffect(templates, NamePrefabPool::ShieldBreak, "shield_break");
	// Hit splashes: red for the squad and ordinary zombies, green for the poisoned kinds
	// and bosses that bleed green.
	for(NamePrefabPool blood : {NamePrefabPool::Blood, NamePrefabPool::Blood0, NamePrefabPool::Blood1,
			NamePrefabPool::Blood2, NamePrefabPool::Blood3, NamePrefabPool::Blood4, NamePrefabPool::Blood5})
		RegisterEffect(templates, blood, "blood_splash");
	RegisterEffect(templates, NamePrefabPool::BloodGreen, "blood_green");
	RegisterEffect(templates, NamePrefabPool::BossHitGreen, "blood_green");
	templates.RegisterTemplate(PathOf(NamePrefabPool::TeamateIngame), BuildTeamate,
		static_cast<int>(NamePrefabPool::TeamateIngame));
	templates.RegisterTemplate(PathOf(NamePrefabPool::SkinItemIngame), BuildSkinPickup,
		static_cast<int>(NamePrefabPool::SkinItemIngame));
}

} // namespace game
