// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasDrawing.h"
#include "ContextMenu.h"
#include "TestWindow.h"

#include <canvas/CanvasMenu.h>
#include <canvas/ccOszillograph.h>
#include <gui/Gdi.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <output/PictureDialogs.h>
#include <output/PictureEntries.h>
#include <output/PictureFileName.h>

namespace {

struct Message {
    QString title;
    QString text;
};

// A picture no canvas has by itself: a cyan diagonal and a red block over the grid.
void drawSomething(ccOszillograph *canvas)
{
    gui::HDC dc = gui::GetDC(canvas->Handle());
    gui::HPEN pen = gui::CreatePen(gui::PS_SOLID, 2, CanvasDrawing::Cyan);
    gui::HPEN previous = gui::SelectObject(dc, pen);
    gui::MoveToEx(dc, 13, 17);
    gui::LineTo(dc, 411, 283);
    gui::SelectObject(dc, previous);
    gui::DeleteObject(pen);
    gui::HBRUSH brush = gui::CreateSolidBrush(QColor(200, 20, 20));
    gui::FillRect(dc, QRect(500, 300, 37, 21), brush);
    gui::DeleteObject(brush);
    gui::ReleaseDC(canvas->Handle(), dc);
}

// The entries of a canvas's context menu with no examples, the separator as an empty text.
const QStringList MenuEntries { QStringLiteral("Bild speichern …"), QStringLiteral("Bild kopieren"),
    QStringLiteral("Als SVG speichern …"), QStringLiteral("Als Animation speichern …"),
    QStringLiteral("Als Ton speichern …"), QStringLiteral("Drucken …"), QStringLiteral("Helles Bild"),
    QString(), QStringLiteral("Anhalten"), QStringLiteral("Einzelschritt") };

QImage asRgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pictureEntriesGoInFrontOfTheCanvasOnes();
    void savedPngHoldsTheSurfacePixels();
    void unwritableFileGivesMessageAndChangesNothing_data();
    void unwritableFileGivesMessageAndChangesNothing();
    void copyPutsThePictureOnTheClipboard();
    void contextMenuSavesOrCopies_data();
    void contextMenuSavesOrCopies();
    void cancelledDialogSavesNothing();
    void suggestedFileIsNamedAfterTheWindow_data();
    void suggestedFileIsNamedAfterTheWindow();
    void saveDialogOpensInTheFolderLastSavedTo();
    void saveDialogComesBackAfterAFailure_data();
    void saveDialogComesBackAfterAFailure();
    void windowClosedWhileItsMenuIsOpenLivesUntilTheMenuIsDone();
    void openMenuIsTheCanvasChildForAssistiveTechnology();
    void menuEntriesStayForAssistiveTechnologyAcrossOpeningsAndLanguages();
    void keyboardAndAssistiveTechnologyOpenTheMenu_data();
    void keyboardAndAssistiveTechnologyOpenTheMenu();

private:
    PictureCommands &pictures() { return PictureEntries::of(window->canvas)->commands(); }

    QPointer<TestWindow> window;
    QTemporaryDir folder;
    QTemporaryDir home;
    QList<Message> messages;
    QStringList asked;
    // The dialog's answers, one for each time it opens; the last one again after them.
    QStringList answers;
};

// A home of the test's own, so that the pictures folder made there is not the user's.
void PictureTest::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("HOME", QFile::encodeName(home.path()));
}

void PictureTest::init()
{
    // The program's name, which a picture of a window without a caption is named after.
    QCoreApplication::setApplicationName(QStringLiteral("Kurvix"));
    QVERIFY(folder.isValid());
    messages.clear();
    asked.clear();
    answers = QStringList { QString() };
    QSettings().remove(PictureFileName::SettingsKey);
    PictureDialogs dialogs;
    dialogs.askFileName = [this](QWidget *, PictureDialogs::File kind, const QString &suggestion) {
        if (kind != PictureDialogs::File::Png)
            return QString();
        asked.append(suggestion);
        return answers.size() > 1 ? answers.takeFirst() : answers.constFirst();
    };
    dialogs.showError = [this](QWidget *, const QString &title, const QString &text) {
        messages.append({ title, text });
    };
    PictureDialogs::use(dialogs);
    window = gui::Window::create<TestWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    drawSomething(window->canvas);
}

void PictureTest::cleanup()
{
    delete window.data();
    PictureDialogs::use({});
    for (const QString &name : entries(folder.path()))
        QFileInfo(folder.filePath(name)).isDir() ? QDir(folder.filePath(name)).removeRecursively()
                                                 : QFile::remove(folder.filePath(name));
}

void PictureTest::savedPngHoldsTheSurfacePixels()
{
    const QString fileName = folder.filePath(QStringLiteral("bild.png"));
    QVERIFY(pictures().savePng(fileName));

    QImageReader reader(fileName);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), window->canvas->surface().size());
    QCOMPARE(asRgb(saved), asRgb(window->canvas->surface()));
    QCOMPARE(saved.pixelColor(212, 150), CanvasDrawing::Cyan);
    QCOMPARE(saved.pixelColor(510, 310), QColor(200, 20, 20));
    QVERIFY(messages.isEmpty());
}

void PictureTest::unwritableFileGivesMessageAndChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // Paths below the test folder; root may write anywhere else, so the cases avoid permissions. The
    // reason names what is wrong with which part of the path ("%1": the test folder).
    QTest::newRow("folder missing") << QStringLiteral("fehlt/bild.png")
                                    << QStringLiteral("Den Ordner „%1/fehlt“ gibt es nicht.");
    QTest::newRow("folders missing") << QStringLiteral("fehlt/auch/bild.png")
                                     << QStringLiteral("Den Ordner „%1/fehlt/auch“ gibt es nicht.");
    QTest::newRow("folder is a file") << QStringLiteral("notiz.txt/bild.png")
                                      << QStringLiteral("„%1/notiz.txt“ ist eine Datei, kein Ordner.");
    QTest::newRow("name is a folder")
        << QStringLiteral("ordner") << QStringLiteral("„%1/ordner“ ist ein Ordner.");
    // A folder of the system that takes no files, whatever its permissions say.
    QTest::newRow("system folder") << QStringLiteral("/proc/bild.png")
                                   << QStringLiteral("In den Ordner „/proc“ darf nicht geschrieben werden.");
}

void PictureTest::unwritableFileGivesMessageAndChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
#ifdef Q_OS_WIN
    if (name.startsWith(QLatin1String("/proc")))
        QSKIP("Linux's own folder of the system; Windows keeps its folders apart by permissions");
#endif
    QFile note(folder.filePath(QStringLiteral("notiz.txt")));
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.write("Notiz");
    note.close();
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("ordner")));
    const QStringList before = entries(folder.path());
    const QImage surface = window->canvas->surface().copy();

    const QString fileName = QDir::isAbsolutePath(name) ? name : folder.filePath(name);
    QVERIFY(!pictures().savePng(fileName));

    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Bild speichern"));
    const QString text = messages.first().text;
    QVERIFY2(text.contains(QDir::toNativeSeparators(fileName)), qPrintable(text));
    // The reason follows the sentence naming the file.
    const QString expected = reason.contains(QStringLiteral("%1"))
        ? QDir::toNativeSeparators(reason.arg(folder.path()))
        : reason;
    QCOMPARE(text.section(QStringLiteral("\n\n"), 1), expected);

    QCOMPARE(entries(folder.path()), before);
    QVERIFY(entries(folder.filePath(QStringLiteral("ordner"))).isEmpty());
    QVERIFY(QFileInfo(fileName).isDir() || !QFileInfo::exists(fileName));
    QFile check(folder.filePath(QStringLiteral("notiz.txt")));
    QVERIFY(check.open(QIODevice::ReadOnly));
    QCOMPARE(check.readAll(), QByteArray("Notiz"));
    QCOMPARE(window->canvas->surface(), surface);
}

void PictureTest::copyPutsThePictureOnTheClipboard()
{
    QGuiApplication::clipboard()->clear();
    pictures().copy();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), window->canvas->surface().size());
    QCOMPARE(asRgb(copied), asRgb(window->canvas->surface()));
}

void PictureTest::contextMenuSavesOrCopies_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("saves");
    QTest::addColumn<bool>("copies");
    QTest::newRow("save") << QStringLiteral("Bild speichern …") << true << false;
    QTest::newRow("copy") << QStringLiteral("Bild kopieren") << false << true;
    QTest::newRow("closed") << QString() << false << false;
}

void PictureTest::contextMenuSavesOrCopies()
{
    QFETCH(QString, choice);
    QFETCH(bool, saves);
    QFETCH(bool, copies);
    QGuiApplication::clipboard()->clear();
    const QString answer = folder.filePath(QStringLiteral("aus dem Menü.png"));
    answers = QStringList { answer };

    const QStringList texts = ContextMenu::choose(window->canvas, choice);

    QCOMPARE(texts, MenuEntries);
    QCOMPARE(asked.size(), saves ? 1 : 0);
    if (saves)
        QCOMPARE(QFileInfo(asked.first()).fileName(), QStringLiteral("Testfenster.png"));
    QCOMPARE(QFileInfo::exists(answer), saves);
    if (saves)
        QCOMPARE(asRgb(QImage(answer)), asRgb(window->canvas->surface()));
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(!copied.isNull(), copies);
    if (copies)
        QCOMPARE(asRgb(copied), asRgb(window->canvas->surface()));
    QVERIFY(messages.isEmpty());
}

void PictureTest::cancelledDialogSavesNothing()
{
    pictures().savePngAs();
    QCOMPARE(asked.size(), 1);
    QVERIFY(entries(folder.path()).isEmpty());
    QVERIFY(messages.isEmpty());
}

void PictureTest::suggestedFileIsNamedAfterTheWindow_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << QStringLiteral("Cycloiden") << QStringLiteral("Cycloiden.png");
    QTest::newRow("trailing blank") << QStringLiteral("Parabeln ") << QStringLiteral("Parabeln.png");
    QTest::newRow("slash") << QStringLiteral("Demo Blindleistung / Phasenwinkel")
                           << QStringLiteral("Demo Blindleistung - Phasenwinkel.png");
    QTest::newRow("no caption") << QString() << QStringLiteral("Kurvix.png");
}

// The dialog opens in an existing folder with a name that is one file, not a path into a folder that
// a slash in the caption would make up.
void PictureTest::suggestedFileIsNamedAfterTheWindow()
{
    QFETCH(QString, caption);
    QFETCH(QString, fileName);
    window->Caption(caption);
    pictures().savePngAs();
    QCOMPARE(asked.size(), 1);
    const QFileInfo suggestion(asked.first());
    QCOMPARE(suggestion.fileName(), fileName);
    QVERIFY(suggestion.isAbsolute());
    QVERIFY(suggestion.dir().exists());
}

// The first dialog opens in the pictures folder, made where it is missing; later ones in the folder
// of the last picture saved, also in a new run of the program.
void PictureTest::saveDialogOpensInTheFolderLastSavedTo()
{
#ifdef Q_OS_WIN
    QSKIP("Windows's pictures folder lies in the user's profile, not below a home of the test's own");
#endif
    const QString picturesFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY(picturesFolder.startsWith(home.path()));
    QDir(picturesFolder).removeRecursively();
    pictures().savePngAs();
    QCOMPARE(QFileInfo(asked.constLast()).absolutePath(), picturesFolder);
    QVERIFY(QFileInfo(picturesFolder).isDir());

    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("unterricht")));
    const QString saved = folder.filePath(QStringLiteral("unterricht/tafel.png"));
    answers = QStringList { saved };
    pictures().savePngAs();
    QVERIFY(QFile::exists(saved));
    QSettings().sync();
    answers = QStringList { QString() };
    pictures().savePngAs();
    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked.constLast(), folder.filePath(QStringLiteral("unterricht/Testfenster.png")));

    // A folder that is gone meanwhile counts as none.
    QVERIFY(QDir(folder.filePath(QStringLiteral("unterricht"))).removeRecursively());
    pictures().savePngAs();
    QCOMPARE(QFileInfo(asked.constLast()).absolutePath(), picturesFolder);
    QVERIFY(messages.isEmpty());
}

void PictureTest::saveDialogComesBackAfterAFailure_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("then cancelled") << QStringList { "fehlt/bild.png", "" } << false;
    QTest::newRow("then corrected") << QStringList { "fehlt/bild.png", "ordner", "bild.png" } << true;
}

// Each failure has its message, and the dialog comes back with the name typed in, until the picture
// is saved or the user cancels; the folder is remembered only once a picture is in it.
void PictureTest::saveDialogComesBackAfterAFailure()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, saved);
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("ordner")));
    answers.clear();
    for (const QString &name : std::as_const(typed))
        answers.append(name.isEmpty() ? QString() : folder.filePath(name));
    const QStringList typedPaths = answers;

    pictures().savePngAs();

    QCOMPARE(asked.size(), typed.size());
    QCOMPARE(QFileInfo(asked.constFirst()).fileName(), QStringLiteral("Testfenster.png"));
    QCOMPARE(asked.mid(1), typedPaths.mid(0, typed.size() - 1));
    QCOMPARE(messages.size(), typed.size() - 1);
    for (qsizetype i = 0; i < messages.size(); ++i)
        QVERIFY2(messages.at(i).text.contains(QDir::toNativeSeparators(typedPaths.at(i))),
            qPrintable(messages.at(i).text));
    QCOMPARE(QFile::exists(folder.filePath(QStringLiteral("bild.png"))), saved);
    QCOMPARE(QSettings().value(PictureFileName::SettingsKey).toString(), saved ? folder.path() : QString());
}

// The user may close the window (through the shell, say) while its canvas's menu is open; the menu
// and what it chose still work on a living canvas, and the window goes afterwards.
void PictureTest::windowClosedWhileItsMenuIsOpenLivesUntilTheMenuIsDone()
{
    QGuiApplication::clipboard()->clear();
    QTimer::singleShot(0, [this] { window->closeFromOutside(); });
    const QStringList texts = ContextMenu::choose(window->canvas, QStringLiteral("Bild kopieren"));
    QCOMPARE(texts, MenuEntries);
    QVERIFY(window);
    QVERIFY(!QGuiApplication::clipboard()->image().isNull());

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

// A screen reader walks the tree from the window down; the pop-up is found under the canvas while it
// is open, with its entries, and is gone from there once it closes.
void PictureTest::openMenuIsTheCanvasChildForAssistiveTechnology()
{
    QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(window->canvas);
    QVERIFY(canvas);
    const int closedCount = canvas->childCount();
    QString role;
    QStringList items;
    QTimer::singleShot(0, [&] {
        QAccessibleInterface *menu
            = canvas->childCount() > closedCount ? canvas->child(closedCount) : nullptr;
        if (menu) {
            role = menu->role() == QAccessible::PopupMenu ? QStringLiteral("pop-up menu")
                                                          : QStringLiteral("other");
            QCOMPARE(canvas->indexOfChild(menu), closedCount);
            for (int i = 0; i < menu->childCount(); ++i)
                items.append(menu->child(i)->text(QAccessible::Name));
        }
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    });
    ContextMenu::choose(window->canvas, QString());
    QCOMPARE(role, QStringLiteral("pop-up menu"));
    QCOMPARE(items, MenuEntries);
    QCOMPARE(canvas->childCount(), closedCount);
}

// Assistive technology keeps what it has learnt of an entry; every time the menu opens, each entry
// under it is a live one, named as on the screen and belonging to the menu, also after the language
// has been switched (the program's languages send every window this event).
void PictureTest::menuEntriesStayForAssistiveTechnologyAcrossOpeningsAndLanguages()
{
    QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(window->canvas);
    QVERIFY(canvas);
    const int closedCount = canvas->childCount();
    for (int opening = 0; opening < 3; ++opening) {
        if (opening > 0) {
            QCoreApplication::postEvent(qApp, new QEvent(QEvent::LanguageChange));
            QCoreApplication::processEvents();
        }
        QStringList items;
        QStringList faults;
        QTimer::singleShot(0, [&] {
            QAccessibleInterface *menu
                = canvas->childCount() > closedCount ? canvas->child(closedCount) : nullptr;
            if (!menu)
                faults.append(QStringLiteral("no menu"));
            for (int i = 0; menu && i < menu->childCount(); ++i) {
                QAccessibleInterface *item = menu->child(i);
                const QString name = item && item->isValid() ? item->text(QAccessible::Name) : QString();
                items.append(name);
                if (!item || !item->isValid())
                    faults.append(QStringLiteral("entry %1 is gone").arg(i));
                else if (!item->parent() || item->parent()->object() != menu->object())
                    faults.append(QStringLiteral("„%1“ belongs to another menu").arg(name));
            }
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        });
        ContextMenu::choose(window->canvas, QString());
        QVERIFY2(faults.isEmpty(),
            qPrintable(QStringLiteral("opening %1: %2").arg(opening).arg(faults.join(", "))));
        QCOMPARE(items, MenuEntries);
    }
}

void PictureTest::keyboardAndAssistiveTechnologyOpenTheMenu_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Menu key") << QStringLiteral("Menu");
    QTest::newRow("Shift+F10") << QStringLiteral("Shift+F10");
    QTest::newRow("accessible action") << QStringLiteral("action");
}

// The canvas takes the focus from a click; then the keys open its menu, as the accessible action
// does for a screen reader. The menu is the same as the right click's and works the same.
void PictureTest::keyboardAndAssistiveTechnologyOpenTheMenu()
{
    QFETCH(QString, how);
    QGuiApplication::clipboard()->clear();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::mouseClick(window->canvas, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(QApplication::focusWidget(), window->canvas);

    // The keys reach the window through the event queue: the menu is chosen from once it is up.
    const ContextMenu::Chooser chooser({ QStringLiteral("Bild kopieren") });
    if (how == QLatin1String("Menu")) {
        // The desktop's platform turns the Menu key into a context menu event for the focused widget.
        QContextMenuEvent event(
            QContextMenuEvent::Keyboard, QPoint(5, 5), window->canvas->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
    } else if (how == QLatin1String("Shift+F10"))
        QTest::keyClick(window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    else
        QAccessible::queryAccessibleInterface(window->canvas)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::showMenuAction());
    // The action opens the menu once its caller has its answer.
    QTRY_COMPARE(chooser.result().entries, MenuEntries);
    QTRY_VERIFY(!QGuiApplication::clipboard()->image().isNull());
}

// A canvas alone holds only its own entries; the output layer puts the picture's in front of them,
// once, however often it is asked, and a separator between.
void PictureTest::pictureEntriesGoInFrontOfTheCanvasOnes()
{
    ccOszillograph canvas;
    const QList<QAction *> own = canvas.menu()->entries();
    QCOMPARE(canvas.menu()->menu()->actions(), own);
    QVERIFY(!PictureEntries::of(&canvas));
    PictureEntries *entries = PictureEntries::offer(&canvas);
    QCOMPARE(PictureEntries::offer(&canvas), entries);
    QCOMPARE(PictureEntries::of(&canvas), entries);
    const QList<QAction *> all = canvas.menu()->menu()->actions();
    QCOMPARE(all.size(), own.size() + 8);
    QCOMPARE(all.mid(8), own);
    QVERIFY(all.at(7)->isSeparator());
    QStringList texts;
    for (QAction *action : all.mid(0, 7))
        texts.append(action->text());
    QCOMPARE(texts,
        QStringList({ "Bild speichern …", "Bild kopieren", "Als SVG speichern …", "Als Animation speichern …",
            "Als Ton speichern …", "Drucken …", "Helles Bild" }));
    QCOMPARE(canvas.menu()->entries(), own);
}

QTEST_MAIN(PictureTest)
#include "tst_picture.moc"
