#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The platform log. Lines go to standard error and to an optional sink (tests capture
// lines through it; scenarios fail on error lines). Info lines are gated by a switch
// that the game sets from its remote settings; warnings and errors always pass.
class Log {
public:
	using Sink = std::function<void(LogLevel, std::string_view)>;

	static void Info(std::string_view text);
	static void Warning(std::string_view text);
	static void Error(std::string_view text);
	static void Write(LogLevel level, std::string_view text);

	// Writes the line only the first time this key is seen (per process, or until
	// ResetOnce). Used for missing resources so that a frame loop logs them once.
	static void Once(std::string_view key, LogLevel level, std::string_view text);
	static void ResetOnce();

	static void SetInfoEnabled(bool enabled);
	static bool InfoEnabled();
	// Asked for on the command line: info lines are written whatever SetInfoEnabled says.
	static void SetVerbose(bool verbose);
	// Standard error output on or off (tests switch it off to keep their output short).
	static void SetConsoleEnabled(bool enabled);
	// Replaces the sink; returns the previous one.
	static Sink SetSink(Sink sink);
	static const char *LevelName(LogLevel level);
};

// Collects log lines for the lifetime of the object (tests), restoring the previous sink after.
class LogCapture {
public:
	struct Line {
		LogLevel level;
		std::string text;
	};

	LogCapture();
	~LogCapture();
	LogCapture(const LogCapture &) = delete;
	LogCapture &operator=(const LogCapture &) = delete;

	const std::vector<Line> &Lines() const { return lines; }
	int Count(LogLevel level) const;
	bool Contains(std::string_view fragment) const;
	void Clear() { lines.clear(); }

private:
	std::vector<Line> lines;
	Log::Sink previous;
};

} // namespace engine
