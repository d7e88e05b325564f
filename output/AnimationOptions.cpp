// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationOptions.h"

#include <QFileInfo>

// Converts between animation formats and file endings. formatOf() compares a name's last ending,
// in lower case, with what suffix() gives for each listed format, so "a.b.GIF" is a GIF and "gif"
// alone has none.
std::optional<AnimationOptions::Format> AnimationOptions::formatOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (Format format : { Format::Gif, Format::Mp4, Format::WebM }) {
        if (suffix == AnimationOptions::suffix(format))
            return format;
    }
    return std::nullopt;
}

QString AnimationOptions::suffix(Format format)
{
    switch (format) {
    case Format::Gif:
        return QStringLiteral("gif");
    case Format::Mp4:
        return QStringLiteral("mp4");
    case Format::WebM:
        return QStringLiteral("webm");
    }
    return {};
}
