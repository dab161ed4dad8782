/*
 * Reads a stream in a single forward pass into a table of objects keyed by id. The Take methods
 * cut their bytes off the front of one shared view, so the order of the calls is the layout of the
 * format and must not be changed. Strings, class instances and arrays all enter the table through
 * Keep, and slots refer to them by id, because a target may come later in the stream. Any
 * violation throws, and the half-filled table is lost with the parser.
 */
#include "persistence/record/record_stream.h"

#include "persistence/record/record.h"

#include <cstring>

namespace record::format {
namespace {

/// A run of nulls fills many slots with a few bytes, but an honest list is never more than half empty.
constexpr std::size_t SLOTS_PER_BYTE = 4;

void Require(bool condition, const char* complaint)
{
    if (!condition)
        throw Error(complaint);
}

class Parser {
public:
    // A stream of 100 bytes may claim 400 array slots in all.
    explicit Parser(std::string_view bytes) : rest_(bytes), slotsLeft_(bytes.size() * SLOTS_PER_BYTE) {}

    Stream Run()
    {
        Require(Take<RecordType>() == RecordType::SerializedStreamHeader, "the stream has no header");
        stream_.rootId = Take<int>();
        // The header's own id is read only to get past it.
        Take<int>();
        Require(Take<int>() == MAJOR_VERSION && Take<int>() == MINOR_VERSION, "the stream has an unknown version");
        // A stream without an end record fails when Take runs out of bytes. Whatever follows the
        // end record is not looked at.
        for (auto type = Take<RecordType>(); type != RecordType::MessageEnd; type = Take<RecordType>())
            TakeRecord(type);
        // The table is moved out, so a parser serves for one run.
        return std::move(stream_);
    }

private:
    std::string_view TakeBytes(std::size_t count)
    {
        // This must come before substr, which would quietly return fewer bytes, and Take would
        // then copy from beyond the end.
        Require(count <= rest_.size(), "the stream ends too early");
        const std::string_view bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return bytes;
    }

    template <class T>
    T Take()
    {
        T value;
        // Copied rather than cast, because a value may start at any address.
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::string TakeString()
    {
        // Five bytes carry 35 bits, hence the 64-bit length. For example, AC 02 gives 0x2C + (2 <<
        // 7) = 44 + 256 = 300.
        constexpr int MAX_LENGTH_BYTES = 5;
        std::uint64_t length = 0;
        for (int i = 0; i < MAX_LENGTH_BYTES; ++i) {
            const unsigned byte = Take<std::uint8_t>();
            length |= std::uint64_t{byte & ~LENGTH_CONTINUES} << (i * LENGTH_BITS_PER_BYTE);
            if (!(byte & LENGTH_CONTINUES))
                return std::string(TakeBytes(length));
        }
        throw Error("a string's length has no end");
    }

    int TakeLength()
    {
        const int length = Take<int>();
        Require(length >= 0, "a length is negative");
        return length;
    }

    void ClaimSlots(std::uint64_t count)
    {
        // Checked before the subtraction, which would wrap around for an unsigned count.
        Require(count <= slotsLeft_, "a length exceeds what the stream can hold");
        slotsLeft_ -= count;
    }

    template <class T>
    void Keep(int id, T object)
    {
        // The first object under an id stays as it is; a second one throws instead of replacing
        // it.
        Require(stream_.objects.try_emplace(id, std::move(object)).second, "two objects have one id");
    }

    // Each record kind accepted here starts with an id, so it is read before the switch. The
    // object is stored only when it has been read completely, after the strings that stand inside
    // it.
    void TakeRecord(RecordType type)
    {
        const int id = Take<int>();
        switch (type) {
        case RecordType::BinaryLibrary:
            TakeString();
            return;
        case RecordType::BinaryObjectString:
            return Keep(id, TakeString());
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes:
            return Keep(id, TakeInstance(TakeClassInfo(type == RecordType::SystemClassWithMembersAndTypes)));
        case RecordType::ClassWithId:
            return Keep(id, TakeInstance(ClassOf(Take<int>())));
        case RecordType::ArraySinglePrimitive: {
            // The length precedes the type in the stream. It needs a statement of its own, as the
            // order in which arguments are evaluated is not fixed.
            const int length = TakeLength();
            return Keep(id, TakeElements(TakeTypeDetail(BinaryType::Primitive), {length}));
        }
        case RecordType::ArraySingleString:
            // A string type has no further detail to read, so the order of these two arguments
            // does not matter.
            return Keep(id, TakeElements(TakeTypeDetail(BinaryType::String), {TakeLength()}));
        case RecordType::BinaryArray:
            return Keep(id, TakeGeneralArray());
        default:
            throw Error("the stream holds an unknown kind of record");
        }
    }

    // How much follows depends on the type: one byte for primitives and their arrays, a name for a
    // system class, a name and a library id for a class, and nothing for the others.
    TypeInfo TakeTypeDetail(BinaryType type)
    {
        TypeInfo info{.type = type};
        if (type == BinaryType::Primitive || type == BinaryType::PrimitiveArray)
            info.primitive = Take<PrimitiveType>();
        if (type == BinaryType::SystemClass || type == BinaryType::Class)
            info.className = TakeString();
        if (type == BinaryType::Class)
            Take<int>(); // its library
        return info;
    }

    std::shared_ptr<const ClassInfo> TakeClassInfo(bool isSystemClass)
    {
        ClassInfo info{.name = TakeString(), .isSystemClass = isSystemClass};
        // Nothing is reserved for the announced number, so an absurd one just runs into the end of
        // the stream.
        for (int remaining = TakeLength(); remaining > 0; --remaining)
            info.memberNames.push_back(TakeString());
        // The type bytes of all members stand together, before the first detail. They are taken
        // once as a block, and the loop then reads the details from behind that block.
        for (const char type : TakeBytes(info.memberNames.size()))
            info.memberTypes.push_back(TakeTypeDetail(static_cast<BinaryType>(type)));
        if (!isSystemClass)
            Take<int>(); // its library
        return std::make_shared<const ClassInfo>(std::move(info));
    }

    std::shared_ptr<const ClassInfo> ClassOf(int id) const
    {
        // The id is that of an earlier object of the class, not of the class itself. An unknown id
        // and the id of a string or array are refused alike.
        const auto object = stream_.objects.find(id);
        const auto* instance = object != stream_.objects.end() ? std::get_if<Instance>(&object->second) : nullptr;
        Require(instance != nullptr, "an object is of a class that was never described");
        return instance->info;
    }

    Instance TakeInstance(std::shared_ptr<const ClassInfo> info)
    {
        Instance instance{.info = std::move(info)};
        // With room for one slot, each member appends exactly one value. Members need no claim on
        // the slot budget, since each costs at least one byte of the stream.
        for (const TypeInfo& type : instance.info->memberTypes)
            TakeSlots(type, 1, instance.values);
        return instance;
    }

    Array TakeGeneralArray()
    {
        const auto shape = Take<ArrayShape>();
        const int rank = Take<int>();
        // Checked before the vector is made, as a negative rank would turn into an enormous size.
        Require((shape == ArrayShape::Single && rank == 1) || (shape == ArrayShape::Rectangular && rank == 2),
                "an array has an unknown shape");
        std::vector<int> lengths(static_cast<std::size_t>(rank));
        for (int& length : lengths)
            length = TakeLength();
        return TakeElements(TakeTypeDetail(Take<BinaryType>()), std::move(lengths));
    }

    Array TakeElements(TypeInfo element, std::vector<int> lengths)
    {
        // There are at most two lengths, each below 2^31, so the product fits in 64 bits. A length
        // of zero gives an empty array.
        std::uint64_t count = 1;
        for (const int length : lengths)
            count *= static_cast<std::uint64_t>(length);
        // Claimed before anything is stored, so an oversized array is refused before it takes
        // memory.
        ClaimSlots(count);
        Array array{.element = std::move(element), .lengths = std::move(lengths)};
        // One pass may fill several slots. An array of eight with five strings takes five passes
        // for them and may take a sixth for a run of three nulls.
        while (array.values.size() < count)
            TakeSlots(array.element, count - array.values.size(), array.values);
        return array;
    }

    /// Appends the next value; a run of nulls may fill up to `room` slots at once.
    void TakeSlots(const TypeInfo& type, std::size_t room, std::vector<Slot>& slots)
    {
        // Primitive values stand bare, without a record type in front.
        if (type.type == BinaryType::Primitive)
            return slots.push_back(TakePrimitive(type.primitive));

        const auto recordType = Take<RecordType>();
        if (recordType == RecordType::MemberReference || recordType == RecordType::BinaryObjectString) {
            const int id = Take<int>();
            // A string written in place goes into the table too, and the slot keeps only its id.
            // Later references can then find it, and the resolver treats both cases alike.
            if (recordType == RecordType::BinaryObjectString)
                Keep(id, TakeString());
            return slots.push_back(Reference{id});
        }
        const std::size_t nulls = TakeNullCount(recordType);
        // For a member the room is 1, so only a single null can pass.
        Require(nulls <= room, "a run of nulls is longer than its array");
        slots.resize(slots.size() + nulls, Null{});
    }

    std::size_t TakeNullCount(RecordType type)
    {
        if (type == RecordType::ObjectNull)
            return 1;
        Require(type == RecordType::ObjectNullMultiple256 || type == RecordType::ObjectNullMultiple,
                "a value is of an unknown kind");
        const int count = type == RecordType::ObjectNullMultiple ? Take<int>() : Take<std::uint8_t>();
        // An empty run would leave a member without a slot and shift all later values against
        // their names.
        Require(count > 0, "a run of nulls is empty");
        return static_cast<std::size_t>(count);
    }

    Slot TakePrimitive(PrimitiveType type)
    {
        switch (type) {
        case PrimitiveType::Boolean:
            // Read as a number, since a byte other than 0 or 1 is not a valid bool to copy into.
            return Take<std::uint8_t>() != 0;
        case PrimitiveType::Int32:
            return Take<int>();
        case PrimitiveType::Single:
            return Take<float>();
        case PrimitiveType::UInt64:
            return Take<std::uint64_t>();
        default:
            throw Error("a number is of an unknown type");
        }
    }

    // Looks into the caller's bytes, which must outlive the parser. The table holds copies and
    // does not depend on them.
    std::string_view rest_;
    std::size_t slotsLeft_;
    Stream stream_;
};

} // namespace

Stream ParseStream(std::string_view bytes)
{
    return Parser(bytes).Run();
}

} // namespace record::format
