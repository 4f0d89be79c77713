# Helpers for the install rules of Brevalt's programs and data.
#
# brevalt_gzip(<source> <output-variable>)
#   Compresses <source> (relative to the calling folder) at build time into
#   <source name>.gz in the calling build folder and sets <output-variable> to that path.
#   `gzip -9n` leaves the file name and time stamp out, so the same input always gives the
#   same bytes and packages stay reproducible.
#
# brevalt_install_man_page(<source>)
#   Installs a man page, gzipped as above, into the section folder its name ends with:
#   brevalt.1 goes to ${CMAKE_INSTALL_MANDIR}/man1/brevalt.1.gz. @BREVALT_RELEASE_DATE@ and
#   @PROJECT_VERSION@ in the page are replaced first, so that its .TH line carries the
#   release, never the day of the build. A program's man page needs only this one line beside
#   the program's own install() rule, for example
#     brevalt_install_man_page(brevalt.1)

include_guard(GLOBAL)
include(GNUInstallDirs)

find_program(BREVALT_GZIP gzip REQUIRED)

# Folders made by the install rules get these modes whatever the installer's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

function(brevalt_gzip source output_variable)
    get_filename_component(input "${source}" ABSOLUTE)
    get_filename_component(name "${source}" NAME)
    set(copy "${CMAKE_CURRENT_BINARY_DIR}/${name}")
    # gzip replaces the copy it is given by the compressed file.
    add_custom_command(
        OUTPUT "${copy}.gz"
        COMMAND "${CMAKE_COMMAND}" -E copy "${input}" "${copy}"
        COMMAND "${BREVALT_GZIP}" -9nf "${copy}"
        DEPENDS "${input}"
        COMMENT "Compressing ${name}"
        VERBATIM)
    string(MAKE_C_IDENTIFIER "gzip_${name}" target)
    add_custom_target(${target} ALL DEPENDS "${copy}.gz")
    set(${output_variable} "${copy}.gz" PARENT_SCOPE)
endfunction()

function(brevalt_install_man_page source)
    get_filename_component(name "${source}" NAME)
    if(NOT name MATCHES "\\.([1-9])$")
        message(FATAL_ERROR "brevalt_install_man_page: ${source} does not end in a man section number (.1 to .9)")
    endif()
    set(section "${CMAKE_MATCH_1}")
    # In a folder of its own: brevalt_gzip copies the page into this build folder.
    set(configured "${CMAKE_CURRENT_BINARY_DIR}/man-pages/${name}")
    configure_file("${source}" "${configured}" @ONLY)
    brevalt_gzip("${configured}" page)
    install(FILES "${page}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man${section}")
endfunction()
