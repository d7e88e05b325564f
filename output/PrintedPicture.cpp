// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintedPicture.h"

#include "CanvasPicture.h"
#include "FileProblem.h"
#include "PictureFileName.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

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
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
        return printToFile(picture, *printer);
    QPainter painter;
    if (!printer->isValid() || !painter.begin(printer)) {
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

// The printer's own PDF output writes straight into the file, so that a full disk would leave half a
// file in place of the old one. The page goes through a temporary file beside it instead, as a
// picture file does, with the printer's page, resolution and names.
QString PrintedPicture::printToFile(const CanvasPicture &picture, const QPrinter &printer)
{
    const QString fileName = printer.outputFileName();
    QSaveFile file(fileName);
    if (const QString refused = FileProblem::open(file); !refused.isEmpty())
        return refused;
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        QPainter painter;
        if (painter.begin(&writer)) {
            paint(&painter, picture, writer.pageLayout().paintRectPixels(writer.resolution()));
            painted = painter.end();
        }
    }
    if (!painted || file.error() != QFileDevice::NoError) {
        const QString reason = FileProblem::reason(fileName, file.errorString());
        file.cancelWriting();
        return reason;
    }
    return FileProblem::commit(file);
}

// The recorded lines may reach a little beyond the canvas, where the screen cuts them off; so does
// the page.
void PrintedPicture::paint(QPainter *painter, const CanvasPicture &picture, const QRectF &page)
{
    const QRect area = picture.area();
    const QSizeF size = QSizeF(area.size()).scaled(page.size(), Qt::KeepAspectRatio);
    const QRectF target(
        QPointF((page.width() - size.width()) / 2, (page.height() - size.height()) / 2), size);
    painter->save();
    painter->translate(target.topLeft());
    painter->scale(target.width() / area.width(), target.height() / area.height());
    painter->setClipRect(area);
    picture.paintVectors(painter);
    painter->restore();
}
