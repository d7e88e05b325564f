#include "FixedBitmap.h"

namespace gui {

FixedBitmap::FixedBitmap(Window *owner, int id, const QString &name, const QString &bitmapName)
    : Control(this, owner, id, name)
{
    setPixmap(QPixmap(QStringLiteral(":/bitmaps/%1.png").arg(bitmapName)));
    setAlignment(Qt::AlignCenter);
}

} // namespace gui
