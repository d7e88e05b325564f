// SPDX-License-Identifier: GPL-3.0-or-later
#include <KurvixVersion.h>
#include <app/AppShell.h>
#include <app/Info.h>
#include <app/MachineFigures.h>
#include <gui/Menu.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>

// Tests the about dialog from its figures up to the window on screen. The wording of free memory
// and free resources is checked on plain numbers, the machine's real figures only for their range.
// Then the dialog is built alone with figures supplied by the test, and at last opened through the
// shell's command and closed with its button. The reader set in MachineFigures outlives a single
// test, so a test that replaces it has to reset it before it ends.
class InfoTest : public QObject {
    Q_OBJECT
private slots:
    void freeMemoryIsGroupedInThrees_data();
    void freeMemoryIsGroupedInThrees();
    void freeResourcesAreThreeCharactersWide_data();
    void freeResourcesAreThreeCharactersWide();
    void machineFiguresAreSound();
    void figuresAreReadBeforeTheFormIsBuilt();
    void infoCommandShowsTheModalDialogCentredOverTheShell();
};

void InfoTest::freeMemoryIsGroupedInThrees_data()
{
    QTest::addColumn<quint64>("kilobytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << quint64(0) << "0 KB frei";
    QTest::newRow("512") << quint64(512) << "512 KB frei";
    QTest::newRow("999") << quint64(999) << "999 KB frei";
    // The first dot comes with the fourth digit: 999 stays whole, 1000 becomes 1.000.
    QTest::newRow("1000") << quint64(1000) << "1.000 KB frei";
    QTest::newRow("1572864") << quint64(1572864) << "1.572.864 KB frei";
    QTest::newRow("4194303") << quint64(4194303) << "4.194.303 KB frei";
    QTest::newRow("999999999") << quint64(999999999) << "999.999.999 KB frei";
    QTest::newRow("beyond the old 32-bit limit") << quint64(64ULL * 1024 * 1024) << "67.108.864 KB frei";
}

void InfoTest::freeMemoryIsGroupedInThrees()
{
    QFETCH(quint64, kilobytes);
    QFETCH(QString, text);
    QCOMPARE(freeMemoryText(kilobytes), text);
}

void InfoTest::freeResourcesAreThreeCharactersWide_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("text");
    // Shorter numbers are filled with spaces on the left: 85 gets one, 5 gets two, 100 none.
    QTest::newRow("85") << 85 << " 85 % frei";
    QTest::newRow("100") << 100 << "100 % frei";
    QTest::newRow("5") << 5 << "  5 % frei";
    QTest::newRow("0") << 0 << "  0 % frei";
}

void InfoTest::freeResourcesAreThreeCharactersWide()
{
    QFETCH(int, percent);
    QFETCH(QString, text);
    QCOMPARE(freeResourcesText(percent), text);
}

void InfoTest::machineFiguresAreSound()
{
    const MachineFigures figures = MachineFigures::read();
    QVERIFY(figures.freeKilobytes > 0);
    QVERIFY(figures.freeResourcesPercent >= 0 && figures.freeResourcesPercent <= 100);
}

// The figures tell about the machine as it was before the dialog took its own share of it.
void InfoTest::figuresAreReadBeforeTheFormIsBuilt()
{
    // A form still waiting for its deletion would be found among all widgets below and taken for
    // the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Starts as true so that the test also fails if the reader is never called.
    bool formBuilt = true;
    MachineFigures::setReader([&] {
        const QWidgetList widgets = QApplication::allWidgets();
        formBuilt = std::any_of(
            widgets.begin(), widgets.end(), [](QWidget *w) { return qobject_cast<INFO_vo *>(w); });
        return MachineFigures { 1572864, 85 };
    });
    QPointer<Info> info = gui::Window::create<Info>(nullptr);
    // The reader refers to formBuilt, a local of this function, so it must not stay set after the
    // return.
    MachineFigures::setReader({});
    QVERIFY(!formBuilt);
    QCOMPARE(info->ui.FreeMemory->text(), QStringLiteral("1.572.864 KB frei"));
    QCOMPARE(info->ui.FreeResources->text(), QStringLiteral(" 85 % frei"));
    delete info.data();
}

void InfoTest::infoCommandShowsTheModalDialogCentredOverTheShell()
{
    QPointer<AppShell> shell = gui::Window::create<AppShell>();
    shell->resize(900, 700);
    shell->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell));

    QPointer<Info> seen;
    bool modal = false;
    QPoint expectedCentre;
    QPoint centre;
    QStringList texts;
    QString licence;
    bool licenceBelowTheFigures = false;
    // Queued before the action is triggered, because trigger() returns only when the dialog has
    // ended: this runs in the dialog's own event loop, gathers what is compared afterwards, and
    // its click lets trigger() return.
    QTimer::singleShot(0, shell, [&] {
        seen = qobject_cast<Info *>(QApplication::activeModalWidget());
        QVERIFY(seen);
        modal = seen->isModal() && seen->parentWidget() == shell.data();
        texts = QStringList { seen->windowTitle(), seen->ui.txtProgramm->text(), seen->ui.txtVersion->text(),
            seen->ui.theFixedText2->text(), seen->ui.theFixedText4->text(), seen->ui.theFixedText5->text(),
            seen->ui.PBSchliessen->text() };
        QVERIFY(seen->ui.FreeMemory->text().endsWith(QLatin1String(" KB frei")));
        QVERIFY(seen->ui.FreeResources->text().endsWith(QLatin1String(" % frei")));
        QVERIFY(!seen->ui.ico1->pixmap().isNull());
        // The licence, below the figures and above the button.
        licence = seen->ui.txtLizenz->text();
        // geometry() is relative to a widget's parent, so these comparisons need all three widgets
        // to have the same one.
        licenceBelowTheFigures
            = seen->ui.txtLizenz->geometry().top() >= seen->ui.theGroupBox1->geometry().bottom()
            && seen->ui.txtLizenz->geometry().bottom() < seen->ui.PBSchliessen->geometry().top();
        const QWidget *area = shell->client();
        // The dialog is a window with its geometry in screen coordinates, so the centre of the
        // shell's client area is mapped to them too.
        expectedCentre = area->mapToGlobal(area->rect().center());
        centre = seen->geometry().center();
        QTest::mouseClick(seen->ui.PBSchliessen, Qt::LeftButton);
    });
    for (QAction *action : shell->findChildren<QAction *>()) {
        if (action->data().toInt() == 981)
            action->trigger(); // returns when the dialog has ended
    }
    QVERIFY(modal);
    QCOMPARE(licence, QStringLiteral("Freie Software: GNU GPL, Version 3 oder später"));
    QVERIFY(licenceBelowTheFigures);
    QCOMPARE(texts,
        (QStringList { "Informationen über das Programm  'Kurvix' ", "Kurvix",
            QStringLiteral("Version  ") + QLatin1String(KurvixVersion), "Quarnholt",
            "Systemresourcen:", "Freier Speicher:", "SCHLIESSEN" }));
    // The deviations across and down are added: one pixel each way still passes, two and one do
    // not.
    QVERIFY2((centre - expectedCentre).manhattanLength() <= 2,
        qPrintable(QStringLiteral("%1,%2 vs %3,%4")
                       .arg(centre.x())
                       .arg(centre.y())
                       .arg(expectedCentre.x())
                       .arg(expectedCentre.y())));
    // Must come before the shell is deleted: the shell is the dialog's parent and would take it
    // along, and the check that the dialog goes away by itself would prove nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(seen.isNull());
    delete shell.data();
}

QTEST_MAIN(InfoTest)
#include "tst_info.moc"
