# Every page looks the same under a dark desktop palette as under the plain
# one. The dark palette reaches the program as a user's session hands it over:
# through the qt5ct platform theme with its "darker" colour scheme, from a
# configuration folder of this test's own.
#   cmake -DTOOL=<screenshots_xx> -DEDITION=xx -DWORK=<folder> -P dark_desktop_check.cmake
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/config/qt5ct/qt5ct.conf
  "[Appearance]\ncolor_scheme_path=/usr/share/qt5ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n")

execute_process(COMMAND ${TOOL} ${WORK}/plain RESULT_VARIABLE rc OUTPUT_VARIABLE plain_out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "screenshots under the plain palette failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORMTHEME=qt5ct XDG_CONFIG_HOME=${WORK}/config
                        ${TOOL} ${WORK}/dark
                RESULT_VARIABLE rc OUTPUT_VARIABLE dark_out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "screenshots under the dark palette failed (${rc})")
endif()

# The two runs must have started from different desktops, or nothing is shown.
if(NOT plain_out MATCHES "desktop palette: text #000000")
  message(FATAL_ERROR "the plain run did not get dark text:\n${plain_out}")
endif()
if(NOT dark_out MATCHES "desktop palette: text #ffffff")
  message(FATAL_ERROR "the dark scheme did not reach the program (is qt5ct installed?):\n${dark_out}")
endif()

file(GLOB shots RELATIVE ${WORK}/plain ${WORK}/plain/${EDITION}_*.png)
list(LENGTH shots count)
if(NOT count EQUAL 8)
  message(FATAL_ERROR "expected 8 pages, got ${count}")
endif()
foreach(shot ${shots})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/plain/${shot} ${WORK}/dark/${shot}
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${shot} looks different under the dark palette (${WORK}/dark/${shot})")
  endif()
endforeach()
message(STATUS "${count} pages identical under the plain and the dark palette")
