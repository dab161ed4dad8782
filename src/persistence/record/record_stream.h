#pragma once

#include "persistence/record/record_format.h"

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

/// The first half of reading: a stream as the flat table of objects that it spells out.
namespace record::format {

struct Null {};
struct Reference {
    int id = 0;
};
/// One member's or array element's value.
using Slot = std::variant<Null, Reference, int, bool, std::uint64_t, float>;

struct TypeInfo {
    BinaryType type = BinaryType::String;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;
};

struct ClassInfo {
    std::string name;
    bool isSystemClass = false;
    std::vector<std::string> memberNames;
    std::vector<TypeInfo> memberTypes;
};

struct Instance {
    std::shared_ptr<const ClassInfo> info;
    std::vector<Slot> values;
};

struct Array {
    TypeInfo element;
    std::vector<int> lengths;
    std::vector<Slot> values;
};

struct Stream {
    int rootId = 0;
    std::map<int, std::variant<std::string, Instance, Array>> objects;
};

/// Throws record::Error for a stream that is cut short or malformed. References are not followed yet.
Stream ParseStream(std::string_view bytes);

} // namespace record::format
