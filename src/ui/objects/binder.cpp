/*
 * Turns paths relative to a base into full scene paths and looks up the objects there.
 */
#include "ui/objects/binder.h"

#include "base/text.h"

namespace ui {

scene::Object Binder::operator()(std::string_view path) const
{
    return scene::Find(PathTo(path));
}

scene::Object Binder::Off(std::string_view path) const
{
    const scene::Object object = (*this)(path);
    object.Hide();
    return object;
}

void Binder::Each(std::span<scene::Object> objects, std::string_view pattern, int firstNumber) const
{
    // The span's length decides how many are looked up: three objects and a first number of 1 give
    // bar1, bar2 and bar3.
    for (scene::Object& object : objects)
        object = (*this)(base::ReplaceAll(pattern, "#", std::to_string(firstNumber++)));
}

Binder Binder::Below(std::string_view path) const
{
    return Binder(PathTo(path));
}

std::string Binder::PathTo(std::string_view path) const
{
    // An empty path means the base itself, so no slash may be added.
    return path.empty() ? root : root + "/" + std::string(path);
}

} // namespace ui
