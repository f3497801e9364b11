#pragma once

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

// The fuzzer's bytes as text, as a file read from disk would give them.
inline std::string_view AsText(const uint8_t *data, size_t size)
{
	return {reinterpret_cast<const char *>(data), size};
}

// Parsers log every problem they meet; printing millions of them would only slow the run.
inline void QuietLog()
{
	engine::Log::SetConsoleEnabled(false);
	engine::Log::SetInfoEnabled(false);
}

// A property every input must keep; a broken one is reported as a crash with its input.
inline void Check(bool holds, const char *what)
{
	if(holds)
		return;
	std::fprintf(stderr, "fuzz property broken: %s\n", what);
	std::abort();
}

} // namespace fuzz
