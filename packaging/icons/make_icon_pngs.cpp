// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconRendering.h"

#include <QGuiApplication>
#include <cstdio>

// make_icon_pngs SVG FOLDER SIZE…: writes FOLDER/<SIZE>x<SIZE>/apps/kurvix.png for each size, the
// icon theme's layout, so that the install rules copy the folder as it is.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString problem = IconRendering::writeAll(QCoreApplication::arguments().mid(1));
    if (problem.isEmpty())
        return 0;
    std::fprintf(stderr, "make_icon_pngs: %s\n", qPrintable(problem));
    return 1;
}
