// SPDX-License-Identifier: GPL-3.0-or-later
#include "App.h"

#include "CustomControl.h"

#include <QFont>
#include <QPixmapCache>
#include <QStringList>
#include <QStyleFactory>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace gui {

namespace {
constexpr int PixmapCacheKilobytes = 1024;
} // namespace

App::App(int &argc, char **argv)
    : m_application(argc, argv)
{
    setUpLook();
}

// Before Qt's application object goes, which leaves its windows to themselves.
App::~App()
{
    for (const QPointer<QWidget> &window : std::as_const(m_windows))
        delete window.data();
}

void App::own(QWidget *window)
{
    m_windows.append(window);
}

namespace {

// The faces that the dialog fonts the forms name are shown in: Windows's own sans faces there, a
// metric-compatible sans elsewhere. The faces after the first one found also give the characters it
// lacks (Ω, φ, ₀ …), ahead of the system's own choice: on Windows its interface face, under Wine the
// host's sans faces, where the system's choice can be a mathematical face whose height leaves a
// field's whole text unseen.
QStringList dialogFaces()
{
#ifdef _WIN32
    return { QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"), QStringLiteral("Segoe UI"),
        QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") };
#else
    return { QStringLiteral("Liberation Sans") };
#endif
}

} // namespace

void App::setUpLook()
{
    for (const char *face : { "MS Shell Dlg", "MS Shell Dlg 2", "MS Sans Serif", "Microsoft Sans Serif" })
        QFont::insertSubstitutions(QString::fromLatin1(face), dialogFaces());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("MS Shell Dlg"), 8));
    // The style keeps the pixmaps it renders for a window's controls under keys of that window's
    // palettes and icons; the entries of closed windows only go when the cache is full. A cache the
    // size of what a few open windows use keeps memory from growing towards Qt's 10 MB as tool
    // windows come and go.
    QPixmapCache::setCacheLimit(PixmapCacheKilobytes);
}

int App::Exec()
{
    return QApplication::exec();
}

// Qt's quit() is only a request, which a window still on the screen (the splash screen during its
// two seconds) turns down; ending the program does not ask.
void App::Quit()
{
    QCoreApplication::exit(0);
}

// A drawing calls this after every step; what it drew reaches the screen once a refresh is due.
void App::ApplicationExec(int mode)
{
    Q_UNUSED(mode);
    PresentPacing::presentDue(0);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

#ifndef _WIN32
namespace {

bool connectsTo(const sockaddr_un &address, socklen_t length)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0;
    ::close(fd);
    return ok;
}

// An X display ":N" listens on the socket /tmp/.X11-unix/XN, in the file system or in Linux's
// abstract namespace.
bool localXServerAnswers(int display)
{
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(display);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (connectsTo(address, sizeof(address)))
        return true;
    sockaddr_un abstract {};
    abstract.sun_family = AF_UNIX;
    std::memcpy(abstract.sun_path + 1, path.data(), std::min(path.size(), sizeof(abstract.sun_path) - 2));
    return connectsTo(abstract, static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size()));
}

} // namespace
#endif

std::optional<QString> App::displayProblem()
{
#ifdef _WIN32
    // Windows always has its desktop to open windows on.
    return std::nullopt;
#else
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")))
        return std::nullopt;
    if (platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::nullopt;

    const QString display = qEnvironmentVariable("DISPLAY");
    const QString advice
        = QStringLiteral("run %1 on a desktop, or without one through xvfb-run (xvfb-run make run).")
              .arg(QCoreApplication::applicationName());
    if (display.isEmpty())
        return QStringLiteral("%1: no display to open: DISPLAY is not set; %2")
            .arg(QCoreApplication::applicationName(), advice);

    // Only local displays (":N", ":N.S", "unix:N") are checked; a remote one is left to Qt.
    QString local = display;
    if (local.startsWith(QLatin1String("unix:")))
        local.remove(0, 4);
    if (!local.startsWith(QLatin1Char(':')))
        return std::nullopt;
    bool ok = false;
    const int number = local.mid(1).section(QLatin1Char('.'), 0, 0).toInt(&ok);
    if (ok && !localXServerAnswers(number))
        return QStringLiteral("%1: no display to open: nothing answers on DISPLAY=%2; %3")
            .arg(QCoreApplication::applicationName(), display, advice);
    return std::nullopt;
#endif
}

} // namespace gui
