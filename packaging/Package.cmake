# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package that `make package` builds from what the install rules put in place. Included
# from the top level, where CPack has to be set up.
set(CPACK_GENERATOR DEB)
# Installing builds only what it installs (the program, its icons and compressed pages), not the
# tests and tools: `make package` builds those targets itself.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_PACKAGE_NAME kurvix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draws classic curves step by step, for teaching")
# Every line of the long description stays within 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Kurvix draws cycloids, epicycloids and hypocycloids, parabolas and cubics,\n"
    "animated Lissajous figures and the voltage, current and power waves of an AC\n"
    "circuit step by step on an oscilloscope-like canvas. Its pictures can be saved\n"
    "as PNG or SVG files or as animations, printed or copied to the clipboard, and\n"
    "every window can be zoomed for a projector. It speaks English and German.")
set(CPACK_PACKAGE_CONTACT "Kurvix <kurvix@example.org>" CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripComments.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KURVIX_HOMEPAGE})
# The libraries come from dpkg-shlibdeps, which reads what the program and its plugins link. Named
# here is only what is loaded at run time: the window system's plugin, and the fonts the dialogs map
# to.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# The files of a package belong to root, whoever built it.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
