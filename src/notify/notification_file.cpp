/*
 * Converts notification rows to and from records and keeps the shown and the queued rows together
 * in one file. Loading sends the stored rows to the queue and then sets dataLoaded, without which
 * AddElement drops posts. Saving does nothing unless needToSave is set, and clears it once the
 * write has succeeded.
 */
#include "notify/notification_file.h"

#include "notify/notifications.h"
#include "persistence/log/error_log.h"
#include "persistence/record/record.h"
#include "platform/files.h"
#include <fmt/core.h>

namespace notifyScript {
namespace {

constexpr const char* LIST_CLASS = "G_elementDataClass";
constexpr const char* ROW_CLASS = "G_element";

record::Object ToRecord(const G_element& row)
{
    record::Object stored(ROW_CLASS);
    stored.Add("id", static_cast<int>(row.id))
        .Add("titleText", record::Text(row.titleText))
        .Add("descText", record::Text(row.descText))
        .Add("buttonText", row.buttonText)
        .Add("viewed", row.viewed)
        .Add("var", row.var);
    return stored;
}

G_element FromRecord(const record::Object& stored)
{
    // The row id is not stored; RestoreElement has a new one assigned.
    return {.id = static_cast<NotifyType>(stored.Get<int>("id")),
            .titleText = stored.Get<record::Text>("titleText").value_or(""),
            .descText = stored.Get<record::Text>("descText").value_or(""),
            .buttonText = stored.Get<record::Text>("buttonText"),
            .viewed = stored.Get<bool>("viewed"),
            .var = stored.Get<int>("var")};
}

std::vector<G_element> ReadRows()
{
    try {
        const record::Object file = record::Read(SAVE_PATH, LIST_CLASS);
        std::vector<G_element> rows;
        // A runtime error part-way also discards the rows already read, so the result is the
        // complete list or an empty one.
        for (const record::Object& stored : file.Get<record::ObjectList>("list").items)
            rows.push_back(FromRecord(stored));
        return rows;
    } catch (const std::runtime_error& error) {
        // A file that does not exist yet is no error, so only one that exists and cannot be read
        // is logged.
        if (files::Exists(SAVE_PATH))
            theGame::ToLog(fmt::format("[error] at notify:load:'{}'", error.what()));
        return {};
    }
}

} // namespace

void LoadData()
{
    if (dataLoaded) {
        theGame::ToLog("[error] at notify:002");
        return;
    }
    for (G_element& row : ReadRows())
        RestoreElement(std::move(row));
    // Set even when nothing could be read, or new posts would be refused for the whole run.
    dataLoaded = true;
}

void SaveData()
{
    if (!needToSave)
        return;
    record::ObjectList rows{.className = ROW_CLASS};
    // Shown rows go before queued ones, so the order from oldest to newest survives the next load.
    for (const auto* list : {&g_List, &addElement_Queue}) {
        for (const G_element& row : *list)
            rows.items.push_back(ToRecord(row));
    }
    try {
        record::Write(SAVE_PATH, record::Object(LIST_CLASS).Add("list", std::move(rows)));
        needToSave = false;
    } catch (const files::Error& error) {
        // The rest of the save must go on. The flag stays set, so the next save tries again.
        theGame::ToLog(fmt::format("[error] at notify:save:'{}'", error.what()));
    }
}

} // namespace notifyScript
