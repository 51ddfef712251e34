# Fails, naming the files, when a C++ source of the project is not as clang-format (with the
# project's .clang-format) would write it. SOURCE_DIR: the repository; CLANG_FORMAT: the tool.
if(NOT CLANG_FORMAT OR NOT EXISTS "${CLANG_FORMAT}")
  message(FATAL_ERROR "clang-format was not found: bash scripts/install-deps.sh --test installs it")
endif()
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
list(FILTER sources EXCLUDE REGEX "^(build[^/]*|out)/")
set(unformatted)
foreach(f IN LISTS sources)
  execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror "${f}" WORKING_DIRECTORY "${SOURCE_DIR}"
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT result EQUAL 0)
    list(APPEND unformatted "${f}")
  endif()
endforeach()
if(unformatted)
  string(REPLACE ";" "\n  " shown "${unformatted}")
  message(FATAL_ERROR "not formatted as .clang-format says (run clang-format -i on them):\n  ${shown}")
endif()
