// SPDX-License-Identifier: GPL-3.0-or-later
#include <app/App.h>
#include <app/SplashScreen.h>

#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

// Starting the program where no window can be opened must explain why in one line and fail cleanly.
class StartTest : public QObject {
    Q_OBJECT
private slots:
    void withoutDisplayExplainsAndFails_data();
    void withoutDisplayExplainsAndFails();
    void offscreenPlatformNeedsNoDisplay();
    void splashScreenGoesWithTheApplication();
};

void StartTest::withoutDisplayExplainsAndFails_data()
{
    QTest::addColumn<QString>("display");
    QTest::newRow("DISPLAY not set") << QString();
    QTest::newRow("nothing answers") << QStringLiteral(":97");
}

void StartTest::withoutDisplayExplainsAndFails()
{
    QFETCH(QString, display);
#ifdef Q_OS_WIN
    QSKIP("Windows always has its desktop: the program probes no display there");
#endif
    // The folder a desktop session has, so that Qt says nothing of its own.
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.remove("QT_QPA_PLATFORM");
    env.remove("WAYLAND_DISPLAY");
    env.remove("DISPLAY");
    if (!display.isEmpty())
        env.insert("DISPLAY", display);

    QProcess kurvix;
    kurvix.setProcessEnvironment(env);
    kurvix.start(QStringLiteral(KURVIX_BINARY), {});
    QVERIFY(kurvix.waitForFinished(20000));
    QCOMPARE(kurvix.exitStatus(), QProcess::NormalExit); // no abort, no core dump
    QCOMPARE(kurvix.exitCode(), 1);
    const QString message = QString::fromLocal8Bit(kurvix.readAllStandardError()).trimmed();
    QCOMPARE(message.count(QLatin1Char('\n')), 0);
    QVERIFY(message.contains(QLatin1String("DISPLAY")));
    QVERIFY(message.contains(QLatin1String("xvfb-run")));
}

void StartTest::offscreenPlatformNeedsNoDisplay()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QVERIFY(!gui::App::displayProblem().has_value());
}

// Ending the program within the splash screen's two seconds leaves nothing behind: the splash
// screen belongs to the application object, although it is a window of its own on the desktop.
void StartTest::splashScreenGoesWithTheApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "kurvix";
    char *argv[] = { name, nullptr };
    QPointer<SplashScreen> splash;
    {
        App app(argc, argv);
        app.Initialize();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<SplashScreen *>(window))
                splash = found;
        }
        QVERIFY(splash);
        QVERIFY(splash->isVisible());
        QVERIFY(!splash->parentWidget());
        const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
        QVERIFY((splash->geometry().center() - screenCentre).manhattanLength() <= 2);
    }
    QVERIFY(splash.isNull());
}

QTEST_APPLESS_MAIN(StartTest)
#include "tst_start.moc"
