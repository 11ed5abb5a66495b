# The Debian package of what `cmake --install` installs: `cpack -G DEB` in a build folder,
# or `cpack --preset release`. Its dependencies are not written here: dpkg-shlibdeps (from
# dpkg-dev) derives them from the libraries the program links, which are Debian's Qt 6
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
set(CPACK_PACKAGE_DESCRIPTION [=[
Familiengalerie shows one family's portraits in a gallery of five generation rows and
opens the family trees of five of its members. A click on a portrait shows that person's
partners, parents and children; in a family tree, the pointer over a portrait lists the
person's name, birth, death, marriages and children.

The user interface is German. Everything the program shows is carried inside it: it
takes no command line, reads and writes no files and keeps nothing between runs.]=])
set(CPACK_PACKAGE_INSTALL_DIRECTORY familiengalerie)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${FG_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland platform: without it the program runs on a Wayland desktop through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
