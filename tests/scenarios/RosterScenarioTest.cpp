/*
 * Plays a level headless with the bot until the squad is in play, then clicks HUD cards and
 * compares the squad before and after. LevelInPlay owns the engine and its loop, and finds living
 * members by type and a card by its position. The checks right after a click run before another
 * frame, so they hold only if a purchase acts at once. Each test builds its own level, and the
 * destructor resets the static state behind it.
 */
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/level/GamePlayUI.h"
#include "game/level/PhaseManager.h"
#include "game/level/ZombieModeManager.h"
#include "game/roster/CharacterRoster.h"
#include "game/roster/UpgradeCharacter.h"
#include "game/shell/HeadlessRun.h"
#include "game/squad/CharacterZombieBase.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A level of the bot's, stopped as soon as the squad stands in play.
class LevelInPlay {
public:
	LevelInPlay()
	{
		engine::Settings settings;
		settings.headless = true;
		settings.autoplay = true;
		settings.level = 2;
		settings.seed = 4;
		settings.maxSeconds = 60.f;
		settings.assetsRoot = SQUADFALL_TEST_ASSETS;
		engine = game::HeadlessRun::Boot(settings, "");
		loop = std::make_unique<engine::MainLoop>(*engine);
		// The run gives up after 10 seconds even if the squad never stands, so a test has to
		// assert what it needs before using the level.
		loop->RunHeadless(10.f, [] {
			const game::ZombieModeManager *level = game::ZombieModeManager::TryGet();
			return level && level->isPlayGame && !level->listPlayerAlive.empty();
		});
	}
	// The loop was built on the engine, so it goes first; the static services and log state are
	// reset once neither is left.
	~LevelInPlay()
	{
		loop.reset();
		engine.reset();
		engine::Services::ResetAll();
		engine::Log::ResetOnce();
	}

	std::vector<game::CharacterZombieBase *> Members(game::CharacterNameType type) const
	{
		std::vector<game::CharacterZombieBase *> found;
		if(const game::ZombieModeManager *level = game::ZombieModeManager::TryGet())
			for(game::CharacterZombieBase *member : level->listPlayerAlive)
				if(member && member->type == type)
					found.push_back(member);
		return found;
	}

	// The HUD's card at that roster position.
	game::UpgradeCharacter *Card(int position) const
	{
		// A position is not a character id: in the tests below card 2 unlocks character 3 and card
		// 5 unlocks character 2. No HUD or no match gives null.
		std::vector<game::UpgradeCharacter *> cards;
		if(game::GamePlayUI::Exists())
			game::GamePlayUI::Instance().Owner().GetComponentsInChildren(cards, true);
		for(game::UpgradeCharacter *card : cards)
			if(card->id == position)
				return card;
		return nullptr;
	}

	void Run(float seconds) { loop->RunHeadless(seconds, {}); }

	std::unique_ptr<engine::Engine> engine;
	std::unique_ptr<engine::MainLoop> loop;
};

TEST(RosterScenario, ACardUpgradeMidLevelRaisesTheRunningMembersNumbersAtOnce)
{
	// Capturing before the level boots lets the final error count cover start-up as well.
	engine::LogCapture log;
	LevelInPlay level;
	ASSERT_TRUE(game::ZombieModeManager::Instance().isPlayGame);
	const std::vector<game::CharacterZombieBase *> pistols = level.Members(game::CharacterNameType::Pistol);
	ASSERT_EQ(pistols.size(), 1u);
	game::CharacterZombieBase &pistol = *pistols.front();
	ASSERT_EQ(pistol.MaxHealth(), 100);
	game::UpgradeCharacter *card = level.Card(0);
	ASSERT_NE(card, nullptr);
	ASSERT_TRUE(card->buyCoinBtn && card->buyCoinBtn->Owner().ActiveInHierarchy());

	game::GameData::I().SetCoin(1000);
	card->buyCoinBtn->Click();
	card->buyCoinBtn->Click();
	// Level 3: 100 health and 10 damage, each grown twice by 1.08, the moment it is bought.
	EXPECT_EQ(game::GameData::I().GetCharacterData(0)->level, 3);
	// 100 x 1.08 x 1.08 = 116.64 and 10 x 1.08 x 1.08 = 11.664, with the fraction dropped only at
	// the end; cutting the damage after each step would leave it at 10.
	EXPECT_EQ(pistol.MaxHealth(), 116);
	EXPECT_EQ(pistol.dameShoot, 11);
	EXPECT_EQ(game::GameData::I().Coin(), 1000 - 100 - 115);
	EXPECT_EQ(card->levelTxt->GetText(), "Lv 3");
	level.Run(1.f);
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(RosterScenario, BuyingACharacterInPlayGrowsTheSquadOnceEvenAfterItsRescue)
{
	LevelInPlay level;
	game::GameData &data = game::GameData::I();
	data.SetDiamond(1000);
	// The Archer (position 2) joins when it is bought from its card.
	game::UpgradeCharacter *archer = level.Card(2);
	ASSERT_NE(archer, nullptr);
	ASSERT_TRUE(archer->getCharacterDiamondBtn->Owner().ActiveInHierarchy());
	// With no Archer before the click, the one found after it must come from the purchase.
	EXPECT_TRUE(level.Members(game::CharacterNameType::Archer).empty());
	archer->getCharacterDiamondBtn->Click();
	EXPECT_TRUE(data.IsCharacterUnlocked(3));
	EXPECT_EQ(level.Members(game::CharacterNameType::Archer).size(), 1u);

	// The Twin Pistols stand in the squad after a rescue; buying them adds no twin.
	game::PhaseManager::Instance().SpawnNewCharacter(2);
	ASSERT_EQ(level.Members(game::CharacterNameType::TwoPistol).size(), 1u);
	game::UpgradeCharacter *twins = level.Card(5);
	ASSERT_NE(twins, nullptr);
	twins->getCharacterDiamondBtn->Click();
	EXPECT_TRUE(data.IsCharacterUnlocked(2));
	EXPECT_EQ(level.Members(game::CharacterNameType::TwoPistol).size(), 1u);
	level.Run(1.f);
	// Counted again after a second of frames, in case another member joins late.
	EXPECT_EQ(level.Members(game::CharacterNameType::TwoPistol).size(), 1u);
}

} // namespace
