# Each folder of src/ is a static library and the QML module Delvewick.<Name>, made of whatever files it holds.

set(DELVEWICK_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <vector>
    <QAbstractListModel> <QColor> <QDir> <QEasingCurve> <QHash> <QObject> <QPointer> <QQmlComponent> <QQmlEngine>
    <QQuickItem> <QQuickWindow> <QSet> <QString> <QVariant> <QtQml/qqml.h> <nlohmann/json_fwd.hpp>)

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE
    Qt6::Quick Qt6::Sql Qt6::Svg nlohmann_json::nlohmann_json PkgConfig::Sound)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(common_headers OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(common_headers PRIVATE common)
target_precompile_headers(common_headers PRIVATE ${DELVEWICK_COMMON_HEADERS})

set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)

function(delvewick_add_module name title)
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS ${folder}/*.qml)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    foreach(file ${qml_files})
        file(RELATIVE_PATH alias ${folder} ${file})
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    # By itself moc runs again only when a header that it already knows has changed, and would miss a new one.
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}_sources.txt CONTENT "${sources}")
    if(${CMAKE_BINARY_DIR}/${name}_sources.txt IS_NEWER_THAN ${CMAKE_BINARY_DIR}/${name}_autogen/timestamp)
        file(REMOVE ${CMAKE_BINARY_DIR}/${name}_autogen/timestamp)
    endif()
    target_link_libraries(${name} PUBLIC common ${DELVEWICK_MODULES})
    target_precompile_headers(${name} REUSE_FROM common_headers)
    if(NOT DELVEWICK_PRECOMPILE_QML)
        set(no_cachegen NO_CACHEGEN)
    endif()
    qt_add_qml_module(${name}
        URI Delvewick.${title}
        VERSION 1.0
        RESOURCE_PREFIX /qml
        DEPENDENCIES QtQuick ${DELVEWICK_URIS}
        QML_FILES ${qml_files}
        NO_LINT ${no_cachegen})

    # The generated type registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_BINARY_DIR}/${name}_qmltyperegistrations.cpp PROPERTIES
        INCLUDE_DIRECTORIES "${folders}" SKIP_PRECOMPILE_HEADERS OFF)

    set(DELVEWICK_MODULES ${DELVEWICK_MODULES} ${name} PARENT_SCOPE)
    set(DELVEWICK_PLUGINS ${DELVEWICK_PLUGINS} ${name}plugin PARENT_SCOPE)
    set(DELVEWICK_URIS ${DELVEWICK_URIS} Delvewick.${title} PARENT_SCOPE)
endfunction()
