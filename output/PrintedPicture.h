// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QMarginsF>
#include <QRectF>
#include <QString>

class CanvasPicture;
class QPainter;
class QPrinter;

// A canvas's picture on paper, in vector form: it keeps its proportions and fills the page's
// printable area in one direction, centred, and ends at the canvas's edges as on the screen.
class PrintedPicture {
    Q_DECLARE_TR_FUNCTIONS(PrintedPicture)
public:
    // The margins a page gets unless the user sets others, in millimetres.
    static constexpr qreal MarginMillimetres = 10;

    // Sets a printer up for the picture before the print dialog: the document's name (after the
    // picture's title, and a name that can be a file's), the page turned as the picture is, and
    // the margins.
    static void prepare(QPrinter *printer, const CanvasPicture &picture);
    // Prints; answers why it could not, or an empty text. A PDF file is written whole or not at all,
    // and a failure leaves an existing file as it was.
    static QString print(const CanvasPicture &picture, QPrinter *printer);
    // Paints the picture onto a page whose printable area is `page`, in the painter's units.
    static void paint(QPainter *painter, const CanvasPicture &picture, const QRectF &page);

private:
    static QString printToFile(const CanvasPicture &picture, const QPrinter &printer);
};
