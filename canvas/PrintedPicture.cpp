/*
 * Prints a picture's recorded vectors as large as the page's paintable area allows, centred and
 * with its proportions kept. The title, orientation and margins are set in a step of their own,
 * which printing doesn't run itself, so it has to come first. Printing then checks for vectors,
 * opens the painter on the printer and draws. An empty string means success; any other result is
 * the reason to show the user.
 */
#include "PrintedPicture.h"

#include "CanvasPicture.h"
#include "FileProblem.h"
#include "PictureFileName.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

void PrintedPicture::prepare(QPrinter *printer, const CanvasPicture &picture)
{
    printer->setDocName(PictureFileName::safe(picture.title()));
    const QSize size = picture.area().size();
    printer->setPageOrientation(
        size.width() >= size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setPageMargins(
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter);
}

QString PrintedPicture::print(const CanvasPicture &picture, QPrinter *printer)
{
    if (!picture.hasVectors())
        return CanvasPicture::noVectorsReason();
    QPainter painter;
    if (!printer->isValid() || !painter.begin(printer)) {
        // An output file name means printing to a file, so the failure is reported as that file's
        // and not as a missing printer.
        if (!printer->outputFileName().isEmpty())
            return FileProblem::reason(printer->outputFileName(), QString());
        if (printer->printerName().isEmpty())
            return tr("Es ist kein Drucker da.");
        return tr("Der Drucker nahm den Auftrag nicht an.");
    }
    paint(&painter, picture, printer->pageLayout().paintRectPixels(printer->resolution()));
    if (!painter.end())
        return tr("Der Drucker nahm den Auftrag nicht an.");
    return {};
}

// The recorded lines may reach a little beyond the canvas, where the screen cuts them off; so does
// the page.
void PrintedPicture::paint(QPainter *painter, const CanvasPicture &picture, const QRectF &page)
{
    const QRect area = picture.area();
    // A 400 x 300 canvas on a 1000 x 1000 page becomes 1000 x 750, placed at (0, 125) and scaled
    // by 2.5 both ways.
    const QSizeF size = QSizeF(area.size()).scaled(page.size(), Qt::KeepAspectRatio);
    const QRectF target(
        QPointF((page.width() - size.width()) / 2, (page.height() - size.height()) / 2), size);
    painter->save();
    painter->translate(target.topLeft());
    painter->scale(target.width() / area.width(), target.height() / area.height());
    // Set after translating and scaling, so the clip is in canvas coordinates.
    painter->setClipRect(area);
    picture.paintVectors(painter);
    painter->restore();
}
