/*
 * Checks the bytes that record::Serialize writes and what record::Deserialize makes of good, old
 * and damaged streams. Small builders supply raw pieces of the binary format, so two tests can
 * spell out a whole stream by hand. Another compares with files from disk, and the rest mostly use
 * a sample object with members of many kinds. Objects and arrays carry ids, and \x09 with an id
 * refers to one, so the numbers in an expected stream depend on each other.
 */
#include "persistence/record/record.h"

#include "platform/files.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// Copies the int as it lies in memory, so on a little-endian machine Int32(1) is 01 00 00 00. The
// length is passed along because the text would otherwise end at a zero byte.
std::string Int32(int value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// Puts the length in a single byte. The format keeps seven bits of a length in a byte, so this
// holds for up to 127 bytes; the longest name used here, the list class further down, has 107.
std::string Name(const std::string& text)
{
    return static_cast<char>(text.size()) + text;
}

const std::string LIBRARY = "Gridwright, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The s suffix is needed, as a plain literal would end at its zero byte and add nothing. Root id
// 1, header id -1 and version 1.0 come first, then the library under id 2, so the objects that
// follow the root are numbered from 3.
const std::string PREAMBLE = "\x00"s + Int32(1) + Int32(-1) + Int32(1) + Int32(0) + "\x0c" + Int32(2) + Name(LIBRARY);

record::Object Row(int id, record::Text title)
{
    return record::Object("Row").Add("id", id).Add("title", std::move(title)).Add("viewed", id % 2 == 1);
}

// Row 0 has no title; the others hold a character of two UTF-8 bytes, so bytes and characters
// differ in number. The essay's 200 characters need a length of two bytes, and the total exceeds a
// signed 64-bit integer.
record::Object EveryKind(int rowCount)
{
    // The class name is given apart from the items, since an empty list has no row to take it
    // from.
    record::ObjectList rows{.className = "Row"};
    for (int id = 0; id < rowCount; ++id)
        rows.items.push_back(Row(id, id == 0 ? record::Text{} : "¢" + std::to_string(id)));
    return record::Object("Outer+Inner")
        .Add("ratio", 0.25f)
        .Add("total", std::uint64_t{18000000000000000000u})
        .Add("essay", record::Text(std::string(200, 'x')))
        .Add("array", std::vector<int>{-1, 2})
        .Add("grid", record::IntGrid{2, 3, {1, 2, 3, 4, 5, 6}})
        .Add("days", record::List<int>{{7, 8, 9}})
        .Add("levels", record::List<int>{})
        .Add("won", record::List<bool>{{true, false}})
        .Add("sums", record::List<std::uint64_t>{{1, ~std::uint64_t{0}}})
        .Add("dates", record::List<std::string>{{"", "today"}})
        .Add("rows", rows);
}

TEST(Record, ArraysAreLaidOutAsTheFormatPrescribes)
{
    // The values follow the description of the members: cell and map are references to ids 3 and
    // 4, while count stands inline as 9. The arrays come after the whole class, in the order of
    // those references.
    const std::string expected =
        PREAMBLE +
        // The class: members, their kinds, the details of those, its library.
        "\x05" + Int32(1) + Name("Mine") + Int32(3) + Name("cell") + Name("map") + Name("count") + "\x07\x03\x00"s +
        "\x08" + Name("System.Int32[,]") + "\x08" + Int32(2) +
        // Its values.
        "\x09" + Int32(3) + "\x09" + Int32(4) + Int32(9) +
        // The array.
        "\x0f" + Int32(3) + Int32(2) + "\x08" + Int32(5) + Int32(6) +
        // The rectangular array.
        "\x07" + Int32(4) + "\x02" + Int32(2) + Int32(1) + Int32(2) + "\x00\x08"s + Int32(7) + Int32(8) + "\x0b";
    record::Object mine("Mine");
    mine.Add("cell", std::vector<int>{5, 6}).Add("map", record::IntGrid{1, 2, {7, 8}}).Add("count", 9);
    EXPECT_EQ(record::Serialize(mine), expected);
}

TEST(Record, AListOfObjectsIsLaidOutAsTheFormatPrescribes)
{
    const std::string listClass = Name("System.Collections.Generic.List`1[[Row, " + LIBRARY + "]]");
    // Ids go to the book (1), the library (2), the list (3), its array (4), the rows (5 and 6) and
    // the title (7). Two rows in an array of four leave a run of two nulls, \x0d\x02, while the
    // second row's missing title is the single null \x0a.
    const std::string expected =
        PREAMBLE + "\x05" + Int32(1) + Name("Book") + Int32(1) + Name("list") + "\x03" + listClass + Int32(2) + "\x09" +
        Int32(3) +
        // The list, a system class.
        "\x04" + Int32(3) + listClass + Int32(3) + Name("_items") + Name("_size") + Name("_version") + "\x04\x00\x00"s +
        Name("Row[]") + Int32(2) + "\x08\x08" + "\x09" + Int32(4) + Int32(2) + Int32(2) +
        // Its array of four, half empty.
        "\x07" + Int32(4) + "\x00"s + Int32(1) + Int32(4) + "\x04" + Name("Row") + Int32(2) + "\x09" + Int32(5) +
        "\x09" + Int32(6) + "\x0d\x02" +
        // The first row describes the class, and the second refers to that.
        "\x05" + Int32(5) + Name("Row") + Int32(3) + Name("id") + Name("title") + Name("viewed") + "\x00\x01\x00"s +
        "\x08\x01" + Int32(2) + Int32(1) + "\x06" + Int32(7) + Name("hi") + "\x01" + //
        "\x01" + Int32(6) + Int32(5) + Int32(2) + "\x0a" + "\x00"s + "\x0b";
    const record::ObjectList rows{"Row", {Row(1, "hi"), Row(2, std::nullopt)}};
    EXPECT_EQ(record::Serialize(record::Object("Book").Add("list", rows)), expected);

    // Earlier builds named the list and the library shortly. Their files still read.
    std::string shortNames = expected;
    // Each name is replaced together with its length byte, or the length would no longer fit the
    // text. The list's name occurs twice, as the member's kind and as the list's own class. The
    // inner loop ends because no short name contains the long one.
    for (const auto& [full, brief] :
         {std::pair(listClass, Name("List`1[[Row]]")), std::pair(Name(LIBRARY), Name("Gridwright"))})
        for (std::size_t at; (at = shortNames.find(full)) != std::string::npos;)
            shortNames.replace(at, full.size(), brief);
    const record::Object read = record::Deserialize(shortNames);
    EXPECT_EQ(read.Get<record::ObjectList>("list").items.at(0).Get<record::Text>("title"), "hi");
}

std::string Fixture(const std::string& name)
{
    return files::ReadAll(TESTS_FOLDER "/persistence/records/" + name);
}

record::Object Notification(int id, record::Text title, record::Text description, record::Text button, bool viewed,
                            int value)
{
    return record::Object("G_element")
        .Add("id", id)
        .Add("titleText", std::move(title))
        .Add("descText", std::move(description))
        .Add("buttonText", std::move(button))
        .Add("viewed", viewed)
        .Add("var", value);
}

record::Object DayReports()
{
    return record::Object("lastDaysFinalReportStorageCLASS")
        .Add("day", record::List<int>{{3, 4}})
        .Add("soldEnergyWh", record::List<std::uint64_t>{{1000, 18000000000000000000u}})
        .Add("lostEnergyWh", record::List<std::uint64_t>{{0, 5}})
        .Add("ALLsoldEnergyWh", record::List<std::uint64_t>{{1200, 7}})
        .Add("co2", record::List<std::uint64_t>{{8, 9}})
        .Add("time", record::List<int>{{86400, 3600}})
        .Add("requiredCO2ByLevel", record::List<int>{{900, 850}})
        .Add("powerLineRequiredDailyPowerkWh", record::List<std::uint64_t>{{24, 48}})
        .Add("lvl", record::List<int>{{1, 2}})
        .Add("date", record::List<std::string>{{"3/7/2026 1:00:00 PM", "3/8/2026 1:00:00 PM"}})
        .Add("success", record::List<bool>{{false, true}});
}

// The files in records/ were written once by the platform's own binary formatter (Mono's, with its defaults), from
// classes that declare the same fields as the game's records, filled with the values below.
TEST(Record, EachKindIsWrittenByteForByteAsThePlatformsOwnFormatterWritesIt)
{
    std::vector<int> storeTypes(12);
    std::vector<int> storeValues(12);
    storeTypes[0] = 3;
    storeValues[0] = 40;
    storeTypes[1] = 7;
    storeValues[1] = -1;
    const std::pair<const char*, record::Object> kinds[]{
        {"store.sv",
         record::Object("Storage").Add("elementType", storeTypes).Add("elementVar", storeValues).Add("lastidx", 2)},
        {"storage_snapshot.sv",
         record::Object("storage_glitchfix_storageenergylvlup").Add("Cell", record::IntGrid{3, 2, {1, 2, 3, 4, 5, 6}})},
        {"mine.sv", record::Object("StorageMine").Add("cell", std::vector<int>{0, 1, 2, 0, 8, 4}).Add("count", 4)},
        {"notifications.sv",
         record::Object("G_elementDataClass")
             .Add("list", record::ObjectList{"G_element",
                                             {Notification(53, "QUEST 1", "¢ 500", std::nullopt, false, 7),
                                              Notification(76, "", "offer", "+ ¢ 5", true, 5000)}})},
        {"day_reports.sv", DayReports()},
        {"unsent_logs.sv", record::Object("theGame+unsentlogsCLASS")
                               .Add("list", record::List<std::string>{{"[error] at 0xD4:01", "[i] ¢"}})},
    };
    for (const auto& [file, object] : kinds) {
        SCOPED_TRACE(file);
        const std::string bytes = Fixture(file);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(record::Serialize(object), bytes);
        EXPECT_EQ(record::Serialize(record::Deserialize(bytes)), bytes);
    }
}

TEST(Record, EveryKindOfMemberComesBack)
{
    // These leave no slot, one, a short run and a long run of the list's array empty.
    for (const int rowCount : {0, 4, 3, 5, 513}) {
        // A list's array grows from 4 by doubling: 5 rows lie in 8 slots and leave 3 empty, while
        // 513 lie in 1024 and leave 511, too many for a run whose count is one byte.
        const std::string bytes = record::Serialize(EveryKind(rowCount));
        const record::Object read = record::Deserialize(bytes);
        EXPECT_EQ(record::Serialize(read), bytes);
        EXPECT_EQ(std::ssize(read.Get<record::ObjectList>("rows").items), rowCount);
    }
    const record::Object read = record::Deserialize(record::Serialize(EveryKind(2)));
    EXPECT_EQ(read.Get<record::IntGrid>("grid").columns, 3);
    EXPECT_EQ(read.Get<record::List<int>>("days").items, (std::vector{7, 8, 9}));
    EXPECT_EQ(read.Get<record::ObjectList>("rows").items[0].Get<record::Text>("title"), std::nullopt);
    EXPECT_EQ(read.Get<record::ObjectList>("rows").items[1].Get<record::Text>("title"), "¢1");
    // A float is not converted to int: the wrong kind is refused just as a missing name is.
    EXPECT_THROW(read.Get<int>("ratio"), record::Error);
    EXPECT_THROW(read.Get<int>("absent"), record::Error);
}

// The stream is first cut at each length below its own, starting with nothing, and every cut must
// be refused. Then one byte at a time is overwritten. That may hit a plain number and still give a
// readable stream, so success is accepted there.
TEST(Record, ADamagedStreamIsRefusedOrReadButDoesNoOtherHarm)
{
    const std::string bytes = record::Serialize(EveryKind(3));
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        EXPECT_THROW(record::Deserialize(bytes.substr(0, at)), record::Error) << "cut at " << at;
        for (const char damage : {'\x01', '\x7f', '\xff'}) {
            std::string damaged = bytes;
            damaged[at] = damage;
            try {
                record::Deserialize(damaged);
            } catch (const record::Error&) {
                // Any other exception fails the test.
            }
        }
    }
}

TEST(Record, ASmallStreamCannotGrowWithoutBound)
{
    // About a hundred bytes announce a string array of 2147483647 elements and one run of as many
    // nulls. The two counts agree, so comparing them with each other exposes nothing.
    const std::string endlessNulls =
        PREAMBLE + "\x11" + Int32(1) + Int32(INT32_MAX) + "\x0e" + Int32(INT32_MAX) + "\x0b";
    EXPECT_THROW(record::Deserialize(endlessNulls), record::Error);

    // The only row of the root's list is made to be the root itself.
    const record::ObjectList rows{"Row", {Row(1, "hi")}};
    std::string cycle = record::Serialize(record::Object("Book").Add("list", rows));
    // Id 5 is the first row, and the first reference to it is the one in the list's array. The
    // replacement is also five bytes long, so the rest of the stream keeps its place.
    cycle.replace(cycle.find("\x09" + Int32(5)), 5, "\x09" + Int32(1));
    EXPECT_THROW(record::Deserialize(cycle), record::Error);
}

} // namespace
