// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace fg {

// Counted references to a window or a control: taken for one operation, released at the end
// of their scope, on error paths too. The runtime can tell how many are outstanding.
class CountedReference {
public:
    CountedReference();
    CountedReference(CountedReference&& other) noexcept;
    CountedReference& operator=(CountedReference&&) = delete;
    CountedReference(const CountedReference&) = delete;
    ~CountedReference();

    static int outstanding();

private:
    bool held_ = true;
};

} // namespace fg
