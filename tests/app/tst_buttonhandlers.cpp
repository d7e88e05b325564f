#include <app/Info.h>
#include <gui/PushButton.h>
#include <tools/cosphi/dtaCosPhi.h>
#include <tools/cycloid/dtaCycloide.h>
#include <tools/lissajous/dtaLissajous.h>
#include <tools/parabola/dtaParabel.h>

#include <QTest>

// A click on a push button runs the window's method of the button's name, found by that name while
// the program runs: a button renamed in its form, or a handler renamed in its window, would leave the
// click without effect and nothing would complain. Here every button of every window must find its
// handler.
class ButtonHandlersTest : public QObject {
    Q_OBJECT
private slots:
    void everyPushButtonHasItsHandler_data();
    void everyPushButtonHasItsHandler();
};

void ButtonHandlersTest::everyPushButtonHasItsHandler_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name : { "dtaCycloide", "dtaParabel", "dtaLissajous", "dtaCosPhi", "Info" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

namespace {
gui::Window *createWindow(const QString &name)
{
    if (name == QLatin1String("dtaCycloide"))
        return gui::Window::create<dtaCycloide>(nullptr);
    if (name == QLatin1String("dtaParabel"))
        return gui::Window::create<dtaParabel>(nullptr);
    if (name == QLatin1String("dtaLissajous"))
        return gui::Window::create<dtaLissajous>(nullptr);
    if (name == QLatin1String("dtaCosPhi"))
        return gui::Window::create<dtaCosPhi>(nullptr);
    return gui::Window::create<Info>(nullptr);
}
} // namespace

void ButtonHandlersTest::everyPushButtonHasItsHandler()
{
    QFETCH(QString, window);
    gui::Window *made = createWindow(window);
    const QObject *handlers = made->client();
    const QList<gui::PushButton *> buttons = made->client()->findChildren<gui::PushButton *>();
    QVERIFY(!buttons.isEmpty());
    for (const gui::PushButton *button : buttons) {
        const QByteArray signature = button->NameSym().toLatin1() + "()";
        QVERIFY2(handlers->metaObject()->indexOfMethod(signature.constData()) >= 0,
            qPrintable(QStringLiteral("%1 has no handler %2").arg(window, QString::fromLatin1(signature))));
    }
    delete made;
}

QTEST_MAIN(ButtonHandlersTest)
#include "tst_buttonhandlers.moc"
