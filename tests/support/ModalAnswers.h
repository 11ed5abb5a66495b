// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the dialogs that the program shows modally while it lives, from a timer, as a user
// would: a save dialog with a file name (and a file type, where one is given), a print
// dialog by printing to a PDF file, a message box with its text noted, by a given button or
// else its default.

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace fg::test {

class ModalAnswers {
public:
    struct Answers {
        QString file;      // typed into a save dialog
        QString fileType;  // the save dialog's type, as it names it; else its first
        QString printFile; // the PDF a print dialog prints to
        QMessageBox::StandardButton button = QMessageBox::NoButton; // else the default
    };
    static Answers saveAs(QString file, QString fileType = {}) {
        Answers answers;
        answers.file = std::move(file);
        answers.fileType = std::move(fileType);
        return answers;
    }
    static Answers printTo(QString file) {
        Answers answers;
        answers.printFile = std::move(file);
        return answers;
    }
    explicit ModalAnswers(Answers answers);

    int saveDialogs = 0;
    int printDialogs = 0;
    QStringList messages; // the message boxes' texts, in order
    QStringList titles;   // and their titles

private:
    void answer();

    Answers answers_;
    QTimer timer_;
};

} // namespace fg::test
