// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The structure markers between the records of a stored scene, and how deeply its records
// may nest; shared by the encoder and the decoder.

#include <cstdint>

namespace fg::stored_form {

enum Marker : std::uint8_t {
    kFirstChild = 0x01,
    kEndOfChildren = 0x02,
    kNextSibling = 0x03,
    kEndOfWindow = 0x04
};
constexpr int kMaxNesting = 8;

} // namespace fg::stored_form
