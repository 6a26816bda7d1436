# SPDX-License-Identifier: GPL-3.0-or-later
# require(<message> <condition...>): stops the test with the message unless the condition holds.
function(require message)
  if(NOT (${ARGN}))
    message(FATAL_ERROR "${message}")
  endif()
endfunction()
