# cmake -DROOT=<source folder> -P check_includes.cmake
# Fails when a file includes a header of a layer above its own, or of a
# subsystem that is not one of its folder's neighbours. The layers, lowest
# first: the platform in its three parts (os; http on os; ui on http and os);
# core (the shared state); fetch and feed, which include no subsystem; the
# subsystems; the shell, which wires them. An include names its layer by its
# first folder, or by its first two inside platform/ ("platform/os/threads.h"
# is of platform/os).
cmake_minimum_required(VERSION 3.25)

# The subsystems, each after every subsystem it may include: a folder's
# neighbours come before it in this list, so their includes form no circle.
# What a subsystem needs of one that is not its neighbour goes through the
# shell (shell/wiring.cpp, core/hooks.h) or a shared record in core/.
set(subsystems location alarms astro branding about hourly maps neighborhood advisories favorites live)
set(neighbours_location)
set(neighbours_alarms)
set(neighbours_astro)
set(neighbours_branding location)
set(neighbours_about branding)
set(neighbours_hourly branding location)
set(neighbours_maps branding location)
set(neighbours_neighborhood branding)
set(neighbours_advisories alarms location)
set(neighbours_favorites location neighborhood)
set(neighbours_live branding)

set(platform platform/os platform/http platform/ui)
set(allowed_os platform/os)
set(allowed_http platform/http platform/os)
set(allowed_ui ${platform})
set(allowed_core core ${platform})
set(allowed_fetch fetch core ${platform})
set(allowed_feed feed core ${platform})
set(below_subsystems fetch feed core ${platform})
set(allowed_shell shell ${subsystems} ${below_subsystems})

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
set(earlier)
foreach(folder ${subsystems})
  foreach(neighbour ${neighbours_${folder}})
    if(NOT neighbour IN_LIST earlier)
      set_property(GLOBAL APPEND_STRING PROPERTY layer_failures
        "\n  check_includes.cmake: ${folder} names ${neighbour}, which does not come before it")
    endif()
  endforeach()
  check_folder(${folder} "${folder};${neighbours_${folder}};${below_subsystems}")
  list(APPEND earlier ${folder})
endforeach()
check_folder(shell "${allowed_shell}")

get_property(failures GLOBAL PROPERTY layer_failures)
if(failures)
  message(FATAL_ERROR "A layer includes one above it, or a subsystem one that is not its neighbour:${failures}")
endif()
