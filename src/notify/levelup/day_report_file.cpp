/*
 * Converts the day reports to and from a stored record that keeps a separate list for each field.
 * ForEachField is the one table of names and members, and both directions run through it, so
 * reading and writing agree on the fields. FromRecord checks and bounds what it reads before
 * handing it on.
 */
#include "notify/levelup/day_report_file.h"

#include "persistence/record/record.h"
#include "persistence/save/stored_ranges.h"
#include "platform/files.h"

#include <algorithm>

namespace helplvlupScript {
namespace {

constexpr const char* STORAGE_CLASS = "lastDaysFinalReportStorageCLASS";

/// The file holds one list for each field of a report, in this order.
template <typename Visit>
void ForEachField(Visit visit)
{
    // The names are the keys in the file: renaming one makes reports stored under the old name
    // unreadable.
    visit("day", &DayReport::day);
    visit("soldEnergyWh", &DayReport::soldEnergyWh);
    visit("lostEnergyWh", &DayReport::lostEnergyWh);
    visit("ALLsoldEnergyWh", &DayReport::ALLsoldEnergyWh);
    visit("co2", &DayReport::co2);
    visit("time", &DayReport::time);
    visit("requiredCO2ByLevel", &DayReport::requiredCO2ByLevel);
    visit("powerLineRequiredDailyPowerkWh", &DayReport::powerLineRequiredDailyPowerkWh);
    visit("lvl", &DayReport::lvl);
    visit("date", &DayReport::date);
    visit("success", &DayReport::success);
}

std::vector<DayReport> FromRecord(const record::Object& stored)
{
    // The list of days decides how many reports there are; every list is then measured against it.
    std::vector<DayReport> reports(stored.Get<record::List<int>>("day").items.size());
    // T is deduced from the member, so the type of a field in DayReport also fixes the type of its
    // stored list.
    ForEachField([&]<typename T>(const char* name, T DayReport::*field) {
        const std::vector<T>& values = stored.Get<record::List<T>>(name).items;
        // Entries belong together only by their index. Fourteen days with thirteen dates cannot be
        // matched up, so the whole record is refused.
        if (values.size() != reports.size())
            throw record::Error("the lists of the day reports differ in length");
        for (std::size_t index = 0; index < values.size(); ++index)
            reports[index].*field = values[index];
    });
    // Only the day and the level are bounded: a stored level of -3 becomes 0, and one above the
    // maximum becomes the maximum.
    for (DayReport& report : reports) {
        report.day = std::clamp(report.day, 0, theGame::MAX_STORED_DAY);
        report.lvl = std::clamp(report.lvl, 0, theGame::MAX_STORED_LEVEL);
    }
    return reports;
}

record::Object ToRecord(std::span<const DayReport> reports)
{
    record::Object stored(STORAGE_CLASS);
    ForEachField([&]<typename T>(const char* name, T DayReport::*field) {
        record::List<T> values;
        for (const DayReport& report : reports)
            values.items.push_back(report.*field);
        stored.Add(name, std::move(values));
    });
    return stored;
}

} // namespace

std::vector<DayReport> ReadDayReports(const std::string& path)
{
    try {
        return FromRecord(record::Read(path, STORAGE_CLASS));
    } catch (const std::runtime_error&) {
        return {};
    }
}

void WriteDayReports(const std::string& path, std::span<const DayReport> reports)
{
    try {
        record::Write(path, ToRecord(reports));
    } catch (const files::Error&) {
        // The day must end all the same; the reports are still in memory.
    }
}

} // namespace helplvlupScript
