// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpinnerPlacement.h"

#include <gui/SingleLineEdit.h>
#include <gui/VerticalSpinner.h>

// Looks at the spinners below the window at any depth and compares each one's geometry with its
// field's. The list is empty when all sit right, but also when the window has no spinners.
QStringList misplacedSpinners(const QWidget *window)
{
    QStringList misplaced;
    for (const gui::VerticalSpinner *spinner : window->findChildren<gui::VerticalSpinner *>()) {
        const gui::SingleLineEdit *field = spinner->Client();
        if (!field) {
            misplaced.append(spinner->objectName() + QStringLiteral(": no field"));
            continue;
        }
        const QRect edit = field->geometry();
        const QRect spin = spinner->geometry();
        // right() is the last column inside the field, hence the 1: a field at 10, 50 wide, ends
        // at 59 and its spinner starts at 60.
        if (spin.left() != edit.right() + 1 || spin.top() != edit.top() || spin.height() != edit.height())
            misplaced.append(QStringLiteral("%1 at (%2, %3) %4 high, %5 ends at %6 (%7 high, top %8)")
                                 .arg(spinner->objectName())
                                 .arg(spin.left())
                                 .arg(spin.top())
                                 .arg(spin.height())
                                 .arg(field->objectName())
                                 .arg(edit.right())
                                 .arg(edit.height())
                                 .arg(edit.top()));
    }
    return misplaced;
}
