# Address and undefined-behaviour sanitizers for the whole build (scripts/test --sanitize).
if(SQUADFALL_SANITIZE)
	add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
	add_link_options(-fsanitize=address,undefined)
endif()

# Fuzzing builds (scripts/test --fuzz): coverage instrumentation for libFuzzer and the same
# two sanitizers on everything, so a fault anywhere under a parser stops the run. The fuzz
# targets add the fuzzer's own main when they link.
if(SQUADFALL_FUZZ)
	if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
		message(FATAL_ERROR "SQUADFALL_FUZZ needs clang: configure with CC=clang CXX=clang++")
	endif()
	add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
		-fno-sanitize-recover=undefined)
	add_link_options(-fsanitize=address,undefined)
endif()
