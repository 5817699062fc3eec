# The radio pack draws a logo for every station of the shipped list: it is
# redrawn when the list changes, and the generator reads the list from here.
set(station_list ${PROJECT_SOURCE_DIR}/assets/radio/QelRadio.rad.txt)
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/art/RadioPictures.cpp PROPERTIES
  COMPILE_DEFINITIONS VANTOR_STATION_LIST="${station_list}")
add_custom_command(OUTPUT ${pack_work}/QelRadio02.qrc APPEND DEPENDS ${station_list})
