// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that bench/latency measures the program against: a bare Qt Widgets window of the
// gallery's size and place on the screen, filled with one colour, that repaints itself in
// the other colour on each press. No pictures, no child widgets, no text. With --text it
// also draws one line in the info lists' font, for what text alone costs in Qt.
#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QWidget>

namespace {

// The gallery's client area on the screen, in pixels (its stored client rectangle of 240,
// 2310, 13080 x 7080 twips at 15 twips to the pixel); bench/latency checks that they agree.
constexpr QRect kGalleryClient(16, 154, 872, 472);

class BareWindow : public QWidget {
public:
    explicit BareWindow(bool text) : text_(text) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setWindowTitle(QStringLiteral("Bare Qt window"));
        setGeometry(kGalleryClient);
        setFixedSize(kGalleryClient.size());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), second_ ? QColor(0x9F, 0x85, 0x4F) : QColor(0x4F, 0x85, 0x9F));
        if (text_) {
            QFont font(QStringLiteral("DejaVu Sans Condensed"));
            font.setPixelSize(10);
            painter.setFont(font);
            painter.drawText(20, 20, QStringLiteral("Kelvorn, geb. 1901"));
        }
    }
    void mousePressEvent(QMouseEvent*) override {
        second_ = !second_;
        update();
    }

private:
    const bool text_;
    bool second_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    BareWindow window(QCoreApplication::arguments().contains(QStringLiteral("--text")));
    window.show();
    return QApplication::exec();
}
