// SPDX-License-Identifier: GPL-3.0-or-later
#include "ccOszillograph.h"

#include "CanvasColours.h"
#include "CanvasDescription.h"
#include "CanvasMenu.h"
#include "DrawingHalt.h"

#include <gui/Events.h>
#include <gui/Window.h>
#include <tools/sound/LiveSound.h>

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusTipEvent>

ccOszillograph::ccOszillograph(QWidget *parent)
    : gui::CustomControl(parent)
{
    m_halting = new DrawingHalt(this);
    m_menu = new CanvasMenu(this);
    setContextMenu(m_menu->menu());
    connect(m_menu, &CanvasMenu::exampleChosen, this, &ccOszillograph::exampleChosen);
    m_description = new CanvasDescription(this);
    connect(m_halting, &DrawingHalt::haltedChanged, m_description, &CanvasDescription::setHalted);

    setMouseTracking(true);
    m_coverWatch = new MouseCoverWatch(this);
    connect(m_coverWatch, &MouseCoverWatch::covered, this, &ccOszillograph::mouseGone);
    connect(this, &gui::CustomControl::contextMenuClosed, this, &ccOszillograph::menuClosed);
    // On the window, so that the key reaches it wherever the focus is; usable only while the mouse is
    // over the canvas, so that Ctrl+C is the other controls' own everywhere else.
    m_copyMeasurement = new QAction(tr("Messwert kopieren"), this);
    m_copyMeasurement->setShortcut(QKeySequence::Copy);
    m_copyMeasurement->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_copyMeasurement->setEnabled(false);
    if (Owner())
        Owner()->client()->addAction(m_copyMeasurement);
    connect(m_copyMeasurement, &QAction::triggered, this, &ccOszillograph::copyMeasurement);
}

QString ccOszillograph::measurement(QPoint pixel) const
{
    const QPointF p = mapping().fromCanvas(pixel);
    return tr("x = %1   y = %2").arg(locale().toString(int(p.x())), locale().toString(int(p.y())));
}

void ccOszillograph::setExamples(std::function<QStringList()> names)
{
    m_examples = std::move(names);
}

// A new language brings its texts and its way of writing numbers (the program's default locale).
void ccOszillograph::changeEvent(QEvent *event)
{
    gui::CustomControl::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_copyMeasurement->setText(tr("Messwert kopieren"));
    m_halting->retranslate();
    m_menu->retranslate();
    setLocale(QLocale());
    if (m_cursor.shown())
        showMeasurement(measurement(m_cursor.place()));
    m_description->refresh();
}

CanvasMapping ccOszillograph::mapping() const
{
    return CanvasMapping(Size(), zoom());
}

// The mouse is on the control as the screen shows it, zoomed; the reading is of the canvas's pixel
// under it, the one a drawing puts there.
void ccOszillograph::mouseMoveEvent(QMouseEvent *event)
{
    m_coverWatch->moved(event->globalPosition().toPoint());
    showMeasurement(measurement(mapping().canvasPixelAt(event->position())));
    gui::CustomControl::mouseMoveEvent(event);
}

// The mouse leaving, or another window coming over it, takes the mouse's line away.
void ccOszillograph::leaveEvent(QEvent *event)
{
    mouseGone();
    gui::CustomControl::leaveEvent(event);
}

void ccOszillograph::mouseGone()
{
    m_coverWatch->left();
    showMeasurement(m_cursor.shown() ? measurement(m_cursor.place()) : QString());
}

// The menu held the mouse while it was open, so the canvas did not hear it leave: where it has gone
// off the canvas, its reading goes (and what else the status bar says stays). Over the canvas, the
// next move of the mouse brings its reading; till then a message of the command chosen stays.
void ccOszillograph::menuClosed()
{
    if (!m_measurement.isEmpty() && !rect().contains(mapFromGlobal(QCursor::pos())))
        mouseGone();
}

void ccOszillograph::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_cursor.shown()) {
        hideCursor();
        event->accept();
        return;
    }
    const QRect before = cursorMark();
    if (!m_cursor.press(event->key(), event->modifiers(), QSize(int(nBreite()), int(nHoehe())),
            QSize(int(nRasterX()), int(nRasterY())))) {
        gui::CustomControl::keyPressEvent(event);
        return;
    }
    event->accept();
    update(before);
    update(cursorMark());
    const QString reading = measurement(m_cursor.place());
    showMeasurement(reading);
    m_description->setReading(reading);
}

// A menu opened over the canvas leaves the cursor where it is.
void ccOszillograph::focusOutEvent(QFocusEvent *event)
{
    gui::CustomControl::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && m_cursor.shown())
        hideCursor();
}

void ccOszillograph::hideCursor()
{
    update(cursorMark());
    m_cursor.hide();
    showMeasurement(QString());
    m_description->setReading(QString());
}

namespace {
// Half the length of the cursor's cross and the gap in its middle, in the canvas's own pixels.
constexpr int CursorArm = 8;
constexpr int CursorGap = 2;
} // namespace

QRect ccOszillograph::cursorMark() const
{
    if (!m_cursor.shown())
        return {};
    const QPoint at = m_cursor.place();
    const QRect mark(at - QPoint(CursorArm + 1, CursorArm + 1), QSize(2 * CursorArm + 3, 2 * CursorArm + 3));
    return widgetRect(mark).adjusted(-2, -2, 2, 2);
}

// A cross with a gap in its middle, so that the point measured stays in sight: dark with a light
// edge, so that it shows on every background and curve.
void ccOszillograph::paintOverlay(QPainter &painter)
{
    gui::CustomControl::paintOverlay(painter);
    if (!m_cursor.shown())
        return;
    const qreal scale = zoom();
    const QPointF at = (QPointF(m_cursor.place()) + QPointF(0.5, 0.5)) * scale;
    const qreal arm = CursorArm * scale;
    const qreal gap = CursorGap * scale;
    const QLineF arms[] = {
        { at.x() - arm, at.y(), at.x() - gap, at.y() },
        { at.x() + gap, at.y(), at.x() + arm, at.y() },
        { at.x(), at.y() - arm, at.x(), at.y() - gap },
        { at.x(), at.y() + gap, at.x(), at.y() + arm },
    };
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 3 * scale, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(arms, 4);
    painter.setPen(QPen(Qt::black, scale, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(arms, 4);
}

// The status tip goes up the widgets to the shell, whose status bar shows it.
void ccOszillograph::showMeasurement(const QString &text)
{
    // The text and the action's state change together, so the shortcut is enabled exactly while
    // there is something to copy.
    m_measurement = text;
    m_copyMeasurement->setEnabled(!text.isEmpty());
    QStatusTipEvent tip(text);
    QCoreApplication::sendEvent(this, &tip);
}

void ccOszillograph::copyMeasurement()
{
    if (!m_measurement.isEmpty())
        QGuiApplication::clipboard()->setText(m_measurement);
}

// The integer division drops the remainder: 457 by 323 becomes 450 by 320, which gives ten cells
// of 45 by 32 pixels.
QSize ccOszillograph::fittedSize(QSize size) const
{
    return { size.width() / 10 * 10, size.height() / 10 * 10 };
}

ccOszillograph::~ccOszillograph()
{
    if (m_liveSound)
        m_liveSound->fadeOut();
}

std::shared_ptr<LiveSound> ccOszillograph::liveSound()
{
    if (!m_liveSound)
        m_liveSound = std::make_shared<LiveSound>();
    return m_liveSound;
}

void ccOszillograph::setSoundOn(bool on)
{
    if (on == m_soundOn)
        return;
    m_soundOn = on;
    if (on) {
        liveSound();
    } else if (m_liveSound) {
        // Its player fades it out on a thread of its own and holds it until then. A sound switched on
        // again gets a new one: two players never render one sound at once.
        m_liveSound->fadeOut();
        m_liveSound.reset();
    }
}

SoundTrace *ccOszillograph::soundTrace() const
{
    if (m_soundRecording)
        return m_soundRecording;
    return m_soundOn ? m_liveSound.get() : nullptr;
}

void ccOszillograph::wipeForNewDrawing()
{
    gui::InvalidateRect(Handle(), nullptr, true);
    ++m_drawingWipes;
    // The drawings shown so far are gone with the wipe, the ones running too: they end at their
    // next step.
    m_shown.clear();
}

void ccOszillograph::setDrawingDescription(std::function<QVariantMap()> describe)
{
    m_describe = std::move(describe);
}

QList<QVariantMap> ccOszillograph::shownDrawings() const
{
    QList<QVariantMap> drawings;
    for (const Drawing &drawing : m_shown)
        drawings.append(drawing.description);
    return drawings;
}

ccOszillograph::ShownDrawing ccOszillograph::drawingStarted()
{
    const QVariantMap description = m_describe ? m_describe() : QVariantMap();
    if (m_shown.isEmpty() || m_shown.last().description != description)
        m_shown.append({ description, ++m_lastDrawingId, 0 });
    ++m_shown.last().running;
    return { static_cast<int>(m_shown.size()) - 1, m_shown.last().id };
}

void ccOszillograph::drawingEnded(std::uint64_t id)
{
    for (Drawing &drawing : m_shown) {
        if (drawing.id == id)
            --drawing.running;
    }
}

void ccOszillograph::wiped()
{
    m_shown.removeIf([](const Drawing &drawing) { return drawing.running <= 0; });
}

// Grid and cross are drawn whole; the context is clipped to the region being repainted.
void ccOszillograph::Expose(gui::ExposeEvent *event)
{
    gui::CustomControl::Expose(event);
    gui::PaintStruct paint;
    gui::HDC dc = gui::BeginPaint(Handle(), &paint);
    DrawGrid(dc);
    DrawCenterLine(dc);
    gui::EndPaint(Handle(), &paint);
}

// A wipe of the whole canvas outside a drawing leaves nothing to describe.
bool ccOszillograph::PaintBackground(gui::HDC dc)
{
    if ((QRegion(QRect(QPoint(0, 0), Size())) - invalidRegion()).isEmpty())
        m_description->canvasWiped();
    gui::HBRUSH brush = gui::CreateSolidBrush(CanvasColours::Background, gui::PenRole::Background);
    gui::FillRect(dc, QRect(0, 0, Size().width(), Size().height()), brush);
    gui::DeleteObject(brush);
    return true;
}

void ccOszillograph::DrawGrid(gui::HDC dc)
{
    gui::HPEN pen
        = gui::CreatePen(gui::PS_SOLID, CanvasColours::GridPenWidth, CanvasColours::Grid, gui::PenRole::Grid);
    gui::HPEN previous = gui::SelectObject(dc, pen);
    // Nine lines part ten cells; the outer edges get none. At a height of 320 they lie at 32, 64
    // and so on up to 288.
    for (std::uint32_t i = 1; i <= 9; ++i) {
        gui::MoveToEx(dc, 0, i * nRasterY());
        gui::LineTo(dc, nBreite(), i * nRasterY());
    }
    for (std::uint32_t i = 1; i <= 9; ++i) {
        gui::MoveToEx(dc, i * nRasterX(), 0);
        gui::LineTo(dc, i * nRasterX(), nHoehe());
    }
    // As in GDI, the old pen goes back before the new one is deleted, because a pen must not be
    // deleted while selected.
    gui::SelectObject(dc, previous);
    gui::DeleteObject(pen);
}

// The cross lies on the fifth grid lines: at 450 by 320, x is 450 / 2 = 5 * 45 = 225 and y is 160.
// It must be drawn after the grid to stay visible.
void ccOszillograph::DrawCenterLine(gui::HDC dc)
{
    gui::HPEN pen = gui::CreatePen(
        gui::PS_SOLID, CanvasColours::CrossPenWidth, CanvasColours::Cross, gui::PenRole::Cross);
    gui::HPEN previous = gui::SelectObject(dc, pen);
    gui::MoveToEx(dc, 0, nHoehe() / 2);
    gui::LineTo(dc, nBreite(), nHoehe() / 2);
    gui::MoveToEx(dc, nBreite() / 2, 0);
    gui::LineTo(dc, nBreite() / 2, nHoehe());
    gui::SelectObject(dc, previous);
    gui::DeleteObject(pen);
}
