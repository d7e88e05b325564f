// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

// Builds a lesson's JSON from its windows, the entries kept unread and the view, then wraps them
// in a root object with the format's name and version. Values that stand for a default, such as an
// invalid place, a flag that is off, an empty profile or a line width of 0, are mostly left out of
// the file.
QString LessonWriter::stateName(LessonWindow::State state)
{
    switch (state) {
    case LessonWindow::State::Maximised:
        return QStringLiteral("maximised");
    case LessonWindow::State::Minimised:
        return QStringLiteral("minimised");
    case LessonWindow::State::Normal:
        break;
    }
    return QStringLiteral("normal");
}

QByteArray LessonWriter::write(const Lesson &lesson)
{
    QJsonArray windows;
    for (const LessonWindow &window : lesson.windows) {
        const QJsonObject place { { QStringLiteral("x"), window.place.x() },
            { QStringLiteral("y"), window.place.y() }, { QStringLiteral("width"), window.place.width() },
            { QStringLiteral("height"), window.place.height() } };
        QJsonObject settings = QJsonObject::fromVariantMap(window.settings);
        // The window's own settings win: an unread field goes in only where no setting has its
        // name, so a kept value cannot overwrite a current one.
        for (auto it = window.unreadSettings.begin(); it != window.unreadSettings.end(); ++it) {
            if (!settings.contains(it.key()))
                settings.insert(it.key(), it.value());
        }
        QJsonObject entry { { QStringLiteral("tool"), window.tool }, { QStringLiteral("settings"), settings },
            { QStringLiteral("state"), stateName(window.state) } };
        // A window without a place of its own opens where its tool opens it.
        if (window.place.isValid())
            entry.insert(QStringLiteral("place"), place);
        if (window.drawOnOpen)
            entry.insert(QStringLiteral("drawOnOpen"), true);
        if (window.sound)
            entry.insert(QStringLiteral("sound"), true);
        if (window.soundToOscilloscope)
            entry.insert(QStringLiteral("soundToOscilloscope"), true);
        // The known windows go in first, in the lesson's order, and the unread ones are then
        // inserted between them. With A and C known and B unread at index 1, the list becomes A,
        // B, C; an index of 9 would be clamped to 2 and put B last.
        windows.append(entry);
    }
    // Each at its place in the list, as far as the list still reaches.
    for (const auto &[index, entry] : lesson.unreadWindows)
        windows.insert(std::clamp<qsizetype>(index, 0, windows.size()), entry);
    QJsonObject view { { QStringLiteral("zoom"), lesson.view.zoomPercent },
        { QStringLiteral("lightPicture"), lesson.view.lightPicture },
        { QStringLiteral("fullScreen"), lesson.view.fullScreen } };
    // A lesson that leaves the program's profile as it is says nothing of it.
    if (!lesson.view.profile.isEmpty())
        view.insert(QStringLiteral("profile"), lesson.view.profile);
    // 0 is no width but means that the program's own stays, so it must not reach the file as a
    // number.
    if (lesson.view.lineWidth != 0)
        view.insert(QStringLiteral("lineWidth"), lesson.view.lineWidth);
    const QJsonObject root { { QStringLiteral("format"), Lesson::FormatName },
        { QStringLiteral("version"), Lesson::Version }, { QStringLiteral("view"), view },
        { QStringLiteral("windows"), windows } };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
