/*
 * Turns a level's JSON text into a LevelData or into a list of error messages, never both.
 * ReadAsset loads the text, Parse runs the Read functions over it, Validate applies the Checker's
 * rules to the filled record, and ValidateNumber compares the bonus flag with the level's number.
 * Readers and Checker open a DataErrors scope per key or index, so a report made inside it carries
 * its place in the file. In that chain a stage runs only when the one before left no errors,
 * because later rules rely on what earlier ones proved.
 */
#include "game/level/LevelFile.h"

#include "engine/core/MathUtil.h"
#include "engine/data/DataErrors.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/JsonFields.h"
#include "engine/data/Resources.h"
#include "game/framework/EnumFields.h"

#include <cmath>

namespace game {

namespace {

using engine::DataErrors;
using engine::Json;
using engine::ReadField;
using engine::ReadFieldIfPresent;

// Reads into a local first and copies it over at the end, so a pair with one bad half leaves out
// with its old value.
bool ReadVec2(const Json &value, engine::Vec2 &out, DataErrors &errors)
{
	if(!value.is_array() || value.size() != 2)
	{
		errors.Report("expected [x, y]");
		return false;
	}
	engine::Vec2 read;
	bool ok = engine::ReadValue(value[0], read.x, errors);
	ok = ok && engine::ReadValue(value[1], read.y, errors);
	if(ok)
		out = read;
	return ok;
}

// An absent optional field counts as success and keeps the default in out, provided that object
// really is an object. A present field must read, whether it is required or not.
bool ReadVec2Field(const Json &object, std::string_view key, engine::Vec2 &out, DataErrors &errors, bool required)
{
	const Json *value = engine::FindField(object, key, errors, required);
	if(!value)
		return !required && object.is_object();
	DataErrors::Scope scope(errors, key);
	return ReadVec2(*value, out, errors);
}

// An optional field: absent is fine, present must read.
template<class T, class... Reader>
bool Optional(const Json &object, std::string_view key, T &out, DataErrors &errors, Reader &&...reader)
{
	// ReadFieldIfPresent alone can't tell a missing field from a bad one, as both give false. The
	// second test turns only the missing case into success.
	return ReadFieldIfPresent(object, key, out, errors, reader...) || !object.contains(key);
}

// Absent means success with out unchanged. The first bad point ends the reading, and out is
// replaced only once the whole list has been read.
bool ReadPoints(const Json &object, std::string_view key, std::vector<engine::Vec2> &out, DataErrors &errors)
{
	const Json *value = engine::FindField(object, key, errors, false);
	if(!value)
		return true;
	DataErrors::Scope scope(errors, key);
	if(!value->is_array())
	{
		errors.Report("expected an array of [x, y]");
		return false;
	}
	std::vector<engine::Vec2> points(value->size());
	for(size_t i = 0; i < points.size(); ++i)
	{
		DataErrors::Scope item(errors, i);
		if(!ReadVec2((*value)[i], points[i], errors))
			return false;
	}
	out = std::move(points);
	return true;
}

// Reads min and max straight from the object it is given, so it serves both a wall, which holds
// them itself, and a nested area. Their order is not tested here but by the Checker.
bool ReadRect(const Json &object, engine::Rect &out, DataErrors &errors)
{
	bool ok = ReadVec2Field(object, "min", out.min, errors, true);
	ok &= ReadVec2Field(object, "max", out.max, errors, true);
	return ok;
}

bool ReadAreaField(const Json &object, std::string_view key, engine::Rect &out, DataErrors &errors)
{
	return ReadField(object, key, out, errors, ReadRect);
}

bool ReadZombie(const Json &object, ZombieInfo &out, DataErrors &errors)
{
	// The readers join results with &=, which does not short-circuit. Every field is tried even
	// after a failure, so one run reports all the bad fields of an entry. With && the author of a
	// level would see them one at a time.
	bool ok = Optional(object, "nameZombie", out.nameZombie, errors);
	ok &= ReadEnumName(object, "zombieType", out.zombieType, errors, "a zombie kind");
	ok &= ReadField(object, "levelZombie", out.levelZombie, errors);
	ok &= ReadField(object, "percentageShow", out.percentageShow, errors);
	return ok;
}

// Fields left out keep the wave defaults; the kill count and the mix are always written.
bool ReadWave(const Json &object, WaveInfo &out, DataErrors &errors)
{
	bool ok = ReadVec2Field(object, "zombiePerWaveCount", out.zombiePerWaveCount, errors, false);
	ok &= Optional(object, "coolDownTime", out.coolDownTime, errors);
	ok &= Optional(object, "maxZombieOnMap", out.maxZombieOnMap, errors);
	ok &= ReadField(object, "zombieEndWave", out.zombieEndWave, errors);
	ok &= Optional(object, "coinOnZombie", out.coinOnZombie, errors);
	ok &= ReadField(object, "listZombieInfo", out.listZombieInfo, errors, ReadZombie);
	return ok;
}

bool ReadBoss(const Json &object, BossInfor &out, DataErrors &errors)
{
	bool ok = ReadEnumName(object, "bossType", out.bossType, errors, "a boss kind");
	ok &= ReadField(object, "levelBoss", out.levelBoss, errors);
	ok &= ReadField(object, "levelBossEasy", out.levelBossEasy, errors);
	return ok;
}

bool ReadMission(const Json &object, MissionSpot &out, DataErrors &errors)
{
	bool ok = ReadEnumName(object, "missionType", out.missionType, errors, "a mission kind");
	ok &= ReadEnumName(object, "missionName", out.missionName, errors, "a mission spot name");
	ok &= ReadVec2Field(object, "position", out.position, errors, true);
	// An absent key leaves the optional empty, which means the first character the player does not
	// have. The local exists because the enum reader needs a plain variable to write to.
	if(object.contains("characterNameType"))
	{
		CharacterNameType kind = CharacterNameType::Pistol;
		ok &= ReadEnumName(object, "characterNameType", kind, errors, "a character kind");
		out.characterNameType = kind;
	}
	ok &= Optional(object, "isRescueAndOwned", out.isRescueAndOwned, errors);
	return ok;
}

bool ReadRoom(const Json &object, RoomInfo &out, DataErrors &errors)
{
	bool ok = ReadField(object, "titleRoom", out.titleRoom, errors);
	ok &= Optional(object, "roomStarted", out.roomStarted, errors);
	ok &= Optional(object, "isEasyRoom", out.isEasyRoom, errors);
	ok &= Optional(object, "tutorialZombieGroundSpawn", out.tutorialZombieGroundSpawn, errors);
	// The normal waves and the bosses must be written even if the lists are empty, as the waves
	// may be in a bonus level. The easy, bonus and mission lists may be left out.
	ok &= ReadField(object, "listWaveInfo", out.listWaveInfo, errors, ReadWave);
	ok &= Optional(object, "listWaveInfoEasy", out.listWaveInfoEasy, errors, ReadWave);
	ok &= Optional(object, "listWaveInfoLevelBonus", out.listWaveInfoLevelBonus, errors, ReadWave);
	ok &= ReadField(object, "listBossInfor", out.listBossInfor, errors, ReadBoss);
	ok &= Optional(object, "listMissionInRoom", out.listMissionInRoom, errors, ReadMission);
	return ok;
}

bool ReadShape(const Json &object, MapShape &out, DataErrors &errors)
{
	// The key's presence picks the form: with "points" the shape is a polygon and any min and max
	// beside it are ignored. Without it, both min and max are required.
	if(object.contains("points"))
		return ReadPoints(object, "points", out.points, errors);
	return ReadRect(object, out.rect, errors);
}

bool ReadWall(const Json &object, MapWall &out, DataErrors &errors)
{
	bool ok = Optional(object, "name", out.name, errors);
	ok &= Optional(object, "obstacle", out.obstacle, errors);
	ok &= ReadShape(object, out.shape, errors);
	return ok;
}

// Takes the whole parent object, not the colour value, so that an absent colour can succeed and
// keep the default white.
bool ReadColour(const Json &object, engine::Colour &out, DataErrors &errors)
{
	// Read as 32-bit integers so that the range test below sees the true number. Narrowed first,
	// 300 would wrap to 44 and pass.
	std::vector<int32_t> rgba;
	if(!ReadFieldIfPresent(object, "colour", rgba, errors))
		return !object.contains("colour");
	DataErrors::Scope scope(errors, "colour");
	if(rgba.size() < 3 || rgba.size() > 4)
	{
		errors.Report("expected [r, g, b] or [r, g, b, a] from 0 to 255");
		return false;
	}
	for(const int32_t c : rgba)
		if(c < 0 || c > 255)
		{
			errors.Report("a colour channel lies outside 0..255");
			return false;
		}
	// Three channels mean opaque: [255, 0, 0] gets an alpha of 255.
	out = engine::Colour::Rgb(static_cast<uint8_t>(rgba[0]), static_cast<uint8_t>(rgba[1]), static_cast<uint8_t>(rgba[2]),
		static_cast<uint8_t>(rgba.size() == 4 ? rgba[3] : 255));
	return true;
}

bool ReadDecoration(const Json &object, Decoration &out, DataErrors &errors)
{
	bool ok = Optional(object, "name", out.name, errors);
	ok &= Optional(object, "shape", out.shape, errors);
	ok &= ReadVec2Field(object, "position", out.position, errors, true);
	ok &= ReadVec2Field(object, "size", out.size, errors, true);
	ok &= Optional(object, "rotation", out.rotation, errors);
	ok &= ReadColour(object, out.colour, errors);
	ok &= Optional(object, "order", out.order, errors);
	return ok;
}

bool ReadTrigger(const Json &object, RoomTrigger &out, DataErrors &errors)
{
	bool ok = ReadField(object, "idRoom", out.idRoom, errors);
	ok &= ReadAreaField(object, "area", out.area, errors);
	return ok;
}

bool ReadCover(const Json &object, DarkCover &out, DataErrors &errors)
{
	return ReadAreaField(object, "area", out.area, errors);
}

bool ReadProp(const Json &object, PropInfo &out, DataErrors &errors)
{
	bool ok = ReadField(object, "kind", out.kind, errors);
	// The kind stays a string in the record, so a misspelt or differently cased name has to be
	// caught here. Testing ok first avoids a second message when the field could not be read at
	// all.
	if(ok && out.kind != "Crate" && out.kind != "Barrel")
	{
		DataErrors::Scope scope(errors, "kind");
		errors.Report("\"" + out.kind + "\" is not Crate or Barrel");
		ok = false;
	}
	ok &= ReadVec2Field(object, "position", out.position, errors, true);
	return ok;
}

bool ReadSupportUnit(const Json &object, SupportUnitInfo &out, DataErrors &errors)
{
	bool ok = ReadField(object, "kind", out.kind, errors);
	// Same rule as for props: an exact, case-sensitive match, tested only when the string was
	// read.
	if(ok && out.kind != "TurretNormal" && out.kind != "TurretSlow" && out.kind != "TurretFlame" && out.kind != "Drone")
	{
		DataErrors::Scope scope(errors, "kind");
		errors.Report("\"" + out.kind + "\" is not TurretNormal, TurretSlow, TurretFlame or Drone");
		ok = false;
	}
	ok &= ReadVec2Field(object, "position", out.position, errors, true);
	ok &= Optional(object, "followSquad", out.followSquad, errors);
	return ok;
}

bool ReadSpawnPoint(const Json &object, GroundSpawnPoint &out, DataErrors &errors)
{
	bool ok = ReadVec2Field(object, "position", out.position, errors, true);
	ok &= Optional(object, "isSpawning", out.isSpawning, errors);
	ok &= Optional(object, "isWaitSpawn", out.isWaitSpawn, errors);
	return ok;
}

// ReadPoints accepts a missing list, so the demand for a required one is made here. An empty array
// passes, and it is left to the Checker to reject it where points are needed.
bool ReadPointList(const Json &object, std::string_view key, std::vector<engine::Vec2> &out, DataErrors &errors, bool required)
{
	if(required && !object.contains(key))
	{
		errors.Report("missing field \"" + std::string(key) + "\"");
		return false;
	}
	return ReadPoints(object, key, out, errors);
}

// Only the squad's start points and the zombie spawn points are required by the reader. The
// teammate drops may be missing as far as reading goes, but the Checker then asks for at least two
// of them.
bool ReadPhase(const Json &object, PhaseSettings &out, DataErrors &errors)
{
	bool ok = Optional(object, "spawnZombieOnStart", out.spawnZombieOnStart, errors);
	ok &= Optional(object, "isLevelBonus", out.isLevelBonus, errors);
	ok &= Optional(object, "hasTutorial", out.hasTutorial, errors);
	ok &= ReadPointList(object, "listPosSpawPlayer", out.listPosSpawPlayer, errors, true);
	ok &= ReadPointList(object, "listPosSpawnTeamate", out.listPosSpawnTeamate, errors, false);
	ok &= Optional(object, "maxCountCharacterTeamate", out.maxCountCharacterTeamate, errors);
	ok &= Optional(object, "countTeamateChangeTime", out.countTeamateChangeTime, errors);
	ok &= Optional(object, "timeSpawnTeamateWithCountSmaller", out.timeSpawnTeamateWithCountSmaller, errors);
	ok &= Optional(object, "timeSpawnTeamateWithCountBigger", out.timeSpawnTeamateWithCountBigger, errors);
	ok &= ReadField(object, "listGroundSpawnZombie", out.listGroundSpawnZombie, errors, ReadSpawnPoint);
	ok &= Optional(object, "widthArea", out.widthArea, errors);
	ok &= Optional(object, "heightArea", out.heightArea, errors);
	ok &= ReadPointList(object, "listPosSpawnSmallCoin", out.listPosSpawnSmallCoin, errors, false);
	ok &= ReadPointList(object, "listPosSpawnBigCoin", out.listPosSpawnBigCoin, errors, false);
	ok &= ReadPointList(object, "listPosSpawnAirdrop", out.listPosSpawnAirdrop, errors, false);
	ok &= Optional(object, "delayTimeSpawnSmallCoin", out.delayTimeSpawnSmallCoin, errors);
	ok &= Optional(object, "delayTimeSpawnBigCoin", out.delayTimeSpawnBigCoin, errors);
	ok &= Optional(object, "delayTimeSpawnAirDrop", out.delayTimeSpawnAirDrop, errors);
	ok &= Optional(object, "listZombieInfoHomeIdle", out.listZombieInfoHomeIdle, errors, ReadZombie);
	ok &= Optional(object, "maxTimePlayLevelBonus", out.maxTimePlayLevelBonus, errors);
	return ok;
}

bool ReadLevelInfo(const Json &object, LevelInfo &out, DataErrors &errors)
{
	bool ok = ReadEnumName(object, "levelType", out.levelType, errors, "a level type (Normal or Dark)");
	ok &= Optional(object, "miniMapSize", out.miniMapSize, errors);
	ok &= ReadVec2Field(object, "miniMapPosition", out.miniMapPosition, errors, false);
	return ok;
}

bool ReadBounds(const Json &object, CameraBounds &out, DataErrors &errors)
{
	bool ok = ReadField(object, "left", out.left, errors);
	ok &= ReadField(object, "right", out.right, errors);
	ok &= ReadField(object, "bottom", out.bottom, errors);
	ok &= ReadField(object, "top", out.top, errors);
	return ok;
}

bool ReadLevel(const Json &object, LevelData &out, DataErrors &errors)
{
	// The field lookups below expect an object. A file whose top level is an array or a number
	// gets this one message instead of a row of missing fields.
	if(!object.is_object())
	{
		errors.Report("expected an object");
		return false;
	}
	bool ok = Optional(object, "name", out.name, errors);
	ok &= ReadField(object, "levelInfo", out.levelInfo, errors, ReadLevelInfo);
	ok &= ReadField(object, "cameraBounds", out.cameraBounds, errors, ReadBounds);
	ok &= Optional(object, "navCellSize", out.navCellSize, errors);
	ok &= ReadField(object, "walls", out.walls, errors, ReadWall);
	ok &= Optional(object, "decorations", out.decorations, errors, ReadDecoration);
	ok &= ReadField(object, "rooms", out.rooms, errors, ReadRoom);
	ok &= Optional(object, "roomTriggers", out.roomTriggers, errors, ReadTrigger);
	ok &= Optional(object, "darkCovers", out.darkCovers, errors, ReadCover);
	ok &= Optional(object, "props", out.props, errors, ReadProp);
	ok &= Optional(object, "supportUnits", out.supportUnits, errors, ReadSupportUnit);
	ok &= ReadField(object, "phaseManager", out.phaseManager, errors, ReadPhase);
	return ok;
}

// Counts past these are data errors: no level needs them, and the game would spend the
// memory or the frames on them before anything showed.
constexpr float kMaxBatch = 100.f;
// The Checker compares against these limits with "greater than", so the limit itself is still
// allowed: 300 zombies pass and 301 do not.
constexpr int32_t kMaxZombieOnMap = 300;
constexpr int32_t kMaxZombieEndWave = 10000;
constexpr int32_t kMaxTeammates = 20;
constexpr int32_t kMaxAreaCells = 64;
// Applies to the coin, airdrop and teammate timers, not to a wave's cool-down, which may be 0.
constexpr float kMinSpawnSeconds = 1.f;

// The validator's rules, each reported at the JSON path of the offending field.
class Checker {
public:
	// Keeps a reference to the level, not a copy, so the level must outlive the Checker. Validate
	// meets this by running it as a temporary.
	Checker(const LevelData &level, std::string_view path) : level(level), errors(std::string(path)) {}

	std::vector<std::string> Run()
	{
		// Must come first: it sets boundsValid, which the point and area checks in the later steps
		// read.
		CheckBounds();
		CheckWalls();
		CheckRooms();
		CheckPhase();
		CheckAreas();
		// The reach check takes the first start point and divides by the cell size without testing
		// either. An error-free run up to here proves that the start list is not empty and the
		// cell size is at least 0.1.
		if(errors.Empty())
			CheckReach();
		return errors.Messages();
	}

private:
	using Scope = DataErrors::Scope;

	void CheckBounds()
	{
		const CameraBounds &b = level.cameraBounds;
		Scope scope(errors, "cameraBounds");
		// Strict on both axes, so an area with no width or height is refused as well.
		boundsValid = b.left < b.right && b.bottom < b.top;
		if(!boundsValid)
			errors.Report("left must be below right and bottom below top");
		// Written as a negated range so that a NaN fails too, since every comparison with NaN is
		// false. The same form is used for the other float limits in this class. The cell size
		// later divides the playfield into the reach grid.
		if(!(level.navCellSize >= 0.1f && level.navCellSize <= 4.f))
		{
			Scope cell(errors, "navCellSize");
			errors.Report("the path-finding cell size must lie in 0.1..4");
		}
	}

	// MapShape's Contains and Overlaps give right answers only for a convex outline, and they work
	// with either winding. That is why a polygon's corners are tested here, while a plain
	// rectangle only needs min below max.
	void CheckWalls()
	{
		Scope scope(errors, "walls");
		for(size_t i = 0; i < level.walls.size(); ++i)
		{
			Scope item(errors, i);
			const MapShape &shape = level.walls[i].shape;
			if(shape.IsPolygon())
			{
				Scope points(errors, "points");
				if(shape.points.size() < 3 || shape.points.size() > 8)
					errors.Report("a polygon needs 3 to 8 corners");
				else if(!Convex(shape.points))
					errors.Report("a polygon must be convex with no repeated corner");
			}
			else if(!(shape.rect.min.x < shape.rect.max.x && shape.rect.min.y < shape.rect.max.y))
				errors.Report("min must lie below and left of max");
		}
	}

	// Takes the cross product of the two edges meeting at each corner and demands the same sign
	// throughout, whichever it is. For the corners (0,0), (1,0), (1,1) of a square it is 1 * 1 - 0
	// * 0 = 1, a left turn.
	static bool Convex(const std::vector<engine::Vec2> &points)
	{
		int sign = 0;
		for(size_t i = 0; i < points.size(); ++i)
		{
			const engine::Vec2 a = points[i];
			const engine::Vec2 b = points[(i + 1) % points.size()];
			const engine::Vec2 c = points[(i + 2) % points.size()];
			const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
			// A cross product near zero comes from a repeated corner or from three corners in a
			// line. Both are refused, so a needless corner in the middle of a straight edge is an
			// error too.
			if(std::fabs(cross) < 1e-6f)
				return false;
			const int s = cross > 0.f ? 1 : -1;
			if(sign != 0 && s != sign)
				return false;
			sign = s;
		}
		return true;
	}

	void CheckRooms()
	{
		Scope scope(errors, "rooms");
		if(level.rooms.empty())
			errors.Report("a level needs at least one room");
		// The flag decides which schedules count as played. Lists that are not played may be
		// empty, but the waves they do hold are checked just as strictly.
		const bool bonus = level.phaseManager.isLevelBonus;
		for(size_t i = 0; i < level.rooms.size(); ++i)
		{
			Scope item(errors, i);
			const RoomInfo &room = level.rooms[i];
			// A bonus level runs only the bonus schedule; every other level plays the normal
			// one, or the easy one in an easy room.
			CheckWaves("listWaveInfo", room.listWaveInfo, !bonus);
			CheckWaves("listWaveInfoEasy", room.listWaveInfoEasy, !bonus && room.isEasyRoom);
			CheckWaves("listWaveInfoLevelBonus", room.listWaveInfoLevelBonus, bonus);
			// Three bosses with two waves are refused, while fewer bosses than waves are fine. In
			// a bonus level the counts are not compared.
			if(!bonus && room.listBossInfor.size() > room.listWaveInfo.size())
			{
				Scope bosses(errors, "listBossInfor");
				errors.Report("more bosses (" + std::to_string(room.listBossInfor.size()) + ") than waves ("
					+ std::to_string(room.listWaveInfo.size()) + "): the last bosses would never come");
			}
			CheckBossKinds(room.listBossInfor);
			// -1 means none, so with four spawn points the valid values are -1 to 3. The cast to a
			// signed type matters: compared with an unsigned size, -1 would turn into a huge
			// number and be reported.
			if(room.tutorialZombieGroundSpawn < -1
				|| room.tutorialZombieGroundSpawn >= static_cast<int64_t>(level.phaseManager.listGroundSpawnZombie.size()))
			{
				Scope spawn(errors, "tutorialZombieGroundSpawn");
				errors.Report("no spawn point " + std::to_string(room.tutorialZombieGroundSpawn));
			}
			Scope missions(errors, "listMissionInRoom");
			for(size_t m = 0; m < room.listMissionInRoom.size(); ++m)
			{
				Scope mission(errors, m);
				Scope position(errors, "position");
				CheckPoint(room.listMissionInRoom[m].position);
			}
		}
	}

	// With played false an empty list is accepted. One wave can collect several messages, since
	// the tests are mostly independent of each other.
	void CheckWaves(std::string_view key, const std::vector<WaveInfo> &waves, bool played)
	{
		Scope scope(errors, key);
		if(played && waves.empty())
			errors.Report("the wave list is empty, so the room can never be cleared");
		for(size_t i = 0; i < waves.size(); ++i)
		{
			Scope item(errors, i);
			const WaveInfo &wave = waves[i];
			if(wave.zombieEndWave <= 0)
			{
				Scope field(errors, "zombieEndWave");
				errors.Report("a wave must need at least one kill to end");
			}
			const engine::Vec2 batch = wave.zombiePerWaveCount;
			// Both ends matter: 4 to 6 passes, 6 to 4 fails, and so does anything starting below
			// 1. The upper limit is looked at only for a well-ordered batch, so a batch gets one
			// message at most.
			if(!(batch.x >= 1.f && batch.y >= batch.x))
			{
				Scope field(errors, "zombiePerWaveCount");
				errors.Report("the batch size needs 1 <= smallest <= largest");
			}
			else if(batch.y > kMaxBatch)
			{
				Scope field(errors, "zombiePerWaveCount");
				errors.Report("a batch of " + engine::FormatShortest(batch.y) + " is above the limit of "
					+ engine::FormatShortest(kMaxBatch));
			}
			if(wave.maxZombieOnMap > kMaxZombieOnMap)
			{
				Scope field(errors, "maxZombieOnMap");
				errors.Report(std::to_string(wave.maxZombieOnMap) + " zombies alive is above the limit of "
					+ std::to_string(kMaxZombieOnMap));
			}
			if(wave.zombieEndWave > kMaxZombieEndWave)
			{
				Scope field(errors, "zombieEndWave");
				errors.Report(std::to_string(wave.zombieEndWave) + " kills is above the limit of "
					+ std::to_string(kMaxZombieEndWave));
			}
			// The room stops releasing while fewer than the cap minus the largest batch are
			// alive; a cap below the largest batch would never release anything.
			if(static_cast<float>(wave.maxZombieOnMap) < batch.y)
			{
				Scope field(errors, "maxZombieOnMap");
				errors.Report("the cap on zombies alive is below the largest batch, so no batch is ever released");
			}
			if(!(wave.coolDownTime >= 0.f))
			{
				Scope field(errors, "coolDownTime");
				errors.Report("a cool-down cannot be negative");
			}
			// Reuses the mix rules that CheckPhase applies to the home screen's zombies.
			CheckMix(wave.listZombieInfo, "listZombieInfo");
		}
	}

	void CheckMix(const std::vector<ZombieInfo> &mix, std::string_view key)
	{
		Scope scope(errors, key);
		// Becomes true once one entry could be drawn: a known kind, not a boss, with a weight
		// above 0. A mix made of bosses, or one with weights of 0 throughout, never sets it.
		bool drawable = false;
		for(size_t i = 0; i < mix.size(); ++i)
		{
			const ZombieInfo &zombie = mix[i];
			Scope item(errors, i);
			// An empty name marks a value outside the known kinds. It is printed as its number, as
			// there is no name to show.
			if(EnumName(zombie.zombieType).empty())
			{
				Scope field(errors, "zombieType");
				errors.Report("unknown zombie kind " + std::to_string(static_cast<int32_t>(zombie.zombieType)));
			}
			else if(zombie.zombieType != ZombieType::Boss && zombie.percentageShow > 0.f)
				drawable = true;
			// A weight of 0 is allowed and merely keeps the entry from being drawable. An empty
			// mix passes this loop and is caught by the test after it.
			if(!(zombie.percentageShow >= 0.f))
			{
				Scope field(errors, "percentageShow");
				errors.Report("a weight cannot be negative");
			}
		}
		if(!drawable)
			errors.Report("the mix has no zombie with a positive weight that is not a boss");
	}

	void CheckBossKinds(const std::vector<BossInfor> &bosses)
	{
		Scope scope(errors, "listBossInfor");
		for(size_t i = 0; i < bosses.size(); ++i)
			if(EnumName(bosses[i].bossType).empty())
			{
				Scope item(errors, i);
				Scope field(errors, "bossType");
				errors.Report("unknown boss kind " + std::to_string(static_cast<int32_t>(bosses[i].bossType)));
			}
	}

	void CheckPhase()
	{
		const PhaseSettings &phase = level.phaseManager;
		Scope scope(errors, "phaseManager");
		CheckPoints("listPosSpawPlayer", phase.listPosSpawPlayer, true);
		CheckPoints("listPosSpawnTeamate", phase.listPosSpawnTeamate, false);
		// Covers the empty list as well, which is why the call above does not ask for points and
		// one mistake gives one message.
		if(phase.listPosSpawnTeamate.size() < 2)
		{
			// A drop never reuses the last point, so one point would bring one teammate per level.
			Scope list(errors, "listPosSpawnTeamate");
			errors.Report("a level needs at least two teammate drop points");
		}
		CheckPoints("listPosSpawnSmallCoin", phase.listPosSpawnSmallCoin, false);
		CheckPoints("listPosSpawnBigCoin", phase.listPosSpawnBigCoin, false);
		CheckPoints("listPosSpawnAirdrop", phase.listPosSpawnAirdrop, false);
		{
			// The extra braces end this scope before the next checks. Without them, the grid and
			// timer errors below would be reported under the spawn point list.
			Scope list(errors, "listGroundSpawnZombie");
			if(phase.listGroundSpawnZombie.empty())
				errors.Report("a level needs at least one zombie spawn point");
			for(size_t i = 0; i < phase.listGroundSpawnZombie.size(); ++i)
			{
				Scope item(errors, i);
				Scope position(errors, "position");
				CheckPoint(phase.listGroundSpawnZombie[i].position);
			}
		}
		if(phase.widthArea < 1 || phase.heightArea < 1)
		{
			// Names one side only. If both are too small the width is reported first, and the
			// height shows up after the width is mended.
			Scope field(errors, phase.widthArea < 1 ? "widthArea" : "heightArea");
			errors.Report("the area grid needs at least one column and one row");
		}
		else if(phase.widthArea > kMaxAreaCells || phase.heightArea > kMaxAreaCells)
		{
			Scope field(errors, phase.widthArea > kMaxAreaCells ? "widthArea" : "heightArea");
			errors.Report("an area grid side is above the limit of " + std::to_string(kMaxAreaCells));
		}
		// A timer of nothing would drop a coin, a crate or a teammate every frame.
		const std::pair<const char *, float> timers[] = {{"delayTimeSpawnSmallCoin", phase.delayTimeSpawnSmallCoin},
			{"delayTimeSpawnBigCoin", phase.delayTimeSpawnBigCoin}, {"delayTimeSpawnAirDrop", phase.delayTimeSpawnAirDrop},
			{"timeSpawnTeamateWithCountSmaller", phase.timeSpawnTeamateWithCountSmaller},
			{"timeSpawnTeamateWithCountBigger", phase.timeSpawnTeamateWithCountBigger}};
		for(const auto &[key, seconds] : timers)
			if(!(seconds >= kMinSpawnSeconds))
			{
				Scope field(errors, key);
				errors.Report(engine::FormatShortest(seconds) + " s is below the least of "
					+ engine::FormatShortest(kMinSpawnSeconds) + " s");
			}
		if(phase.maxCountCharacterTeamate > kMaxTeammates)
		{
			Scope field(errors, "maxCountCharacterTeamate");
			errors.Report(std::to_string(phase.maxCountCharacterTeamate) + " teammates is above the limit of "
				+ std::to_string(kMaxTeammates));
		}
		// The play time is looked at only in a bonus level, so any other level may carry whatever
		// value it likes.
		if(phase.isLevelBonus && !(phase.maxTimePlayLevelBonus > 0.f))
		{
			Scope field(errors, "maxTimePlayLevelBonus");
			errors.Report("a bonus level needs a play time above 0");
		}
		// The home list is optional, so an empty one skips the mix rules, which would otherwise
		// demand a drawable zombie.
		if(!phase.listZombieInfoHomeIdle.empty())
			CheckMix(phase.listZombieInfoHomeIdle, "listZombieInfoHomeIdle");
	}

	void CheckPoints(std::string_view key, const std::vector<engine::Vec2> &points, bool required)
	{
		Scope scope(errors, key);
		if(required && points.empty())
			errors.Report("the list needs at least one point");
		for(size_t i = 0; i < points.size(); ++i)
		{
			Scope item(errors, i);
			CheckPoint(points[i]);
		}
	}

	void CheckAreas()
	{
		{
			Scope scope(errors, "roomTriggers");
			for(size_t i = 0; i < level.roomTriggers.size(); ++i)
			{
				Scope item(errors, i);
				const RoomTrigger &trigger = level.roomTriggers[i];
				// The sign is tested before the cast, as a negative id cast to an unsigned type
				// would become a huge number. With three rooms, ids 1 and 2 are accepted.
				if(trigger.idRoom < 0 || static_cast<size_t>(trigger.idRoom) >= level.rooms.size())
				{
					Scope field(errors, "idRoom");
					errors.Report("no room " + std::to_string(trigger.idRoom));
				}
				else if(trigger.idRoom == 0)
				{
					// Room 0 starts with play; a doorway into it would start a second chain there.
					Scope field(errors, "idRoom");
					errors.Report("a doorway cannot lead into room 0, which starts with play");
				}
				Scope area(errors, "area");
				CheckArea(trigger.area);
			}
		}
		{
			Scope scope(errors, "darkCovers");
			for(size_t i = 0; i < level.darkCovers.size(); ++i)
			{
				Scope item(errors, i);
				Scope area(errors, "area");
				CheckArea(level.darkCovers[i].area);
			}
		}
		{
			Scope scope(errors, "props");
			for(size_t i = 0; i < level.props.size(); ++i)
			{
				Scope item(errors, i);
				Scope position(errors, "position");
				CheckPoint(level.props[i].position);
			}
		}
		Scope units(errors, "supportUnits");
		for(size_t i = 0; i < level.supportUnits.size(); ++i)
		{
			Scope item(errors, i);
			Scope position(errors, "position");
			CheckPoint(level.supportUnits[i].position);
		}
	}

	// What the squad can walk to from its first start point, on the path-finding grid the
	// game builds from the walls: every room through its doorway, the teammate drops and
	// the zombies' holes. Run only on an otherwise sound level.
	void CheckReach()
	{
		const engine::Rect bounds = level.cameraBounds.AsRect();
		const float cell = level.navCellSize;
		// Rounded up so that a last partial cell is still covered: a width of 10.3 with cells of
		// 0.5 gives 20.6, hence 21 columns. The lower limit of 1 keeps the clamps in CellOf valid.
		columns = std::max(1, static_cast<int>(std::ceil(bounds.Width() / cell)));
		rows = std::max(1, static_cast<int>(std::ceil(bounds.Height() / cell)));
		reached.assign(static_cast<size_t>(columns * rows), false);
		// A cell is blocked when a wall covers any part of it. Overlaps ignores a shared edge, so
		// a wall that ends exactly on a cell border leaves the neighbouring cell open.
		std::vector<bool> blocked(reached.size(), false);
		for(int y = 0; y < rows; ++y)
			for(int x = 0; x < columns; ++x)
			{
				const engine::Vec2 min{bounds.min.x + cell * static_cast<float>(x), bounds.min.y + cell * static_cast<float>(y)};
				const engine::Rect box{min, min + engine::Vec2{cell, cell}};
				for(const MapWall &wall : level.walls)
					if(wall.shape.Overlaps(box))
					{
						blocked[static_cast<size_t>(y * columns + x)] = true;
						break;
					}
			}
		const PhaseSettings &phase = level.phaseManager;
		std::vector<int> open;
		// Only the first start point seeds the search. If its cell is blocked, nothing is marked
		// and every test of reach below fails.
		const int start = CellOf(phase.listPosSpawPlayer.front());
		if(!blocked[static_cast<size_t>(start)])
		{
			reached[static_cast<size_t>(start)] = true;
			open.push_back(start);
		}
		// Flood fill with a stack. The visiting order is of no importance, since only the set of
		// reached cells is used afterwards.
		while(!open.empty())
		{
			const int at = open.back();
			open.pop_back();
			// Undoes the index y * columns + x: with 40 columns, index 83 is column 3 of row 2.
			const int x = at % columns;
			const int y = at / columns;
			// Four neighbours and no diagonals, so the fill can't slip between two walls that meet
			// at a corner.
			const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
			for(const auto &n : next)
			{
				if(n[0] < 0 || n[0] >= columns || n[1] < 0 || n[1] >= rows)
					continue;
				const size_t index = static_cast<size_t>(n[1] * columns + n[0]);
				if(blocked[index] || reached[index])
					continue;
				// Marked when pushed, not when popped, so a cell enters the stack once at most and
				// the loop must end.
				reached[index] = true;
				open.push_back(static_cast<int>(index));
			}
		}
		{
			Scope scope(errors, "rooms");
			// Starts at 1 because room 0 begins with play and needs no doorway. A later room
			// passes if at least one of its triggers touches a reached cell, so a second,
			// walled-off doorway does no harm.
			for(size_t room = 1; room < level.rooms.size(); ++room)
			{
				bool entered = false;
				for(const RoomTrigger &trigger : level.roomTriggers)
					entered = entered || (trigger.idRoom == static_cast<int32_t>(room) && Reached(trigger.area));
				if(entered)
					continue;
				Scope item(errors, room);
				errors.Report(room + 1 == level.rooms.size()
						? "the last room cannot be reached from the first (no doorway into it that the squad can walk to), so the level can never be won"
						: "the room cannot be reached from the first (no doorway into it that the squad can walk to)");
			}
		}
		// Stays open to the end of the function, so the keys below are reported inside
		// phaseManager. The rooms scope above is closed by its braces first.
		Scope scope(errors, "phaseManager");
		CheckPointsReached("listPosSpawnTeamate", phase.listPosSpawnTeamate, "the squad cannot walk to this teammate drop");
		CheckPointsReached("listPosSpawnSmallCoin", phase.listPosSpawnSmallCoin, "the squad cannot walk to this coin");
		CheckPointsReached("listPosSpawnBigCoin", phase.listPosSpawnBigCoin, "the squad cannot walk to this coin");
		CheckPointsReached("listPosSpawnAirdrop", phase.listPosSpawnAirdrop, "the squad cannot walk to this crate");
		// Zombie spawn points are tested for reach alone, without the footprint test that pickups
		// and teammate drops get, so one may lie close to a wall.
		Scope list(errors, "listGroundSpawnZombie");
		for(size_t i = 0; i < phase.listGroundSpawnZombie.size(); ++i)
			if(!Reached(phase.listGroundSpawnZombie[i].position))
			{
				Scope item(errors, i);
				Scope position(errors, "position");
				errors.Report("zombies coming out here cannot reach the squad");
			}
	}

	// A pickup is taken by a member standing on it: the member's feet, which are what
	// meets the walls, must fit there, so a point set into a table's or a wall's edge is
	// out of reach even when the floor around it is open.
	void CheckPointsReached(std::string_view key, const std::vector<engine::Vec2> &points, std::string_view message)
	{
		Scope scope(errors, key);
		for(size_t i = 0; i < points.size(); ++i)
		{
			const engine::Vec2 p = points[i];
			// The point is the middle of the footprint's lower edge. For (5, 2) the box runs from
			// (4.7, 2) to (5.3, 2.6): a wall starting at x = 5.3 only touches it and is fine, one
			// starting at 5.2 at the same height is not.
			const engine::Rect body{{p.x - kBodyHalfWidth, p.y}, {p.x + kBodyHalfWidth, p.y + kBodyHeight}};
			std::optional<size_t> wall;
			// Stops at the first wall that overlaps, so a point squeezed between two walls gives
			// one message.
			for(size_t w = 0; w < level.walls.size() && !wall; ++w)
				if(level.walls[w].shape.Overlaps(body))
					wall = w;
			if(wall)
			{
				Scope item(errors, i);
				errors.Report("(" + Text(p.x) + ", " + Text(p.y) + ") lies too close to walls[" + std::to_string(*wall)
					+ "]: a squad member cannot stand there");
			}
			else if(!Reached(p))
			{
				Scope item(errors, i);
				errors.Report(std::string(message));
			}
		}
	}

	// A squad member's footprint on the floor: half its width and its depth.
	static constexpr float kBodyHalfWidth = 0.3f;
	// Extends upwards from the point, not to both sides as the width does.
	static constexpr float kBodyHeight = 0.6f;

	// Gives the index of the cell that holds the point. Valid only after CheckReach has set
	// columns and rows.
	int CellOf(engine::Vec2 p) const
	{
		const engine::Rect bounds = level.cameraBounds.AsRect();
		// The clamp brings points on the far edge back into the grid: with bounds from 0 to 20 and
		// cells of 0.5, x = 20 gives 40 and becomes 39. It also covers the boxes that Reached
		// grows past the border.
		const int x = std::clamp(static_cast<int>((p.x - bounds.min.x) / level.navCellSize), 0, columns - 1);
		const int y = std::clamp(static_cast<int>((p.y - bounds.min.y) / level.navCellSize), 0, rows - 1);
		return y * columns + x;
	}

	// A point is reached when a walked cell lies within one cell of it (the point's own
	// cell may touch a wall and still be stood on).
	bool Reached(engine::Vec2 p) const
	{
		// With cells of 0.5 and bounds starting at 0, the point (5.2, 3.1) grows to x 4.7 to 5.7
		// and y 2.6 to 3.6, which is columns 9 to 11 and rows 5 to 7.
		const engine::Vec2 d{level.navCellSize, level.navCellSize};
		return Reached(engine::Rect{p - d, p + d});
	}

	// An area is reached when any cell of it is.
	bool Reached(const engine::Rect &area) const
	{
		// The two corner cells span the block to scan. Both come clamped from CellOf, so the
		// lookups below stay inside the grid.
		const int from = CellOf(area.min);
		const int to = CellOf(area.max);
		for(int y = from / columns; y <= to / columns; ++y)
			for(int x = from % columns; x <= to % columns; ++x)
				if(reached[static_cast<size_t>(y * columns + x)])
					return true;
		return false;
	}

	// Areas are tested for order and bounds but not against walls, so a trigger or a dark cover
	// may lie partly over one. With broken camera bounds only the order is tested.
	void CheckArea(const engine::Rect &area)
	{
		const engine::Rect bounds = level.cameraBounds.AsRect();
		if(!(area.min.x < area.max.x && area.min.y < area.max.y))
			errors.Report("min must lie below and left of max");
		else if(boundsValid && (!bounds.Contains(area.min) || !bounds.Contains(area.max)))
			errors.Report("the area reaches outside the camera bounds");
	}

	// With broken bounds every point would be reported; the bounds' own error is enough.
	void CheckPoint(engine::Vec2 p)
	{
		if(!boundsValid)
			return;
		// Returns after this message, so a point outside the playfield is not also compared with
		// the walls.
		if(!level.cameraBounds.AsRect().Contains(p))
		{
			errors.Report("(" + Text(p.x) + ", " + Text(p.y) + ") lies outside the camera bounds");
			return;
		}
		// Contains includes the outline, so a point exactly on a wall's edge is refused. The first
		// wall found is named and the rest are skipped.
		for(size_t i = 0; i < level.walls.size(); ++i)
			if(level.walls[i].shape.Contains(p))
			{
				errors.Report("(" + Text(p.x) + ", " + Text(p.y) + ") lies inside walls[" + std::to_string(i) + "]");
				return;
			}
	}

	// Shortens the six fixed decimals of to_string for the messages: "3.500000" becomes "3.5" and
	// "100.000000" becomes "100". The zeros before the point survive because the trimming stops at
	// the point, which is removed afterwards.
	static std::string Text(float v)
	{
		std::string text = std::to_string(v);
		while(text.size() > 1 && text.back() == '0')
			text.pop_back();
		if(!text.empty() && text.back() == '.')
			text.pop_back();
		return text;
	}

	// Not owned. The caller keeps the level alive and unchanged while Run works.
	const LevelData &level;
	// Collects messages across all the checks, and its open scopes form the path given with each
	// report.
	DataErrors errors;
	bool boundsValid = true;
	// The reach grid: cells of the path-finding size, row by row from the bottom-left.
	int columns = 1;
	// Placeholders until CheckReach computes the real size. Nothing reads them earlier.
	int rows = 1;
	std::vector<bool> reached;
};

} // namespace

// Without an extension. ReadAsset adds ".json" itself, so number 3 is looked up as
// Levels/Level_3.json.
std::string LevelFile::ResourcePath(int number)
{
	return "Levels/Level_" + std::to_string(number);
}

// The path is used for the messages and for nothing else here, so text from any source can be
// parsed under any label.
LevelFile::Result LevelFile::Parse(std::string_view text, std::string_view path)
{
	Result result;
	std::string error;
	const std::optional<Json> json = engine::JsonDocument::Parse(text, path, error);
	if(!json)
	{
		result.errors.push_back(std::move(error));
		return result;
	}
	LevelData level;
	DataErrors errors{std::string(path)};
	// The returned flag is not needed, as the error list decides what happens next.
	ReadLevel(*json, level, errors);
	// Stops before the rules are run. A field that failed to read still holds its default, and
	// judging that would add misleading messages.
	if(!errors.Empty())
	{
		result.errors = errors.Messages();
		return result;
	}
	result.errors = Validate(level, path);
	// The level is set only when validation found nothing, so a caller may test either the level
	// or the errors.
	if(result.errors.empty())
		result.level = std::move(level);
	return result;
}

LevelFile::Result LevelFile::ReadAsset(int number)
{
	const std::string path = ResourcePath(number) + ".json";
	const std::optional<std::string> text = engine::Resources::ReadText(path);
	if(!text)
		return {std::nullopt, {path + ": file not found"}};
	Result result = Parse(*text, path);
	// The number is unknown to Parse, so the bonus flag can be compared only here.
	if(result.level)
	{
		result.errors = ValidateNumber(*result.level, number, path);
		// Drops the level again on a mismatch, which keeps the rule that a result holds a level or
		// errors but not both.
		if(!result.errors.empty())
			result.level.reset();
	}
	return result;
}

bool LevelFile::IsBonusNumber(int number)
{
	// Bonus levels are the even indices from 2 on, shown as levels 3, 5, 7 and 9.
	const int index = number - 1;
	// Number 1 gives index 0, which is even but below 2, so the first level is a normal one.
	// Number 4 gives the odd index 3 and is normal too.
	return index >= 2 && index % 2 == 0;
}

// Catches both directions: a bonus file under a normal number, and a normal file under a bonus
// number. It returns an empty list when the two agree.
std::vector<std::string> LevelFile::ValidateNumber(const LevelData &level, int number, std::string_view path)
{
	DataErrors errors{std::string(path)};
	if(level.phaseManager.isLevelBonus != IsBonusNumber(number))
	{
		DataErrors::Scope phase(errors, "phaseManager");
		DataErrors::Scope field(errors, "isLevelBonus");
		errors.Report(std::string("level ") + std::to_string(number) + (IsBonusNumber(number) ? " is a bonus level" : " is not a bonus level")
			+ ": the level sequence treats it so");
	}
	return errors.Messages();
}

// Needs no JSON, so a LevelData filled by code can be checked by the same rules. The path serves
// as the root of the reported places.
std::vector<std::string> LevelFile::Validate(const LevelData &level, std::string_view path)
{
	return Checker(level, path).Run();
}

} // namespace game
