// SPDX-License-Identifier: GPL-3.0-or-later
#include <KurvixVersion.h>
#include <app/SplashScreen.h>
#include <gui/Clock.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

class SplashTest : public QObject {
    Q_OBJECT
private slots:
    void showsTopmostFramelessAndCentred();
    void closesItselfWhenItsTimerFires();
};

void SplashTest::showsTopmostFramelessAndCentred()
{
    QPointer<SplashScreen> splash = gui::Window::create<SplashScreen>(nullptr);
    splash->Show();
    QVERIFY(splash->isVisible());
    QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    QVERIFY((splash->geometry().center() - screenCentre).manhattanLength() <= 2);
    QCOMPARE(splash->size(), QSize(546, 478));
    QCOMPARE(splash->ui.SplashText->text(),
        QStringLiteral("Kurvix  ·  Version %1  ·  Quarnholt").arg(QLatin1String(KurvixVersion)));
    QCOMPARE(splash->ui.SplashText->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QCOMPARE(splash->ui.SplashText->palette().color(QPalette::Window), QColor(0, 0, 255));
    QVERIFY(splash->ui.SplashText->font().bold());
    QCOMPARE(splash->ui.SplashBmp->pixmap().size(), QSize(413, 412));
    QCOMPARE(splash->ui.SplashText->font().pointSize(), 12);
    delete splash.data();
}

void SplashTest::closesItselfWhenItsTimerFires()
{
    QList<int> intervals;
    QList<bool> oneShots;
    std::function<void()> fire;
    gui::setTimerStarter([&](QObject *, int ms, bool oneShot, std::function<void()> callback) {
        intervals.append(ms);
        oneShots.append(oneShot);
        fire = std::move(callback);
    });
    QPointer<SplashScreen> splash = gui::Window::create<SplashScreen>(nullptr);
    splash->Show();
    QCOMPARE(intervals, QList<int> { 2000 });
    QCOMPARE(oneShots, QList<bool> { true });

    // A click or Escape does not close it.
    QTest::mouseClick(splash, Qt::LeftButton);
    QTest::keyClick(splash, Qt::Key_Escape);
    QVERIFY(splash->isVisible());

    fire();
    QVERIFY(!splash->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(splash.isNull());
    gui::setTimerStarter({});
}

QTEST_MAIN(SplashTest)
#include "tst_splash.moc"
