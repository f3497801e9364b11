# Address and undefined-behaviour sanitizers for the whole build (scripts/test --sanitize).
if(SQUADFALL_SANITIZE)
	add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
	add_link_options(-fsanitize=address,undefined)
endif()
