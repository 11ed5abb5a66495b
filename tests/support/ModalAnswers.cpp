// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ModalAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace fg::test {

// The timer fires every 5 ms for as long as this object lives, so a dialog opened by the program
// is answered from inside the dialog's own event loop; the connection goes when the member timer
// is destroyed.
ModalAnswers::ModalAnswers(Answers answers) : answers_(std::move(answers)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
    timer_.start(5);
}

void ModalAnswers::answer() {
    // Most ticks find no modal and do nothing; a modal that is none of the three kinds below is
    // left open and is looked at again on each tick.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // Any file dialog is taken for a save dialog; the expectation fails the test when it is an
    // open dialog, but it is answered all the same.
    if (auto* save = qobject_cast<QFileDialog*>(modal)) {
        EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
        ++saveDialogs;
        if (!answers_.fileType.isEmpty()) {
            EXPECT_TRUE(save->nameFilters().contains(answers_.fileType))
                << save->nameFilters().join(u'|').toStdString();
            save->selectNameFilter(answers_.fileType);
        }
        // The name is put in as if typed, then accept() takes the place of the dialog's Save
        // button.
        save->selectFile(answers_.file);
        static_cast<QDialog*>(save)->accept(); // as the dialog's Save button
    } else if (modal->inherits("QPrintDialog")) {
        // Qt's own print dialog: "print to file" with the file's name in its field.
        ++printDialogs;
        // The print dialog's output file field is found by its object name; when there is none the
        // test fails but the dialog is still accepted.
        auto* file = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
        EXPECT_TRUE(file) << "the print dialog offers no output file";
        if (file)
            file->setText(answers_.printFile);
        static_cast<QDialog*>(modal)->accept(); // as its Print button
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        messages << box->text();
        titles << box->windowTitle();
        // With no button asked for, or one the box does not have (button() then gives null), the
        // box is answered with accept().
        QAbstractButton* button =
            answers_.button == QMessageBox::NoButton ? nullptr : box->button(answers_.button);
        if (button)
            button->click();
        else
            box->accept();
    }
}

} // namespace fg::test
