// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A portrait (PictureBox): an opaque box with a flat or 3D border, its client area filled
// with BackColor and its picture drawn at its own size from the top-left, cut off at the
// client area's edges. Controls nested in it are its children, clipped to its client area.
// Its picture is decoded when it first shows, or once its window's first frame is out.

#include "pictures/PictureCache.h"
#include "scene/model/SceneRecord.h"
#include "scene/runtime/Event.h"
#include "scene/widgets/ClickTracker.h"

#include <QWidget>

namespace fg {

class FormWindow;

class PortraitBox : public QWidget {
    Q_OBJECT

public:
    PortraitBox(FormWindow& window, const SceneRecord& record, QWidget* parent);

    const SceneRecord& record() const { return record_; }
    QRect clientArea() const;

    // Raises an event of this portrait, as the mouse does; and whether a handler takes it.
    void raiseEvent(Event event);
    // A double-click as the mouse's: its first press and release are a click, then comes the
    // double-click.
    void raiseDoubleClick();
    bool reactsTo(Event event) const;

    // Decodes the picture if that has not been done yet.
    void preparePicture();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    FormWindow& window_;
    const SceneRecord& record_;
    pictures::SharedImage picture_;
    bool pictureDecoded_ = false; // a picture that failed stays null
    ClickTracker click_;
};

} // namespace fg
