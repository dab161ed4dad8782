#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

/// The vocabulary of MS-NRBF, as far as the game's records need it. The names are the standard's.
namespace record::format {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    SystemClass = 3,
    Class = 4,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11, UInt64 = 16 };

enum class ArrayShape : std::uint8_t { Single = 0, Rectangular = 2 };

inline constexpr int MAJOR_VERSION = 1;
inline constexpr int MINOR_VERSION = 0;

/// A string's length is written seven bits a byte, low bits first; the eighth bit says that more follow.
inline constexpr int LENGTH_BITS_PER_BYTE = 7;
inline constexpr unsigned LENGTH_CONTINUES = 0x80;

/// The members of a list.
inline constexpr std::string_view LIST_ITEMS = "_items";
inline constexpr std::string_view LIST_SIZE = "_size";
inline constexpr std::string_view LIST_VERSION = "_version";

} // namespace record::format
