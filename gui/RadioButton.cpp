#include "RadioButton.h"

#include "DialogTemplate.h"
#include "Window.h"

namespace gui {

RadioButton::RadioButton(Window *owner, int id, const QString &name)
    : Control(this, owner, id, name)
{
    setText(item().caption);
    // Grouping is the window's business (Window::radioButtonClicked), so that the program can also
    // release every button of a group.
    setAutoExclusive(false);
    connect(this, &QRadioButton::clicked, this, [this] { Owner()->radioButtonClicked(this); });
}

void RadioButton::nextCheckState()
{
    setChecked(true);
}

} // namespace gui
