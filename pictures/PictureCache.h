// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoded pictures, each distinct image file held once: portraits of any loaded window that
// show the same image share its decoded pixels. An image lives as long as some holder keeps
// it; a window loaded again after all its holders are gone decodes again. Images are told
// apart by their records' bytes, which the cache shares with the scene that holds them
// rather than hashing or copying them.

#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <memory>

namespace fg::pictures {

using SharedImage = std::shared_ptr<const QImage>;

class PictureCache {
public:
    static PictureCache& instance();

    // Decodes the image file of a picture record by its leading bytes. Throws PictureError
    // for a record that is not well formed, an unknown format or a file that fails to decode.
    SharedImage decode(const QByteArray& record);

    // The window icon from an icon's picture record, with crisp copies at the usual sizes.
    // Each icon is made once and held until forgetIcons(), at the end of the run: every load
    // of a window shows the same icon, so the platform's caches of its pixmaps do not grow
    // with each load.
    QIcon icon(const QByteArray& record);

    int decodeCount() const { return decodes_; } // how many files were decoded so far

    // Lets go of the icons, while the application that their pixmaps need is still there.
    void forgetIcons();

private:
    QHash<QByteArray, std::weak_ptr<const QImage>> images_;
    QHash<QByteArray, QIcon> icons_;
    int decodes_ = 0;
};

} // namespace fg::pictures
