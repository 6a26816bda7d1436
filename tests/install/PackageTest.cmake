# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the build into a folder of its own and checks it with
# lintian: no error and no warning (what is so on purpose is overridden in the package,
# each with its reason), and the files a desktop and apt expect inside it.
# Run by ctest with -DBUILD_DIR -DOUTPUT_DIR.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/Require.cmake)

file(REMOVE_RECURSE ${OUTPUT_DIR})
file(MAKE_DIRECTORY ${OUTPUT_DIR})
execute_process(COMMAND cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUTPUT_DIR}
  WORKING_DIRECTORY ${OUTPUT_DIR} RESULT_VARIABLE packed OUTPUT_VARIABLE log ERROR_VARIABLE log)
require("cpack failed:\n${log}" packed EQUAL 0)
file(GLOB package ${OUTPUT_DIR}/zorbin_*.deb)
require("cpack made no zorbin_*.deb:\n${log}" package)

execute_process(COMMAND dpkg-deb --contents ${package} OUTPUT_VARIABLE contents)
foreach(file ./usr/share/metainfo/ ./usr/share/applications/zorbin.desktop ./usr/share/man/man1/zorbin.1.gz
             ./usr/share/doc/zorbin/copyright ./usr/share/doc/zorbin/changelog.gz
             ./usr/share/lintian/overrides/zorbin ./usr/bin/zorbin ./usr/lib/zorbin/zorbin
             ./usr/bin/zorbin-classroom ./usr/share/man/man1/zorbin-classroom.1.gz ./usr/share/zorbin/classroom-setup.sql)
  string(FIND "${contents}" " ${file}" at)
  require("the package lacks ${file}" NOT at EQUAL -1)
endforeach()

# The overrides say why the modules in /usr/lib/zorbin need no ldconfig: each is named there.
string(REGEX MATCHALL "usr/lib/zorbin/[^ \n]*\\.so" modules "${contents}")
require("the package holds no module in /usr/lib/zorbin" modules)
execute_process(COMMAND dpkg-deb --fsys-tarfile ${package} COMMAND tar -xO ./usr/share/lintian/overrides/zorbin
  OUTPUT_VARIABLE overrides)
foreach(module ${modules})
  get_filename_component(name ${module} NAME)
  string(FIND "${overrides}" "${name}" at)
  require("the lintian overrides do not name the module ${name}" NOT at EQUAL -1)
endforeach()
# A Wayland session runs the program natively when Qt's Wayland plugin is there.
execute_process(COMMAND dpkg-deb --field ${package} Recommends OUTPUT_VARIABLE recommends)
string(FIND "${recommends}" "qt6-wayland" at)
require("the package does not recommend qt6-wayland: ${recommends}" NOT at EQUAL -1)

# lintian prints one tag a line, "X: package: tag"; E are errors and W warnings.
execute_process(COMMAND lintian --no-tag-display-limit ${package}
  RESULT_VARIABLE linted OUTPUT_VARIABLE report ERROR_VARIABLE errors)
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" findings "${report}")
require("lintian reports errors or warnings:\n${report}" NOT findings)
require("lintian did not run (${linted}): ${errors}" linted EQUAL 0)
