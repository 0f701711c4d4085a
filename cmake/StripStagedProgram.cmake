# Run by cpack on the staged tree before the packages are made (CPACK_PRE_BUILD_SCRIPTS):
# drops the compiler's .comment section from the program, as Debian's own strip does.
# The symbols are split off into the -dbgsym package afterwards.
find_program(OBJCOPY objcopy REQUIRED)
file(GLOB programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/program${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*)
foreach(program IN LISTS programs)
  execute_process(COMMAND ${OBJCOPY} --remove-section=.comment ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
