#pragma once

#include "platform/scene/object.h"

#include <string>

namespace ui {

/// A column of copies of one hidden row. The row and its parent, the content of a scroll view, both hang from their
/// top edge, so that the rows stay where they are when the list grows.
struct RowList {
    scene::Object pattern;
    float gap = 0;

    /// Makes a row at place `index`, counted from 0, and ends the list below it.
    scene::Object Add(std::string name, int index) const;

    void MoveTo(scene::Object row, int index) const;

    /// Makes the list as long as `count` rows need.
    void EndAfter(int count) const;

    /// Destroys every row. The pattern must have no other siblings.
    void Clear() const;

    /// Stops a glide and shows the first rows.
    void ScrollToTop() const;
};

} // namespace ui
