# cmake -DROOT=<source folder> -P check_includes.cmake
# Fails when a file includes a header of a layer above its own. The layers,
# lowest first: the platform in its three parts (os; http on os; ui on http
# and os); core (the shared state); fetch and feed, which include no
# subsystem; the subsystems, which may include each other; the shell, which
# wires them. An include names its layer by its first folder, or by its first
# two inside platform/ ("platform/os/threads.h" is of platform/os).
cmake_minimum_required(VERSION 3.25)

set(subsystems about advisories alarms astro branding favorites hourly live location maps neighborhood)
set(platform platform/os platform/http platform/ui)
set(allowed_os platform/os)
set(allowed_http platform/http platform/os)
set(allowed_ui ${platform})
set(allowed_core core ${platform})
set(allowed_fetch fetch core ${platform})
set(allowed_feed feed core ${platform})
set(allowed_subsystem ${subsystems} fetch feed core ${platform})
set(allowed_shell shell ${subsystems} fetch feed core ${platform})

function(check_folder folder allowed)
  file(GLOB files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include \"[a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"(platform/[a-z_]+|[a-z_]+)/.*" "\\1" target "${line}")
      if(NOT target IN_LIST allowed)
        file(RELATIVE_PATH rel ${ROOT} ${file})
        set_property(GLOBAL APPEND_STRING PROPERTY layer_failures "\n  ${rel}: ${line}")
      endif()
    endforeach()
  endforeach()
endfunction()

check_folder(platform/os "${allowed_os}")
check_folder(platform/http "${allowed_http}")
check_folder(platform/ui "${allowed_ui}")
check_folder(core "${allowed_core}")
check_folder(fetch "${allowed_fetch}")
check_folder(feed "${allowed_feed}")
foreach(folder ${subsystems})
  check_folder(${folder} "${allowed_subsystem}")
endforeach()
check_folder(shell "${allowed_shell}")

get_property(failures GLOBAL PROPERTY layer_failures)
if(failures)
  message(FATAL_ERROR "A layer includes one above it:${failures}")
endif()
