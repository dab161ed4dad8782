/*
 * Implements the members of a record object, with lookup by name, and the reading and writing of a
 * whole record file.
 */
#include "persistence/record/record.h"

#include "platform/files.h"

#include <algorithm>

namespace record {

Object::Object(std::string className) : className_(std::move(className)) {}

Object& Object::Add(std::string name, Value value)
{
    members_.push_back({std::move(name), std::move(value)});
    return *this;
}

const Value& Object::Find(std::string_view name) const
{
    // Add does not look for duplicates and the search starts at the front, so the first member
    // added under a name wins.
    const auto member = std::ranges::find(members_, name, &Member::name);
    if (member == members_.end())
        throw Error(className_ + " has no member '" + std::string(name) + "'");
    return member->value;
}

void Write(const std::string& path, const Object& root)
{
    // Serialize finishes before WriteAll is entered, so an exception from it leaves the file
    // untouched.
    files::WriteAll(path, Serialize(root));
}

Object Read(const std::string& path, std::string_view className)
{
    Object root = Deserialize(files::ReadAll(path));
    if (root.ClassName() != className)
        throw Error("the record is no " + std::string(className));
    return root;
}

} // namespace record
