# The calendar pack QelCalendar01.dll, drawn by a generator of its own that
# knows the holiday table. Included by tools/packs/CMakeLists.txt; adds the
# pack to pack_files.
add_executable(vantor-calendar-pack
  ${CMAKE_CURRENT_SOURCE_DIR}/calendar/main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/calendar/CalendarPackArt.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/PackWriter.cpp)
set_target_properties(vantor-calendar-pack PROPERTIES AUTOMOC OFF)
target_include_directories(vantor-calendar-pack PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(vantor-calendar-pack PRIVATE vantor_art vantor_calendar)

set(calendar_qrc ${pack_work}/QelCalendar01.qrc)
set(calendar_dll ${VANTOR_OUTPUT_DIR}/QelCalendar01.dll)
add_custom_command(
  OUTPUT ${calendar_qrc}
  COMMAND vantor-calendar-pack --out ${pack_work}
  DEPENDS vantor-calendar-pack
  COMMENT "Drawing QelCalendar01")
add_custom_command(
  OUTPUT ${calendar_dll}
  COMMAND Qt6::rcc --binary --no-compress -o ${calendar_dll} ${calendar_qrc}
  DEPENDS ${calendar_qrc} Qt6::rcc
  COMMENT "Packing QelCalendar01.dll")
list(APPEND pack_files ${calendar_dll})
