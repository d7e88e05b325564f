// SPDX-License-Identifier: GPL-3.0-or-later
// The formats the animation dialog offers are those the build can write: GIF, MP4 and WebM with video,
// GIF alone without (the Windows build), where the choice says why; options asking for a format
// that is not there come back as GIF.
#include <output/AnimationDialog.h>

#include <QComboBox>
#include <QtTest>

class AnimationDialogTest : public QObject {
    Q_OBJECT
private slots:
    void offersTheFormatsOfTheBuild();
    void aMissingFormatComesBackAsGif();
};

void AnimationDialogTest::offersTheFormatsOfTheBuild()
{
    AnimationDialog dialog;
    auto *format = dialog.findChild<QComboBox *>(QStringLiteral("format"));
    QVERIFY(format);
    QStringList offered;
    for (int i = 0; i < format->count(); ++i)
        offered.append(format->itemText(i));
#ifdef KURVIX_VIDEO
    QCOMPARE(offered, QStringList({ "GIF", "MP4 (H.264)", "WebM (VP9)" }));
    QVERIFY(format->toolTip().isEmpty());
#else
    QCOMPARE(offered, QStringList({ "GIF" }));
    QVERIFY(format->toolTip().contains(QStringLiteral("nur als GIF")));
#endif
}

void AnimationDialogTest::aMissingFormatComesBackAsGif()
{
    AnimationDialog dialog;
    AnimationOptions asked;
    asked.format = AnimationOptions::Format::WebM;
    dialog.setOptions(asked);
#ifdef KURVIX_VIDEO
    QCOMPARE(dialog.options().format, AnimationOptions::Format::WebM);
#else
    QCOMPARE(dialog.options().format, AnimationOptions::Format::Gif);
#endif
}

QTEST_MAIN(AnimationDialogTest)
#include "tst_animationdialog.moc"
