// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene/runtime/EventBinding.h"
#include "scene/runtime/SpokenName.h"

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <vector>

namespace fg {

class FormInstance;

// A window class: its name, its stored scene and its event table; and, for screen readers,
// the names of its controls: of the people its portraits show, where the program names them,
// and of its info list.
struct FormClass {
    QString name;
    QByteArrayView storedScene;
    std::vector<EventBinding> events;
    std::vector<SpokenName> spokenNames = {};
    // What the program adds to a window of the class beyond its forms, at every load once
    // its view is made and before its Load event (the gallery's back and forward); may be
    // empty.
    std::function<void(FormInstance&)> extendWindow = {};

    const EventBinding* find(QStringView control, Event event) const;
    QString spokenName(QStringView control) const; // empty where the program names nobody
};

} // namespace fg
