# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix, checks the installed layout and starts the
# installed program through its launcher. Run by ctest with
#   -DBUILD_DIR -DSOURCE_DIR -DPREFIX -DPROGRAM_DIR -DBIN_DIR -DDATA_DIR
# (the last three relative to the prefix, as the build configured them).
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/Require.cmake)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE installed OUTPUT_QUIET ERROR_VARIABLE install_errors)
require("cmake --install failed: ${install_errors}" installed EQUAL 0)

set(program ${PREFIX}/${PROGRAM_DIR})
require("no executable in ${program}" EXISTS ${program}/zorbin AND NOT IS_DIRECTORY ${program}/zorbin)
require("the launcher ${BIN_DIR}/zorbin is not a link" IS_SYMLINK ${PREFIX}/${BIN_DIR}/zorbin)
file(REAL_PATH ${PREFIX}/${BIN_DIR}/zorbin launched)
file(REAL_PATH ${program}/zorbin executable)
get_filename_component(executable_folder ${executable} DIRECTORY)
require("the launcher leads to ${launched}, not to ${executable}" launched STREQUAL executable)

# Everything that lies beside the executable in the source tree lies beside it installed.
file(GLOB beside RELATIVE ${SOURCE_DIR}/assets
  ${SOURCE_DIR}/assets/sounds/*.WAV ${SOURCE_DIR}/assets/icons/*.ICO ${SOURCE_DIR}/assets/icons/*.svg
  ${SOURCE_DIR}/assets/icons/*.png)
foreach(file ${beside})
  get_filename_component(name ${file} NAME)
  require("${name} is not installed beside the executable" EXISTS ${program}/${name})
endforeach()
file(GLOB help RELATIVE ${SOURCE_DIR}/assets/help ${SOURCE_DIR}/assets/help/*)
require("the source tree has no help files" help)
foreach(name ${help})
  require("help/${name} is not installed" EXISTS ${program}/help/${name})
endforeach()
require("the answer sound SEIKAI.WAV is not installed" EXISTS ${program}/SEIKAI.WAV)
# The modules the program loads when it first plays a sound, prints or types into an editor.
foreach(module zorbin-sound zorbin-print zorbin-keyboard)
  require("the module ${module} is not installed beside the executable" EXISTS ${program}/${module}.so)
endforeach()

set(share ${PREFIX}/${DATA_DIR})
require("no desktop entry" EXISTS ${share}/applications/zorbin.desktop)
file(READ ${share}/applications/zorbin.desktop entry)
foreach(line "Name=ZORBIN" "Name[ja]=ぞるびん" "Exec=zorbin" "Icon=zorbin")
  string(FIND "${entry}" "\n${line}\n" at)
  require("the desktop entry lacks the line ${line}" NOT at EQUAL -1)
endforeach()
string(REGEX MATCH "\nCategories=Education.Math.\n" categories "${entry}")
require("the desktop entry is not in the categories Education and Math" categories)
set(icons ${share}/icons/hicolor)
foreach(icon scalable/apps/zorbin.svg 48x48/apps/zorbin.png 256x256/apps/zorbin.png)
  require("no menu icon ${icon}" EXISTS ${icons}/${icon})
endforeach()

# The installed program, started through the launcher, runs and takes its own folder,
# where its files lie, as its current folder.
set(config ${PREFIX}/test-config)
file(WRITE ${config}/ZORBIN/ZORBIN.ini "[Config]\nOptLogo=0\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=${config}
          sh -c "\"$1\" & pid=$!; sleep 2; folder=$(readlink /proc/$pid/cwd); kill $pid 2>/dev/null || exit 3; echo \"$folder\""
          sh ${PREFIX}/${BIN_DIR}/zorbin
  RESULT_VARIABLE ran OUTPUT_VARIABLE folder OUTPUT_STRIP_TRAILING_WHITESPACE)
require("the installed program did not keep running for 2 seconds" ran EQUAL 0)
require("the installed program works in ${folder}, not beside its files" folder STREQUAL executable_folder)

# What software centres read: the AppStream data beside the desktop entry, without a fault
# even at the strictest level (nothing is looked up on the network), and the entry itself.
file(GLOB metainfo ${share}/metainfo/*.metainfo.xml)
require("no AppStream metainfo in ${DATA_DIR}/metainfo" metainfo)
execute_process(COMMAND appstreamcli validate --pedantic --no-net --no-color ${metainfo}
  RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
string(REGEX MATCH "(^|\n)[EWIP]: [^\n]*" finding "${report}")
require("appstreamcli finds fault with the metainfo:\n${report}" valid EQUAL 0 AND NOT finding)
file(READ ${metainfo} component)
foreach(part "<name>ZORBIN</name>" "<name xml:lang=\"ja\">ぞるびん</name>"
             "<launchable type=\"desktop-id\">zorbin.desktop</launchable>" "<category>Math</category>"
             "learning history" "学習の記録" "~/.local/share/ZORBIN/history.sqlite")
  string(FIND "${component}" "${part}" at)
  require("the metainfo lacks ${part}" NOT at EQUAL -1)
endforeach()
# Its screenshots are the pictures of docs/, published under the names they have there.
string(REGEX MATCHALL "<image[^>]*>[^<]*</image>" images "${component}")
require("the metainfo shows no screenshots" images)
foreach(image ${images})
  string(REGEX REPLACE "<image[^>]*>(.*)</image>" "\\1" address "${image}")
  string(REPLACE "${SCREENSHOTS_URL}" "" picture "${address}")
  require("the screenshot ${address} is not a picture of docs/ under ${SCREENSHOTS_URL}"
          EXISTS ${SOURCE_DIR}/docs/${picture} AND NOT picture STREQUAL address)
endforeach()
execute_process(COMMAND desktop-file-validate ${share}/applications/zorbin.desktop
  RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
string(STRIP "${report}" report)
require("desktop-file-validate finds fault with the desktop entry:\n${report}" valid EQUAL 0 AND NOT report)

# The manual page, and the options it describes, which the program takes without a display
# and without opening or reading its settings.
set(manual ${share}/man/man1/zorbin.1.gz)
require("no manual page zorbin.1.gz" EXISTS ${manual})
execute_process(COMMAND man --warnings -l ${manual} RESULT_VARIABLE shown OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
string(STRIP "${warnings}" warnings)
require("man finds fault with the manual page:\n${warnings}" shown EQUAL 0 AND NOT warnings)
set(empty_config ${PREFIX}/options-config)
file(MAKE_DIRECTORY ${empty_config})
# run_launcher(<arguments> <exit code> <output variable>): the launcher with no display at all.
function(run_launcher arguments expected output)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            XDG_CONFIG_HOME=${empty_config} LANG=C.UTF-8 ${PREFIX}/${BIN_DIR}/zorbin ${arguments}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE errors TIMEOUT 20)
  require("zorbin ${arguments} ended with ${code}, not ${expected}: ${errors}" code EQUAL ${expected})
  set(${output} "${out}" PARENT_SCOPE)
endfunction()
# It names both files the program keeps, the learning history's among them.
foreach(file "~/.config/ZORBIN/ZORBIN.ini" "~/.local/share/ZORBIN/history.sqlite")
  string(FIND "${page}" "${file}" at)
  require("the manual page does not name ${file}" NOT at EQUAL -1)
endforeach()
run_launcher(--version 0 version)
require("zorbin --version says \"${version}\"" version STREQUAL "zorbin ${VERSION}\n")
run_launcher(--help 0 help)
foreach(option "-h, --help" "--version")
  string(FIND "${help}" "${option}" in_help)
  string(FIND "${page}" "${option}" in_page)
  require("the option ${option} is not in both --help and the manual page" NOT in_help EQUAL -1 AND NOT in_page EQUAL -1)
endforeach()
# An argument it does not take is refused before Qt, which needs a display, starts.
run_launcher(--bogus 2 refused)
file(GLOB written ${empty_config}/*)
require("--help, --version and --bogus wrote into the settings folder: ${written}" NOT written)
