// A plain main for a fuzz target, for builds without libFuzzer (any compiler): runs the
// target once over every file named on the command line, so the normal build keeps every
// target compiling and the tests replay the seeds, the deeply nested ones included.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
// Only some targets set themselves up before the first input.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) __attribute__((weak));

int main(int argc, char **argv)
{
	if(LLVMFuzzerInitialize)
		LLVMFuzzerInitialize(&argc, &argv);
	int inputs = 0;
	for(int i = 1; i < argc; ++i)
	{
		std::ifstream in(argv[i], std::ios::binary);
		if(!in)
		{
			std::fprintf(stderr, "%s: cannot read the input %s\n", argv[0], argv[i]);
			return 1;
		}
		const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
		++inputs;
	}
	std::printf("%s: %d inputs ran\n", argv[0], inputs);
	return 0;
}
