/*
 * Sends each log line through Write, which applies the info gate and then passes the line to
 * standard error and to the sink. All switches, the sink and the keys already seen live in one
 * state shared by the process. LogCapture hooks in by swapping the sink and putting the old one
 * back.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <set>

namespace engine {

namespace {

struct LogState {
	bool infoEnabled = true;
	bool verbose = false;
	bool console = true;
	Log::Sink sink;
	// std::less<> lets find take a string_view without building a string.
	std::set<std::string, std::less<>> onceKeys;
};

// Built at the first call, so logging from another file's static initialiser works.
LogState &State()
{
	static LogState state;
	return state;
}

} // namespace

const char *Log::LevelName(LogLevel level)
{
	switch(level)
	{
		case LogLevel::Info: return "info";
		case LogLevel::Warning: return "warning";
		case LogLevel::Error: return "error";
	}
	return "?";
}

void Log::Write(LogLevel level, std::string_view text)
{
	LogState &state = State();
	// A dropped line reaches neither the console nor the sink.
	if(level == LogLevel::Info && !state.infoEnabled && !state.verbose)
		return;
	if(state.console)
		std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
	if(state.sink)
		state.sink(level, text);
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Once(std::string_view key, LogLevel level, std::string_view text)
{
	LogState &state = State();
	if(state.onceKeys.find(key) != state.onceKeys.end())
		return;
	// Stored before writing, so a sink that calls Once with the same key does not recurse.
	state.onceKeys.emplace(key);
	Write(level, text);
}

void Log::ResetOnce() { State().onceKeys.clear(); }
void Log::SetInfoEnabled(bool enabled) { State().infoEnabled = enabled; }
bool Log::InfoEnabled() { return State().infoEnabled; }
void Log::SetVerbose(bool verbose) { State().verbose = verbose; }
void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }

Log::Sink Log::SetSink(Sink sink)
{
	Sink previous = std::move(State().sink);
	State().sink = std::move(sink);
	return previous;
}

// The sink holds this object's address, so nested captures must end in reverse order.
LogCapture::LogCapture()
{
	previous = Log::SetSink([this](LogLevel level, std::string_view text) {
		lines.push_back({level, std::string(text)});
		if(previous)
			previous(level, text);
	});
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous)); }

int LogCapture::Count(LogLevel level) const
{
	int n = 0;
	for(const Line &line : lines)
		n += line.level == level;
	return n;
}

bool LogCapture::Contains(std::string_view fragment) const
{
	for(const Line &line : lines)
		if(line.text.find(fragment) != std::string::npos)
			return true;
	return false;
}

} // namespace engine
