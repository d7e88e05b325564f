// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardPicture.h"

#include "CanvasPicture.h"

#include <QClipboard>
#include <QGuiApplication>

// Puts what CanvasPicture::image() gives on the system clipboard, so the copy follows its choice
// between surface pixels and record.
QString ClipboardPicture::copy(const CanvasPicture &picture)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return tr("Die Zwischenablage ist nicht verfügbar.");
    clipboard->setImage(picture.image());
    return {};
}
