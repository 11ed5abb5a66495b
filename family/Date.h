// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A date as the family's records give it: day, month and year, each 0 where it is not on
// record ("3.1981" is a month and a year).

namespace fg::family {

struct Date {
    int day = 0;
    int month = 0;
    int year = 0;

    constexpr bool isKnown() const { return day != 0 || month != 0 || year != 0; }
    friend constexpr bool operator==(const Date&, const Date&) = default;
};

} // namespace fg::family
