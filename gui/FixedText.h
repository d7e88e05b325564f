#pragma once

#include "Control.h"

#include <QLabel>

namespace gui {

// A static text; it wraps onto further lines where its item is high enough.
class FixedText : public QLabel, public Control {
    Q_OBJECT
public:
    FixedText(Window *owner, int id, const QString &name);

    QString Caption() const { return text(); }
    void Caption(const QString &caption) { setText(caption); }
    void Background(const QColor &color);
    void TextColor(const QColor &color);
};

} // namespace gui
