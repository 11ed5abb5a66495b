# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of what `cmake --install` installs: `cpack -G DEB` in a build folder,
# or `cpack --preset release`. Its library dependencies are not written here: dpkg-shlibdeps
# (from dpkg-dev) derives them from the libraries the program links, which are Debian's Qt 6
# runtime packages; Qt's platform and image format plugins come with those.

set(FG_PACKAGE_MAINTAINER
    "Familiengalerie maintainers <maintainers@users.noreply.c-seed-63b0ceca.example>"
    CACHE STRING "The Debian package's maintainer: name and e-mail address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME familiengalerie)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Familiengalerie")
set(CPACK_PACKAGE_CONTACT "${FG_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for one family's portrait gallery and family trees")
# Wrapped for an 80-column terminal, as Debian's policy asks of the long description.
set(CPACK_PACKAGE_DESCRIPTION [=[
Familiengalerie shows one family's portraits in a gallery of five
generation rows and opens the family trees of five of its members. A click
on a portrait shows that person's partners, parents and children; in a
family tree, the pointer over a portrait lists the person's name, birth,
death, marriages and children. A person can be found by name.

The user interface is German. Everything the program shows is carried
inside it: it takes no command line, reads no files and keeps nothing
between runs. It writes only what the user asks for: the family as a
GEDCOM file for other genealogy programs, a view as PDF, PNG or SVG, or a
print.]=])
set(CPACK_PACKAGE_INSTALL_DIRECTORY familiengalerie)
# The program is stripped as it is installed (app/CMakeLists.txt), as Debian strips it.
set(CPACK_STRIP_FILES OFF)
# The package's folders are the package's own, whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${FG_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries: the fonts the windows ask for. The info list is drawn in "DejaVu
# Sans Condensed" (fonts-dejavu-extra); Qt's own texts take the desktop's font, DejaVu Sans
# where there is no other. Qt's JPEG, GIF and ICO readers come with libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
# Qt's Wayland platform: without it the program runs on a Wayland desktop through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

# The outer archive in deterministic mode, whatever the builder's umask (DebArchive.cmake).
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebArchive.cmake)

include(CPack)
