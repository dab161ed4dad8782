// The second half of reading: following the references of a parsed stream from its root.
#include "persistence/record/record.h"
#include "persistence/record/record_stream.h"

#include <algorithm>
#include <span>

namespace record {
namespace {

using namespace format;

/// The game's records nest two deep; anything far beyond that is a cycle.
constexpr int MAX_DEPTH = 8;
/// An object that is referred to many times is copied as often, so the copying is bounded too.
constexpr std::size_t COPIES_PER_BYTE = 64;

// A mismatch throws record::Error, so a malformed stream fails in one way, whichever place
// expected another type.
template <class T, class Variant>
const T& As(const Variant& variant)
{
    if (const T* value = std::get_if<T>(&variant))
        return *value;
    throw Error("a value is not of the type that its place calls for");
}

// Owns the parsed table for as long as it is being followed. Nothing is added to the table here,
// so the references that Target hands out stay valid throughout the recursion.
class Resolver {
public:
    // A stream of 100 bytes may thus be copied out as 6400 units at most.
    explicit Resolver(std::string_view bytes) : stream_(ParseStream(bytes)), copiesLeft_(bytes.size() * COPIES_PER_BYTE)
    {
    }

    Object Root() { return ToObject(As<Instance>(Target(Reference{stream_.rootId})), 0); }

private:
    // A slot that holds a null or a number throws here, so callers that accept nulls must test for
    // them first.
    const std::variant<std::string, Instance, Array>& Target(const Slot& slot) const
    {
        const auto object = stream_.objects.find(As<Reference>(slot).id);
        if (object == stream_.objects.end())
            throw Error("a reference leads nowhere");
        return object->second;
    }

    void CountCopies(std::size_t count)
    {
        // Each copy costs one unit more than its size, so even endless empty strings use up the
        // budget. The test refuses equality because of that extra unit: with 10 left, a count of 9
        // leaves 0 and a count of 10 throws, and the subtraction never wraps.
        if (count >= copiesLeft_)
            throw Error("the record is far larger than its stream");
        copiesLeft_ -= count + 1;
    }

    std::string Copy(const std::string& text)
    {
        CountCopies(text.size());
        return text;
    }

    template <class T>
    std::vector<T> ToNumbers(std::span<const Slot> slots)
    {
        CountCopies(slots.size());
        std::vector<T> numbers;
        for (const Slot& slot : slots)
            numbers.push_back(As<T>(slot));
        return numbers;
    }

    // The root has depth 0 and each list of objects adds one, so depth 8 still passes and 9
    // throws. This also ends a list that contains its own owner.
    Object ToObject(const Instance& instance, int depth)
    {
        if (depth > MAX_DEPTH)
            throw Error("the record's objects are nested too deeply");
        Object object(Copy(instance.info->name));
        // Names and values can share an index because the parser appends exactly one slot for each
        // member.
        for (std::size_t i = 0; i < instance.values.size(); ++i)
            object.Add(Copy(instance.info->memberNames[i]), ToValue(instance.values[i], depth));
        return object;
    }

    Value ToValue(const Slot& slot, int depth)
    {
        return std::visit(
            [&]<class T>(const T& value) -> Value {
                // A null carries no type, so it becomes a Text without a value, whatever its
                // member was declared as.
                if constexpr (std::is_same_v<T, Null>)
                    return Text{};
                else if constexpr (std::is_same_v<T, Reference>)
                    return Follow(slot, depth);
                else
                    return value;
            },
            slot);
    }

    Value Follow(const Slot& reference, int depth)
    {
        const auto& target = Target(reference);
        if (const auto* text = std::get_if<std::string>(&target))
            return Text{Copy(*text)};
        // A member can hold an object only as a list. Plain objects are reached as the root or as
        // items of a list.
        if (const auto* list = std::get_if<Instance>(&target))
            return ToList(*list, depth);

        const Array& array = As<Array>(target);
        if (array.lengths.size() == 1)
            return ToNumbers<int>(array.values);
        // The parser accepts ranks 1 and 2 only, so a second length exists here.
        return IntGrid{array.lengths[0], array.lengths[1], ToNumbers<int>(array.values)};
    }

    static const Slot& ListMember(const Instance& list, std::string_view name)
    {
        const auto& names = list.info->memberNames;
        const auto member = std::ranges::find(names, name);
        if (!list.info->isSystemClass || member == names.end())
            throw Error("a member holds an object that is no list");
        return list.values[static_cast<std::size_t>(member - names.begin())];
    }

    Value ToList(const Instance& list, int depth)
    {
        const Array& array = As<Array>(Target(ListMember(list, LIST_ITEMS)));
        const int size = As<int>(ListMember(list, LIST_SIZE));
        // The array may be longer than the list: with five items in eight slots, only the first
        // five are read and the spare ones are dropped.
        if (size < 0 || size > std::ssize(array.values))
            throw Error("a list's size does not fit its array");
        const auto items = std::span(array.values).first(static_cast<std::size_t>(size));

        if (array.element.type == BinaryType::String)
            return ToTexts(items);
        if (array.element.type == BinaryType::Class)
            return ToObjects(array.element.className, items, depth);
        if (array.element.primitive == PrimitiveType::Boolean)
            return List<bool>{ToNumbers<bool>(items)};
        if (array.element.primitive == PrimitiveType::UInt64)
            return List<std::uint64_t>{ToNumbers<std::uint64_t>(items)};
        // Whatever is left is read as ints, and As throws at the first item that is something
        // else.
        return List<int>{ToNumbers<int>(items)};
    }

    List<std::string> ToTexts(std::span<const Slot> items)
    {
        List<std::string> texts;
        // A null in a list of strings becomes an empty string, since these items have no state for
        // a missing text.
        for (const Slot& item : items)
            texts.items.push_back(Copy(std::holds_alternative<Null>(item) ? "" : As<std::string>(Target(item))));
        return texts;
    }

    ObjectList ToObjects(const std::string& className, std::span<const Slot> items, int depth)
    {
        ObjectList objects{.className = Copy(className)};
        // A null item is refused here, because Target needs a reference.
        for (const Slot& item : items)
            objects.items.push_back(ToObject(As<Instance>(Target(item)), depth + 1));
        return objects;
    }

    Stream stream_;
    // One budget for the whole record, not one for each object.
    std::size_t copiesLeft_;
};

} // namespace

Object Deserialize(std::string_view bytes)
{
    return Resolver(bytes).Root();
}

} // namespace record
