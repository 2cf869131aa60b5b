# Draws the pictures into a folder that does not exist yet, checks them, and
# compares them byte for byte with the built ones: the drawing must depend on
# nothing but this program and its fonts.
get_filename_component(parent ${FRESH} DIRECTORY)
file(REMOVE_RECURSE ${parent})

execute_process(COMMAND ${DRAW} ${FRESH} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "drawing into ${FRESH} failed (${rc})")
endif()
execute_process(COMMAND ${DRAW} --check ${FRESH} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the pictures drawn into ${FRESH} fail their check")
endif()

foreach(name ${NAMES})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BUILT}/${name} ${FRESH}/${name}
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${name} came out different on a second drawing")
  endif()
endforeach()
file(REMOVE_RECURSE ${parent})
