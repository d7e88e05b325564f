// SPDX-License-Identifier: GPL-3.0-or-later
#include <KurvixVersion.h>
#include <app/AfterFirstPaint.h>
#include <app/SplashScreen.h>
#include <gui/Clock.h>
#include <resources/SplashPicture.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Checks the splash screen's look and lifetime, the decoding of its picture, and the moment at
// which work after the shell's first frame runs. The timer test swaps the process-wide timer
// starter for one that hands over the callback, so no test has to wait the two seconds. The
// picture tests encode a tiny image and then damage its bytes. The first-frame test counts paint
// events on a plain widget in place of the real shell.
class SplashTest : public QObject {
    Q_OBJECT
private slots:
    void showsTopmostFramelessAndCentred();
    void closesItselfWhenItsTimerFires();
    void splashPictureRefusesBadBytes_data();
    void splashPictureRefusesBadBytes();
    void splashWaitsForTheShellsFirstFrame();
};

void SplashTest::showsTopmostFramelessAndCentred()
{
    QPointer<SplashScreen> splash = gui::Window::create<SplashScreen>(nullptr);
    splash->Show();
    QVERIFY(splash->isVisible());
    QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    // An even width or height has no middle pixel, so a small rounding difference summed over both
    // axes is allowed.
    QVERIFY((splash->geometry().center() - screenCentre).manhattanLength() <= 2);
    QCOMPARE(splash->size(), QSize(546, 478));
    QCOMPARE(splash->ui.SplashText->text(),
        QStringLiteral("Kurvix  ·  Version %1  ·  Quarnholt").arg(QLatin1String(KurvixVersion)));
    QCOMPARE(splash->ui.SplashText->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QCOMPARE(splash->ui.SplashText->palette().color(QPalette::Window), QColor(0, 0, 255));
    QVERIFY(splash->ui.SplashText->font().bold());
    QCOMPARE(splash->ui.SplashBmp->pixmap().size(), QSize(413, 412));
    // The picture made from the compiled-in bytes is the generator's PNG file, pixel for pixel.
    QCOMPARE(splash->ui.SplashBmp->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
        QImage(QStringLiteral(":/bitmaps/SPLASH_BMP.png")).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(splash->ui.SplashText->font().pointSize(), 12);
    delete splash.data();
}

// Bytes that are no picture give none: cut short, an index beyond the colours, too long.
void SplashTest::splashPictureRefusesBadBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QImage two(3, 2, QImage::Format_RGB32);
    two.fill(Qt::red);
    // One blue pixel among red ones gives the picture exactly two colours.
    two.setPixel(1, 1, qRgb(0, 0, 255));
    const QByteArray good = SplashPicture::encode(two);
    QTest::newRow("good") << good;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut short") << good.left(good.size() - 1);
    QTest::newRow("one byte more") << good + QByteArray(1, '\0');
    QByteArray beyond = good;
    // Two colours have the indices 0 and 1, so 2 in the last byte is the first value out of range.
    beyond[beyond.size() - 1] = char(2);
    QTest::newRow("index beyond the colours") << beyond;
}

void SplashTest::splashPictureRefusesBadBytes()
{
    QFETCH(QByteArray, bytes);
    const QImage image = SplashPicture::decode(bytes);
    if (QByteArray(QTest::currentDataTag()) == "good") {
        QCOMPARE(image.size(), QSize(3, 2));
        QCOMPARE(image.pixel(1, 1), qRgb(0, 0, 255));
        // The neighbour of the blue pixel must be red, which shows that the pixels kept their
        // places.
        QCOMPARE(image.pixel(2, 1), qRgb(255, 0, 0));
    } else {
        QVERIFY(image.isNull());
    }
}

void SplashTest::closesItselfWhenItsTimerFires()
{
    QList<int> intervals;
    QList<bool> oneShots;
    std::function<void()> fire;
    // Records each request and keeps its callback, so the test itself decides when the time is up.
    gui::setTimerStarter([&](QObject *, int ms, bool oneShot, std::function<void()> callback) {
        intervals.append(ms);
        oneShots.append(oneShot);
        fire = std::move(callback);
    });
    QPointer<SplashScreen> splash = gui::Window::create<SplashScreen>(nullptr);
    splash->Show();
    // Comparing whole lists also proves that exactly one timer was started.
    QCOMPARE(intervals, QList<int> { 2000 });
    QCOMPARE(oneShots, QList<bool> { true });

    // A click or Escape does not close it.
    QTest::mouseClick(splash, Qt::LeftButton);
    QTest::keyClick(splash, Qt::Key_Escape);
    QVERIFY(splash->isVisible());

    fire();
    QVERIFY(!splash->isVisible());
    // Closing hides the window at once, but the object goes only with its deferred deletion, which
    // is carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(splash.isNull());
    // The replaced starter refers to local variables of this test and must not outlive them.
    gui::setTimerStarter({});
}

// What comes after the shell's first frame (the splash screen) runs once, after that frame is
// painted and not before, and not again at the next one.
void SplashTest::splashWaitsForTheShellsFirstFrame()
{
    QWidget shell;
    shell.resize(200, 100);
    struct Counter : QObject {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Only counts; returning false lets the event go on to the widget.
            count += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } painted;
    shell.installEventFilter(&painted);
    QList<int> runs;
    // Stores the number of paints seen at the time of the call: the list { 1 } means one run,
    // after the first paint and before a second.
    AfterFirstPaint::run(&shell, [&] { runs.append(painted.count); });
    QCoreApplication::processEvents();
    // Handling events is not enough while the widget is still hidden.
    QCOMPARE(runs, QList<int>());
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));
    QTRY_COMPARE(runs, QList<int> { 1 });
    shell.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(runs, QList<int> { 1 });
    // Confirms that a second paint really took place; otherwise the unchanged list would prove
    // nothing.
    QVERIFY(painted.count >= 2);
}

QTEST_MAIN(SplashTest)
#include "tst_splash.moc"
