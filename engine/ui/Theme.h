#pragma once

#include "engine/core/Colour.h"

#include <string>
#include <string_view>

namespace engine {

// The look shared by every screen the game builds in code: button and panel colours,
// the dim behind popups, font sizes, corner radii and the sizes of HUD widgets. Owned
// by the UiSystem; the defaults below hold until ui/theme.json is read, and a value
// that is missing or does not validate keeps its default (logged with its JSON path).
class Theme {
public:
	// Reads a theme file over the current values; false when anything was refused.
	bool LoadFile(const std::string &path);
	// The same from text; source names the text in log lines.
	bool Parse(std::string_view text, std::string_view source);

	Colour buttonNormal = Colour::Rgb(0x3a, 0x7b, 0xd5);
	Colour buttonPressed = Colour::Rgb(0x2c, 0x5f, 0xa8);
	Colour buttonDisabled = Colour::Rgb(0x7d, 0x84, 0x8f);
	Colour buttonText = Colour::White();
	Colour panel = Colour::Rgb(0x24, 0x2a, 0x38);
	Colour panelBorder = Colour::Rgb(0x4a, 0x55, 0x6e);
	Colour popupBackground = Colour::Rgb(0x1b, 0x20, 0x2b);
	Colour dim = Colour::Rgb(0x00, 0x00, 0x00, 0xb3);
	Colour text = Colour::White();
	Colour textDim = Colour::Rgb(0xa8, 0xb0, 0xc0);
	Colour highlight = Colour::Rgb(0xff, 0xc8, 0x3c);
	Colour toggleOn = Colour::Rgb(0x4c, 0xc2, 0x6a);
	Colour toggleOff = Colour::Rgb(0x5a, 0x60, 0x6e);
	Colour joystickBase = Colour::Rgb(0xff, 0xff, 0xff, 0x50);
	Colour joystickKnob = Colour::Rgb(0xff, 0xff, 0xff, 0xb4);
	Colour pageDotActive = Colour::White();
	Colour pageDotInactive = Colour::Rgb(0xff, 0xff, 0xff, 0x60);
	Colour wheelRim = Colour::Rgb(0xf2, 0xd0, 0x6b);
	Colour wheelPointer = Colour::Rgb(0xe8, 0x45, 0x3c);
	Colour offscreenArrow = Colour::Rgb(0xff, 0xd2, 0x3f);

	float fontSmall = 32.f;
	float fontNormal = 40.f;
	float fontLarge = 56.f;
	float fontTitle = 72.f;
	float cornerRadius = 28.f;
	float cornerRadiusSmall = 14.f;
	float buttonHeight = 140.f;
	float spacing = 24.f;
	float padding = 32.f;
	float joystickRadius = 150.f;
	float joystickKnobRadius = 60.f;
	float pageDotSize = 24.f;
	float offscreenMargin = 80.f;
	float offscreenArrowSize = 64.f;
};

} // namespace engine
