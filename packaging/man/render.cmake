# Renders one manual page at build time: the page's template with the
# program's own --help text in place of @PELU_HELP@, so that the option and
# subcommand lists never drift from the program, then compressed as Debian
# wants manual pages.
#
#   cmake -DTEMPLATE=x.1.in -DPROGRAM=path -DOUTPUT=x.1.gz -DVARS=file.cmake -P render.cmake
include(${VARS})
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed (${status})")
endif()
# roff: a backslash is written \e, a minus sign \-, and a line may not start with a dot or quote.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(REGEX REPLACE "\n$" "" PELU_HELP "${help}")
get_filename_component(page ${OUTPUT} NAME_WLE)
get_filename_component(folder ${OUTPUT} DIRECTORY)
configure_file(${TEMPLATE} ${folder}/${page} @ONLY)
execute_process(COMMAND gzip -9nf ${folder}/${page} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip ${page} failed")
endif()
