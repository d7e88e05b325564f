#pragma once

#include <QFont>
#include <QString>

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

private:
    QWidget *m_self;
};

} // namespace gui
