cmake_minimum_required(VERSION 3.16)
# Runs the app with ARGS (a ;-list) and passes only when it exits non-zero with a line on
# standard error matching EXPECT. With ASSETS_WITHOUT, ARGS may name ASSETS_COPY: a copy of
# ASSETS minus that one file, made in WORK first.
if(ASSETS_WITHOUT)
	file(REMOVE_RECURSE "${WORK}")
	file(COPY "${ASSETS}/" DESTINATION "${WORK}")
	file(REMOVE "${WORK}/${ASSETS_WITHOUT}")
	string(REPLACE "ASSETS_COPY" "${WORK}" ARGS "${ARGS}")
endif()
execute_process(COMMAND "${APP}" ${ARGS} RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 120)
if(code EQUAL 0)
	message(FATAL_ERROR "squadfall ${ARGS} exited 0; expected a failure")
endif()
if(NOT err MATCHES "${EXPECT}")
	message(FATAL_ERROR "squadfall ${ARGS}: standard error does not say '${EXPECT}':\n${err}")
endif()
