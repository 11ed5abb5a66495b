#pragma once
// The keyboard beside the mouse. Tab moves the focus through the portraits and the list in
// TabIndex order (the focus chain the window sets up). On a focused portrait Space or Enter
// is its click and Ctrl+Enter its double-click; a portrait that takes the focus from the
// keyboard is pointed at, as when the pointer moves onto it; Escape closes a window shown
// modally. Nothing here changes what the mouse does.

#include <QObject>

class QKeyEvent;

namespace fg {

class FormWindow;
class PortraitBox;

class KeyboardAccess : public QObject {
public:
    // Watches the window and its portraits and info list.
    explicit KeyboardAccess(FormWindow& window);

    // Whether a focus reason is the keyboard's or assistive technology's, not the window's
    // own activation or the program putting the focus back.
    static bool isUsersFocus(Qt::FocusReason reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool portraitKey(PortraitBox& portrait, const QKeyEvent& key);

    FormWindow& window_;
};

} // namespace fg
