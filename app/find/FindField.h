// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The find field: a small line over the top of a window, in front of the scene, that moves
// nothing. It lists the people whose names begin with what the user types, as completions;
// Return takes the highlighted one, else the best match, and hands the person on. Escape
// closes it and gives the focus back to where it was; so does any move of the focus away.
// Where nobody matches, the field says so and Return finds nobody.

#include "app/find/PersonSearch.h"

#include <QLineEdit>
#include <QPointer>
#include <functional>

class QCompleter;
class QLabel;
class QStringListModel;

namespace fg::app {

class FindField : public QLineEdit {
    Q_OBJECT

public:
    FindField(QWidget& window, PersonSearch search, std::function<void(family::Who)> found);

    // Shows the field empty over the window's top and gives it the focus.
    void open();
    // Hides it and gives the focus back to the widget that had it before.
    void close();

    static QString noMatchText() { return QStringLiteral("Niemand gefunden"); }
    // Whether the field says that nobody matches what is typed.
    bool saysNoMatch() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void typed(const QString& text);
    void take(); // Return: the person typed, or the note that there is nobody
    void choose(const PersonSearch::Entry& entry);
    void showNoMatch(bool noMatch);

    PersonSearch search_;
    std::function<void(family::Who)> found_;
    QStringListModel* completions_;
    QCompleter* completer_;
    QLabel* noMatch_;
    QPointer<QWidget> focusBefore_;
    bool keyboardFocusBefore_ = false; // whether the focus frame showed
    bool closing_ = false;
};

} // namespace fg::app
