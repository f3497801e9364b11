#include <cstdio>

int main()
{
	std::puts("squadfall: the engine is being assembled");
	return 0;
}
