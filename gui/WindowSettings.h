// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

class QWidget;

namespace gui {

// A window's settings: the value of each named control that holds one (its edit fields, sliders,
// check boxes, radio buttons and radio button groups), by the control's name. The value is the one
// of the widget's user property: a field's text, a slider's position, a check state, a group's value.
using Settings = QVariantMap;

// A value a window could not use, and why.
struct SettingProblem {
    QString field;
    QString reason;

    // "<field>: <reason>"
    QString message() const;
    bool operator==(const SettingProblem &) const = default;
};

// What the user knows the control of that name in `client` by: the name assistive technology gives
// it (its own, its caption, or the label that names it). The name itself where it has none.
QString fieldLabel(const QWidget *client, const QString &name);

// The settings of the controls in `client`, leaving out those named in `left`.
Settings settingsOf(const QWidget *client, const QStringList &left = {});

// Puts every value that its control can hold into it, as the program sets a control: without raising
// a handler. Each value that no control of that name holds, or that its control cannot hold, is left
// and reported; its control stays as it was.
QList<SettingProblem> applySettingsTo(
    QWidget *client, const Settings &settings, const QStringList &left = {});

} // namespace gui
