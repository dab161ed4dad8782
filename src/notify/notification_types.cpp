/*
 * Builds one table of traits, indexed by notification type, from the notices listed here and from
 * the quest definitions. The table is made at the first lookup and only read afterwards, so the
 * references handed out stay valid while the program runs. A type found in neither source keeps
 * the default traits: no icon, no button, and deletable by the player.
 */
#include "notify/notification_types.h"

#include "notify/quests/quest_table.h"

#include <array>

namespace notifyScript {
namespace {

constexpr Color colorRed{0.6352941f, 0.0745f, 0.043f};
constexpr Color colorGreen{0.1200605f, 0.3584906f, 0.1288252f};
constexpr Color colorOrange{0.5471698f, 0.2882445f, 0};
constexpr Color colorPurple{0.4583589f, 0.06897471f, 0.5849056f};
constexpr Color colorPurple2{0.358211f, 0.1770203f, 0.735849f};
constexpr Color colorDarkBlue{0.006140965f, 0.1897546f, 0.4339623f};
constexpr Color colorVDarkBlue{0.003921567f, 0.007774018f, 0.4352941f};
constexpr Color colorYellow{0.3962264f, 0.3887799f, 0};
constexpr Color colorPink{0.68235296f, 0.16470589f, 0.5019608f};

// Each rule is a separate bit, so that rules can be combined with |. A new one needs the next free
// power of two, 32.
enum Rule : unsigned { BUTTON = 1, PROTECTED = 2, QUANTITY = 4, SLIDER = 8, ONE_PER_PAGE = 16 };

// One line of the notice list. The defaults let a line stop early, and an empty {} for the colour
// skips to the icon while leaving the template's colour in place.
struct Notice {
    NotifyType type;
    unsigned rules = 0;
    std::optional<Color> color = {};
    std::string_view icon = {};
};

/// Every type that is not a quest.
constexpr Notice NOTICES[] = {
    {NOTIFY_BLANK},
    {NOTIFY_TEMP_BUTTON, BUTTON, {}, "battery1"},
    {NOTIFY_TEMP_BUTTON_NO_CLEARING, BUTTON | PROTECTED, colorRed, "station_low"},
    {NOTIFY_TEMP_BUTTON_GREEN, BUTTON, colorGreen, "gas_4"},
    {NOTIFY_TEMP_BUTTON_ORANGE, BUTTON, colorOrange, "coal1_1"},
    {NOTIFY_STATION_OVERFLOW, BUTTON | ONE_PER_PAGE, colorDarkBlue, "station_low"},
    {NOTIFY_CAPACITOR_OVERFLOW, BUTTON | PROTECTED | ONE_PER_PAGE, colorOrange, "capacitor0"},
    {NOTIFY_STATION_DAMAGE, BUTTON | PROTECTED | ONE_PER_PAGE, colorOrange, "station_low_over"},
    {NOTIFY_BATTERY_DAMAGE, BUTTON | PROTECTED | ONE_PER_PAGE, colorOrange, "battery_over"},
    {NOTIFY_PEAKDEMAND, ONE_PER_PAGE},
    {NOTIFY_UNUSED_QUANTITY, BUTTON | PROTECTED | QUANTITY, colorPurple},
    {NOTIFY_UNUSED_SLIDER, BUTTON | SLIDER, colorPurple},
    {NOTIFY_QUEST_REWARD, BUTTON | PROTECTED, colorVDarkBlue},
    {NOTIFY_RETRIEVED_ENERGY, ONE_PER_PAGE},
    {NOTIFY_PLAY_TIME_REWARD, BUTTON | PROTECTED},
    {NOTIFY_MANUAL_STOP, ONE_PER_PAGE},
    {NOTIFY_GENERATOR_STOP, ONE_PER_PAGE},
    {NOTIFY_HARDQUIT, BUTTON, colorRed},
    {NOTIFY_OVERPRODCO2, 0, colorYellow},
    {NOTIFY_ENERGYBAR, BUTTON | PROTECTED, colorPurple},
    {NOTIFY_CONTROLLER_WAS_OFF, 0, colorYellow},
    {NOTIFY_CRASH, 0, colorRed},
    {NOTIFY_MULTIPLIER_THRESHOLD_WARNING, ONE_PER_PAGE, colorRed},
    {NOTIFY_AD_CASH_REWARD, BUTTON, colorPurple2},
    {NOTIFY_CHANGETIME, 0, colorRed},
    {NOTIFY_CLUE_001, BUTTON | PROTECTED | ONE_PER_PAGE, colorPink},
};

TypeTraits TraitsOf(const Notice& notice)
{
    // BUTTON | ONE_PER_PAGE is 17: 17 & 16 is not 0, so the type is limited to one row, while 17 &
    // 2 is 0, so it is not protected.
    const auto has = [&](Rule rule) { return (notice.rules & rule) != 0; };
    return {.iconName = notice.icon,
            .buttonActive = has(BUTTON),
            .backgroundColor = notice.color,
            .preventFromClearing = has(PROTECTED),
            .quantity = has(QUANTITY),
            .slider = has(SLIDER),
            .onePerPage = has(ONE_PER_PAGE)};
}

// Quests share one look and differ only in the button, which needs a hint, and the progress bar,
// which needs a counting goal. Their rows are protected from the player, but DeleteElementByType
// still removes them because it forces the deletion.
TypeTraits TraitsOf(const Quest& quest)
{
    return {.iconName = "chest",
            .buttonActive = quest.hasHint,
            .backgroundColor = colorGreen,
            .preventFromClearing = true,
            .slider = quest.goal.IsCounter(),
            .onePerPage = true};
}

std::array<TypeTraits, MAX_ELEMENTS> BuildTable()
{
    std::array<TypeTraits, MAX_ELEMENTS> table;
    for (const Notice& notice : NOTICES)
        table.at(notice.type) = TraitsOf(notice);
    // Quests are written second, so a type present in both sources would end up with the quest's
    // traits.
    for (const Quest& quest : AllQuests())
        table.at(quest.type) = TraitsOf(quest);
    return table;
}

} // namespace

const TypeTraits& Notify(NotifyType type)
{
    // Built on the first call and once only, so later calls cost just the lookup.
    static const auto table = BuildTable();
    // A negative type turns into a huge index, so at() throws for -1 just as it does for 79.
    return table.at(type);
}

} // namespace notifyScript
