# cmake -DLUPDATE=… -DLRELEASE=… -DTS=… -DSOURCES=… -DINCLUDE=… -DOPTIONS=… -DWORK=… -P
#
# Fails when the translations of the player fall behind its texts: a text of
# the sources that the .ts lacks, one that the .ts keeps but the sources no
# longer have, or a message that the .ts leaves untranslated. lupdate brings a
# copy of the .ts up to date with the sources, the same way the
# update_translations target does; the copy must come out as the .ts is.
foreach(variable LUPDATE LRELEASE TS SOURCES INCLUDE OPTIONS WORK)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not given")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
set(copy ${WORK}/${name})
file(COPY_FILE ${TS} ${copy})
execute_process(COMMAND ${LUPDATE} ${OPTIONS} -I ${INCLUDE} ${SOURCES} -ts ${copy}
  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${said}")
endif()
file(READ ${TS} committed)
file(READ ${copy} updated)
if(NOT committed STREQUAL updated)
  execute_process(COMMAND diff -u ${TS} ${copy} OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "${name} is behind the sources' texts; build the target "
    "update_translations, then translate what it marks unfinished:\n${difference}")
endif()

# lrelease counts the messages: "Generated 51 translation(s) (51 finished and 0 unfinished)".
execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK}/check.qm
  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lrelease failed:\n${said}")
endif()
if(NOT said MATCHES "\\(([0-9]+) finished and ([0-9]+) unfinished\\)")
  message(FATAL_ERROR "lrelease gave no count of its messages:\n${said}")
endif()
set(finished ${CMAKE_MATCH_1})
set(unfinished ${CMAKE_MATCH_2})
if(NOT unfinished EQUAL 0 OR finished EQUAL 0)
  message(FATAL_ERROR "${name}: ${unfinished} of its messages are not translated:\n${said}")
endif()
if(said MATCHES "Ignored")
  message(FATAL_ERROR "${name} holds messages that lrelease leaves out:\n${said}")
endif()
message(STATUS "${name}: all ${finished} messages translated")
