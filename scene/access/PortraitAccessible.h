// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology sees of a portrait, through Qt's accessibility interfaces: a
// button where it reacts to a click, otherwise a graphic. Its actions: the press action runs
// its Click handler; the action that its window class names for its DblClick handler (the
// program's "Stammbaum öffnen") is a double-click, its click and then that handler; the focus
// action points at it, as the Tab key's focus does.

#include <QAccessibleWidget>
#include <QString>
#include <QStringList>

namespace fg {

class PortraitBox;

class PortraitAccessible : public QAccessibleWidget {
public:
    explicit PortraitAccessible(PortraitBox* portrait);

    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // Makes Qt build the portraits' accessible interfaces as these; once per program.
    static void install();

private:
    PortraitBox* portrait() const;
    QString doubleClickAction() const; // empty where the window class names none

    static void focus(PortraitBox& portrait);
    static bool isBlocked(const PortraitBox* portrait);
};

} // namespace fg
