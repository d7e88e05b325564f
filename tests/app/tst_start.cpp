#include <gui/App.h>

#include <QProcess>
#include <QTest>

// Starting the program where no window can be opened must explain why in one line and fail cleanly.
class StartTest : public QObject {
    Q_OBJECT
private slots:
    void withoutDisplayExplainsAndFails_data();
    void withoutDisplayExplainsAndFails();
    void offscreenPlatformNeedsNoDisplay();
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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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

QTEST_APPLESS_MAIN(StartTest)
#include "tst_start.moc"
