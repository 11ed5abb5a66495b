// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace fg {

// What a screen reader says for a control: for a portrait the name of the person it shows.
struct SpokenName {
    QString control;
    QString name;
};

} // namespace fg
