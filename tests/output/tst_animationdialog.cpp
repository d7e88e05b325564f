// SPDX-License-Identifier: GPL-3.0-or-later
// The formats the animation dialog offers are those the program can write: GIF, MP4 and WebM where the
// video plugin loads, GIF alone where it does not (a build without it, as for Windows, or a plugin gone
// missing), and then the dialog says why; options asking for a format that is not there come back as GIF.
#include <output/AnimationDialog.h>
#include <output/VideoSupport.h>

#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

class AnimationDialogTest : public QObject {
    Q_OBJECT
private slots:
    void offersTheFormatsItCanWrite_data();
    void offersTheFormatsItCanWrite();
};

void AnimationDialogTest::offersTheFormatsItCanWrite_data()
{
    QTest::addColumn<bool>("pluginThere");
#ifdef KURVIX_VIDEO
    QTest::newRow("with the video plugin") << true;
#endif
    QTest::newRow("without it") << false;
}

void AnimationDialogTest::offersTheFormatsItCanWrite()
{
    QFETCH(bool, pluginThere);
    QTemporaryDir empty;
    VideoSupport::searchIn(pluginThere ? QStringList() : QStringList { empty.path() });
    const auto restore = qScopeGuard([] { VideoSupport::searchIn({}); });

    AnimationDialog dialog;
    auto *format = dialog.findChild<QComboBox *>(QStringLiteral("format"));
    auto *missing = dialog.findChild<QLabel *>(QStringLiteral("videoMissing"));
    QVERIFY(format && missing);
    QStringList offered;
    for (int i = 0; i < format->count(); ++i)
        offered.append(format->itemText(i));
    AnimationOptions asked;
    asked.format = AnimationOptions::Format::WebM;
    dialog.setOptions(asked);
    if (pluginThere) {
        QCOMPARE(offered, QStringList({ "GIF", "MP4 (H.264)", "WebM (VP9)" }));
        QVERIFY(missing->isHidden());
        QCOMPARE(dialog.options().format, AnimationOptions::Format::WebM);
    } else {
        QCOMPARE(offered, QStringList({ "GIF" }));
        QVERIFY(!missing->isHidden());
        QVERIFY2(missing->text().contains(QStringLiteral("MP4 und WebM sind nicht verfügbar")),
            qPrintable(missing->text()));
        QCOMPARE(dialog.options().format, AnimationOptions::Format::Gif);
    }
}

QTEST_MAIN(AnimationDialogTest)
#include "tst_animationdialog.moc"
