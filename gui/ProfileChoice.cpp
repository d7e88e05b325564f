// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileChoice.h"

#include "CustomControl.h"

#include <QApplication>

namespace gui {

// Switches the whole program to another display profile: the choice is stored, the canvases
// repaint themselves, then the signal tells the other listeners.
ProfileChoice &ProfileChoice::instance()
{
    static ProfileChoice choice;
    return choice;
}

void ProfileChoice::choose(const DisplayProfile &profile)
{
    if (profile == DisplayProfile::current())
        return;
    // Stored before the repaints and the signal, so that whatever they run already reads the new
    // profile.
    DisplayProfile::setCurrent(profile);
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (auto *canvas = qobject_cast<CustomControl *>(widget))
            canvas->repaintPicture();
    }
    emit changed(profile);
}

} // namespace gui
