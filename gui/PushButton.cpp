#include "PushButton.h"

#include "DialogTemplate.h"
#include "Window.h"

namespace gui {

PushButton::PushButton(Window *owner, int id, const QString &name)
    : Control(this, owner, id, name)
{
    setText(item().caption);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Owner()->pushButtonClicked(this); });
}

} // namespace gui
