// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard beside the mouse. Tab and Shift+Tab move the focus through the portraits and
// the list in TabIndex order (the focus chain the window sets up), and a portrait that the
// Tab key moves the focus to is pointed at, as when the pointer moves onto it. On a focused
// portrait Space or Enter is its click and Ctrl+Enter its double-click (the click, then the
// double-click, as the mouse makes it); Escape closes a window
// shown modally. Only these keys of the user's choose what a window shows: a focus that Qt
// passes on by itself, from a control that hides, points at nothing. Nothing here changes
// what the mouse does.

#include <QObject>

class QKeyEvent;

namespace fg {

class FormWindow;
class PortraitBox;

class KeyboardAccess : public QObject {
public:
    // Watches the window and its portraits and info list.
    explicit KeyboardAccess(FormWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tab(bool forward);
    bool portraitKey(PortraitBox& portrait, const QKeyEvent& key);

    FormWindow& window_;
};

} // namespace fg
