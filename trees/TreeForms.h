// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The family-tree windows Form2 to Form6: their window classes with the event tables.

#include "scene/runtime/FormClass.h"

#include <QByteArrayView>
#include <string_view>

namespace fg::stored {
QByteArrayView Form2(); // the stored scenes, made at build time
QByteArrayView Form3();
QByteArrayView Form4();
QByteArrayView Form5();
QByteArrayView Form6();
} // namespace fg::stored

namespace fg::trees {

// The window class of a family-tree window by its name, "Form2" to "Form6"; any other name
// is a fault of the caller and throws std::out_of_range.
const FormClass& formClass(std::string_view window);

} // namespace fg::trees
