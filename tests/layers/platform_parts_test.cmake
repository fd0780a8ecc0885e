# cmake -DCHECK=<check_includes.cmake> -DWORK=<scratch folder> -P platform_parts_test.cmake
# Each case is a tree with one file that includes one header; the check must
# refuse the includes that go up the platform's parts (os, then http, then
# ui) and take the others.
cmake_minimum_required(VERSION 3.25)

# file | the header it includes | ok or refused
set(cases
  "platform/os/a.cpp|platform/ui/ui.h|refused"
  "platform/os/a.cpp|platform/http/http_get.h|refused"
  "platform/http/a.cpp|platform/ui/ui.h|refused"
  "platform/os/a.cpp|core/folders.h|refused"
  "platform/os/a.cpp|platform/os/system.h|ok"
  "platform/http/a.cpp|platform/os/threads.h|ok"
  "platform/ui/a.cpp|platform/http/web_loader.h|ok"
  "core/a.cpp|platform/ui/ui.h|ok")

set(failures "")
set(n 0)
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 header)
  list(GET parts 2 expected)
  math(EXPR n "${n} + 1")
  set(root ${WORK}/${n})
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/${file} "#include \"${header}\"\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${CHECK}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(got ok)
  else()
    set(got refused)
  endif()
  if(NOT got STREQUAL expected)
    string(APPEND failures "\n  ${file} including ${header}: ${got}, should be ${expected}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "The layer check is wrong:${failures}")
endif()
