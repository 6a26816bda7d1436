# Installs the build into a fresh prefix, checks the installed layout and starts the
# installed program through its launcher. Run by ctest with
#   -DBUILD_DIR -DSOURCE_DIR -DPREFIX -DPROGRAM_DIR -DBIN_DIR -DDATA_DIR
# (the last three relative to the prefix, as the build configured them).
cmake_minimum_required(VERSION 3.25)

# require(<message> <condition...>): stops the test with the message unless the condition holds.
function(require message)
  if(NOT (${ARGN}))
    message(FATAL_ERROR "${message}")
  endif()
endfunction()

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
# The modules the program loads when it first plays a sound or prints.
foreach(module zorbin-sound zorbin-print)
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
