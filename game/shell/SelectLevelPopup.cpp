/*
 * Lays out the grid of level cells once and fills in their states at every opening. Build makes
 * one ItemSelectLevelController per level and keeps it in items; Init finds the boss levels on its
 * first call, then passes the save's counters and the marks to each cell. Shown numbers start at 1
 * while the save, the level files and LevelSequence are asked with numbers from 0, hence the many
 * "level - 1".
 */
#include "game/shell/SelectLevelPopup.h"

#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/framework/PopupBody.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelSequence.h"
#include "game/level/LevelZombieManager.h"
#include "game/level/PopupFit.h"
#include "game/shell/ItemSelectLevelController.h"
#include "game/shell/ShellArt.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace game {

namespace {

using engine::Colour;
using engine::Vec2;

const Vec2 kPanelSize{960.f, 1180.f};
// The column offset in Build subtracts 1 to centre three columns, so it must change together with
// this count.
constexpr int kColumns = 3;
const Vec2 kCell{270.f, 290.f};

// Builds one cell with all its marks present at once; the cell's Show later decides which of them
// are seen. Each widget Show touches must be stored in the item here, since Show skips those left
// null.
ItemSelectLevelController &BuildItem(engine::GameObject &parent, int32_t level, Vec2 at, const engine::Theme &theme)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, "level" + std::to_string(level));
	rect.Place({0.5f, 0.f}, at, {240.f, 260.f});
	engine::GameObject &cell = rect.Owner();
	ItemSelectLevelController &item = cell.AddComponent<ItemSelectLevelController>();
	item.level = level;
	item.frameAvatarImage = &ShellArt::Fill(cell, engine::ShapeKind::RoundedRect, theme.buttonNormal, 30.f);
	item.playBtn = &cell.AddComponent<engine::Button>();
	ItemSelectLevelController *self = &item;
	item.playBtn->AddListener([self] { self->Play(); });
	ShellArt::Shape(cell, "inner", engine::ShapeKind::RoundedRect, {0.f, -22.f}, {200.f, 170.f},
		Colour::Rgb(0x10, 0x14, 0x1c).WithAlpha(0.35f), 22.f);
	item.levelText = &ShellArt::Label(cell, "levelText", std::to_string(level), {0.5f, 0.5f}, {0.f, -22.f},
		{200.f, 120.f}, theme.fontTitle * 1.1f, theme.text);
	item.levelText->SetBold(true);
	// Sits on the same spot as the number. Show hides the number on a locked level and the lock on
	// the others, so the two do not overlap.
	engine::RectTransform &lock = engine::RectTransform::Create(cell, "iconLock");
	lock.Place({0.5f, 0.5f}, {0.f, -22.f}, {120.f, 120.f});
	ShellArt::DrawIcon(lock.Owner(), ShellArt::Icon::Lock, {0.f, 0.f}, 110.f);
	item.iconLock = &lock.Owner();
	// Empty until the first Show, which writes CLEARED, PLAY or LOCKED.
	item.stateText = &ShellArt::Label(cell, "stateText", "", {0.5f, 1.f}, {0.f, -34.f}, {230.f, 50.f},
		theme.fontSmall * 0.9f, theme.text);
	item.stateText->SetBold(true);
	// A gold pointer over the level the save is on.
	item.currentMark = &ShellArt::Shape(cell, "currentMark", engine::ShapeKind::Triangle, {0.f, -128.f},
		{54.f, 30.f}, theme.highlight).Owner();
	engine::RectTransform &done = engine::RectTransform::Create(cell, "completedMark");
	done.Place({1.f, 0.f}, {-34.f, 34.f}, {56.f, 56.f});
	ShellArt::Fill(done.Owner(), engine::ShapeKind::Disc, theme.highlight);
	ShellArt::Label(done.Owner(), "tick", "OK", {0.5f, 0.5f}, {0.f, 0.f}, {56.f, 56.f}, theme.fontSmall * 0.7f,
		Colour::Rgb(0x1b, 0x20, 0x2b)).SetBold(true);
	item.completedMark = &done.Owner();
	engine::RectTransform &bonus = engine::RectTransform::Create(cell, "bonusMark");
	bonus.Place({0.f, 0.f}, {14.f, 14.f}, {130.f, 44.f});
	ShellArt::Fill(bonus.Owner(), engine::ShapeKind::RoundedRect, Colour::Rgb(0xa0, 0x6c, 0xe8), 18.f);
	ShellArt::Label(bonus.Owner(), "text", "BONUS", {0.5f, 0.5f}, {0.f, 0.f}, {130.f, 44.f}, theme.fontSmall * 0.75f,
		Colour::White()).SetBold(true);
	item.bonusMark = &bonus.Owner();
	// Shares the top left corner with the bonus mark; Show drops the boss mark on a bonus level,
	// so they are not drawn over each other.
	engine::RectTransform &boss = engine::RectTransform::Create(cell, "bossMark");
	boss.Place({0.f, 0.f}, {36.f, 36.f}, {64.f, 64.f});
	ShellArt::Fill(boss.Owner(), engine::ShapeKind::Disc, Colour::Rgb(0x1b, 0x20, 0x2b));
	ShellArt::DrawIcon(boss.Owner(), ShellArt::Icon::Skull, {0.f, 0.f}, 50.f);
	item.bossMark = &boss.Owner();
	return item;
}

} // namespace

void SelectLevelPopup::Build(engine::GameObject &root)
{
	SelectLevelPopup &menu = root.AddComponent<SelectLevelPopup>();
	menu._UILayer = eUILayer::Popup;
	const engine::Theme &theme = PopupBody::ThemeOf(root);
	const PopupParts parts = PopupBody::Build(root, "Levels", kPanelSize, &menu);
	menu.closeButton = parts.closeButton;
	engine::GameObject &panel = parts.panel->Owner();
	PopupBody::AddText(panel, "hint", "Replay any level you reached", theme.fontNormal, {0.5f, 0.f}, {0.f, 170.f},
		{860.f, 60.f}).SetColour(theme.textDim);
	engine::RectTransform &content = engine::RectTransform::Create(panel, "content");
	content.Stretch();
	menu.content = &content.Owner();
	// Numbers 1 to TotalLevel + 1 stand for the zero-based levels 0 to TotalLevel.
	menu.levelCount = GameConfig::TotalLevel + 1;
	for(int32_t level = 1; level <= menu.levelCount; ++level)
	{
		const int column = (level - 1) % kColumns;
		const int row = (level - 1) / kColumns;
		// Level 6 has column 2 and row 1, so it lands at x = (2 - 1) * 270 = 270 and y = 250 + 290
		// = 540; level 4 starts that row at x = -270.
		const Vec2 at{(static_cast<float>(column) - 1.f) * kCell.x, 250.f + static_cast<float>(row) * kCell.y};
		menu.items.push_back(&BuildItem(content.Owner(), level, at, theme));
	}
	auto &fit = root.AddComponent<PopupFit>();
	fit.panel = parts.panel;
	fit.designSize = kPanelSize;
}

void SelectLevelPopup::Init(const std::vector<std::any> &)
{
	// Reading every level file is the costly part, so the result is kept for later openings of the
	// same popup.
	if(bossLevels.empty())
		for(int32_t level = 1; level <= levelCount; ++level)
		{
			const LevelFile::Result file = LevelFile::ReadAsset(LevelZombieManager::StartAssetNumber(level - 1));
			bool boss = false;
			if(file.level)
				for(const RoomInfo &room : file.level->rooms)
					boss |= !room.listBossInfor.empty();
			// Pushed even when the file gave no level, so that entry level - 1 keeps belonging to
			// that level.
			bossLevels.push_back(boss);
		}
	// Without game data, -1 makes every cell Locked: the open level would be -1 + 1 = 0, below the
	// first number. The current mark stays hidden too, as Show leaves it off locked cells.
	const int32_t unlocked = GameData::IsInstanceValid() ? GameData::I().LevelUnlocked() : -1;
	const int32_t current = GameData::IsInstanceValid() ? GameData::I().CurrentLevel() : 0;
	for(ItemSelectLevelController *item : items)
	{
		const size_t index = static_cast<size_t>(item->level - 1);
		item->Show(unlocked, current, LevelSequence::IsBonusLevel(item->level - 1),
			index < bossLevels.size() && bossLevels[index]);
	}
	// Comes last, so the popup opens with the fresh states already in place.
	PlayOpen();
}

} // namespace game
