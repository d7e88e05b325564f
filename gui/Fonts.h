#pragma once

#include <QFont>
#include <QString>

namespace gui {

// A bold font of the face and size given, as the forms make one for their controls.
QFont boldFont(const QString &face, int points);

// Gives the control the font and hands it back, so that a form can make a control and set its font in
// one statement.
template <class C> C *withFont(C *control, const QFont &font)
{
    control->Font(font);
    return control;
}

} // namespace gui
