// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One family: two partners, or one where the other is on no record, the bond between them
// and their children in the order of their births.

#include "family/Who.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>

namespace fg::family {

// What the texts say of a couple: married ("verh."), married and divorced ("gesch."), or
// neither, where the pictures alone show them as partners.
enum class Bond : unsigned char { Partners, Married, Divorced };

class Children {
public:
    static constexpr std::size_t kCapacity = 3;
    constexpr Children() = default;
    constexpr Children(std::initializer_list<Who> children) {
        for (const Who child : children)
            children_[count_++] = child;
    }
    constexpr std::span<const Who> all() const { return {children_.data(), count_}; }

private:
    std::array<Who, kCapacity> children_{};
    std::size_t count_ = 0;
};

struct Family {
    Who partner;
    std::optional<Who> otherPartner;
    Bond bond;
    Children children;

    constexpr bool hasPartner(Who who) const { return partner == who || otherPartner == who; }
};

} // namespace fg::family
