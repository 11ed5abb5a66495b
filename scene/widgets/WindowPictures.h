// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's stored pictures decoded for the screen: its background, its icon and its
// portraits' pictures. A picture that fails to decode is reported once, naming its owner
// and the reason, and left out, so that its box or window shows its BackColor.

#include "pictures/PictureCache.h"

#include <QByteArray>
#include <QIcon>
#include <QString>

namespace fg {

class FormsRuntime;

namespace window_pictures {

// The Picture of a window or portrait, shared with every other control that shows the same
// image; null for none or one that failed.
pictures::SharedImage picture(FormsRuntime& runtime, const QByteArray& record,
                              const QString& owner);

// The Icon of a window; a null icon for none or one that failed.
QIcon icon(FormsRuntime& runtime, const QByteArray& record, const QString& owner);

} // namespace window_pictures
} // namespace fg
