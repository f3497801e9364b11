#pragma once

#include "engine/data/DataErrors.h"
#include "engine/data/JsonFields.h"
#include "game/framework/EnumNames.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Reads a field that names an enumeration value ("Boss_3", "TankZombie"). A name the
// enumeration does not have is reported at the field's path as not being `what`; out keeps
// its value then.
template<class E>
bool ReadEnumName(const engine::Json &object, std::string_view key, E &out, engine::DataErrors &errors,
	std::string_view what)
{
	std::string name;
	if(!engine::ReadField(object, key, name, errors))
		return false;
	const std::optional<E> value = ParseEnum<E>(name);
	if(!value)
	{
		engine::DataErrors::Scope scope(errors, key);
		errors.Report("\"" + name + "\" is not " + std::string(what));
		return false;
	}
	out = *value;
	return true;
}

} // namespace game
