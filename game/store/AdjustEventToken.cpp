/*
 * Fills a fixed table of attribution tokens, one pair per action, from a parsed JSON object and
 * hands them out by action and platform. Read checks each entry through ReadToken and IsWellFormed
 * and carries on after a bad one, so a single pass reports the problems of the whole object. Get
 * and Set then index the same table.
 */
#include "game/store/AdjustEventToken.h"

#include "engine/data/DataErrors.h"
#include "engine/data/Json.h"

namespace game {

namespace {

// A token that is present but unusable stays empty, so it is never sent half-right.
std::string ReadToken(const engine::Json &entry, std::string_view platform, engine::DataErrors &errors)
{
	engine::DataErrors::Scope scope(errors, platform);
	const auto it = entry.find(platform);
	if(it == entry.end())
	{
		errors.Report("missing");
		return {};
	}
	if(!it->is_string() || !AdjustEventToken::IsWellFormed(it->get_ref<const std::string &>()))
	{
		errors.Report("expected six lower-case letters or digits");
		return {};
	}
	return it->get<std::string>();
}

} // namespace

bool AdjustEventToken::IsWellFormed(std::string_view token)
{
	if(token.size() != 6)
		return false;
	for(char c : token)
		if(!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
			return false;
	return true;
}

AdjustEventToken AdjustEventToken::Read(const engine::Json &object, engine::DataErrors &errors)
{
	AdjustEventToken result;
	if(!object.is_object())
	{
		errors.Report("expected an object of action -> {ios, android}");
		return result;
	}
	// The name at position i is the key looked up and i is the slot filled, while Get indexes by
	// enum value, so the names must stay in enum order.
	for(size_t i = 0; i < EnumCount<AdjustEvent>(); ++i)
	{
		const std::string_view name = EnumTraits<AdjustEvent>::names[i];
		engine::DataErrors::Scope scope(errors, name);
		const auto it = object.find(name);
		if(it == object.end())
		{
			errors.Report("missing");
			continue;
		}
		if(!it->is_object())
		{
			errors.Report("expected an object with \"ios\" and \"android\"");
			continue;
		}
		// The two platforms are read independently: a bad ios token leaves the android one usable.
		result.tokens[i] = PlatformTokens{ReadToken(*it, "ios", errors), ReadToken(*it, "android", errors)};
	}
	for(const auto &[key, value] : object.items())
		if(!ParseEnum<AdjustEvent>(key))
		{
			engine::DataErrors::Scope scope(errors, key);
			errors.Report("not an attribution action");
		}
	return result;
}

std::string_view AdjustEventToken::Get(AdjustEvent event, bool ios) const
{
	const auto index = static_cast<size_t>(event);
	// A negative enum value turns into a huge index in the cast, so this one comparison covers
	// both ends.
	if(index >= tokens.size())
		return {};
	return ios ? tokens[index].ios : tokens[index].android;
}

void AdjustEventToken::Set(AdjustEvent event, PlatformTokens value)
{
	const auto index = static_cast<size_t>(event);
	if(index < tokens.size())
		tokens[index] = std::move(value);
}

} // namespace game
