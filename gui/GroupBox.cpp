#include "GroupBox.h"

#include "DialogTemplate.h"

namespace gui {

GroupBox::GroupBox(Window *owner, int id, const QString &name)
    : Control(this, owner, id, name)
{
    setTitle(item().caption);
    setFocusPolicy(Qt::NoFocus);
    lower(); // a frame lies under the controls it holds
}

} // namespace gui
