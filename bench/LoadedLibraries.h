// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How many of the libraries this process has mapped belong to sound output (Qt Multimedia, the
// sound server's client library, ALSA, GStreamer): none before "Ton" is first switched on, when the
// sound module brings them. Read from /proc/self/maps; -1 where that cannot be read.
int audioLibrariesLoaded();
