# Runs one test executable (TEST) with a temporary folder of its own and no runtime
# folder, and fails when anything is left in that temporary folder afterwards.
# A short name under /tmp, not one inside the build folder: the tests make sockets in it,
# and a socket's path may not pass 107 bytes however deep the build folder lies.
execute_process(COMMAND mktemp -d /tmp/tw-left-${NAME}-XXXXXX OUTPUT_VARIABLE tmp OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "no temporary folder could be made")
endif()
# Open to all as /tmp is, so that the tests that give up root can reach it too.
execute_process(COMMAND chmod 1777 "${tmp}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_RUNTIME_DIR TMPDIR=${tmp} QT_QPA_PLATFORM=offscreen
                        "${TEST}" RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  file(REMOVE_RECURSE "${tmp}")
  message(FATAL_ERROR "${TEST} failed (${result}):\n${errors}")
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${tmp}" "${tmp}/*" "${tmp}/.*")
if(left)
  string(REPLACE ";" "\n  " shown "${left}")
  file(REMOVE_RECURSE "${tmp}")
  message(FATAL_ERROR "${TEST} left in the temporary folder:\n  ${shown}")
endif()
file(REMOVE_RECURSE "${tmp}")
