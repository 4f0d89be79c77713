# The Qt headers of the test programs, compiled once for all the tests that see Qt alike.
#
# brevalt_precompile_test_headers(<test>...)
#   Gives each test program the Qt headers that its support headers (tests/image_support.h,
#   tests/test_support.h) include, precompiled. A precompiled header is only valid with the
#   macros it was made with, and Qt's modules define theirs (QT_WIDGETS_LIB changes what
#   <QTest> holds): so the tests are sorted by the Qt modules they reach through the
#   libraries they link, and each such kind compiles the headers once, in a target of its
#   own that links the same modules, and every test of the kind reuses that. The work waits
#   for the end of the calling folder, so that the libraries a test links after
#   brevalt_test() count too.
#
# Making GCC's precompiled header of these takes ten seconds or more, as long as two test
# programs, and each program that uses it saves three or four: a kind shared by more than
# two tests gains, and the window's tests, the most of them, gain most. A packager who
# builds the tests may turn this off with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON; nothing
# else changes.

include_guard(GLOBAL)

# Each Qt module the test programs reach and the headers it adds to the kind's list: every
# test includes <QTest> and the Core types its tables hold, a test of the window its
# controls and events.
set(_brevalt_test_headers_Core <QTest> <QByteArray> <QMetaType> <QString> <QStringList>)
set(_brevalt_test_headers_Gui <QColor> <QImage>)
set(_brevalt_test_headers_Widgets <QApplication> <QKeyEvent> <QLabel> <QLineEdit>
    <QPushButton> <QStyle> <QStyleOptionButton> <QStyleOptionSlider> <QTabWidget>
    <QWheelEvent>)

# Sets <output> to the Qt modules whose compile definitions reach <target>, sorted: those it
# links and those the libraries it links pass on (not what they link only privately).
function(_brevalt_qt_modules target output)
    set(modules)
    set(seen)
    get_target_property(queue ${target} LINK_LIBRARIES)
    while(queue)
        list(POP_FRONT queue item)
        if(item IN_LIST seen OR NOT TARGET "${item}")
            continue()
        endif()
        list(APPEND seen "${item}")
        get_target_property(aliased "${item}" ALIASED_TARGET)
        if(aliased)
            list(APPEND queue "${aliased}")
        endif()
        if(item MATCHES "^Qt6::(Core|Gui|Widgets|Test)$")
            list(APPEND modules ${CMAKE_MATCH_1})
        endif()
        get_target_property(passed "${item}" INTERFACE_LINK_LIBRARIES)
        if(passed)
            list(APPEND queue ${passed})
        endif()
    endwhile()
    list(SORT modules)
    set(${output} ${modules} PARENT_SCOPE)
endfunction()

function(brevalt_precompile_test_headers)
    foreach(test IN LISTS ARGN)
        cmake_language(EVAL CODE "cmake_language(DEFER CALL _brevalt_share_test_headers [[${test}]])")
    endforeach()
endfunction()

function(_brevalt_share_test_headers)
    foreach(test IN LISTS ARGN)
        # The test's own source includes its .moc; the file AUTOMOC compiles beside it holds
        # nothing, and loading the header into it would cost more than compiling it.
        set_source_files_properties(
            "${CMAKE_CURRENT_BINARY_DIR}/${test}_autogen/mocs_compilation.cpp"
            TARGET_DIRECTORY ${test} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        _brevalt_qt_modules(${test} modules)
        string(JOIN "_" kind ${modules})
        set(headers_target brevalt_test_headers_${kind})
        if(NOT TARGET ${headers_target})
            set(source "${CMAKE_CURRENT_BINARY_DIR}/${headers_target}.cpp")
            file(CONFIGURE OUTPUT "${source}"
                 CONTENT "// The precompiled Qt headers of the tests that reach ${modules}.\n")
            add_library(${headers_target} OBJECT "${source}")
            set_target_properties(${headers_target} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
            set(headers)
            set(libraries)
            foreach(module IN LISTS modules)
                list(APPEND headers ${_brevalt_test_headers_${module}})
                list(APPEND libraries Qt6::${module})
            endforeach()
            target_link_libraries(${headers_target} PRIVATE ${libraries})
            target_precompile_headers(${headers_target} PRIVATE ${headers})
        endif()
        target_precompile_headers(${test} REUSE_FROM ${headers_target})
    endforeach()
endfunction()
