// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSettings.h"

#include "Control.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QMetaProperty>
#include <QSignalBlocker>
#include <QWidget>

namespace gui {

namespace {

// The control of that name in `client` that holds a setting, or none.
Control *settingControl(QWidget *widget, const QStringList &left)
{
    // The cross-cast gives null for a plain widget, so labels and frames drop out here before
    // their object name is compared with `left`.
    auto *control = dynamic_cast<Control *>(widget);
    if (!control || !control->holdsSetting() || left.contains(widget->objectName()))
        return nullptr;
    return control;
}

} // namespace

QString fieldLabel(const QWidget *client, const QString &name)
{
    // findChild takes a null name as matching any child, so an empty name is kept away from it and
    // yields an empty label.
    auto *widget = name.isEmpty() ? nullptr : client->findChild<QWidget *>(name);
    QAccessibleInterface *accessible = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    QString label = accessible ? accessible->text(QAccessible::Name).simplified() : QString();
    // A frame of choices without a caption goes by its choices.
    if (label.isEmpty() && widget) {
        QStringList choices;
        // The ampersands that mark shortcut keys are dropped from the copied texts: buttons
        // "&Sinus" and "&Kosinus" give "Sinus / Kosinus". Buttons without text are removed
        // afterwards, so no separator stands alone.
        for (const QAbstractButton *button : widget->findChildren<QAbstractButton *>())
            choices.append(button->text().remove(QLatin1Char('&')).simplified());
        choices.removeAll(QString());
        label = choices.join(QStringLiteral(" / "));
    }
    return label.isEmpty() ? name : label;
}

QString SettingProblem::message() const
{
    return Control::shortened(field) + QStringLiteral(": ") + reason;
}

Settings settingsOf(const QWidget *client, const QStringList &left)
{
    Settings settings;
    for (QWidget *widget : client->findChildren<QWidget *>()) {
        // A control without an object name has no key to be stored under or found by again.
        if (widget->objectName().isEmpty() || !settingControl(widget, left))
            continue;
        // applySettingsTo writes this same user property, so the map returned here can be handed
        // back to it.
        settings.insert(widget->objectName(), widget->metaObject()->userProperty().read(widget));
    }
    return settings;
}

QList<SettingProblem> applySettingsTo(QWidget *client, const Settings &settings, const QStringList &left)
{
    QList<SettingProblem> problems;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        auto *widget = it.key().isEmpty() ? nullptr : client->findChild<QWidget *>(it.key());
        Control *control = widget ? settingControl(widget, left) : nullptr;
        // An unknown name, a widget that holds no setting and a name in `left` all end in the same
        // report, and the loop goes on with the next value.
        if (!control) {
            problems.append(
                { it.key(), QCoreApplication::translate("gui::Control", "kein Feld mit Einstellung") });
            continue;
        }
        QString problem;
        // An invalid variant means that the control refuses the value; `problem` then carries the
        // reason into the report.
        const QVariant usable = control->usableSetting(it.value(), problem);
        if (!usable.isValid()) {
            problems.append({ it.key(), problem });
            continue;
        }
        // Must stand before the write: the change signal would otherwise reach the window's
        // handlers. It silences this widget alone and ends with this pass of the loop.
        const QSignalBlocker quiet(widget);
        widget->metaObject()->userProperty().write(widget, usable);
    }
    return problems;
}

} // namespace gui
