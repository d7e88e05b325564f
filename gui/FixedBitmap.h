#pragma once

#include "Control.h"

#include <QLabel>

namespace gui {

// A picture compiled into the program (":/bitmaps/<NAME>.png").
class FixedBitmap : public QLabel, public Control {
    Q_OBJECT
public:
    FixedBitmap(Window *owner, int id, const QString &name, const QString &bitmapName);
};

} // namespace gui
