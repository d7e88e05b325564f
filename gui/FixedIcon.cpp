#include "FixedIcon.h"

#include "Icon.h"

namespace gui {

FixedIcon::FixedIcon(Window *owner, int id, const QString &name)
    : Control(this, owner, id, name)
{
}

void FixedIcon::Icon(const gui::Icon &icon)
{
    setPixmap(icon.icon().pixmap(32, 32));
}

} // namespace gui
