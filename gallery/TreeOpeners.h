// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gallery portraits whose double-click opens a family-tree window, and the window.

#include <array>
#include <string_view>

namespace fg::gallery {

struct TreeOpener {
    std::string_view portrait;
    std::string_view window;
};

// clang-format off
inline constexpr std::array<TreeOpener, 5> kTreeOpeners = {{
//   portrait      window
    {"Picture1",  "Form2"},
    {"Picture17", "Form3"},
    {"Picture8",  "Form4"},
    {"Picture6",  "Form5"},
    {"Picture5",  "Form6"},
}};
// clang-format on

} // namespace fg::gallery
