// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/FindAction.h"

#include "app/actions/WindowAction.h"
#include "app/find/FindField.h"
#include "app/find/FindPlaces.h"
#include "app/find/PersonSearch.h"
#include "gallery/TreeOpeners.h"
#include "scene/runtime/FormsRuntime.h"
#include "scene/runtime/ProgramText.h"
#include "scene/widgets/FormWindow.h"
#include "scene/widgets/PortraitBox.h"

#include <QTimer>

namespace fg::app {
namespace {

// The result is null where the window has no record of that name, or the record has no portrait
// control.
PortraitBox* portraitOf(const FormWindow& window, std::string_view name) {
    const SceneRecord* record = window.record(text(name));
    return record ? window.controls().portrait(*record) : nullptr;
}

// Points at a portrait as the pointer does, and gives it the keyboard's focus with its frame.
void pointAt(FormWindow& window, std::string_view name) {
    PortraitBox* portrait = portraitOf(window, name);
    if (!portrait)
        return;
    // Raising MouseMove runs the portrait's own handler, so a tree window shows the person's
    // facts.
    portrait->raiseEvent(Event::MouseMove);
    // This attribute makes the focus frame show, as it does for focus moved by the keyboard.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    portrait->setFocus(Qt::OtherFocusReason);
}

std::string windowName(const FormWindow& window) {
    // instance() is dereferenced without a check, so every caller tests isLoaded first.
    return window.instance()->windowClass().name.toStdString();
}

} // namespace

FindAction::FindAction(FormWindow& window)
    : QAction(QStringLiteral("Person suchen…"), &window), window_(window) {
    makeWindowAction(*this, window, QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(this, &QAction::triggered, this, &FindAction::openField);
}

void FindAction::openField() {
    if (!window_.isLoaded())
        return;
    // The field, with this window class's findable people, is made on first use and then reused.
    // The QPointer turns null if the field is destroyed, and then the field is made again.
    if (!field_) {
        const std::vector<family::Who> people = findablePeople(windowName(window_));
        field_ =
            new FindField(window_, PersonSearch(people), [this](family::Who who) { show(who); });
    }
    field_->open();
}

void FindAction::show(family::Who who) {
    if (!window_.isLoaded())
        return;
    const std::string window = windowName(window_);
    // Outside the gallery the person can only be pointed at in this window. Where their portrait
    // is not here, nothing happens.
    if (window != kGalleryWindow) {
        if (const auto place = portraitIn(window, who))
            pointAt(window_, place->portrait);
        return;
    }
    // A person with a family view in the gallery is shown by a click on that family's portrait.
    if (const auto family = galleryFamilyOf(who)) {
        if (PortraitBox* portrait = portraitOf(window_, family->portrait))
            portrait->raiseEvent(Event::Click);
        return;
    }
    const auto tree = treeFactsOf(who);
    if (!tree)
        return;
    // Otherwise the person is reached through the gallery portrait that opens their tree window,
    // found in kTreeOpeners by the window's name. A missing opener or portrait ends the search.
    const auto opener =
        std::ranges::find(gallery::kTreeOpeners, tree->window, &gallery::TreeOpener::window);
    PortraitBox* openerPortrait =
        opener == gallery::kTreeOpeners.end() ? nullptr : portraitOf(window_, opener->portrait);
    if (!openerPortrait)
        return;
    // The double-click's handler shows the tree window modally and returns once it is
    // closed: the person is pointed at from inside, once the window is open.
    FormsRuntime& runtime = window_.instance()->runtime();
    // A zero-delay timer fires from the event loop that the modal tree window runs after the
    // double-click below. The reference is therefore checked to be shown modally before the person
    // is pointed at there. The runtime is captured by reference and the place by value.
    QTimer::singleShot(0, &window_, [&runtime, place = *tree] {
        const auto& reference = runtime.programReference(fg::text(place.window));
        if (!reference || !reference->isShownModally())
            return;
        if (FormWindow* treeWindow = FormWindow::of(*reference))
            pointAt(*treeWindow, place.portrait);
    });
    // This call comes after the timer is set, because it does not return until the tree window
    // closes.
    openerPortrait->raiseEvent(Event::DblClick);
}

} // namespace fg::app
