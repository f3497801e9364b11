// Keeps the support library non-empty until it holds real helpers; the test
// executables take their main() from gtest_main.
namespace test {
int supportLinked = 0;
}
