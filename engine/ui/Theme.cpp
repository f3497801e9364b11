/*
 * Fills a theme's colours and sizes from JSON text by looking each key up in two tables that pair
 * a name with a Theme member. LoadFile reads the text and hands it to Parse, which writes straight
 * into the object. Bad syntax or a root that is not an object leaves the theme as it was; a bad
 * entry is logged and skipped while the rest still apply, so a false result can mean a partly
 * updated theme. Fields the text does not name keep their values.
 */
#include "engine/ui/Theme.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/data/JsonText.h"
#include "engine/ui/AssetText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <span>

namespace engine {

namespace {

// Holds a pointer to member rather than an address, so one constant table serves every Theme
// object.
struct ColourField {
	const char *name;
	Colour Theme::*member;
};
struct SizeField {
	const char *name;
	float Theme::*member;
};

constexpr ColourField kColours[] = {
	{"buttonNormal", &Theme::buttonNormal},
	{"buttonPressed", &Theme::buttonPressed},
	{"buttonDisabled", &Theme::buttonDisabled},
	{"buttonText", &Theme::buttonText},
	{"panel", &Theme::panel},
	{"panelBorder", &Theme::panelBorder},
	{"popupBackground", &Theme::popupBackground},
	{"dim", &Theme::dim},
	{"text", &Theme::text},
	{"textDim", &Theme::textDim},
	{"highlight", &Theme::highlight},
	{"toggleOn", &Theme::toggleOn},
	{"toggleOff", &Theme::toggleOff},
	{"joystickBase", &Theme::joystickBase},
	{"joystickKnob", &Theme::joystickKnob},
	{"pageDotActive", &Theme::pageDotActive},
	{"pageDotInactive", &Theme::pageDotInactive},
	{"wheelRim", &Theme::wheelRim},
	{"wheelPointer", &Theme::wheelPointer},
	{"offscreenArrow", &Theme::offscreenArrow},
};

constexpr SizeField kSizes[] = {
	{"fontSmall", &Theme::fontSmall},
	{"fontNormal", &Theme::fontNormal},
	{"fontLarge", &Theme::fontLarge},
	{"fontTitle", &Theme::fontTitle},
	{"cornerRadius", &Theme::cornerRadius},
	{"cornerRadiusSmall", &Theme::cornerRadiusSmall},
	{"buttonHeight", &Theme::buttonHeight},
	{"spacing", &Theme::spacing},
	{"padding", &Theme::padding},
	{"joystickRadius", &Theme::joystickRadius},
	{"joystickKnobRadius", &Theme::joystickKnobRadius},
	{"pageDotSize", &Theme::pageDotSize},
	{"offscreenMargin", &Theme::offscreenMargin},
	{"offscreenArrowSize", &Theme::offscreenArrowSize},
};

// Exact, case-sensitive linear search; null when no name matches. Callers name Field explicitly
// because it cannot be deduced from a plain array.
template<class Field>
const Field *FindField(std::span<const Field> fields, std::string_view name)
{
	for(const Field &f : fields)
		if(name == f.name)
			return &f;
	return nullptr;
}

} // namespace

bool Theme::LoadFile(const std::string &path)
{
	const std::optional<std::string> text = ReadAssetText(path);
	// Unreadable text returns false with no second log line, since ReadAssetText has already
	// warned.
	return text && Parse(*text, path);
}

bool Theme::Parse(std::string_view text, std::string_view source)
{
	const std::string where(source);
	nlohmann::json root;
	if(std::string depthError; !JsonText::CheckDepth(text, source, depthError))
	{
		Log::Error(depthError);
		return false;
	}
	try
	{
		root = nlohmann::json::parse(text);
	}
	catch(const std::exception &e)
	{
		Log::Error(where + ": not valid JSON: " + e.what());
		return false;
	}
	if(!root.is_object())
	{
		Log::Error(where + ": /: expected an object");
		return false;
	}
	bool ok = true;
	// Records a failure without ending the loop: {"sizes": {"spacing": -1, "padding": 8}} logs
	// /sizes/spacing, still sets padding to 8, and returns false.
	const auto refuse = [&](const std::string &path, const std::string &why) {
		Log::Error(where + ": " + path + ": " + why);
		ok = false;
	};
	for(const auto &[section, value] : root.items())
	{
		if(section != "colours" && section != "sizes")
		{
			refuse("/" + section, "unknown section");
			continue;
		}
		if(!value.is_object())
		{
			refuse("/" + section, "expected an object");
			continue;
		}
		for(const auto &[key, entry] : value.items())
		{
			const std::string path = "/" + section + "/" + key;
			if(section == "colours")
			{
				const ColourField *field = FindField<ColourField>(kColours, key);
				if(!field)
				{
					refuse(path, "unknown colour");
					continue;
				}
				// The type test comes first because get<std::string>() throws on other types, and
				// this loop runs outside the try block.
				const std::optional<Colour> colour =
					entry.is_string() ? ParseHexColour(entry.get<std::string>()) : std::nullopt;
				if(!colour)
				{
					refuse(path, "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
					continue;
				}
				this->*(field->member) = *colour;
			}
			else
			{
				const SizeField *field = FindField<SizeField>(kSizes, key);
				if(!field)
				{
					refuse(path, "unknown size");
					continue;
				}
				// is_number() must stay first: get<double>() throws on a string or null. Zero is
				// accepted.
				if(!entry.is_number() || !std::isfinite(entry.get<double>()) || entry.get<double>() < 0.0)
				{
					refuse(path, "expected a number of at least 0");
					continue;
				}
				this->*(field->member) = entry.get<float>();
			}
		}
	}
	return ok;
}

} // namespace engine
