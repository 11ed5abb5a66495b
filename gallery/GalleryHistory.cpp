// SPDX-License-Identifier: GPL-3.0-or-later
#include "gallery/GalleryHistory.h"

#include "scene/runtime/FormInstance.h"
#include "scene/widgets/FormWindow.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace fg::gallery {
namespace {

// Whether the keyboard is typing into a text field, where Backspace deletes.
bool typingIntoText() {
    // With no focused widget this is null, and each qobject_cast of null gives null, so it returns
    // false and Backspace steps back.
    const QWidget* focus = QApplication::focusWidget();
    return qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QTextEdit*>(focus) ||
           qobject_cast<const QPlainTextEdit*>(focus) ||
           qobject_cast<const QAbstractSpinBox*>(focus);
}

// The action is a child of the window, so the window deletes it. It starts disabled because no
// view is recorded yet; enableSteps turns it on.
QAction* stepAction(FormWindow& window, const QString& text, QKeyCombination shortcut) {
    auto* action = new QAction(text, &window);
    action->setShortcut(shortcut);
    action->setShortcutVisibleInContextMenu(true);
    action->setEnabled(false);
    window.addAction(action);
    return action;
}

} // namespace

// Where FormWindow::of gives null, no history is made. Otherwise the history is a child of the
// window and ends with it.
void GalleryHistory::attach(FormInstance& gallery) {
    if (FormWindow* window = FormWindow::of(gallery))
        new GalleryHistory(gallery, *window);
}

GalleryHistory* GalleryHistory::of(const FormWindow& window) {
    return window.findChild<GalleryHistory*>(QString(), Qt::FindDirectChildrenOnly);
}

GalleryHistory::GalleryHistory(FormInstance& gallery, FormWindow& window)
    : QObject(&window), gallery_(gallery),
      back_(stepAction(window, QStringLiteral("Zurück"), Qt::ALT | Qt::Key_Left)),
      forward_(stepAction(window, QStringLiteral("Vor"), Qt::ALT | Qt::Key_Right)) {
    connect(back_, &QAction::triggered, this, &GalleryHistory::back);
    connect(forward_, &QAction::triggered, this, &GalleryHistory::forward);
    connect(&window, &FormWindow::stateShown, this, &GalleryHistory::shown);
    // The filter goes on the window and on each child widget that exists at this point, so
    // Backspace and the mouse's back and forward buttons reach eventFilter before the control
    // under them.
    window.installEventFilter(this);
    for (QWidget* control : window.findChildren<QWidget*>())
        control->installEventFilter(this);
}

void GalleryHistory::shown() {
    const FormState& now = gallery_.state();
    if (!views_.empty() && now == views_[current_])
        return; // a view shown again, or a change that changed nothing
    // Example: with views A, B, C and current_ 0 after going back twice, a new view D erases B and
    // C, giving A, D with current_ 1. With no views yet, min(1, 0) is 0 and nothing is erased.
    views_.erase(views_.begin() + std::ptrdiff_t(std::min(current_ + 1, views_.size())),
                 views_.end()); // a new step drops the views ahead
    views_.push_back(now);
    // On the 101st view the oldest is dropped, so the size stays 100 and current_ becomes 99.
    if (views_.size() > kViews)
        views_.pop_front();
    current_ = views_.size() - 1;
    enableSteps();
}

void GalleryHistory::back() {
    if (current_ > 0)
        go(current_ - 1);
}

void GalleryHistory::forward() {
    if (current_ + 1 < views_.size())
        go(current_ + 1);
}

void GalleryHistory::go(std::size_t view) {
    // current_ is set before restoreState. If the restored state comes back through shown(), it
    // then equals views_[current_] and adds no step.
    current_ = view;
    gallery_.restoreState(views_[view]);
    enableSteps();
}

void GalleryHistory::enableSteps() {
    back_->setEnabled(current_ > 0);
    forward_->setEnabled(current_ + 1 < views_.size());
}

bool GalleryHistory::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Backspace with any modifier, or while typing into text, passes on to its control
        // unchanged.
        if (key->key() != Qt::Key_Backspace || key->modifiers() != Qt::NoModifier ||
            typingIntoText())
            return false;
        back();
        return true;
    }
    // The back and forward buttons are no clicks: their press and release go nowhere else.
    const bool button = event->type() == QEvent::MouseButtonPress ||
                        event->type() == QEvent::MouseButtonRelease ||
                        event->type() == QEvent::MouseButtonDblClick;
    if (!button)
        return false;
    const Qt::MouseButton pressed = static_cast<QMouseEvent*>(event)->button();
    if (pressed != Qt::BackButton && pressed != Qt::ForwardButton)
        return false;
    // Only the press moves a step. The release and the double-click are still swallowed, so a
    // double-click on the back button does not go back a second time.
    if (event->type() == QEvent::MouseButtonPress)
        pressed == Qt::BackButton ? back() : forward();
    return true;
}

} // namespace fg::gallery
