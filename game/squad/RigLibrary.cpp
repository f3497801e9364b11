/*
 * Turns a creature type into a reference to its skeleton. The type's enum name is looked up in its
 * family's rig file, which is read into an optional slot the first time it is needed; a creature
 * without a built skeleton gets a cached disc instead. The references point into those slots or
 * the fallback map, and neither is refilled or cleared here, so they last as long as the library.
 */
#include "game/squad/RigLibrary.h"

#include "engine/anim/SkeletonDataBuilder.h"
#include "engine/core/Log.h"
#include "game/data/DataFolder.h"
#include "game/framework/EnumNames.h"

#include <vector>

namespace game {

RigLibrary::RigLibrary(std::string root) : assetsRoot(std::move(root)) {}

void RigLibrary::Load()
{
	CharacterFile();
	ZombieFile();
	BossFile();
}

const RigFile &RigLibrary::File(std::optional<RigFile> &slot, std::string_view path)
{
	if(slot)
		return *slot;
	std::vector<std::string> errors;
	const std::optional<std::string> text = DataFolder(assetsRoot).ReadText(path, errors);
	// A failed read fills the slot too, so its errors are logged once and the file is not tried
	// again.
	if(!text)
	{
		for(const std::string &e : errors)
			engine::Log::Error(e);
		slot = RigFile::Load("{}", path);   // an empty family: every creature falls back
		return *slot;
	}
	slot = RigFile::Load(*text, path);
	return *slot;
}

const RigFile &RigLibrary::CharacterFile()
{
	return File(characters, kCharactersPath);
}

const RigFile &RigLibrary::ZombieFile()
{
	return File(zombies, kZombiesPath);
}

const RigFile &RigLibrary::BossFile()
{
	return File(bosses, kBossesPath);
}

const engine::SkeletonData &RigLibrary::Get(std::optional<RigFile> &slot, std::string_view path, std::string_view name,
	engine::Colour colour, float radius)
{
	const RigFile &file = File(slot, path);
	const CreatureRig *rig = file.Find(name);
	// An entry can exist without a skeleton; it then falls through, but still lends its colour to
	// the disc below.
	if(rig && rig->data)
		return *rig->data;
	// Keyed by name alone across the three families, so the first request's colour and radius
	// stick.
	if(const auto found = fallbacks.find(name); found != fallbacks.end())
		return *found->second;
	// Reported once: the fallback is cached, so the next request finds it above.
	engine::Log::Error(std::string(path) + ": no rig for \"" + std::string(name) + "\"; drawn as a plain shape");
	auto fallback = std::make_unique<engine::SkeletonData>(MakeFallback(name, rig ? rig->colour : colour, radius));
	return *fallbacks.emplace(std::string(name), std::move(fallback)).first->second;
}

const engine::SkeletonData &RigLibrary::Character(CharacterNameType type)
{
	return Get(characters, kCharactersPath, EnumName(type), engine::Colour::Rgb(70, 110, 170), 0.35f);
}

const engine::SkeletonData &RigLibrary::Zombie(ZombieType type)
{
	// Redirected before the lookup, so this kind uses the boss file and the 0.7 radius.
	if(type == ZombieType::Boss)
		return Boss(BossType::Boss_1);
	return Get(zombies, kZombiesPath, EnumName(type), engine::Colour::Rgb(110, 160, 90), 0.35f);
}

const engine::SkeletonData &RigLibrary::Boss(BossType type)
{
	return Get(bosses, kBossesPath, EnumName(type), engine::Colour::Rgb(150, 60, 60), 0.7f);
}

engine::SkeletonData RigLibrary::MakeFallback(std::string_view name, engine::Colour colour, float radius)
{
	engine::SkeletonDataBuilder builder{std::string(name)};
	builder.AddBone("root", {}, {});
	builder.AddSlot("body", "root", "body");
	engine::AttachmentData disc;
	disc.name = "body";
	disc.kind = engine::ShapeKind::Disc;
	// Width and height are diameters: radius 0.35 gives 0.7 by 0.7.
	disc.size = {radius * 2.f, radius * 2.f};
	disc.pivot = {0.5f, 0.f};
	disc.colour = colour;
	builder.AddAttachment(engine::SkeletonData::kDefaultSkin, "body", std::move(disc));
	std::optional<engine::SkeletonData> data = builder.Build();
	// A root bone and one disc always build; the empty data is only a guard.
	return data ? std::move(*data) : engine::SkeletonData();
}

} // namespace game
