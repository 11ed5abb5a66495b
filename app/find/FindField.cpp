// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/find/FindField.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QStringListModel>

namespace fg::app {
namespace {

constexpr int kMargin = 8;  // from the window's top, and at least from its sides
constexpr int kWidth = 300; // where the window is wide enough
constexpr int kPadding = 6; // around the note of no match, inside the field

} // namespace

// The field, its model, completer and note are children of the window or of the field, so Qt
// deletes them with their parents.
FindField::FindField(QWidget& window, PersonSearch search, std::function<void(family::Who)> found)
    : QLineEdit(&window), search_(std::move(search)), found_(std::move(found)),
      completions_(new QStringListModel(this)), completer_(new QCompleter(completions_, this)),
      noMatch_(new QLabel(noMatchText(), this)) {
    setPlaceholderText(QStringLiteral("Person suchen…"));
    setAccessibleName(QStringLiteral("Person suchen"));
    setClearButtonEnabled(false);
    // The field shows only through open().
    hide();

    // The field matches the names itself (PersonSearch); the completer shows what it found.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(10);
    setCompleter(completer_);
    completer_->popup()->setAccessibleName(QStringLiteral("Gefundene Personen"));
    completer_->popup()->installEventFilter(this); // before the completer's own filter
    connect(completer_, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& label) {
                // A label that names no entry does nothing.
                if (const PersonSearch::Entry* entry = search_.withLabel(label))
                    choose(*entry);
            });
    // textEdited comes only from the user's typing, not from clear() or setText(), so open()'s
    // clear() does not run a search.
    connect(this, &QLineEdit::textEdited, this, &FindField::typed);

    QPalette quiet = noMatch_->palette();
    quiet.setColor(QPalette::WindowText, quiet.color(QPalette::PlaceholderText));
    noMatch_->setPalette(quiet);
    noMatch_->hide();
}

void FindField::open() {
    auto* window = parentWidget();
    // A window 500 wide gives a field 300 wide at x 100; one 200 wide gives a field 184 wide at x
    // 8, the margin on each side.
    const int width = std::min(kWidth, window->width() - 2 * kMargin);
    setGeometry((window->width() - width) / 2, kMargin, width, sizeHint().height());
    // Opened again while showing, the field keeps its text and remembered focus and only selects
    // the text again.
    if (!isVisible()) {
        focusBefore_ = window->focusWidget();
        // The field takes the focus by a shortcut, which would show the focus frame on
        // whatever gets the focus back; it shows only if it showed before.
        keyboardFocusBefore_ = window->testAttribute(Qt::WA_KeyboardFocusChange);
        clear();
        showNoMatch(false);
        show();
    }
    // Above the scene's controls, which may have been raised after the field was shown.
    raise();
    selectAll();
    setFocus(Qt::ShortcutFocusReason);
}

void FindField::close() {
    // Moving the focus and hiding the field send it a focus-out, which calls close() again;
    // closing_ stops that second run.
    if (!isVisible() || closing_)
        return;
    closing_ = true;
    completer_->popup()->hide();
    if (focusBefore_ && focusBefore_->isVisible())
        focusBefore_->setFocus(Qt::OtherFocusReason);
    else
        clearFocus();
    hide();
    // Set after the focus has moved back, so the attribute stays as it was before the field
    // opened.
    parentWidget()->setAttribute(Qt::WA_KeyboardFocusChange, keyboardFocusBefore_);
    closing_ = false;
}

bool FindField::saysNoMatch() const {
    return !noMatch_->isHidden();
}

void FindField::typed(const QString& text) {
    QStringList labels;
    for (const PersonSearch::Entry* entry : search_.matches(text))
        labels << entry->label;
    completions_->setStringList(labels);
    // Blanks alone give no labels but also no note.
    showNoMatch(labels.isEmpty() && !text.trimmed().isEmpty());
    if (!labels.isEmpty())
        completer_->complete();
}

void FindField::take() {
    // First the label exactly, as picked from the list or typed out, then the first of the
    // matches, which matches() puts best first.
    const PersonSearch::Entry* entry = search_.withLabel(text());
    if (!entry) {
        const auto found = search_.matches(text());
        entry = found.empty() ? nullptr : found.front();
    }
    if (entry) {
        choose(*entry);
        return;
    }
    showNoMatch(!text().trimmed().isEmpty());
    QApplication::beep();
}

void FindField::choose(const PersonSearch::Entry& entry) {
    if (!isVisible())
        return; // the completer's choice and its Return are one
    // The field is closed and the focus given back before the person is handed on to found_.
    close();
    found_(entry.who);
}

void FindField::showNoMatch(bool noMatch) {
    // An unchanged state sends no accessibility event.
    if (noMatch == saysNoMatch())
        return;
    noMatch_->setVisible(noMatch);
    if (noMatch) {
        const QSize size = noMatch_->sizeHint();
        // The note sits at the field's right edge, kPadding in, centred in its height.
        noMatch_->setGeometry(width() - size.width() - kPadding, (height() - size.height()) / 2,
                              size.width(), size.height());
    }
    // A note 100 wide makes a right text margin of 112, so the typed text never runs under it.
    setTextMargins(0, 0, noMatch ? noMatch_->sizeHint().width() + 2 * kPadding : 0, 0);
    setAccessibleDescription(noMatch ? noMatchText() : QString());
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void FindField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        take();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void FindField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The completions' list takes no focus of its own; anything else does.
    if (event->reason() != Qt::PopupFocusReason)
        close();
}

bool FindField::eventFilter(QObject* watched, QEvent* event) {
    // Escape in the list closes the whole field; returning true keeps the completer from handling
    // that Escape itself.
    if (watched == completer_->popup() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QLineEdit::eventFilter(watched, event);
}

} // namespace fg::app
