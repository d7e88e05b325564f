# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package that `make package` builds from what the install rules put in place. Included
# from the top level, where CPack has to be set up.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kurvix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draws classic curves step by step (German user interface)")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Kurvix draws cycloids, epicycloids and hypocycloids, parabolas and cubics, animated\n"
    "Lissajous figures and the voltage, current and power waves of an AC circuit step by\n"
    "step on an oscilloscope-like canvas. Its pictures can be saved as PNG or SVG files,\n"
    "printed or copied to the clipboard, and every window can be zoomed for a projector.")
set(CPACK_PACKAGE_CONTACT "Kurvix <kurvix@example.org>" CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries come from dpkg-shlibdeps (Print Support, for printing pictures,
# are named here as well); the window-system plugin is loaded at run time, so no library dependency
# names it, and the dialog fonts map to Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6printsupport6, fonts-liberation, libgif7, libavformat59, libavcodec59, libswscale6, libavutil57")
include(CPack)
