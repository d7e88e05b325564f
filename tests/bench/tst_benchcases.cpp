// SPDX-License-Identifier: GPL-3.0-or-later
#include <bench/ToolCases.h>
#include <canvas/ToolWindow.h>
#include <tools/registry/ToolRegistry.h>

#include <QTest>
#include <memory>

// The benchmark measures each tool by the cases its folder enters (tools/<tool>/bench/): a tool
// without them would be missing from the cost and "Abbruch" rows without a word.
class BenchCasesTest : public QObject {
    Q_OBJECT
private slots:
    void everyToolHasItsCases_data();
    void everyToolHasItsCases();
    void filesOfOneToolAddTheirCases();
};

void BenchCasesTest::everyToolHasItsCases_data()
{
    QTest::addColumn<QString>("id");
    for (const ToolEntry &tool : ToolRegistry::all())
        QTest::newRow(qPrintable(tool.id)) << tool.id;
}

void BenchCasesTest::everyToolHasItsCases()
{
    QFETCH(QString, id);
    const std::unique_ptr<ToolWindow> window(ToolRegistry::byId(id)->create(nullptr));
    const bool hasStop = window->button(ToolWindow::ButtonRole::Stop) != nullptr;
    const QString missing = missingCases(id, hasStop);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QVERIFY(!toolCases(id).drawings.isEmpty());
}

// A tool whose cases lie in two files (the RLC tool's drawing and its resonance curve's timing) has
// both, whichever file enters its cases first.
void BenchCasesTest::filesOfOneToolAddTheirCases()
{
    const ToolCasesEntry drawing("two-files", { { [](AppShell *) { return DrawingCase {}; } }, {} });
    const ToolCasesEntry timing("two-files",
        { {}, {}, { TimedCase { QStringLiteral("work"), 1.0, [](AppShell *) { return [] {}; } } } });
    const ToolCases cases = toolCases(QStringLiteral("two-files"));
    QCOMPARE(cases.drawings.size(), 1);
    QCOMPARE(cases.timings.size(), 1);
    QCOMPARE(cases.timings.first().name, QStringLiteral("work"));
    QVERIFY(cases.aborts.isEmpty());
}

QTEST_MAIN(BenchCasesTest)
#include "tst_benchcases.moc"
