/*
 * Builds a small running world for boss tests and drives it by game time. The constructor fills in
 * missing templates, creates the pool and the squad member, hooks up the recorders and runs one
 * frame, so a test starts from a settled scene. Summon takes a boss from that pool and uses
 * RunUntil to step the world through its rise. The sound and analytics records keep growing across
 * summons, so a test that counts sounds for one kill clears them first.
 */
#include "BossArena.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/AnalyticsRecorder.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/enemies/BossCatalog.h"
#include "game/enemies/BossZombieBase.h"
#include "game/framework/EnumNames.h"
#include "game/framework/PoolingManager.h"
#include "game/level/RoomController.h"
#include "game/squad/CharacterAnimationController.h"

namespace test {

BossArena::BossArena(uint64_t seed) : world(seed)
{
	// The skin pickup and the boss coin belong to other areas; bare stand-ins keep the
	// boss's drops visible here when those templates are not registered.
	engine::Templates &templates = world.Engine().GetTemplates();
	for(game::NamePrefabPool kind : {game::NamePrefabPool::SkinItemIngame, game::NamePrefabPool::BossCoinIngame})
		if(!templates.HasPoolKind(static_cast<int>(kind)))
			templates.RegisterTemplate("Templates/" + std::string(game::EnumName(kind)),
				[](engine::GameObject &, const engine::TemplateArgs &) {}, static_cast<int>(kind));
	engine::GameObject &poolObject = world.Create("PoolingManager");
	pool = &poolObject.AddComponent<game::PoolingManager>();
	pool->configFile.clear();
	member = &world.Create("Member");
	member->SetTag("Player");
	// About 70.7 units from the origin, where Summon puts a boss by default.
	PlaceMember({50.f, 50.f});
	SetSquadAlive(true);
	// Stays null without an audio service or with another backend; SoundCount then gives 0 and
	// ClearSounds does nothing.
	if(auto *service = world.Engine().FindSystem<engine::AudioService>())
		audio = dynamic_cast<engine::NullAudioBackend *>(&service->Audio().Backend());
	analytics = std::make_shared<engine::AnalyticsRecorder>();
	world.Platform().Analytics().AddSink(analytics);
	world.Step();
}

BossArena::~BossArena() = default;

game::BossZombieBase *BossArena::Summon(game::BossType type, engine::Vec2 at, game::RoomController *room)
{
	engine::GameObject *object = pool->GetObject(game::BossCatalog::PoolKind(type), {at.x, at.y, 0.f});
	if(!object)
		return nullptr;
	auto *boss = object->GetComponent<game::BossZombieBase>();
	if(!boss)
		return nullptr;
	boss->SpawInRoom(room, 1.f, false, false, 0);
	// Waits at most 3 game seconds, and the boss is returned whatever the outcome.
	RunUntil([boss] { return !boss->isSpawning; }, 3.0);
	return boss;
}

void BossArena::PlaceMember(engine::Vec2 at)
{
	member->GetTransform().SetPosition(at);
}

void BossArena::SetSquadAlive(bool alive)
{
	// Cleared first, so repeated calls with true never list the member twice. The member object
	// itself stays in the scene either way.
	play.aliveSquad.clear();
	if(alive)
		play.aliveSquad.push_back(&member->GetTransform());
}

int BossArena::SoundCount(std::string_view clip) const
{
	int count = 0;
	if(audio)
		for(const engine::AudioEvent &e : audio->Events())
			count += e.kind == engine::AudioEventKind::Effect && e.name == clip;
	return count;
}

void BossArena::ClearSounds()
{
	if(audio)
		audio->ClearEvents();
}

std::string BossArena::BodyClip(const game::BossZombieBase &boss)
{
	return boss.characterAnimationControl ? boss.characterAnimationControl->currentAnimationState : std::string();
}

bool BossArena::RunUntil(const std::function<bool()> &condition, double maxSeconds)
{
	// The limit is in game time, not wall time. The condition is tested before the limit, so one
	// that already holds succeeds without a frame, even with maxSeconds 0.
	const engine::Micros end = world.Engine().Time().GameMicros() + engine::SecondsToMicros(maxSeconds);
	while(!condition())
	{
		if(world.Engine().Time().GameMicros() >= end)
			return false;
		world.Step();
	}
	return true;
}

} // namespace test
