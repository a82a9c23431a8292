# VL_SANITIZE selects one sanitizer build for the whole tree.
#
# The sanitizer and fuzz trees also check the link's session: every bt_
# function that touches the link state aborts, naming itself, when the calling
# thread does not hold the vl::LinkSession (link/link_session.h). Release and
# the other builds compile the check away. The same trees abort on an update
# run's write step taken out of its phase (update/engine/run_phase.h), which
# the other builds refuse without sending.
if(VL_SANITIZE OR VL_FUZZ)
  add_compile_definitions(VL_LINK_SESSION_CHECK VL_RUN_PHASE_CHECK)
endif()
if(VL_SANITIZE)
  string(REPLACE ";" "," _vl_san "${VL_SANITIZE}")
  add_compile_options(-fsanitize=${_vl_san} -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=${_vl_san})
  if("undefined" IN_LIST VL_SANITIZE)
    add_compile_options(-fno-sanitize-recover=undefined)
  endif()
endif()
if(VL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VL_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()
