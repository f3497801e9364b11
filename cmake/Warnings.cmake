# Project-wide warning flags; CI turns warnings into errors.
add_library(squadfall_warnings INTERFACE)
target_compile_options(squadfall_warnings INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
if(SQUADFALL_WERROR)
	target_compile_options(squadfall_warnings INTERFACE -Werror)
endif()
