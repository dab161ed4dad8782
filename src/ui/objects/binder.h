#pragma once

#include "platform/scene/object.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace ui {

/// Looks up the objects below one base path. A path that the scene lacks throws an error that names it.
///
///     const ui::Binder at("/Canvas/pageAdd");
///     pageAdd = at.Off();
///     pageAdd_button_back = at("Panel/button_back");
///     at.Each(pageCell_bar, "Panel/bar#/bar", 1);
class Binder {
public:
    explicit Binder(std::string basePath) : root(std::move(basePath)) {}

    /// The object at that path below the base; with no path, the base itself.
    scene::Object operator()(std::string_view path = {}) const;

    /// The same, switched off.
    scene::Object Off(std::string_view path = {}) const;

    /// Fills `objects` from a path whose "#" stands for a number that counts up from `firstNumber`.
    void Each(std::span<scene::Object> objects, std::string_view pattern, int firstNumber = 0) const;

    /// A binder for the objects below `path`.
    Binder Below(std::string_view path) const;

private:
    std::string PathTo(std::string_view path) const;

    std::string root;
};

} // namespace ui
