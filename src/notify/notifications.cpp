/*
 * Keeps the notification rows in two lists, shown and queued, and tells the registered view about
 * changes to the shown one. A new row must pass Admit; it then goes straight into the shown list
 * if the game is loaded and the view is open, else into the queue, which ShowQueuedElements later
 * empties into the shown list. Lookups by type try the shown list before the queue. Changes that
 * the file must reflect set needToSave for the next SaveData.
 */
#include "notify/notifications.h"

#include "base/numeric.h"
#include "game/loop/frame_loop.h"
#include "notify/notification_sound.h"
#include "notify/quests/quests.h"
#include "persistence/log/error_log.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace notifyScript {
namespace {

constexpr std::size_t BADGE_MAX = 99;

ListView* listView = nullptr;

G_element* FirstOfType(std::vector<G_element>& rows, NotifyType type)
{
    const auto found = std::ranges::find(rows, type, &G_element::id);
    return found == rows.end() ? nullptr : &*found;
}

/// Gives the row its identity, unless its type is unknown or allows no second row.
bool Admit(G_element& element)
{
    // This test must come first, because Notify throws for an unknown type.
    if (!IsKnownType(element.id))
        return false;
    if (Notify(element.id).onePerPage && IsElementByType(element.id)) {
        theGame::ToLog(fmt::format("[error] at notify:005:{}", static_cast<int>(element.id)));
        return false;
    }
    // Counting starts at 1, which leaves 0 to rows that have not been admitted.
    static std::uint32_t rowsMade = 0;
    element.row = RowId{++rowsMade};
    return true;
}

bool CanShowRows()
{
    return theGame::loaded && listView && listView->IsShown();
}

void Show(G_element element)
{
    g_List.push_back(std::move(element));
    // The view must not alter the list in this call, since the next step marks whichever row is
    // last.
    listView->RowAdded(g_List.back());
    // Only a row that was still unseen changes the stored data here; a restored row that was
    // already viewed does not cause a save.
    if (!std::exchange(g_List.back().viewed, true))
        needToSave = true;
}

} // namespace

void SetListView(ListView* view)
{
    listView = view;
}

void AddElement(NotifyType type, std::string title, std::string desc, int var, std::optional<std::string> buttonText)
{
    if (IsKnownType(type) && !dataLoaded) {
        theGame::ToLog(fmt::format("[error] at notify:003:{}", static_cast<int>(type)));
        return;
    }
    G_element element{type, std::move(title), std::move(desc), std::move(buttonText), false, var};
    if (!Admit(element))
        return;
    needToSave = true;
    if (CanShowRows()) {
        Show(std::move(element));
        PlayShownPostSound();
    } else {
        addElement_Queue.push_back(std::move(element));
        // The element has been moved from by now, so the type comes from the parameter.
        PlayQueuedPostSound(type);
    }
}

void RestoreElement(G_element element)
{
    if (Admit(element))
        addElement_Queue.push_back(std::move(element));
}

void ShowQueuedElements()
{
    if (!CanShowRows()) {
        theGame::ToLog("[error] at notify:001");
        return;
    }
    // The queue is emptied before the first row is shown, so the loop runs over its own list and
    // nothing posted meanwhile can disturb it.
    for (G_element& element : std::exchange(addElement_Queue, {}))
        Show(std::move(element));
}

const G_element* FindElementByType(NotifyType type)
{
    const G_element* shown = FirstOfType(g_List, type);
    return shown ? shown : FirstOfType(addElement_Queue, type);
}

const G_element* FindShownElement(RowId row)
{
    const auto found = std::ranges::find(g_List, row, &G_element::row);
    return found == g_List.end() ? nullptr : &*found;
}

bool IsElementByType(NotifyType type)
{
    return FindElementByType(type) != nullptr;
}

int GetElementVarByType(NotifyType type)
{
    const G_element* element = FindElementByType(type);
    return element ? element->var : 0;
}

bool SetSliderInType(NotifyType type, int var)
{
    G_element* shown = FirstOfType(g_List, type);
    G_element* element = shown ? shown : FirstOfType(addElement_Queue, type);
    if (!element)
        return false;
    element->var = var;
    needToSave = true;
    // The view knows nothing of queued rows, so only a change to a shown one is reported.
    if (shown)
        listView->RowChanged(*shown);
    return true;
}

bool IncreaseElementVarByType(NotifyType type, std::int64_t addValue)
{
    // Without a row the value reads as 0 and setting it fails, so the quest is not tested. A sum
    // too large for an int stops at the limit: 2147483000 plus 1000 gives 2147483647.
    if (!SetSliderInType(type, base::SaturatingAdd(GetElementVarByType(type), addValue)))
        return false;
    CheckQuest(type);
    return true;
}

bool DeleteElement(RowId row, bool force)
{
    const auto found = std::ranges::find(g_List, row, &G_element::row);
    // A row that is already gone counts as deleted, so asking twice is not taken for a refusal.
    if (found == g_List.end())
        return true;
    if (Notify(found->id).preventFromClearing && !force && !FORCE_DELETE)
        return false;
    g_List.erase(found);
    needToSave = true;
    // The row no longer exists at this point, which is why the view is given its id.
    listView->RowRemoved(row);
    return true;
}

bool DeleteElementByType(NotifyType type)
{
    if (const G_element* shown = FirstOfType(g_List, type))
        return DeleteElement(shown->row, true);
    const auto queued = std::ranges::find(addElement_Queue, type, &G_element::id);
    if (queued == addElement_Queue.end())
        return false;
    addElement_Queue.erase(queued);
    needToSave = true;
    return true;
}

int GetDeletableCount()
{
    return static_cast<int>(
        std::ranges::count_if(g_List, [](const G_element& row) { return !Notify(row.id).preventFromClearing; }));
}

bool HasUnseenNews()
{
    // Only the last queued row counts: an unseen row with a viewed one behind it does not ask for
    // attention.
    return !addElement_Queue.empty() && !addElement_Queue.back().viewed;
}

std::string BadgeText()
{
    // Show marks rows as viewed, so unseen ones are looked for in the queue alone. With 120 unseen
    // the badge is a red 99; with none unseen, 3 shown and 2 queued rows give a plain 5.
    const std::size_t unseen = std::ranges::count(addElement_Queue, false, &G_element::viewed);
    if (unseen > 0)
        return fmt::format("<color=red>{}</color>", std::min(unseen, BADGE_MAX));
    const std::size_t total = g_List.size() + addElement_Queue.size();
    return total > 0 ? std::to_string(std::min(total, BADGE_MAX)) : "";
}

} // namespace notifyScript
