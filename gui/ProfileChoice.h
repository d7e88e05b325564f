// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DisplayProfile.h"

#include <QObject>

namespace gui {

// The display profile the user chose, one for the whole program. A new choice paints every canvas
// again from its record in the new look (a running drawing goes on in it) and tells whatever else
// paints in the profile's colours (legends, arrows) to follow.
class ProfileChoice : public QObject {
    Q_OBJECT
public:
    static ProfileChoice &instance();

    DisplayProfile profile() const { return DisplayProfile::current(); }
    void choose(const DisplayProfile &profile);

signals:
    void changed(const gui::DisplayProfile &profile);

private:
    ProfileChoice() = default;
};

} // namespace gui
