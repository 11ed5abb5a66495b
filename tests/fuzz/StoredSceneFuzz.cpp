// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the stored-scene decoder. Any bytes either decode into a scene that the
// forms runtime can build from, or end in a SceneFormatError whose message names the scene,
// the record and the byte offset. Anything else is a finding: another exception, a crash, a
// hang or a sanitizer report.
#include "scene/model/StoredForm.h"

#include <QRegularExpression>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The name carries a placeholder, so that a message put together in several passes shows:
// the message must carry the scene's name as it was given.
const QString kScene = QStringLiteral("Fuzz%1");

[[noreturn]] void finding(const char* what, const std::string& detail) {
    std::fprintf(stderr, "\nThe stored-scene decoder broke its contract: %s\n  %s\n", what,
                 detail.c_str());
    std::abort(); // libFuzzer keeps the input as a crash
}

// What the forms runtime relies on in a decoded scene: the control order, containers that
// come before what they hold and are portraits, and a TabIndex on every windowed control.
void checkDecoded(const fg::Scene& scene) {
    if (scene.window.kind != fg::ControlKind::Window || scene.window.index != 0)
        finding("the first record is not the window", scene.window.name.toStdString());
    for (std::size_t i = 0; i < scene.controls.size(); ++i) {
        const fg::SceneRecord& c = scene.controls[i];
        const std::string which = c.name.toStdString();
        if (c.index != int(i) + 1)
            finding("a control out of its place in the control order", which);
        if (c.kind == fg::ControlKind::Window)
            finding("a window among the controls", which);
        if (c.container < 0 || c.container >= c.index)
            finding("a container that does not come before its control", which);
        if (c.container > 0 &&
            scene.controls[std::size_t(c.container - 1)].kind != fg::ControlKind::Portrait)
            finding("a container that is not a portrait", which);
        if (c.kind != fg::ControlKind::Line && c.tabIndex < 0)
            finding("a windowed control without a TabIndex", which);
    }
}

// "scene <name>, record <n>, byte <offset>: <reason>", with the offset inside the input.
void checkRefusal(const fg::SceneFormatError& error, qsizetype inputSize) {
    static const QRegularExpression kMessage(
        QStringLiteral("^scene %1, record (\\d+), byte (\\d+): (.*)$")
            .arg(QRegularExpression::escape(kScene)),
        QRegularExpression::DotMatchesEverythingOption);
    const std::string message = error.what();
    const QRegularExpressionMatch parts = kMessage.match(QString::fromStdString(message));
    if (!parts.hasMatch())
        finding("a message that does not name the scene, the record and the offset", message);
    if (parts.captured(1).toLongLong() > inputSize)
        finding("a record number that no input of this size holds", message);
    if (parts.captured(2) != QString::number(error.offset()))
        finding("a message whose offset is not the error's", message);
    if (error.offset() < 0 || error.offset() > inputSize)
        finding("an offset outside the input", message);
    if (parts.captured(3) != error.reason() || error.reason().isEmpty())
        finding("a message without the error's reason", message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    try {
        checkDecoded(fg::decodeScene(bytes, kScene));
    } catch (const fg::SceneFormatError& error) {
        checkRefusal(error, bytes.size());
    } catch (const std::exception& other) {
        finding("another exception", other.what());
    }
    return 0;
}
