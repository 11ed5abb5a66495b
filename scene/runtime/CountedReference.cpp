// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/runtime/CountedReference.h"

namespace fg {
namespace {

// One count for all CountedReference objects.
int outstandingReferences = 0;

} // namespace

CountedReference::CountedReference() {
    ++outstandingReferences;
}
// The new object keeps held_ true and takes over the single decrement, so a move leaves the count
// unchanged.
CountedReference::CountedReference(CountedReference&& other) noexcept {
    other.held_ = false;
}
CountedReference::~CountedReference() {
    if (held_)
        --outstandingReferences;
}
int CountedReference::outstanding() {
    return outstandingReferences;
}

} // namespace fg
