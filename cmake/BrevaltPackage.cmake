# The Debian package, made by `cpack -G DEB` from the install rules (scripts/package).

set(CPACK_PACKAGE_NAME brevalt)
set(CPACK_PACKAGE_VENDOR "The Brevalt developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the road files of a game")
set(CPACK_PACKAGE_DESCRIPTION
    "Brevalt creates, edits, loads and saves roads: the level files of a game
that runs elsewhere. A road is one file of exactly 1024 bytes holding its
title and author line with their stripe colours, the boost colour, the game
time, a palette of 44 row patterns of five coloured cells, and the 762 rows
of the road itself.

Its window has three pages: the palette's row patterns and colours, the
road's course, and the road's title, author line, game time and files.

The package also holds brevalt-road, which describes, checks, finishes and
draws roads from the command line, without a display.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

# Modes that do not depend on the packager's umask (see also BrevaltInstallHelpers); CPack's
# archive writer makes every entry root:root by itself, so no fakeroot is needed.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BREVALT_PACKAGE_MAINTAINER}")
# The libraries the program links, found by dpkg-shlibdeps (dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
