# What the command line of the two programs installs besides them: their
# manual pages, made at build time from their own --help
# (packaging/write_manual_page.cmake), and the bash completion of
# brakmoor-cli.
find_program(BRAKMOOR_HELP2MAN help2man REQUIRED)

set(BRAKMOOR_MANUALS "")
function(brakmoor_manual target name)
  set(page "${CMAKE_CURRENT_BINARY_DIR}/man/${target}.1.gz")
  add_custom_command(OUTPUT "${page}"
    COMMAND ${CMAKE_COMMAND} "-DPROGRAM=$<TARGET_FILE:${target}>" "-DNAME=${name}" "-DOUTPUT=${page}"
            ${ARGN} -P "${CMAKE_CURRENT_LIST_DIR}/write_manual_page.cmake"
    DEPENDS ${target} "${CMAKE_CURRENT_LIST_DIR}/write_manual_page.cmake"
    COMMENT "Writing the manual page of ${target}")
  install(FILES "${page}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  set(BRAKMOOR_MANUALS ${BRAKMOOR_MANUALS} "${page}" PARENT_SCOPE)
endfunction()

brakmoor_manual(brakmoor-cli "check, draw and export Brakmoor pyramid files without a window"
                -DCOMMANDS=ON -DSEE_ALSO=brakmoor-editor)
if(TARGET brakmoor-editor)
  brakmoor_manual(brakmoor-editor "edit the rooms of the Atari 800 game Brakmoor" -DSEE_ALSO=brakmoor-cli)
endif()
add_custom_target(manuals ALL DEPENDS ${BRAKMOOR_MANUALS})

# bash-completion loads it on first use of the name; its data dir is the one
# bash-completion.pc names, which under /usr is share/bash-completion.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/brakmoor-cli.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME brakmoor-cli)
