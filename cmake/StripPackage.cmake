# Run by CPack on its staging tree before the package is made: drops the
# compiler's .comment and the bare .note sections from the programs, which
# Debian's own packaging tools remove as well. CPack's stripping has already
# removed the symbols.
find_program(STRIP_EXECUTABLE strip)
if(NOT STRIP_EXECUTABLE)
  return()
endif()
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${STRIP_EXECUTABLE}" --remove-section=.comment --remove-section=.note "${program}"
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "strip ${program} failed: ${result}")
  endif()
endforeach()
