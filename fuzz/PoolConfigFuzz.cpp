// The pool configuration is a hand-edited JSON file.
#include "FuzzInput.h"

#include "game/framework/PoolConfig.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	fuzz::QuietLog();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	(void)game::PoolConfig::Parse(fuzz::AsText(data, size), "pool.json");
	return 0;
}
