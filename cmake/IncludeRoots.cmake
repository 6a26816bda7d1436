# SPDX-License-Identifier: GPL-3.0-or-later
# Layers the compiler enforces. A library of src/<folder> exports an include root of its own
# in the build tree, holding one link, <folder>, to its source folder: its headers are
# included as "<folder>/Name.h" by the library itself and by what links it (directly, or
# through what that links PUBLIC), and by nothing else. Including a header of a layer one may
# not use is "No such file or directory", not a review comment.
set(ZORBIN_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include)

# zorbin_include_root(<target>): <target>, defined in src/<folder>/CMakeLists.txt, exports
# the include root of <folder>.
function(zorbin_include_root target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${ZORBIN_INCLUDE_ROOTS}/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
