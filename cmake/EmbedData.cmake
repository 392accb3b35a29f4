# Packs data/ and the fonts into one resource file, which the assembler includes as it is: far quicker than compiling
# megabytes of array.

include(${PROJECT_SOURCE_DIR}/src/ui/fonts.cmake OPTIONAL)
file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)

set(entries "")
foreach(file ${data_files})
    file(RELATIVE_PATH alias ${PROJECT_SOURCE_DIR} ${file})
    string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
endforeach()
foreach(file ${DELVEWICK_FONTS})
    cmake_path(GET file FILENAME alias)
    string(APPEND entries "<file alias=\"fonts/${alias}\">${file}</file>\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/data.qrc CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")

add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/data.rcc
    COMMAND Qt6::rcc --binary --no-compress ${CMAKE_BINARY_DIR}/data.qrc -o ${CMAKE_BINARY_DIR}/data.rcc
    DEPENDS ${CMAKE_BINARY_DIR}/data.qrc ${data_files} ${DELVEWICK_FONTS})

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/data.cpp CONTENT [[
asm(".section .rodata\n.balign 16\n.global kEmbeddedData\nkEmbeddedData:\n.incbin \"data.rcc\"\n.previous");
]])
set_source_files_properties(${CMAKE_BINARY_DIR}/data.cpp PROPERTIES OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/data.rcc)
add_library(embedded_data STATIC ${CMAKE_BINARY_DIR}/data.cpp)
set_target_properties(embedded_data PROPERTIES CXX_COMPILER_LAUNCHER "")
