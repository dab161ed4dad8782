#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Saved records: files that hold one object each, in the binary serialisation format MS-NRBF.
///
///     record::Object grid("StorageMine");
///     grid.Add("cell", std::vector<int>(407)).Add("count", 0);
///     record::Write(path, grid);
///
///     const int count = record::Read(path, "StorageMine").Get<int>("count");
namespace record {

/// The stream is damaged, or is not the record that was asked for.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object;

/// A string member, which may be null.
using Text = std::optional<std::string>;

/// A rectangular array: [row, column] is values[row * columns + column].
struct IntGrid {
    int rows = 0;
    int columns = 0;
    std::vector<int> values;
};

/// A growable list, as opposed to an array.
template <class T>
struct List {
    std::vector<T> items;
};

/// A growable list of objects that are all of one class and have the same members.
struct ObjectList {
    std::string className;
    std::vector<Object> items;
};

/// What a member can hold; std::vector<int> is a plain array.
using Value = std::variant<int, bool, std::uint64_t, float, Text, std::vector<int>, IntGrid, List<int>, List<bool>,
                           List<std::uint64_t>, List<std::string>, ObjectList>;

struct Member {
    std::string name;
    Value value;
};

/// An instance of a class: its members are stored in the order in which they were added.
class Object {
public:
    explicit Object(std::string className);

    Object& Add(std::string name, Value value);

    /// Throws Error when there is no such member, or it holds another type (a null array or list does).
    template <class T>
    const T& Get(std::string_view name) const
    {
        if (const T* value = std::get_if<T>(&Find(name)))
            return *value;
        throw Error("member '" + std::string(name) + "' of " + className_ + " has an unexpected type");
    }

    const std::string& ClassName() const { return className_; }
    const std::vector<Member>& Members() const { return members_; }

private:
    const Value& Find(std::string_view name) const;

    std::string className_;
    std::vector<Member> members_;
};

std::string Serialize(const Object& root);
/// Throws Error for a stream that is damaged in any way; it never allocates more than the stream's size warrants.
Object Deserialize(std::string_view bytes);

/// Replaces the file as a whole; after a failure (files::Error) the old file is intact.
void Write(const std::string& path, const Object& root);
/// Throws files::Error when the file cannot be read, Error when it is damaged or of another class.
/// The lengths and values of arrays and lists are whatever the file says: check them.
Object Read(const std::string& path, std::string_view className);

} // namespace record
