#include "CustomControl.h"

#include "CustomControlAccessible.h"
#include "Events.h"
#include "Sleep.h"
#include "SurfacePainter.h"
#include "Window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageWriter>
#include <QKeyEvent>
#include <QList>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <cmath>

namespace gui {

namespace {

const QEvent::Type RepaintSurface = static_cast<QEvent::Type>(QEvent::registerEventType());

// What a screen that reports no refresh rate, or an impossible one, is taken to have: the rate of
// most screens.
constexpr qreal UsualRefreshRate = 60;
constexpr qreal SlowestRefreshRate = 10;
constexpr qreal FastestRefreshRate = 1000;

bool &presenting()
{
    static bool on = true;
    return on;
}

// Controls with pixels that are drawn but not yet on the screen: a short list, looked at after every
// step of a drawing.
QList<CustomControl *> &unpresented()
{
    static QList<CustomControl *> controls;
    return controls;
}

// Pixels drawn outside the pauses and event processing of a drawing reach the screen before the
// program waits for its next event.
void presentWhenIdle()
{
    static QPointer<QAbstractEventDispatcher> connected;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || dispatcher == connected)
        return;
    QObject::connect(
        dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, &CustomControl::presentAll);
    connected = dispatcher;
}

CustomControl::PictureDialogs &pictureDialogs()
{
    static CustomControl::PictureDialogs dialogs;
    return dialogs;
}

QString askFileNameInDialog(QWidget *parent, const QString &suggestion)
{
    QFileDialog dialog(parent, QStringLiteral("Bild speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PNG-Bilder (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(suggestion);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void showErrorInMessageBox(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text);
}

} // namespace

CustomControl::CustomControl(QWidget *parent)
    : QWidget(parent)
    , Control(this)
{
    presentWhenIdle();
    CustomControlAccessible::install();
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click gives it the focus, so that the keyboard can open its context menu; Tab passes over it.
    setFocusPolicy(Qt::ClickFocus);
    Size(size());
}

CustomControl::~CustomControl()
{
    SurfacePainter::release(this);
    unpresented().removeOne(this);
}

const QImage &CustomControl::surface() const
{
    SurfacePainter::release(this);
    return m_surface;
}

QImage &CustomControl::surface()
{
    SurfacePainter::release(this);
    return m_surface;
}

void CustomControl::Size(QSize size)
{
    SurfacePainter::release(this);
    size = fittedSize(size);
    resize(size);
    // Device pixels, so that curves stay sharp on a screen that scales; the painter maps the
    // control's own coordinates onto them.
    const qreal ratio = devicePixelRatioF();
    m_surface = QImage(size.expandedTo(QSize(1, 1)) * ratio, QImage::Format_RGB32);
    m_surface.setDevicePixelRatio(ratio);
    m_surface.fill(Qt::black);
    invalidate(nullptr, true);
}

// A size given some other way than through Size (a window manager, a layout) is taken as if
// through Size.
void CustomControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_surface.deviceIndependentSize().toSize() != size() || fittedSize(size()) != size())
        Size(size());
}

void CustomControl::Expose(ExposeEvent *)
{
}

bool CustomControl::PaintBackground(DeviceContext *)
{
    return false;
}

void CustomControl::invalidate(const QRect *rect, bool erase)
{
    const QRect all = surfaceRect();
    m_invalid += rect ? rect->intersected(all) : all;
    m_erase = m_erase || erase;
    postRepaint();
}

void CustomControl::postRepaint()
{
    if (m_repaintPosted)
        return;
    m_repaintPosted = true;
    QCoreApplication::postEvent(this, new QEvent(RepaintSurface));
}

void CustomControl::releaseRepaints()
{
    if (--m_repaintHolds == 0 && !m_invalid.isEmpty())
        postRepaint();
}

void CustomControl::validate()
{
    m_invalid = QRegion();
    m_erase = false;
}

bool CustomControl::event(QEvent *event)
{
    if (event->type() != RepaintSurface)
        return QWidget::event(event);
    m_repaintPosted = false;
    repaintNow();
    return true;
}

// A held repaint keeps its region; the release posts it again. A repaint posted before this one
// finds nothing left to do.
void CustomControl::repaintNow()
{
    if (m_repaintHolds == 0 && !m_invalid.isEmpty()) {
        ExposeEvent expose(m_invalid);
        Expose(&expose);
        validate();
    }
}

// Only recorded: the next present() puts the pixels on the screen, in one repaint for all the lines
// since the last one, or else the program does before it waits for the next event. The clock is read
// once per presentation, when the first pixels after it are drawn.
void CustomControl::markPainted(const QRect &rect)
{
    const QRect changed = rect.intersected(surfaceRect());
    if (changed.isEmpty())
        return;
    if (m_unpresented.isEmpty()) {
        unpresented().append(this);
        m_presentBy = sleepClockNow() + refreshInterval();
    }
    m_unpresented |= changed;
}

void CustomControl::present()
{
    unpresented().removeOne(this);
    if (m_unpresented.isEmpty())
        return;
    const QRect rect = m_unpresented;
    m_unpresented = QRect();
    if (isVisible() && presenting())
        repaint(rect);
}

// Each present() takes its control off the list.
void CustomControl::presentAll()
{
    while (!unpresented().isEmpty())
        unpresented().constFirst()->present();
}

// A repaint can run handlers that draw on other controls, so the list is walked anew after each.
void CustomControl::presentDue(std::int64_t ahead)
{
    if (unpresented().isEmpty())
        return;
    const std::int64_t by = sleepClockNow() + ahead;
    for (bool presented = true; presented;) {
        presented = false;
        for (CustomControl *control : std::as_const(unpresented())) {
            if (control->m_presentBy <= by) {
                control->present();
                presented = true;
                break;
            }
        }
    }
}

std::int64_t CustomControl::refreshInterval(qreal refreshRate)
{
    const bool sensible = std::isfinite(refreshRate) && refreshRate >= SlowestRefreshRate
        && refreshRate <= FastestRefreshRate;
    return std::llround(1e9 / (sensible ? refreshRate : UsualRefreshRate));
}

std::int64_t CustomControl::refreshInterval() const
{
    const QScreen *shownOn = screen();
    return refreshInterval(shownOn ? shownOn->refreshRate() : 0);
}

// What was drawn while presenting was off is on the surfaces only; Qt's own repaint shows it.
void CustomControl::setPresenting(bool on)
{
    const bool switchedOn = on && !presenting();
    presenting() = on;
    if (!switchedOn)
        return;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *control = qobject_cast<CustomControl *>(widget))
            control->update();
    }
}

void CustomControl::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect rect = event->rect();
    const qreal ratio = m_surface.devicePixelRatio();
    painter.drawImage(
        QRectF(rect), m_surface, QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
}

QRect CustomControl::surfaceRect() const
{
    return QRect(QPoint(0, 0), m_surface.deviceIndependentSize().toSize());
}

void CustomControl::contextMenuEvent(QContextMenuEvent *event)
{
    showContextMenu(event->globalPos());
}

void CustomControl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        showContextMenuFromKeyboard();
        return;
    }
    QWidget::keyPressEvent(event);
}

QMenu *CustomControl::contextMenu() const
{
    return m_contextMenu;
}

void CustomControl::showContextMenuFromKeyboard()
{
    showContextMenu(mapToGlobal(rect().center()));
}

void CustomControl::showContextMenu(const QPoint &globalPos)
{
    Window *owner = Owner();
    if (!owner || owner->isClosing() || m_contextMenu)
        return;
    // The menu and the dialogs behind it may run inside a drawing's event processing; the window
    // stays alive until they are done.
    HandlerScope scope(owner);
    QMenu menu(this);
    menu.setAccessibleName(QStringLiteral("Bild"));
    QAction *save = menu.addAction(QStringLiteral("Bild speichern …"));
    QAction *copy = menu.addAction(QStringLiteral("Bild kopieren"));
    addContextMenuEntries(&menu);
    m_contextMenu = &menu;
    QAction *chosen = menu.exec(globalPos);
    m_contextMenu = nullptr;
    if (chosen == save)
        savePictureAs();
    else if (chosen == copy)
        copyPicture();
}

void CustomControl::addContextMenuEntries(QMenu *)
{
}

QString CustomControl::suggestedFileName() const
{
    const Window *owner = Owner();
    QString name = owner ? owner->Caption().trimmed() : QString();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.isEmpty())
        name = QStringLiteral("Kurvix");
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(name + QStringLiteral(".png"));
}

void CustomControl::savePictureAs()
{
    const auto &ask = pictureDialogs().askFileName;
    const QString fileName
        = ask ? ask(this, suggestedFileName()) : askFileNameInDialog(this, suggestedFileName());
    if (!fileName.isEmpty())
        savePicture(fileName);
}

bool CustomControl::savePicture(const QString &fileName)
{
    // The picture goes to a temporary file first and replaces the named one only when complete, so
    // that a failure leaves an existing file as it was.
    QSaveFile file(fileName);
    QString reason;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
    } else {
        QImageWriter writer(&file, "png");
        if (!writer.write(surface())) {
            reason = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
            file.cancelWriting();
        } else if (!file.commit()) {
            reason = file.errorString();
        }
    }
    if (reason.isEmpty())
        return true;

    const QString title = QStringLiteral("Bild speichern");
    const QString text = QStringLiteral("Das Bild konnte nicht in der Datei „%1“ gespeichert werden.\n\n%2")
                             .arg(QDir::toNativeSeparators(fileName), reason);
    const auto &show = pictureDialogs().showError;
    if (show)
        show(this, title, text);
    else
        showErrorInMessageBox(this, title, text);
    return false;
}

void CustomControl::copyPicture()
{
    QGuiApplication::clipboard()->setImage(surface());
}

void CustomControl::setPictureDialogs(PictureDialogs dialogs)
{
    pictureDialogs() = std::move(dialogs);
}

} // namespace gui
