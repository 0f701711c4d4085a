# Run by cpack after the packages are built (CPACK_POST_BUILD_SCRIPTS). The debug symbols
# package CPack makes lists its files in md5sums by their path on the build machine, keeps
# the .debug files executable and has no documentation; this finishes it the way Debian's
# own -dbgsym packages are: md5sums relative to the root, plain files, and
# usr/share/doc/<package>-dbgsym a link to the program's documentation.
find_program(DPKG_DEB dpkg-deb REQUIRED)
foreach(package_file IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package_file MATCHES "([^/]+)-dbgsym_[^/]+\\.ddeb$")
    continue()
  endif()
  set(program ${CMAKE_MATCH_1})
  set(root ${package_file}.tree)
  file(REMOVE_RECURSE ${root})
  execute_process(COMMAND ${DPKG_DEB} --raw-extract ${package_file} ${root} COMMAND_ERROR_IS_FATAL ANY)

  file(GLOB_RECURSE debug_files LIST_DIRECTORIES false RELATIVE ${root} ${root}/usr/*)
  list(SORT debug_files)
  set(md5sums "")
  foreach(file IN LISTS debug_files)
    file(CHMOD ${root}/${file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(MD5 ${root}/${file} sum)
    string(APPEND md5sums "${sum}  ${file}\n")
  endforeach()
  file(WRITE ${root}/DEBIAN/md5sums "${md5sums}")
  file(MAKE_DIRECTORY ${root}/usr/share/doc)
  file(CREATE_LINK ${program} ${root}/usr/share/doc/${program}-dbgsym SYMBOLIC)

  execute_process(COMMAND ${DPKG_DEB} --root-owner-group -Zgzip --build ${root} ${package_file}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${root})
endforeach()
