#pragma once

#include <QStringList>
#include <Qt>

namespace gui {

// The text alignment a template item's style asks for ("center", "right", "vcenter").
Qt::Alignment alignmentFromStyle(const QStringList &style);

} // namespace gui
