# Writes one program's manual page from its own --help and --version, so that
# the manual never says other than the program does:
#
#   cmake -DPROGRAM=path -DNAME="one line" -DOUTPUT=page.1.gz
#         [-DCOMMANDS=ON] [-DSEE_ALSO=other] -P write_manual_page.cmake
#
# COMMANDS adds a section with each command's own --help, for a program whose
# --help lists its commands as "  NAME ARGUMENTS" lines.
# The page is the English one, whatever language the build runs in: the
# programs and help2man speak the user's language otherwise.
set(ENV{LC_ALL} C)
unset(ENV{LANGUAGE})
get_filename_component(program_name "${PROGRAM}" NAME)
set(include_file "${OUTPUT}.include")
set(extra "")

# A text as roff shows it verbatim: backslashes doubled, a line that starts
# with a dot or an apostrophe guarded.
function(roff_text text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(COMMANDS)
  execute_process(COMMAND "${PROGRAM}" --help OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "\n  [a-z][a-z-]*" names "${help}")
  string(APPEND extra "[COMMANDS]\n")
  foreach(name IN LISTS names)
    string(STRIP "${name}" name)
    execute_process(COMMAND "${PROGRAM}" ${name} --help OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
    # "Usage: program NAME ARGS" becomes the entry's heading, the rest its body.
    string(REGEX REPLACE "^Usage: [^ ]+ ([^\n]*)\n\n?" "" body "${text}")
    string(REGEX MATCH "^Usage: [^ ]+ ([^\n]*)" usage "${text}")
    roff_text("${CMAKE_MATCH_1}" heading)
    roff_text("${body}" body)
    string(REGEX REPLACE "\n\n+" "\n.IP\n" body "${body}")
    string(APPEND extra ".TP\n.B ${heading}\n${body}\n")
  endforeach()
endif()
if(SEE_ALSO)
  string(APPEND extra "[SEE ALSO]\n.BR ${SEE_ALSO} (1)\n")
endif()
file(WRITE "${include_file}" "${extra}")

set(page "${OUTPUT}.tmp")
execute_process(COMMAND help2man --no-info --section=1 "--name=${NAME}"
                        "--include=${include_file}" "--output=${page}" "${PROGRAM}"
                COMMAND_ERROR_IS_FATAL ANY)
# Compressed as Debian installs manual pages, without a time stamp.
execute_process(COMMAND gzip -9n -c "${page}" OUTPUT_FILE "${OUTPUT}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE "${page}" "${include_file}")
