// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Control.h"

#include <QLabel>

namespace gui {

// A static text; it wraps onto further lines where it is high enough.
class FixedText : public QLabel, public Control {
    Q_OBJECT
public:
    explicit FixedText(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void Caption(const QString &caption) { setText(caption); }
    void Background(const QColor &color);
    void TextColor(const QColor &color);

protected:
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace gui
