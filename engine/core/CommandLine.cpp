/*
 * Turns the argument list into a CommandLineResult, which holds either settings to run with or a
 * text to print and an exit code. ParseCommandLine walks the list once, left to right, and stops
 * at the first argument it refuses or at a request for help or the version. Values are checked
 * before the walk moves on, so a result without exit set has passed every test here. Only the rule
 * that ties two options together waits until the whole list is read. Apart from looking up whether
 * named files exist, parsing has no effect outside the result.
 */
#include "engine/core/CommandLine.h"

#include "engine/core/MathUtil.h"
#include "engine/platform/HttpClient.h"

#include <cmath>
#include <filesystem>

namespace engine {

namespace {

// True for a regular file, also when reached through a symbolic link; a folder gives false. The
// file is not opened, so its permissions and content are not tested.
bool IsReadableFile(const std::string &path)
{
	// The overload with an error code does not throw for a missing or unreachable path. It returns
	// false, which the callers turn into an ordinary usage message.
	std::error_code error;
	return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::string CommandLineUsage()
{
	// Adjacent literals join into one string. Nothing links this text to the parser below, so an
	// option or a default changed in one place has to be changed in the other by hand.
	return "usage: squadfall [options]\n"
		"  --headless             run without a window (also chosen when no display is available)\n"
		"  --autoplay             let the built-in bot play\n"
		"  --level N              open level N (default: the level the save is on)\n"
		"  --seed N               seed of the run's random streams\n"
		"  --seconds T            stop a headless run after T game seconds (default 600)\n"
		"  --save-dir DIR         folder of the save files (default: a fresh temporary folder headless,\n"
		"                         the platform's preference folder in a window)\n"
		"  --assets DIR           folder of the game's data files\n"
		"  --font FILE            regular font (DejaVu Sans by default)\n"
		"  --screenshot FILE.png  render one frame to a PNG file and quit\n"
		"  --at S                 game time of the screenshot frame (default 1)\n"
		"  --screen NAME          with --screenshot: open the screen NAME over the home first\n"
		"                         (home, or a screen's identifier such as Popup/SettingPopup)\n"
		"  --gallery              show every character, zombie and boss side by side\n"
		"  --balance              play every level with the bot, from fresh saves and as a levelled\n"
		"                         campaign, and print the tables\n"
		"  --seeds K              runs per level of --balance (default 5)\n"
		"  --ads OUTCOME          outcome of every simulated ad: completed, closed, failed or noshow\n"
		"  --store OUTCOME        outcome of every simulated purchase: success, cancel, fail or pending\n"
		"  --remote-config SRC    remote configuration from a URL or a local file\n"
		"  --offline              behave as if the network could not be reached\n"
		"  --check-data [DIR]     check every data file (of DIR, or the assets folder) and quit;\n"
		"                         exit code 1 when anything is wrong\n"
		"  --verbose              write every log line, not only warnings and errors\n"
		"  --help                 show this text\n"
		"  --version              show the version\n";
}

// A repeated option overwrites its earlier value, so "--level 3 --level 7" gives level 7.
CommandLineResult ParseCommandLine(const std::vector<std::string> &args)
{
	CommandLineResult result;
	Settings &s = result.settings;
	// One line: what cannot be meant, and where the options are listed.
	const auto fail = [&](const std::string &why) {
		result.exit = true;
		result.exitCode = 2;
		result.error = "squadfall: " + why + " (see squadfall --help)\n";
		// This returns a copy, which still carries the settings read before the error. Callers
		// must therefore look at exit before they use settings.
		return result;
	};

	// Starts at 1 because args[0] is the program's own name. An empty list skips the loop and
	// yields the default settings.
	for(size_t i = 1; i < args.size(); ++i)
	{
		const std::string &arg = args[i];
		// The next argument as this option's value; never another option, so that
		// "--save-dir --autoplay" is refused instead of making a folder named --autoplay.
		const auto value = [&](std::string &out) -> bool {
			if(i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
				return false;
			// Moves i onto the value, so that the loop's own ++i then goes past it. On failure
			// neither i nor out changes. A single dash is let through: "--seed -5" arrives here as
			// the value -5 and is refused by the range test instead.
			out = args[++i];
			return true;
		};
		std::string v;
		if(arg == "--help" || arg == "-h")
		{
			// exitCode stays 0, and arguments after this one are not looked at. A bad option
			// before it has already ended the parse with code 2.
			result.exit = true;
			result.output = CommandLineUsage();
			return result;
		}
		else if(arg == "--version")
		{
			result.exit = true;
			result.output = std::string("squadfall ") + SQUADFALL_VERSION + "\n";
			return result;
		}
		else if(arg == "--headless")
			s.headless = true;
		else if(arg == "--check-data")
		{
			s.checkData = true;
			// The folder is optional, so a missing value is no error: in "--check-data --verbose"
			// the second argument is left for the next round and assetsRoot keeps its value.
			if(i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
				s.assetsRoot = args[++i];
		}
		else if(arg == "--offline")
			s.reachable = false;
		else if(arg == "--gallery")
			s.gallery = true;
		else if(arg == "--autoplay")
			s.autoplay = true;
		else if(arg == "--balance")
			s.balance = true;
		else if(arg == "--seeds")
		{
			if(!value(v))
				return fail("--seeds needs a number");
			const auto n = ParseInt64(v);
			if(!n || *n < 1 || *n > 1000)
				return fail("--seeds needs a count from 1 to 1000, not '" + v + "'");
			s.balanceSeeds = static_cast<int>(*n);
		}
		else if(arg == "--level")
		{
			if(!value(v))
				return fail("--level needs a number");
			const auto n = ParseInt64(v);
			// The range is tested on the 64-bit number before it is narrowed. Without that,
			// 4294967297 would typically become level 1 in the cast to int.
			if(!n || *n < 1 || *n > 100000)
				return fail("--level needs a level number of 1 or more, not '" + v + "'");
			s.level = static_cast<int>(*n);
		}
		else if(arg == "--seed")
		{
			if(!value(v))
				return fail("--seed needs a number");
			const auto n = ParseInt64(v);
			// A negative number would wrap in the unsigned cast: -1 would become
			// 18446744073709551615.
			if(!n || *n < 0)
				return fail("--seed needs a non-negative number, not '" + v + "'");
			s.seed = static_cast<uint64_t>(*n);
		}
		else if(arg == "--seconds")
		{
			if(!value(v))
				return fail("--seconds needs a number");
			const auto t = ParseFloat(v);
			// The finite test is needed beside the comparison, because NaN <= 0 is false and would
			// pass as a positive time.
			if(!t || !std::isfinite(*t) || *t <= 0.f)
				return fail("--seconds needs a positive number, not '" + v + "'");
			s.maxSeconds = *t;
		}
		else if(arg == "--at")
		{
			if(!value(v))
				return fail("--at needs a number");
			const auto t = ParseFloat(v);
			if(!t || !std::isfinite(*t) || *t < 0.f)
				return fail("--at needs a time of 0 or more, not '" + v + "'");
			s.screenshotAt = *t;
		}
		else if(arg == "--save-dir")
		{
			if(!value(s.saveDir) || s.saveDir.empty())
				return fail("--save-dir needs a folder");
		}
		else if(arg == "--assets")
		{
			if(!value(s.assetsRoot) || s.assetsRoot.empty())
				return fail("--assets needs a folder");
		}
		else if(arg == "--font")
		{
			if(!value(s.fontPath) || s.fontPath.empty())
				return fail("--font needs a file");
			if(!IsReadableFile(s.fontPath))
				return fail("--font: there is no file " + s.fontPath);
		}
		else if(arg == "--screenshot")
		{
			if(!value(s.screenshotPath) || s.screenshotPath.empty())
				return fail("--screenshot needs a file name");
		}
		else if(arg == "--verbose")
			s.verbose = true;
		else if(arg == "--screen")
		{
			if(!value(s.screenName) || s.screenName.empty())
				return fail("--screen needs a screen name");
		}
		else if(arg == "--remote-config")
		{
			if(!value(s.remoteConfigSource) || s.remoteConfigSource.empty())
				return fail("--remote-config needs a URL or a file");
			const std::string &source = s.remoteConfigSource;
			// "://" anywhere in the text decides that it is a URL; anything else is taken as a
			// local path and must exist now. A URL is checked for its form only, and nothing is
			// fetched here.
			if(source.find("://") != std::string::npos)
			{
				if(!HttpClient::IsAllowedUrl(source))
					return fail("--remote-config: only http and https URLs can be fetched, not " + source);
			}
			else if(!IsReadableFile(source))
				return fail("--remote-config: there is no file " + source);
		}
		else if(arg == "--ads")
		{
			if(!value(v))
				return fail("--ads needs an outcome");
			if(v != "completed" && v != "closed" && v != "failed" && v != "noshow")
				return fail("--ads takes completed, closed, failed or noshow, not '" + v + "'");
			s.adsOutcome = v;
		}
		else if(arg == "--store")
		{
			if(!value(v))
				return fail("--store needs an outcome");
			if(v != "success" && v != "cancel" && v != "fail" && v != "pending")
				return fail("--store takes success, cancel, fail or pending, not '" + v + "'");
			s.storeOutcome = v;
		}
		else
			return fail("unknown option '" + arg + "'");
	}
	// Checked after the loop so that the two options may come in either order.
	if(!s.screenName.empty() && s.screenshotPath.empty())
		return fail("--screen goes with --screenshot FILE.png");
	return result;
}

} // namespace engine
