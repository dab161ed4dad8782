/*
 * Turns a tree of objects into a stream that the reader in this namespace can follow. Run writes
 * the header, the library and the root; on the way, each array, list or nested object is given an
 * id and a reference, and its body is queued. The queue is then worked off from the front, and
 * bodies may add further ones at its back. Queued work holds references into the tree, so the tree
 * must stay alive and unchanged until Run returns.
 */
#include "persistence/record/record.h"
#include "persistence/record/record_format.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>

namespace record {
namespace {

using namespace format;

constexpr int ROOT_ID = 1;
constexpr int NO_HEADER_ID = -1;
constexpr int LIBRARY_ID = 2;
/// The full names of the game's library and the platform's, as a standard reader resolves them.
constexpr std::string_view LIBRARY_NAME = "Gridwright, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view PLATFORM_LIBRARY_NAME =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// None marks a type that is not written as a bare number. The Primitive concept rests on this
// default, so a new number type needs its own specialization before the templates below treat it
// as one.
template <class T>
constexpr PrimitiveType PRIMITIVE = PrimitiveType::None;
template <>
constexpr PrimitiveType PRIMITIVE<bool> = PrimitiveType::Boolean;
template <>
constexpr PrimitiveType PRIMITIVE<int> = PrimitiveType::Int32;
template <>
constexpr PrimitiveType PRIMITIVE<float> = PrimitiveType::Single;
template <>
constexpr PrimitiveType PRIMITIVE<std::uint64_t> = PrimitiveType::UInt64;

template <class T>
concept Primitive = (PRIMITIVE<T> != PrimitiveType::None);

/// A member as its class declares it.
struct Declaration {
    std::string_view name;
    BinaryType type;
    PrimitiveType primitive = PrimitiveType::None;
    // Used only for the types SystemClass and Class.
    std::string className{};
};

std::string PlatformType(std::string_view name)
{
    return "System." + std::string(name) + ", " + std::string(PLATFORM_LIBRARY_NAME);
}

// These overloads take the list for its type; only the one for ObjectList looks inside. An empty
// list therefore has a full name too.
std::string ElementName(const List<int>&)
{
    return PlatformType("Int32");
}
std::string ElementName(const List<bool>&)
{
    return PlatformType("Boolean");
}
std::string ElementName(const List<std::uint64_t>&)
{
    return PlatformType("UInt64");
}
std::string ElementName(const List<std::string>&)
{
    return PlatformType("String");
}
std::string ElementName(const ObjectList& list)
{
    return list.className + ", " + std::string(LIBRARY_NAME);
}

/// The platform's generic list, named as the platform's own writer names it.
template <class AnyList>
std::string ListClassName(const AnyList& list)
{
    return "System.Collections.Generic.List`1[[" + ElementName(list) + "]]";
}

// Derives the declaration from the value's C++ type. The value itself matters only in the last
// branch, which takes everything not matched before to be a list and asks for its class name.
template <class T>
Declaration Declare(std::string_view name, const T& value)
{
    if constexpr (Primitive<T>)
        return {name, BinaryType::Primitive, PRIMITIVE<T>};
    else if constexpr (std::is_same_v<T, Text>)
        return {name, BinaryType::String};
    else if constexpr (std::is_same_v<T, std::vector<int>>)
        return {name, BinaryType::PrimitiveArray, PrimitiveType::Int32};
    else if constexpr (std::is_same_v<T, IntGrid>)
        return {name, BinaryType::SystemClass, PrimitiveType::None, "System.Int32[,]"};
    else
        return {name, BinaryType::SystemClass, PrimitiveType::None, ListClassName(value)};
}

// The array behind a list is declared according to its items: bare numbers, strings, or objects of
// a named class.
template <Primitive T>
Declaration DeclareItems(const List<T>&)
{
    return {LIST_ITEMS, BinaryType::PrimitiveArray, PRIMITIVE<T>};
}
Declaration DeclareItems(const List<std::string>&)
{
    return {LIST_ITEMS, BinaryType::StringArray};
}
Declaration DeclareItems(const ObjectList& list)
{
    return {LIST_ITEMS, BinaryType::Class, PrimitiveType::None, list.className + "[]"};
}

/// A list's array starts at four slots and doubles.
std::size_t Capacity(std::size_t size)
{
    // Sizes 0, 3, 4 and 5 give 0, 4, 4 and 8.
    return size == 0 ? 0 : std::bit_ceil(std::max<std::size_t>(size, 4));
}

/// Numbers and strings stand where they are used. Every other object is referred to by its id and
/// follows once the records before it are complete.
class Writer {
public:
    std::string Run(const Object& root)
    {
        Put(RecordType::SerializedStreamHeader, ROOT_ID, NO_HEADER_ID, MAJOR_VERSION, MINOR_VERSION);
        // The library gets its id here, before the first class that names it.
        Put(RecordType::BinaryLibrary, LIBRARY_ID);
        PutString(LIBRARY_NAME);
        PutObject(ROOT_ID, root);
        // The entry runs while it is still in the queue and may append others. A deque keeps its
        // elements in place when it grows at the end; a vector could move the running function
        // away.
        for (; !owed_.empty(); owed_.pop_front())
            owed_.front()();
        Put(RecordType::MessageEnd);
        return std::move(bytes_);
    }

private:
    // Appends the raw bytes of each argument from left to right. The argument's type decides the
    // width: a record type takes one byte and an int four, so a count must not be passed as a
    // std::size_t.
    template <class... Numbers>
    void Put(Numbers... numbers)
    {
        (bytes_.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    }

    // The stream's counts are four bytes wide, whatever the width of std::size_t.
    void PutCount(std::size_t count) { Put(static_cast<int>(count)); }

    void PutString(std::string_view text)
    {
        std::size_t length = text.size();
        // For 300, the first byte is 0xAC (the low seven bits, 0x2C, with the top bit set) and the
        // last is 300 >> 7 = 2.
        for (; length >= LENGTH_CONTINUES; length >>= LENGTH_BITS_PER_BYTE)
            Put(static_cast<std::uint8_t>(length | LENGTH_CONTINUES));
        Put(static_cast<std::uint8_t>(length));
        bytes_ += text;
    }

    // Picks the shortest form: one byte for a single null, two bytes for up to 255, five beyond
    // that. A count of zero must write nothing, because the reader refuses an empty run.
    void PutNulls(std::size_t count)
    {
        if (count == 1)
            Put(RecordType::ObjectNull);
        else if (count > UINT8_MAX)
            Put(RecordType::ObjectNullMultiple, static_cast<int>(count));
        else if (count > 1)
            Put(RecordType::ObjectNullMultiple256, static_cast<std::uint8_t>(count));
    }

    void PutReference(std::function<void(int id)> putTarget)
    {
        // The id is taken now and passed to the queued body, so the reference and the object that
        // follows later agree.
        const int id = nextId_++;
        Put(RecordType::MemberReference, id);
        owed_.emplace_back([id, putTarget = std::move(putTarget)] { putTarget(id); });
    }

    template <class T>
    void PutValue(const T& value)
    {
        if constexpr (Primitive<T>)
            Put(value);
        else
            PutReference([this, &value](int id) { PutObject(id, value); });
    }

    // As plain overloads, this one and the next win over the template, which would queue a string
    // as a separate object. Equal strings are not shared; each gets its own id.
    void PutValue(const std::string& text)
    {
        Put(RecordType::BinaryObjectString, nextId_++);
        PutString(text);
    }

    // A missing text becomes a null, while an empty one is a string record of length 0, so the two
    // stay distinct.
    void PutValue(const Text& text)
    {
        if (text)
            PutValue(*text);
        else
            PutNulls(1);
    }

    // Must write exactly what the parser's TakeTypeDetail reads for the same type.
    void PutTypeDetail(const Declaration& member)
    {
        if (member.primitive != PrimitiveType::None)
            Put(member.primitive);
        if (member.type == BinaryType::SystemClass || member.type == BinaryType::Class)
            PutString(member.className);
        if (member.type == BinaryType::Class)
            Put(LIBRARY_ID);
    }

    /// The first object of a class describes it; later ones name that object.
    void PutClassHead(RecordType type, int id, const std::string& className, const std::vector<Declaration>& members)
    {
        // Only the first object's members are written. Objects with the same class name must
        // therefore have the same members in the same order, or the later values would be read
        // under the wrong declarations.
        const auto [first, isFirst] = firstOfClass_.try_emplace(className, id);
        if (!isFirst)
            return Put(RecordType::ClassWithId, id, first->second);

        Put(type, id);
        PutString(className);
        PutCount(members.size());
        // Three loops, because the format groups all names, then all types, then all details.
        for (const Declaration& member : members)
            PutString(member.name);
        for (const Declaration& member : members)
            Put(member.type);
        for (const Declaration& member : members)
            PutTypeDetail(member);
        if (type == RecordType::ClassWithMembersAndTypes)
            Put(LIBRARY_ID);
    }

    void PutObject(int id, const Object& object)
    {
        std::vector<Declaration> members;
        for (const Member& member : object.Members())
            members.push_back(std::visit([&](const auto& value) { return Declare(member.name, value); }, member.value));
        PutClassHead(RecordType::ClassWithMembersAndTypes, id, object.ClassName(), members);
        // Values carry no names, so they must follow in the order of the declarations above.
        for (const Member& member : object.Members())
            std::visit([this](const auto& value) { PutValue(value); }, member.value);
    }

    // A plain array is written at its exact size, without the spare slots of a list.
    void PutObject(int id, const std::vector<int>& array) { PutPrimitiveArray(id, array, array.size()); }

    void PutObject(int id, const IntGrid& grid)
    {
        // The reader takes as many values as the lengths promise: a grid of 3 by 4 needs 12. The
        // product is formed in 64 bits, where two ints cannot overflow.
        if (std::int64_t{grid.rows} * grid.columns != std::ssize(grid.values))
            throw Error("a rectangular array does not match its lengths");
        constexpr int RANK = 2;
        Put(RecordType::BinaryArray, id, ArrayShape::Rectangular, RANK, grid.rows, grid.columns, BinaryType::Primitive,
            PrimitiveType::Int32);
        for (const int value : grid.values)
            Put(value);
    }

    template <class AnyList>
    void PutObject(int id, const AnyList& list)
    {
        PutClassHead(RecordType::SystemClassWithMembersAndTypes, id, ListClassName(list),
                     {DeclareItems(list), Declare(LIST_SIZE, 0), Declare(LIST_VERSION, 0)});
        // The three values follow the order declared above: items, size, version.
        PutReference([this, &list](int itemsId) { PutItems(itemsId, list); });
        PutCount(list.items.size());
        PutCount(list.items.size()); // one change for each item that was added
    }

    template <Primitive T>
    void PutPrimitiveArray(int id, const std::vector<T>& values, std::size_t length)
    {
        Put(RecordType::ArraySinglePrimitive, id, static_cast<int>(length), PRIMITIVE<T>);
        // Numbers have no null, so spare slots are written out as zeros. Naming T fixes the width,
        // whatever type the vector's element access yields.
        for (std::size_t i = 0; i < length; ++i)
            Put<T>(i < values.size() ? values[i] : T{});
    }

    template <Primitive T>
    void PutItems(int id, const List<T>& list)
    {
        PutPrimitiveArray(id, list.items, Capacity(list.items.size()));
    }

    void PutItems(int id, const List<std::string>& list)
    {
        Put(RecordType::ArraySingleString, id);
        // The length includes the spare slots, which PutSlots fills with nulls.
        PutCount(Capacity(list.items.size()));
        PutSlots(list.items);
    }

    void PutItems(int id, const ObjectList& list)
    {
        constexpr int RANK = 1;
        Put(RecordType::BinaryArray, id, ArrayShape::Single, RANK);
        PutCount(Capacity(list.items.size()));
        Put(BinaryType::Class);
        // The element's class is named without the brackets that the declaration of the member
        // adds.
        PutString(list.className);
        Put(LIBRARY_ID);
        PutSlots(list.items);
    }

    template <class T>
    void PutSlots(const std::vector<T>& items)
    {
        for (const T& item : items)
            PutValue(item);
        // Five items have a capacity of eight and end in one run of three nulls. A full array gets
        // none.
        PutNulls(Capacity(items.size()) - items.size());
    }

    std::string bytes_;
    // Starts behind the root's and the library's ids, so no object can collide with them.
    int nextId_ = LIBRARY_ID + 1;
    std::deque<std::function<void()>> owed_;
    // From a class name to the id of the object that described it.
    std::map<std::string, int> firstOfClass_;
};

} // namespace

std::string Serialize(const Object& root)
{
    // The queue is emptied before Run returns, so the references into root do not outlast this
    // call.
    return Writer().Run(root);
}

} // namespace record
