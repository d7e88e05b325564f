// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QVariant>
#include <utility>

class QWidget;

namespace gui {

class Icon;
class Control;
class RadioButton;
class ControlEvent;
class SliderEvent;
using SpinnerEvent = SliderEvent;

enum ShowState { ShowNormal = 1, ShowMaximized = 3 };
enum PointerId { PointerDrawing = 5, PointerIdle = 6 };

// What shell, data windows and dialogs have in common: owner, caption, icons, place and size in the
// lower-left convention, the handlers their controls call, and the rules by which a window closes
// while one of its handlers is still running.
//
// Windows are created with create<W>(...) so that PostInit runs once the whole object exists.
class Window {
public:
    explicit Window(Window *owner);
    virtual ~Window();
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    template <class W, class... Args> static W *create(Args &&...args)
    {
        auto *window = new W(std::forward<Args>(args)...);
        window->completeCreation();
        return window;
    }
    // Creates the window class of the given name (registered with Qt's meta-type system as a pointer
    // type and offering an invokable constructor taking the owner). Returns null when there is none.
    static Window *createByName(const QString &className, Window *owner);

    // The widget that stands for the window among its siblings (the MDI sub-window for windows inside
    // the shell), and the widget whose contents are the window's client area.
    virtual QWidget *frame() const = 0;
    virtual QWidget *client() const = 0;

    Window *Owner() const { return m_owner; }
    // The window a widget lies in: the nearest of its parents that is a window, or null.
    static Window *of(const QWidget *widget);

    QString Caption() const;
    void Caption(const QString &caption);
    void Icon(const gui::Icon &icon);
    void IconSm(const gui::Icon &icon);
    void Pointer(int pointer);
    QSize Size() const;
    QSize CanvasArea() const;
    // (0, 0) is the lower-left corner of the owner's client area (of the screen for a window without
    // owner); the origin is the window's lower-left corner. Title bars are kept reachable.
    QPoint Origin() const;
    void Origin(QPoint origin);
    virtual void Show(int showState = ShowNormal);
    virtual void PostInit() { }
    // Puts every text the window shows into the program's current language; called when the
    // language changes. Forms retranslate their form, windows the texts they set themselves.
    virtual void retranslate() { }
    void EndWindow();
    virtual void EnableSystemMenu(bool enable);
    bool systemMenuEnabled() const { return m_systemMenuEnabled; }

    // The value of the control of that name: an edit field's text, a check box's or radio button's
    // state, the value of a radio group's pressed button, a slider's or spinner's position, a fixed
    // text's caption. Writing sets the control and returns the value written; for a name without such
    // a control both give an invalid value.
    QVariant FieldGet(const QString &name) const;
    QVariant FieldPut(const QString &name, const QVariant &value);

    // Handlers the controls raise.
    virtual void ButtonClick(ControlEvent *event);
    virtual void VerticalSlide(SliderEvent *event);
    virtual void HorizontalSlide(SliderEvent *event);
    virtual void VerticalSpin(SpinnerEvent *event);

    // Entry points for the controls: each runs the matching handler inside a HandlerScope and does
    // nothing once the window is closing.
    void pushButtonClicked(Control *button);
    void buttonClicked(Control *control);
    void radioButtonClicked(RadioButton *button);
    void sliderMoved(Control *slider, Qt::Orientation orientation, int position);
    void spinnerMoved(Control *spinner, int position);

    // Closing. A close that the user asks for through the window's frame (close box, system menu,
    // Ctrl+F4) is refused while the system menu is disabled; a close from the program (EndWindow, the
    // shell closing, quitting) is not. Closing stops the drawings on the window's canvases and hides
    // it at once; the window is destroyed once the outermost of its handlers has returned.
    void closeFromOutside();
    bool isClosing() const { return m_closing; }
    int handlerDepth() const { return m_handlerDepth; }

    void completeCreation();

protected:
    // Called from the frame's close event; returns whether the close goes ahead.
    bool acceptClose();
    virtual void finishCreation();
    virtual void stopDrawings();

private:
    friend class HandlerScope;
    void leaveHandler();
    void destroyWhenIdle();
    QRect ownerArea() const;

    Window *m_owner;
    int m_handlerDepth = 0;
    bool m_closing = false;
    bool m_forcedClose = false;
    bool m_systemMenuEnabled = true;
};

// Marks a handler of a window as running, so that the window outlives it even if it is closed
// meanwhile.
class HandlerScope {
public:
    explicit HandlerScope(Window *window);
    ~HandlerScope();
    HandlerScope(const HandlerScope &) = delete;
    HandlerScope &operator=(const HandlerScope &) = delete;

private:
    Window *m_window;
};

} // namespace gui
