/*
 * Loads the shipped theme file, which must log no error, then feeds a second theme faulty texts.
 * Parsing works value by value: a good value is taken even when its neighbours are refused, and
 * the result is false if anything was refused. Text that is not a JSON object, or a missing file,
 * leaves the earlier values alone.
 */
#include "engine/ui/Theme.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Theme, TheShippedThemeLoadsAndBadValuesKeepTheirDefaultsWithTheirPathLogged)
{
	engine::LogCapture log;
	engine::Theme shipped;
	EXPECT_TRUE(shipped.LoadFile(std::string(SQUADFALL_TEST_ASSETS) + "/ui/theme.json"));
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
	EXPECT_EQ(shipped.dim.a, engine::Colour::Rgb(0, 0, 0, 0xb3).a);

	engine::Theme theme;
	const engine::Theme defaults;
	const bool ok = theme.Parse(R"({
		"colours": {"panel": "#112233", "dim": "grey", "sparkle": "#FFFFFF"},
		"sizes": {"fontTitle": 80, "cornerRadius": -3, "buttonHeight": "tall"},
		"fonts": {}
	})", "theme.json");
	EXPECT_FALSE(ok);
	EXPECT_EQ(theme.panel, engine::Colour::Rgb(0x11, 0x22, 0x33));
	EXPECT_EQ(theme.fontTitle, 80.f);
	EXPECT_EQ(theme.dim, defaults.dim);
	EXPECT_EQ(theme.cornerRadius, defaults.cornerRadius);
	EXPECT_EQ(theme.buttonHeight, defaults.buttonHeight);
	for(const char *path : {"theme.json: /colours/dim", "theme.json: /colours/sparkle", "theme.json: /sizes/cornerRadius",
			"theme.json: /sizes/buttonHeight", "theme.json: /fonts"})
		EXPECT_TRUE(log.Contains(path)) << path;

	// Run on the theme that already holds the parsed panel colour, so a reset to the defaults
	// would show up too.
	EXPECT_FALSE(theme.Parse("[1, 2]", "theme.json"));
	EXPECT_FALSE(theme.Parse("{", "theme.json"));
	EXPECT_FALSE(theme.LoadFile("/nonexistent/theme.json"));
	EXPECT_EQ(theme.panel, engine::Colour::Rgb(0x11, 0x22, 0x33)) << "a failed read changes nothing";
}

} // namespace
