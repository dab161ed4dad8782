#pragma once

#include "notify/notification_types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The game's message centre: the list of notification rows, which also holds the running quests.
namespace notifyScript {

/// Names one row for as long as it exists, wherever it moves in the lists. Never reused, never saved.
enum class RowId : std::uint32_t {};

/// One notification row.
struct G_element {
    NotifyType id = NOTIFY_BLANK;
    std::string titleText = {};
    std::string descText = {};
    std::optional<std::string> buttonText = {}; ///< None keeps the row template's caption.
    bool viewed = false;
    int var = 0; ///< By type: a cell id, cash, MWh or a quest's progress.
    RowId row = {};
};

/// Rows that have been placed in the drawer, oldest first.
inline std::vector<G_element> g_List;
/// Rows waiting for the drawer to open, oldest first.
inline std::vector<G_element> addElement_Queue;

/// The notification file has been read; earlier posts are dropped.
inline bool dataLoaded = false;
/// The lists differ from the notification file.
inline bool needToSave = false;
/// While set, protected rows can be deleted too. The end of a clear-all resets it.
inline bool FORCE_DELETE = false;

/// Posts a new row: straight into the open drawer, otherwise into the queue.
void AddElement(NotifyType type, std::string title, std::string desc, int var = 0,
                std::optional<std::string> buttonText = std::nullopt);

/// Queues a row of an earlier run, silently.
void RestoreElement(G_element element);

/// Moves the queue into the shown list.
void ShowQueuedElements();

/// The oldest shown row of a type, else the oldest queued one, else null. Valid until the lists change.
const G_element* FindElementByType(NotifyType type);
/// The shown row with that id, or null. Valid until the lists change.
const G_element* FindShownElement(RowId row);

bool IsElementByType(NotifyType type);

/// The value of the first row of a type; 0 when there is none.
int GetElementVarByType(NotifyType type);

/// Sets the value of the first row of a type. False when there is none.
bool SetSliderInType(NotifyType type, int var);

/// Advances a running quest (saturating) and tests it. False, and no effect, when it is not running.
bool IncreaseElementVarByType(NotifyType type, std::int64_t addValue);

/// Deletes a shown row. False only when the row is protected and the deletion is not forced.
bool DeleteElement(RowId row, bool force);

/// Deletes the first row of a type, protected or not. False when there is none.
bool DeleteElementByType(NotifyType type);

/// The number of shown rows that the player may delete.
int GetDeletableCount();

/// The newest queued row has not been seen: the drawer's button asks for attention.
bool HasUnseenNews();

/// The text on the drawer's button: the unseen rows in red, else all rows, else nothing.
std::string BadgeText();

/// Whoever displays the shown list. The list works without one, and then only queues.
class ListView {
public:
    virtual ~ListView() = default;
    virtual bool IsShown() const = 0;
    /// `element` is now the last of the shown list; its `viewed` flag is still the poster's.
    virtual void RowAdded(const G_element& element) = 0;
    virtual void RowChanged(const G_element& element) = 0;
    virtual void RowRemoved(RowId row) = 0;
};

void SetListView(ListView* view);

} // namespace notifyScript
