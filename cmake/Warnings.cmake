# Project-wide warning flags; CI turns warnings into errors.
add_library(squadfall_warnings INTERFACE)
target_compile_options(squadfall_warnings INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
# GCC 12 reports false -Wrestrict overlaps inside libstdc++'s std::string when optimising
# (a known compiler fault); it would fail optimised builds under -Werror for no real cause.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
	target_compile_options(squadfall_warnings INTERFACE -Wno-restrict)
endif()
if(SQUADFALL_WERROR)
	target_compile_options(squadfall_warnings INTERFACE -Werror)
endif()
