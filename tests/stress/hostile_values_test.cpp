// Saves that are well formed, but hold numbers that the game would never write, as an imported backup may.
#include "base/text.h"
#include "driver/device.h"
#include "game/loop/frame_loop.h"
#include "game/store/element_store.h"
#include "grid/cell_types.h"
#include "notify/levelup/day_reports.h"
#include "notify/quests/quests.h"
#include "persistence/failure.h"
#include "persistence/record/record.h"
#include "persistence/save/save_keys.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "stress/chance.h"
#include "stress/page_tour.h"
#include "stress/settings.h"
#include "support/boards.h"

#include <fmt/core.h>

#include <climits>
#include <filesystem>

#include <unistd.h>

namespace {

using namespace stress;
using namespace theGame;

// The ends of int, the values around zero and a few ordinary sizes; numbers of other types draw
// from here too.
constexpr std::array INTS{INT_MIN, -1, 0, 1, 99, 100'000, INT_MAX};
// Includes the limits of signed 32-bit and unsigned 64-bit numbers, to be parsed from text.
constexpr std::array FIELDS{"", "-1", "99", "2147483647", "-2147483648", "18446744073709551615", "~~~~", "~~~~~~~~~~"};
constexpr int VALUES_PER_SAVE = 8;

/// Some texts hold several numbers; only one of them is replaced.
std::string WithHostileField(const std::string& text, Chance& chance)
{
    // Splits at spaces if there are some, otherwise at the packed separator. From "3 7 9", drawing
    // field 1 and "-1" makes "3 -1 9"; the number of fields stays the same, so the text remains
    // well formed.
    const char separator = base::Contains(text, " ") ? ' ' : PACKED_VALUE_SEPARATOR;
    std::vector<std::string> fields = base::Split(text, separator);
    fields.at(chance.Below(fields.size())) = chance.Among(FIELDS);
    return base::Join(fields, std::string(1, separator));
}

void SpoilPreference(Chance& chance)
{
    // Between includes both ends, hence the - 1 that leaves out svp_MAX.
    const int position = chance.Between(svp_gras, svp_MAX - 1);
    const std::string key = GetSavePath(position);
    // The value is written in the kind that belongs to the position. Preferences read as another
    // kind give their default, so a mismatch would hide the hostile number from the game.
    if (SavePositionType(position) == svp_TYPEID::INT)
        prefs::SetInt(key, chance.Among(INTS));
    else if (SavePositionType(position) == svp_TYPEID::FLOAT)
        prefs::SetFloat(key, static_cast<float>(chance.Among(INTS)));
    else
        prefs::SetString(key, WithHostileField(prefs::GetString(key), chance));
}

/// Replaces some of the numbers in a record's member.
class Spoiler {
public:
    explicit Spoiler(Chance& chance) : chance_(chance) {}

    // One number in four is replaced, so that enough of the record stays plausible for the game to
    // get past its first look.
    void operator()(int& number) const { number = chance_.OneIn(4) ? chance_.Among(INTS) : number; }
    // Negative picks wrap around here: -1 becomes 18446744073709551615.
    void operator()(std::uint64_t& number) const { number = chance_.OneIn(4) ? chance_.Among(INTS) : number; }
    // Changes the values alone and leaves the rest of the grid as it is.
    void operator()(record::IntGrid& grid) const { (*this)(grid.values); }
    void operator()(record::ObjectList& list) const { (*this)(list.items); }
    template <class T>
    void operator()(record::List<T>& list) const
    {
        (*this)(list.items);
    }
    template <class T>
    void operator()(std::vector<T>& items) const
    {
        // for_each copies the Spoiler, but the copies refer to the same Chance, so the draws go on
        // instead of repeating.
        std::for_each(items.begin(), items.end(), *this);
    }
    // The loop works on copies of the members, so the spoilt ones are gathered in a new object of
    // the same class name, in the same order and under the same names. Nested objects and lists
    // come back here through the visit.
    void operator()(record::Object& object) const
    {
        record::Object spoilt(object.ClassName());
        for (record::Member member : object.Members()) {
            std::visit(*this, member.value);
            spoilt.Add(member.name, member.value);
        }
        object = spoilt;
    }
    // Takes the kinds without numbers to replace; std::visit needs an overload for every
    // alternative.
    void operator()(const auto&) const {}

private:
    Chance& chance_;
};

void SpoilSave(Chance& chance)
{
    // The local backup could stand in for the spoilt preferences and hide them from the game.
    files::Delete(SlotFilePath(SlotFile::Backup));
    for (int i = 0; i < VALUES_PER_SAVE; ++i)
        SpoilPreference(chance);
    const std::string path = SlotFilePath(chance.Among(
        std::array{SlotFile::ElementStore, SlotFile::DayReports, SlotFile::StorageSnapshot, SlotFile::Notifications}));
    record::Object root = record::Deserialize(files::ReadAll(path));
    // Spoils the tree in place, starting from the root; writing it through the record layer keeps
    // the file itself well formed.
    Spoiler{chance}(root);
    record::Write(path, root);
}

// Gives the board, the store, the quests and the day reports some content, so that the spoiled
// saves have numbers to replace.
void BuildGame(test::Player&)
{
    test::StartEmptyGrid(12);
    test::Draw({23, 29}, {"D>c.W>c", "1>b....", "2>l>T<1"});
    eqScript::InsertElement({CELL_TYPE_BATTERY, 5});
    notifyScript::StartQuest(notifyScript::NOTIFY_QUEST_002_MOVE_BUILDING);
    notifyScript::StartQuest(notifyScript::NOTIFY_QUEST_011_DISTRIBUTION);
    helplvlupScript::AppendDayReport(1, 0);
}

void PlayUnlessRefused(test::Player& player)
{
    alarm(HANG_SECONDS);
    // Hostile numbers may be refused, but then the failure has to be declared; a start that is
    // neither loaded nor failed is wrong.
    ASSERT_TRUE(loaded || varlist::globalFailure);
    if (!loaded)
        return;
    TourPages([&] { player.Wait(0.2); });
    // Thirty hours away, in seconds, so that the game also has to catch up on a long absence with
    // these numbers.
    player.Pause(30 * 3600);
    player.Wait(1);
}

TEST(HostileValues, TheGamePlaysOnOrShowsItsFailureScreen)
{
    test::Device sound;
    sound.Run(BuildGame);

    for (int seed = FirstSeed(); seed < FirstSeed() + Rounds(2); ++seed) {
        SCOPED_TRACE(fmt::format("STRESS_SEED={}", seed));
        test::Device device;
        std::filesystem::copy(sound.options.dataFolder, device.options.dataFolder);
        Chance chance(seed);
        // Small and large spans are equally likely: 1 to 10 comes up as often as 100,000 to
        // 1,000,000. The same Chance goes on to spoil the save, so the order of the two steps is
        // part of what a seed means.
        device.PassTime(chance.Magnitude(1, 1e6));
        device.Prepare([&] { SpoilSave(chance); });
        device.Run(PlayUnlessRefused);
    }
}

} // namespace
