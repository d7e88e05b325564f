// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QVariant>

class QWidget;

namespace gui {

class Window;

// What every control has: the name by which handlers know it (NameSym, its object name as the form
// gives it) and the window whose handlers it raises (the window it lies in).
// Controls are Qt widgets (PushButton is a QPushButton, ...) with this as a second base; a form
// made with Qt Designer places them, names them and gives them their captions.
class Control {
public:
    explicit Control(QWidget *self);
    virtual ~Control() = default;
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    QString NameSym() const;
    Window *Owner() const;
    QWidget *widget() const { return m_self; }

    void Enable();
    void Disable();
    void Font(const QFont &font);

    // Whether the control holds one of its window's settings (WindowSettings): its value is its
    // widget's user property.
    virtual bool holdsSetting() const { return false; }
    // The value as the control's user property takes it, or an invalid value and in `problem` why the
    // control cannot hold it.
    virtual QVariant usableSetting(const QVariant &value, QString &problem) const;
    // A value as a message repeats it: at most `most` characters, the rest left out with "…".
    static QString shortened(const QString &value, qsizetype most = 40);

    // A check state: a truth value, or its text "true" or "false". Also for settings a window keeps in
    // widgets of its own.
    static QVariant usableState(const QVariant &value, QString &problem);
    // A number from smallest to largest, or its text with a decimal point, as a double.
    static QVariant usableNumber(const QVariant &value, double smallest, double largest, QString &problem);

private:
    QWidget *m_self;
};

} // namespace gui
