#include "SoakModel.h"

#include "tests/trees/TreeWindows.h"

namespace fg::test {

void GalleryModel::click(int portrait) {
    const ClickCase* c = clickCase(portrait);
    if (!c)
        return; // no Click handler: nothing changes
    switch (c->kind) {
    case Kind::WithName:
        view_ = portrait;
        listShown_ = true;
        nameOf_ = portrait;
        break;
    case Kind::WithoutName:
        view_ = portrait;
        listShown_ = false;
        nameOf_ = 0;
        break;
    case Kind::NameOnly:
        listShown_ = true;
        nameOf_ = portrait;
        break;
    }
}

GalleryState GalleryModel::expected() const {
    if (view_ == 0)
        return {{1}, kAlwaysShownLines, listShown_, {}};
    return viewOf(*clickCase(view_), listShown_, nameOf_);
}

void TreeListModel::pointerOnPortrait(const QString& portrait) {
    if (hoverCount(window_, portrait) == 0)
        return; // no MouseMove handler: the list stays as it is
    shown_ = true;
    owner_ = portrait;
}

} // namespace fg::test
