#include "CheckBox.h"

#include "DialogTemplate.h"
#include "Window.h"

namespace gui {

CheckBox::CheckBox(Window *owner, int id, const QString &name)
    : Control(this, owner, id, name)
{
    setText(item().caption);
    connect(this, &QCheckBox::clicked, this, [this] { Owner()->buttonClicked(this); });
}

} // namespace gui
