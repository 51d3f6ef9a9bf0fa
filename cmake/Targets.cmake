# Each folder is one target, made of the files that lie in it and in the subfolders named after FOLDERS.
#
#   teenpatti_library(NAME [CORE] [FOLDERS sub...] [USES target...])
#   teenpatti_program(NAME [CORE] SOURCES file... [USES target...])
#
# CORE marks code that is free of user interface: of Qt it sees Qt Core only.

add_library(core_base INTERFACE)
target_include_directories(core_base INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(core_base INTERFACE Qt6::Core Boost::headers)

add_library(scene_base INTERFACE)
target_link_libraries(scene_base INTERFACE core_base Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick)

set(core_headers
    <algorithm> <array> <chrono> <deque> <functional> <map> <memory> <optional> <random> <ranges> <set> <span>
    <string> <unordered_map> <variant> <vector> <QDateTime> <QDebug> <QHash> <QMap> <QString> <QStringList>
    <boost/describe.hpp> <boost/mp11.hpp>)
set(scene_headers ${core_headers} <coroutine> <QColor> <QImage> <QPointer> <QQmlComponent> <QQmlEngine> <QQuickItem>)

foreach(kind core scene)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${kind}_headers.cpp CONTENT "")
    add_library(${kind}_headers OBJECT ${PROJECT_BINARY_DIR}/${kind}_headers.cpp)
    target_link_libraries(${kind}_headers PRIVATE ${kind}_base)
    target_precompile_headers(${kind}_headers PRIVATE ${${kind}_headers})
endforeach()

function(teenpatti_run_moc name)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    # CMake 3.25 overlooks a header that joins the folder, unless it is made to look again.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
endfunction()

function(teenpatti_configure name core)
    if(core)
        set(kind core)
    else()
        set(kind scene)
        teenpatti_run_moc(${name})
    endif()
    target_link_libraries(${name} PUBLIC ${kind}_base ${ARGN})
    target_precompile_headers(${name} REUSE_FROM ${kind}_headers)
endfunction()

function(teenpatti_glob result folders)
    set(patterns)
    foreach(folder . ${folders})
        foreach(pattern ${ARGN})
            list(APPEND patterns ${folder}/${pattern})
        endforeach()
    endforeach()
    file(GLOB files CONFIGURE_DEPENDS ${patterns})
    list(TRANSFORM files REPLACE "/\\./" "/")
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Compiles files into a target, where they are found under ":PREFIX/" and their path from BASE.
function(teenpatti_embed name prefix base)
    set(entries)
    foreach(file ${ARGN})
        file(RELATIVE_PATH alias ${base} ${file})
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    set(stem ${CMAKE_CURRENT_BINARY_DIR}/${name}_files)
    file(CONFIGURE OUTPUT ${stem}.qrc CONTENT "<RCC><qresource prefix=\"${prefix}\">\n${entries}</qresource></RCC>\n")
    # With one fixed date equal contents give equal output; with none at all Qt warns at every sound that it loads.
    # QML keeps its true dates: by them Qt tells whether what it compiled on an earlier run is still good.
    if(prefix STREQUAL /qml)
        set(date --unset=SOURCE_DATE_EPOCH)
    else()
        set(date SOURCE_DATE_EPOCH=1)
    endif()
    add_custom_command(
        OUTPUT ${stem}.cpp
        COMMAND ${CMAKE_COMMAND} -E env ${date}
                $<TARGET_FILE:Qt6::rcc> --compress-algo zlib --name ${name} --output ${stem}.cpp ${stem}.qrc
        DEPENDS ${stem}.qrc ${ARGN})
    set_source_files_properties(${stem}.cpp PROPERTIES SKIP_AUTOMOC ON SKIP_PRECOMPILE_HEADERS ON)
    target_sources(${name} PRIVATE ${stem}.cpp)
endfunction()

function(teenpatti_library name)
    cmake_parse_arguments(arg CORE "" "FOLDERS;USES" ${ARGN})
    teenpatti_glob(sources "${arg_FOLDERS}" *.h *.cpp)
    teenpatti_glob(qml "${arg_FOLDERS}" *.qml scenes/*.qml templates/*.qml)

    # Components and resources register themselves and nothing refers to them, so an archive would drop them.
    add_library(${name} OBJECT ${sources})
    # CMake 3.25 settles a library's object list when a user first asks for it, which can be before moc's object has
    # joined it. So only programs ask, and they are declared after the libraries.
    set(is_program $<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>)
    target_link_libraries(${name} INTERFACE $<${is_program}:$<TARGET_OBJECTS:${name}>>)
    teenpatti_configure(${name} ${arg_CORE} ${arg_USES})
    if(qml)
        teenpatti_embed(${name} /qml ${PROJECT_SOURCE_DIR}/src ${qml})
    endif()
endfunction()

# A program gets the objects of a library that it names directly, and the library passes them on as well. Linking through
# an interface target leaves only the second way.
function(teenpatti_link_once name)
    add_library(${name}_uses INTERFACE)
    target_link_libraries(${name}_uses INTERFACE ${ARGN})
    target_link_libraries(${name} PRIVATE ${name}_uses)
endfunction()

function(teenpatti_program name)
    cmake_parse_arguments(arg CORE "" "SOURCES;USES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    teenpatti_configure(${name} ${arg_CORE})
    teenpatti_link_once(${name} ${arg_USES})
endfunction()

# For inner loops that the tests run millions of times. The shared precompiled header is unoptimised, so it is left out.
function(teenpatti_optimize_in_tests name)
    if(TEENPATTI_TESTS)
        target_compile_options(${name} PRIVATE -O1 -Wno-maybe-uninitialized)
        set_target_properties(${name} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

# Adds each folder that has a CMakeLists.txt of its own, at any depth below this one; the programs of app/ come last.
function(teenpatti_add_folders)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS */CMakeLists.txt)
    file(GLOB_RECURSE programs app/CMakeLists.txt)
    list(REMOVE_ITEM lists ${CMAKE_CURRENT_LIST_FILE} ${programs})
    list(APPEND lists ${programs})
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
