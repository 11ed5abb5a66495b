// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The info list (ListBox): a 2-pixel sunken edge and text rows exactly 13 pixels high in the
// user-interface font, so that a stored height of 60 + 195 x n twips shows n whole rows.
// It scrolls vertically when it holds more lines than it shows.

#include "scene/model/SceneRecord.h"

#include <QListWidget>

namespace fg {

class InfoList : public QListWidget {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 13;

    InfoList(const SceneRecord& record, QWidget* parent);

    // The lines the list shows, and a change of them all at once.
    QStringList lines() const;
    void showLines(const QStringList& texts);

    // Draws text in the list's font off the screen, so that the fonts are found and loaded
    // and the glyphs drawn before the list shows its first line.
    void prepareText() const;

    void reset() override;

protected:
    bool event(QEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
};

} // namespace fg
