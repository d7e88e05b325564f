#include "CustomControl.h"

#include "CustomControlAccessible.h"
#include "Events.h"
#include "Sleep.h"
#include "SurfacePainter.h"
#include "VectorPicture.h"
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
#include <QHash>
#include <QImageWriter>
#include <QKeyEvent>
#include <QList>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <algorithm>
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

CustomControl::VectorPictureDialogs &vectorPictureDialogs()
{
    static CustomControl::VectorPictureDialogs dialogs;
    return dialogs;
}

QString askFileNameInDialog(QWidget *parent, const QString &suggestion)
{
    QFileDialog dialog(parent, CustomControl::tr("Bild speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(CustomControl::tr("PNG-Bilder (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(suggestion);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString askSvgFileNameInDialog(QWidget *parent, const QString &suggestion)
{
    QFileDialog dialog(parent, CustomControl::tr("Als SVG speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(CustomControl::tr("SVG-Bilder (*.svg)"));
    dialog.setDefaultSuffix(QStringLiteral("svg"));
    dialog.selectFile(suggestion);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool askPrinterInDialog(QWidget *parent, QPrinter *printer)
{
    QPrintDialog dialog(printer, parent);
    dialog.setWindowTitle(CustomControl::tr("Drucken"));
    return dialog.exec() == QDialog::Accepted;
}

bool &lightPicturesChosen()
{
    static bool light = false;
    return light;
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
    m_logicalSize = size;
    resize(m_zoom == 1.0 ? size : (QSizeF(size) * m_zoom).toSize());
    // Device pixels, so that curves stay sharp on a screen that scales or a zoomed control; the
    // painter maps the control's own coordinates onto them.
    const qreal ratio = devicePixelRatioF() * m_zoom;
    m_surface = QImage(size.expandedTo(QSize(1, 1)) * ratio, QImage::Format_RGB32);
    m_surface.setDevicePixelRatio(ratio);
    m_surface.fill(Qt::black);
    m_record.clear();
    invalidate(nullptr, true);
}

void CustomControl::setZoom(qreal factor)
{
    if (!(factor > 0) || factor == m_zoom)
        return;
    SurfacePainter::release(this);
    const QImage old = m_surface;
    m_zoom = factor;
    resize((QSizeF(m_logicalSize) * m_zoom).toSize());
    const qreal ratio = devicePixelRatioF() * m_zoom;
    m_surface = QImage(m_logicalSize.expandedTo(QSize(1, 1)) * ratio, QImage::Format_RGB32);
    m_surface.setDevicePixelRatio(ratio);
    repaintSurface(old);
    // The whole control shows the new surface; what the old one still had to present is in it.
    unpresented().removeOne(this);
    m_unpresented = QRect();
    update();
}

// The record holds every line since the last wipe in the order drawn, with the clip each had, and
// painting it through the drawing calls' own painter gives the pixels the drawing itself would
// have given at this size.
void CustomControl::repaintSurface(const QImage &old)
{
    m_surface.fill(Qt::black);
    if (!m_record.complete()) {
        QPainter painter(&m_surface);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_logicalSize)), old);
        return;
    }
    Pen pen;
    QRegion clip;
    bool clipped = false;
    // The lines painted with the current pen and clip since anything else was painted. Painting one
    // of them again changes no pixel (aliased, opaque, the same colour over the same pixels), and a
    // curve that runs round and round (an epicycloid of many runs) repeats its lines many times.
    QSet<std::pair<quint64, quint64>> painted;
    auto point
        = [](std::int32_t x, std::int32_t y) { return (quint64(quint32(x)) << 32) | quint64(quint32(y)); };
    const std::size_t count = m_record.size();
    for (std::size_t i = 0; i < count; ++i) {
        const DrawingRecord::Entry &entry = m_record[i];
        switch (entry.kind) {
        case DrawingRecord::Entry::Line: {
            const Pen linePen { entry.style, entry.width, QColor::fromRgb(entry.colour) };
            if (linePen.style != pen.style || linePen.width != pen.width || linePen.color != pen.color) {
                painted.clear();
                pen = linePen;
            }
            const std::pair<quint64, quint64> line { point(entry.x1, entry.y1), point(entry.x2, entry.y2) };
            if (painted.contains(line))
                break;
            painted.insert(line);
            QPainter &painter = SurfacePainter::on(this, pen, clipped ? &clip : nullptr);
            SurfacePainter::line(painter, pen, QLine(entry.x1, entry.y1, entry.x2, entry.y2));
            break;
        }
        case DrawingRecord::Entry::Fill:
            painted.clear();
            SurfacePainter::on(this, pen, clipped ? &clip : nullptr)
                .fillRect(QRect(entry.x1, entry.y1, entry.x2, entry.y2), QColor::fromRgb(entry.colour));
            break;
        case DrawingRecord::Entry::Clip: {
            QRegion region;
            const std::size_t end = std::min(count, i + 1 + static_cast<std::size_t>(entry.x1));
            for (++i; i < end; ++i) {
                const DrawingRecord::Entry &area = m_record[i];
                region += QRect(area.x1, area.y1, area.x2, area.y2);
            }
            --i;
            clip = region;
            clipped = true;
            painted.clear();
            break;
        }
        case DrawingRecord::Entry::Area:
            break;
        case DrawingRecord::Entry::NoClip:
            clipped = false;
            painted.clear();
            break;
        }
    }
}

void CustomControl::record(const QLine &line, const Pen &pen, const QRegion *clip)
{
    m_record.line(line, pen, clip);
}

void CustomControl::record(const QRect &rect, const QColor &colour, const QRegion *clip)
{
    m_record.fill(rect, colour, clip);
}

void CustomControl::clearRecord()
{
    m_record.clear();
}

// A size given some other way than through Size or the zoom (a window manager, a layout) is taken
// as if through Size, at the zoom of the moment.
void CustomControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize expected = m_zoom == 1.0 ? m_logicalSize : (QSizeF(m_logicalSize) * m_zoom).toSize();
    if (size() != expected)
        Size(m_zoom == 1.0 ? size() : (QSizeF(size()) / m_zoom).toSize());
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
        repaint(toWidget(rect));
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

QRect CustomControl::toWidget(const QRect &rect) const
{
    if (m_zoom == 1.0)
        return rect;
    return QRectF(QPointF(rect.topLeft()) * m_zoom, QSizeF(rect.size()) * m_zoom).toAlignedRect();
}

void CustomControl::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect rect = event->rect();
    // Surface pixels to a pixel of the widget: the screen's device pixels, whatever the zoom.
    const qreal ratio = m_surface.devicePixelRatio() / m_zoom;
    painter.drawImage(
        QRectF(rect), m_surface, QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
}

QRect CustomControl::surfaceRect() const
{
    return QRect(QPoint(0, 0), m_logicalSize.expandedTo(QSize(1, 1)));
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
    menu.setAccessibleName(tr("Bild"));
    QAction *save = menu.addAction(tr("Bild speichern …"));
    QAction *copy = menu.addAction(tr("Bild kopieren"));
    QAction *svg = menu.addAction(tr("Als SVG speichern …"));
    QAction *print = menu.addAction(tr("Drucken …"));
    QAction *light = menu.addAction(tr("Helles Bild"));
    light->setCheckable(true);
    light->setChecked(lightPictures());
    addContextMenuEntries(&menu);
    m_contextMenu = &menu;
    QAction *chosen = menu.exec(globalPos);
    m_contextMenu = nullptr;
    if (chosen == save)
        savePictureAs();
    else if (chosen == copy)
        copyPicture();
    else if (chosen == svg)
        saveSvgAs();
    else if (chosen == print)
        printPictureWithDialog();
    else if (chosen == light)
        setLightPictures(light->isChecked());
}

void CustomControl::addContextMenuEntries(QMenu *)
{
}

QString CustomControl::suggestedFileName(const QString &suffix) const
{
    const Window *owner = Owner();
    QString name = owner ? owner->Caption().trimmed() : QString();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.isEmpty())
        name = QCoreApplication::applicationName();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(name + QLatin1Char('.') + suffix);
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
        if (!writer.write(picture())) {
            reason = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
            file.cancelWriting();
        } else if (!file.commit()) {
            reason = file.errorString();
        }
    }
    if (reason.isEmpty())
        return true;

    const QString title = tr("Bild speichern");
    const QString text = tr("Das Bild konnte nicht in der Datei „%1“ gespeichert werden.\n\n%2")
                             .arg(QDir::toNativeSeparators(fileName), reason);
    showError(title, text);
    return false;
}

void CustomControl::showError(const QString &title, const QString &text)
{
    const auto &show = pictureDialogs().showError;
    if (show)
        show(this, title, text);
    else
        showErrorInMessageBox(this, title, text);
}

void CustomControl::copyPicture()
{
    QGuiApplication::clipboard()->setImage(picture());
}

bool CustomControl::lightPictures()
{
    return lightPicturesChosen();
}

void CustomControl::setLightPictures(bool light)
{
    lightPicturesChosen() = light;
}

QColor CustomControl::paperColour(const QColor &screen) const
{
    return screen;
}

// The surface's pixels are painted aliased, each in one of the few colours of the drawing, so the
// light version is every pixel's colour exchanged.
QImage CustomControl::picture() const
{
    const QImage &pixels = surface();
    if (!lightPictures())
        return pixels;
    QImage light = pixels.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, QRgb> exchanged;
    for (int y = 0; y < light.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(light.scanLine(y));
        for (int x = 0; x < light.width(); ++x) {
            auto found = exchanged.constFind(line[x]);
            if (found == exchanged.cend())
                found = exchanged.insert(line[x], paperColour(QColor::fromRgb(line[x])).rgb());
            line[x] = *found;
        }
    }
    return light;
}

void CustomControl::paintVectorPicture(QPainter *painter, bool light) const
{
    VectorPicture::paint(painter, m_record, surfaceRect(),
        [this, light](const QColor &screen) { return light ? paperColour(screen) : screen; });
}

bool CustomControl::vectorPictureOrMessage(const QString &title)
{
    if (vectorPictureAvailable())
        return true;
    showError(title,
        tr("Diese Zeichnung hat mehr als %L1 Linien. Als Vektorgrafik ist sie darum nicht verfügbar; "
           "als PNG-Bild lässt sie sich speichern.")
            .arg(static_cast<qulonglong>(DrawingRecord::maxLines)));
    return false;
}

void CustomControl::saveSvgAs()
{
    const QString title = tr("Als SVG speichern");
    if (!vectorPictureOrMessage(title))
        return;
    const auto &ask = vectorPictureDialogs().askSvgFileName;
    const QString suggestion = suggestedFileName(QStringLiteral("svg"));
    const QString fileName = ask ? ask(this, suggestion) : askSvgFileNameInDialog(this, suggestion);
    if (!fileName.isEmpty())
        saveSvg(fileName);
}

bool CustomControl::saveSvg(const QString &fileName)
{
    const QString title = tr("Als SVG speichern");
    if (!vectorPictureOrMessage(title))
        return false;
    // As with PNG files, a temporary file replaces the named one only when it is complete.
    QSaveFile file(fileName);
    QString reason;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
    } else {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(surfaceRect().size());
        generator.setViewBox(surfaceRect());
        generator.setTitle(Owner() ? Owner()->Caption() : QString());
        generator.setDescription(tr("Gezeichnet mit %1").arg(QCoreApplication::applicationName()));
        QPainter painter;
        if (!painter.begin(&generator)) {
            reason = tr("Die SVG-Datei ließ sich nicht anlegen.");
        } else {
            paintVectorPicture(&painter, lightPictures());
            painter.end();
        }
        if (reason.isEmpty() && file.error() != QFileDevice::NoError)
            reason = file.errorString();
        if (!reason.isEmpty())
            file.cancelWriting();
        else if (!file.commit())
            reason = file.errorString();
    }
    if (reason.isEmpty())
        return true;
    showError(title,
        tr("Das Bild konnte nicht in der Datei „%1“ gespeichert werden.\n\n%2")
            .arg(QDir::toNativeSeparators(fileName), reason));
    return false;
}

void CustomControl::printPictureWithDialog()
{
    const QString title = tr("Drucken");
    if (!vectorPictureOrMessage(title))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Owner() ? Owner()->Caption() : QCoreApplication::applicationName());
    printer.setPageOrientation(
        m_logicalSize.width() >= m_logicalSize.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    const auto &ask = vectorPictureDialogs().askPrinter;
    if (ask ? ask(this, &printer) : askPrinterInDialog(this, &printer))
        printPicture(&printer);
}

// The picture keeps its proportions and fills the page's printable area in one direction, centred.
bool CustomControl::printPicture(QPrinter *printer)
{
    const QString title = tr("Drucken");
    if (!vectorPictureOrMessage(title))
        return false;
    QPainter painter;
    if (!printer->isValid() || !painter.begin(printer)) {
        const QString where = printer->outputFileName().isEmpty()
            ? printer->printerName()
            : QDir::toNativeSeparators(printer->outputFileName());
        showError(title,
            where.isEmpty() ? tr("Das Bild konnte nicht gedruckt werden: es ist kein Drucker da.")
                            : tr("Das Bild konnte nicht auf „%1“ gedruckt werden.").arg(where));
        return false;
    }
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    const QSizeF picture = QSizeF(surfaceRect().size()).scaled(QSizeF(page.size()), Qt::KeepAspectRatio);
    const QRectF target(
        QPointF((page.width() - picture.width()) / 2, (page.height() - picture.height()) / 2), picture);
    painter.translate(target.topLeft());
    painter.scale(target.width() / surfaceRect().width(), target.height() / surfaceRect().height());
    paintVectorPicture(&painter, lightPictures());
    return painter.end();
}

void CustomControl::setPictureDialogs(PictureDialogs dialogs)
{
    pictureDialogs() = std::move(dialogs);
}

void CustomControl::setVectorPictureDialogs(VectorPictureDialogs dialogs)
{
    vectorPictureDialogs() = std::move(dialogs);
}

} // namespace gui
