// SPDX-License-Identifier: GPL-3.0-or-later
#include <app/Info.h>
#include <canvas/ToolWindow.h>
#include <gui/PushButton.h>
#include <tools/registry/ToolRegistry.h>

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
    for (const ToolEntry &tool : ToolRegistry::all())
        QTest::newRow(qPrintable(tool.id)) << tool.id;
    QTest::newRow("Info") << QStringLiteral("Info");
}

namespace {
// A tool's window by its id, else the about dialog.
gui::Window *createWindow(const QString &name)
{
    if (const ToolEntry *tool = ToolRegistry::byId(name))
        return tool->create(nullptr);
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
