// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/widgets/WindowPictures.h"

#include "pictures/PictureRecord.h"
#include "scene/runtime/FormsRuntime.h"

namespace fg::window_pictures {
namespace {

// Decodes with `decode`, returning the decoder's default-constructed value in two cases. An empty
// record means no picture and is not reported. A PictureError is reported once, with owner,
// property and message. Other exceptions pass through to the caller.
template <typename Decode>
auto decodeReported(FormsRuntime& runtime, const QByteArray& record, const QString& owner,
                    const QString& property, Decode decode) -> decltype(decode(record)) {
    if (record.isEmpty())
        return {};
    try {
        return decode(record);
    } catch (const pictures::PictureError& error) {
        runtime.report({owner, property, QString::fromStdString(error.what())});
        return {};
    }
}

} // namespace

pictures::SharedImage picture(FormsRuntime& runtime, const QByteArray& record,
                              const QString& owner) {
    // The failure report names the property "Picture". Decoding goes through the cache, so equal
    // records give one shared image.
    return decodeReported(
        runtime, record, owner, QStringLiteral("Picture"),
        [](const QByteArray& r) { return pictures::PictureCache::instance().decode(r); });
}

QIcon icon(FormsRuntime& runtime, const QByteArray& record, const QString& owner) {
    // Reported under "Icon". A failure leaves a null QIcon.
    return decodeReported(runtime, record, owner, QStringLiteral("Icon"), [](const QByteArray& r) {
        return pictures::PictureCache::instance().icon(r);
    });
}

} // namespace fg::window_pictures
