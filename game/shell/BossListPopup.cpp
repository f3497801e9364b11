/*
 * Shows a grid of boss cards and brings it up to date at each opening. Build makes the fixed
 * parts: the panel, the summary line and an empty content area. The first Init that finds the boss
 * config fills that area with cards, and later ones reuse them. Init then reads the defeat counts
 * again, so text, colours and tints follow the current data. Build has to come first, since it
 * sets the pointers that BuildCards and Init work on.
 */
#include "game/shell/BossListPopup.h"

#include "game/data/BossConfig.h"
#include "game/data/GameData.h"
#include "game/framework/PopupBody.h"
#include "game/level/PopupFit.h"
#include "game/shell/ShellArt.h"
#include "game/squad/RigLibrary.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace game {

namespace {

using engine::Colour;
using engine::Vec2;

const Vec2 kPanelSize{980.f, 1560.f};
constexpr int kColumns = 3;

// Takes the first record with this id. A boss without a record, or a call before the game data
// exists, gives 0, which Init shows as not beaten.
int32_t DefeatsOf(int32_t bossId)
{
	if(!GameData::IsInstanceValid())
		return 0;
	for(const BossDefeatLevelData &boss : GameData::I().Data.ListBossDefeatInLevel)
		if(boss.bossID == bossId)
			return boss.defeatTimes;
	return 0;
}

} // namespace

void BossListPopup::Build(engine::GameObject &root)
{
	BossListPopup &menu = root.AddComponent<BossListPopup>();
	menu._UILayer = eUILayer::Popup;
	const engine::Theme &theme = PopupBody::ThemeOf(root);
	const PopupParts parts = PopupBody::Build(root, "Bosses", kPanelSize, &menu);
	engine::GameObject &panel = parts.panel->Owner();
	menu.summaryText = &PopupBody::AddText(panel, "summary", "", theme.fontNormal, {0.5f, 0.f}, {0.f, 170.f},
		{880.f, 60.f});
	menu.summaryText->SetColour(theme.textDim);
	engine::RectTransform &content = engine::RectTransform::Create(panel, "content");
	content.Stretch();
	menu.content = &content.Owner();
	auto &fit = root.AddComponent<PopupFit>();
	fit.panel = parts.panel;
	fit.designSize = kPanelSize;
}

void BossListPopup::BuildCards()
{
	// Leaving here keeps the card list empty, so the next Init tries again.
	if(!content || !GameData::IsInstanceValid() || !GameData::I().bossConfig)
		return;
	const engine::Theme &theme = PopupBody::ThemeOf(*content);
	// Without the library the cards get no skeleton, and Init then finds nothing to tint.
	RigLibrary *rigs = GetEngine().FindSystem<RigLibrary>();
	const std::vector<BossInfoConfig> &bosses = GameData::I().bossConfig->listBossInfo;
	for(size_t i = 0; i < bosses.size(); ++i)
	{
		const BossInfoConfig &info = bosses[i];
		// Cards fill row by row. For i = 4 the column is 1 and the row 1, so x is 0 and y is 250 +
		// 320 = 570. The 1.f below is the middle of three columns and has to change together with
		// kColumns.
		const int column = static_cast<int>(i) % kColumns;
		const int row = static_cast<int>(i) / kColumns;
		engine::RectTransform &rect = engine::RectTransform::Create(*content, "boss" + std::to_string(info.id));
		rect.Place({0.5f, 0.f}, {(static_cast<float>(column) - 1.f) * 300.f, 250.f + static_cast<float>(row) * 320.f},
			{280.f, 300.f});
		ShellArt::Fill(rect.Owner(), engine::ShapeKind::RoundedRect, theme.panel, 26.f);
		Card card;
		card.bossId = info.id;
		engine::RectTransform &portrait = engine::RectTransform::Create(rect.Owner(), "portrait");
		portrait.Place({0.5f, 0.f}, {0.f, 22.f}, {200.f, 160.f});
		if(rigs)
		{
			auto &skeleton = portrait.Owner().AddComponent<engine::SkeletonGraphic>(rigs->Boss(info.type));
			if(rigs->Boss(info.type).FindAnimation("idle"))
				skeleton.State().SetAnimation(0, "idle", true);
			portrait.Owner().AddComponent<engine::SkeletonImage>();
		}
		card.portrait = &portrait.Owner();
		card.nameText = &ShellArt::Label(rect.Owner(), "name", info.nameBoss, {0.5f, 1.f}, {0.f, -66.f},
			{270.f, 50.f}, theme.fontSmall, theme.text);
		card.nameText->SetBold(true);
		card.countText = &ShellArt::Label(rect.Owner(), "count", "", {0.5f, 1.f}, {0.f, -26.f}, {270.f, 40.f},
			theme.fontSmall * 0.8f, theme.textDim);
		cards.push_back(card);
	}
}

void BossListPopup::Init(const std::vector<std::any> &)
{
	if(cards.empty())
		BuildCards();
	const engine::Theme &theme = PopupBody::ThemeOf(Owner());
	int beaten = 0;
	for(const Card &card : cards)
	{
		const int32_t defeats = DefeatsOf(card.bossId);
		// Counts bosses, not defeats: one beaten five times adds 1.
		beaten += defeats > 0 ? 1 : 0;
		if(card.countText)
		{
			card.countText->SetText(defeats > 0 ? "Beaten x" + std::to_string(defeats) : "Not beaten yet");
			card.countText->SetColour(defeats > 0 ? theme.highlight : theme.textDim);
		}
		if(card.portrait)
			if(auto *skeleton = card.portrait->GetComponent<engine::SkeletonGraphic>())
				skeleton->State().SetColour(defeats > 0 ? Colour::White() : Colour::Rgb(0x3a, 0x40, 0x52));
	}
	// The total is the number of cards, so it reads "0 of 0" when none could be built.
	if(summaryText)
		summaryText->SetText(std::to_string(beaten) + " of " + std::to_string(cards.size()) + " bosses beaten");
	PlayOpen();
}

} // namespace game
