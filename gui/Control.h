#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace gui {

class Window;
struct DialogItem;

// What every control has: it is bound to one item of its window's dialog template, which gives its
// place, size, style and caption, and it carries the name by which handlers know it (NameSym).
// Controls are Qt widgets (PushButton is a QPushButton, ...) with this as a second base.
class Control {
public:
    Control(QWidget *self, Window *owner, int id, const QString &name);
    virtual ~Control() = default;
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    QString NameSym() const { return m_name; }
    int id() const { return m_id; }
    Window *Owner() const { return m_owner; }
    QWidget *widget() const { return m_self; }
    const DialogItem &item() const;

    void Enable();
    void Disable();
    void Font(const QFont &font);

    // The name that screen readers announce: the caption of the fixed text that labels this control in
    // the template, or the control's own caption.
    QString accessibleLabel() const;

private:
    QWidget *m_self;
    Window *m_owner;
    int m_id;
    QString m_name;
};

} // namespace gui
