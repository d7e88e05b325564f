// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonReader.h"

#include "WindowListScan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

using State = LessonWindow::State;

// The names as the file spells them; readState compares them exactly, upper and lower case
// included.
const QList<std::pair<QString, State>> &stateNames()
{
    static const QList<std::pair<QString, State>> names { { QStringLiteral("normal"), State::Normal },
        { QStringLiteral("maximised"), State::Maximised },
        { QStringLiteral("minimised"), State::Minimised } };
    return names;
}

// Accepts 3 and 3.0, refuses 3.5, "3" and 3000000000. Callers check this before toInt(), which
// would quietly return 0 for a number that does not fit.
bool isWhole(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    // The range first: a number beyond it has no whole counterpart to compare with.
    const double number = value.toDouble();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
        && std::trunc(number) == number;
}

// A file this large may be one of very many small windows (WindowListScan).
constexpr qsizetype ScannedFrom = 64 * 1024;

// Far beyond any screen, and small enough that a rectangle's corners stay whole numbers.
constexpr int FarthestPlace = 1000000;

// Fills `place` only when all four numbers pass, so on failure the caller's rectangle stays as it
// was. A value that is no object reads as an empty one and fails at the first key.
bool readPlace(const QJsonValue &value, QRect &place)
{
    const QJsonObject o = value.toObject();
    for (const char *key : { "x", "y", "width", "height" }) {
        const QJsonValue coordinate = o.value(QLatin1String(key));
        // A missing key is undefined and so not whole. Negative x and y are allowed, for a place
        // left of or above the origin; width and height must be positive, which is checked below.
        if (!isWhole(coordinate) || std::abs(coordinate.toInt()) > FarthestPlace)
            return false;
    }
    const int width = o.value(QLatin1String("width")).toInt();
    const int height = o.value(QLatin1String("height")).toInt();
    if (width <= 0 || height <= 0)
        return false;
    place = QRect(o.value(QLatin1String("x")).toInt(), o.value(QLatin1String("y")).toInt(), width, height);
    return true;
}

// A value that is not a text reads as an empty one and matches no name; `state` is then left
// untouched.
bool readState(const QJsonValue &value, State &state)
{
    for (const auto &[name, named] : stateNames()) {
        if (value.toString() == name) {
            state = named;
            return true;
        }
    }
    return false;
}

// A field holds a text, a whole or other number, or on and off; the field's control decides whether
// it can take that one.
bool fieldValue(const QJsonValue &value, QVariant &variant)
{
    if (value.isString() || value.isBool()) {
        variant = value.toVariant();
        return true;
    }
    if (value.isDouble()) {
        // JSON has one kind of number. 2 and 2.0 both become the integer 2, while 0.5 stays a
        // double, as does a whole number beyond the range of int.
        variant = isWhole(value) ? QVariant(value.toInt()) : QVariant(value.toDouble());
        return true;
    }
    return false;
}

QString shortJson(const QJsonValue &value);

// A text as it is, anything else as the file writes it.
QString asWritten(const QJsonValue &value)
{
    if (value.isString()) {
        const QString text = value.toString();
        // Cut to 37 characters and three dots, so that a long text from the file takes at most 40
        // in a message.
        return text.size() > 40 ? text.left(37) + QStringLiteral("...") : text;
    }
    return shortJson(value);
}

QString shortJson(const QJsonValue &value)
{
    // A JSON document holds an array or an object at its top, not a bare value. The value is
    // therefore wrapped in an array and the brackets are cut off again: [12.5] becomes 12.5.
    QJsonArray wrapped { value };
    QByteArray text = QJsonDocument(wrapped).toJson(QJsonDocument::Compact);
    text = text.mid(1, text.size() - 2);
    if (text.size() > 40)
        text = text.left(37) + "...";
    return QString::fromUtf8(text);
}

} // namespace

// `index` counts from 0, the user's numbering from 1.
QString LessonReader::windowName(qsizetype index, const QString &caption)
{
    return tr("Fenster %1 (%2)").arg(index + 1).arg(caption);
}

// What a value that is neither a text, a number nor on or off is, for the user.
QString LessonReader::kindOf(const QJsonValue &value)
{
    // Called once fieldValue has refused the value, so texts, numbers and booleans do not arrive
    // here; after list and group, null remains.
    if (value.isArray())
        return tr("eine Liste");
    if (value.isObject())
        return tr("eine Gruppe von Werten");
    return tr("ein leerer Wert");
}

QString LessonReader::notJson(const QByteArray &bytes, int offset, const QString &error)
{
    const QByteArray before = bytes.left(offset);
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    const int line = static_cast<int>(before.count('\n')) + 1;
    const int column = static_cast<int>(QString::fromUtf8(before.mid(lineStart)).size()) + 1;
    return tr("kein JSON: %1 in Zeile %2, Spalte %3").arg(error).arg(line).arg(column);
}

// Reads in stages: the text as JSON, then format and version, the view, and the windows one by
// one. A failure in the first two stages returns an unusable result at once. After that a bad
// value only adds a problem and leaves its default in place, so the rest of the lesson still
// opens; a missing value is not reported. Too many windows is the one later reason to refuse the
// whole file.
LessonReader::Result LessonReader::read(const QByteArray &bytes, const LessonTools &tools)
{
    Result result;
    // A list of more windows than a lesson can have is counted, not parsed: the document is made of
    // the rest of the file, which says the same of everything else.
    QByteArray parsed = bytes;
    // -1 says that nothing was counted and the parsed list gives the number itself.
    qsizetype countedWindows = -1;
    if (bytes.size() > ScannedFrom) {
        const std::optional<WindowListScan::List> list = WindowListScan::find(bytes);
        if (list && list->entries > Lesson::MostWindows) {
            // The list is replaced by an empty one, so the parser never builds its entries; the
            // count kept beside it leads to the refusal further down.
            parsed = bytes.left(list->begin) + "[]" + bytes.mid(list->end);
            countedWindows = list->entries;
        }
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(parsed, &error);
    if (error.error != QJsonParseError::NoError) {
        // The offset refers to the text that was parsed, so the position is worked out from
        // `parsed` and not from `bytes`.
        result.problems.append(notJson(parsed, error.offset, error.errorString()));
        return result;
    }
    const QJsonObject root = document.object();
    const QJsonValue version = root.value(QLatin1String("version"));
    // A document that is no object gives an empty root, whose lookups are undefined. The version
    // must be whole before toInt() is compared; 0 and negative versions count as a foreign file.
    if (!document.isObject() || root.value(QLatin1String("format")).toString() != Lesson::FormatName
        || !isWhole(version) || version.toInt() < 1) {
        result.problems.append(tr("keine Unterrichtsdatei von Kurvix"));
        return result;
    }
    // Checked only after the format name, so that a foreign file with a high version is not called
    // a newer lesson.
    if (version.toInt() > Lesson::Version) {
        result.problems.append(
            tr("aus einer neueren Version von Kurvix (Format %1, dieses Programm liest bis %2)")
                .arg(version.toInt())
                .arg(Lesson::Version));
        return result;
    }
    // From here on the lesson can be opened even if single values are wrong.
    result.usable = true;

    LessonView &view = result.lesson.view;
    const QJsonObject shown = root.value(QLatin1String("view")).toObject();
    const QJsonValue zoom = shown.value(QLatin1String("zoom"));
    // Any positive whole number passes, also one between the zoom steps such as 137.
    if (isWhole(zoom) && zoom.toInt() > 0)
        view.zoomPercent = zoom.toInt();
    else if (!zoom.isUndefined())
        result.problems.append(tr("Zoom: „%1“ ist keine Prozentzahl").arg(asWritten(zoom)));
    // Only true and false count: 1 or "true" is reported and `target` keeps its default. An absent
    // key is undefined and passes in silence.
    const auto flag = [&](const char *key, const QString &name, bool &target) {
        const QJsonValue value = shown.value(QLatin1String(key));
        if (value.isBool())
            target = value.toBool();
        else if (!value.isUndefined())
            result.problems.append(tr("%1: „%2“ ist weder an noch aus").arg(name, asWritten(value)));
    };
    flag("lightPicture", tr("Helles Bild"), view.lightPicture);
    flag("fullScreen", tr("Vollbild"), view.fullScreen);
    const QJsonValue profile = shown.value(QLatin1String("profile"));
    if (profile.isString() && tools.knowsProfile(profile.toString()))
        view.profile = profile.toString();
    else if (!profile.isUndefined())
        result.problems.append(tr("Darstellung: „%1“ ist keine von %2")
                                   .arg(asWritten(profile), tools.profiles().join(QStringLiteral(", "))));
    const QJsonValue width = shown.value(QLatin1String("lineWidth"));
    // Both bounds are allowed values.
    if (isWhole(width) && width.toInt() >= LessonView::MinLineWidth
        && width.toInt() <= LessonView::MaxLineWidth)
        view.lineWidth = width.toInt();
    else if (!width.isUndefined())
        result.problems.append(tr("Linienstärke: „%1“ liegt nicht zwischen %2 und %3")
                                   .arg(asWritten(width))
                                   .arg(LessonView::MinLineWidth)
                                   .arg(LessonView::MaxLineWidth));

    const QJsonValue windows = root.value(QLatin1String("windows"));
    // A file without a list is a lesson without windows. Something else in its place is reported
    // and then read as an empty list, and the view is still used.
    if (!windows.isArray() && !windows.isUndefined())
        result.problems.append(tr("Die Liste der Fenster lässt sich nicht lesen."));
    const QJsonArray list = windows.toArray();
    // Every window costs its canvas and its controls: a file of many small entries would take the
    // memory of the machine before anything showed.
    const qsizetype listed = countedWindows >= 0 ? countedWindows : list.size();
    // 64 windows pass, 65 do not. The check stands before the loop, so no entry of such a list is
    // read.
    if (listed > Lesson::MostWindows) {
        result.problems.append(tr("%L1 Fenster, mehr als die %L2, die ein Unterricht haben kann")
                                   .arg(listed)
                                   .arg(Lesson::MostWindows));
        result.usable = false;
        return result;
    }
    // `index` is the place in the file's list and counts entries that are left out. If the first
    // entry has an unknown tool, the second becomes the first of lesson.windows but is still
    // called window 2 in the messages.
    for (qsizetype index = 0; index < list.size(); ++index) {
        // An entry that is no object reads as an empty one, so its tool name is empty.
        const QJsonObject entry = list.at(index).toObject();
        LessonWindow window;
        window.tool = entry.value(QLatin1String("tool")).toString();
        const QString name = windowName(index, tools.caption(window.tool));
        if (!tools.knows(window.tool)) {
            result.problems.append(window.tool.isEmpty()
                    ? tr("Fenster %1: nennt kein Werkzeug").arg(index + 1)
                    : tr("Fenster %1: kein Werkzeug „%2“").arg(index + 1).arg(window.tool));
            // The raw value is stored together with its index, so that saving can put it back at
            // the same place. The entry gets neither a window nor a window name.
            result.lesson.unreadWindows.append({ index, list.at(index) });
            continue;
        }
        const QJsonValue place = entry.value(QLatin1String("place"));
        // A refused place leaves window.place at its default, which stands for the tool's own
        // choice.
        if (!place.isUndefined() && !readPlace(place, window.place))
            result.problems.append(
                tr("%1: der Platz ist kein Rechteck aus ganzen Bildpunkten; das Fenster öffnet sich, wo "
                   "sein Werkzeug es öffnet")
                    .arg(name));
        const QJsonValue state = entry.value(QLatin1String("state"));
        // An unknown state is reported and the window keeps its default state.
        if (!state.isUndefined() && !readState(state, window.state))
            result.problems.append(tr("%1: Zustand „%2“ ist keiner von normal, maximised, minimised")
                                       .arg(name, asWritten(state)));
        const QJsonValue draw = entry.value(QLatin1String("drawOnOpen"));
        if (draw.isBool())
            window.drawOnOpen = draw.toBool();
        else if (!draw.isUndefined())
            result.problems.append(
                tr("%1, Zeichnen beim Öffnen: „%2“ ist weder an noch aus").arg(name, asWritten(draw)));
        const QJsonValue sound = entry.value(QLatin1String("sound"));
        if (sound.isBool())
            window.sound = sound.toBool();
        else if (!sound.isUndefined())
            result.problems.append(tr("%1, Ton: „%2“ ist weder an noch aus").arg(name, asWritten(sound)));
        const QJsonValue oscilloscope = entry.value(QLatin1String("soundToOscilloscope"));
        if (oscilloscope.isBool())
            window.soundToOscilloscope = oscilloscope.toBool();
        else if (!oscilloscope.isUndefined())
            result.problems.append(
                tr("%1, Ton zum Oszilloskop: „%2“ ist weder an noch aus").arg(name, asWritten(oscilloscope)));
        const QJsonObject settings = entry.value(QLatin1String("settings")).toObject();
        for (auto it = settings.begin(); it != settings.end(); ++it) {
            QVariant value;
            // The field is looked up first, because the two failures end differently: a value for
            // an unknown field is kept in unreadSettings, while a list, group or null for a known
            // field is reported and dropped. What passes is only of a usable kind; whether the
            // control takes it is not decided here.
            if (!tools.hasField(window.tool, it.key())) {
                result.problems.append(tr("%1: kein Feld „%2“").arg(name, it.key()));
                window.unreadSettings.insert(it.key(), it.value());
            } else if (!fieldValue(it.value(), value))
                result.problems.append(
                    tr("%1, %2: %3 kann kein Feld halten")
                        .arg(name, tools.label(window.tool, it.key()), kindOf(it.value())));
            else
                window.settings.insert(it.key(), value);
        }
        // Window and name are appended together, so the same index in both lists means the same
        // window.
        result.lesson.windows.append(window);
        result.windowNames.append(name);
    }
    return result;
}
