/*
 * Keeps the list of sent reports on the page in step with the slot's file. Earlier lines are read
 * once, and each new report is both listed and appended. Entries are stored as single lines, with
 * REPORT_LINE_BREAK in place of real breaks until one is shown in a pop-up.
 */
#include "persistence/bug_report/report_history.h"

#include "base/text.h"
#include "base/utf8.h"
#include "persistence/bug_report/bug_report_objects.h"
#include "persistence/save/save_keys.h"
#include "platform/clocks.h"
#include "platform/files.h"
#include "ui/input/wiring.h"
#include "ui/lang/weekdays.h"
#include "ui/messages/pop_up.h"

#include <fmt/core.h>

#include <utility>

namespace buttonScript {
namespace {

constexpr float ENTRY_X = -0.25f;
constexpr float ENTRY_PITCH = 5;
constexpr int ENTRIES_IN_VIEW = 7;
constexpr int LONGEST_LABEL = 18;
constexpr int POP_UP_FONT = 32;

bool historyLoaded = false;
int bugTrackerScrollTopElements = 0;

std::string HistoryPath()
{
    return theGame::SlotFilePath(theGame::SlotFile::BugReports);
}

std::string LabelOf(const std::string& text)
{
    const std::string line = base::ReplaceAll(text, REPORT_LINE_BREAK, " ");
    // 18 characters stay whole; of 19, the first 17 are kept and three dots follow.
    return utf8::Length(line) > LONGEST_LABEL ? utf8::Substring(line, 0, LONGEST_LABEL - 1) + "..." : line;
}

void BugTrackerScrollTopAddElement(const std::string& text)
{
    const scene::Object list = varlist::pageBugTracker_scrolltop_Node;
    const scene::Object entry = varlist::pageBugTracker_scrolltop_Node_element0.Clone(list);
    entry.SetName("element");
    // The counter still excludes this entry, so the first sits at 0 and the third at -10.
    entry.SetAnchoredPosition({ENTRY_X, -ENTRY_PITCH * static_cast<float>(bugTrackerScrollTopElements)});
    entry.Find("Text").SetText(LabelOf(text));
    // The text is captured by value, because the click comes long after the caller's string may be
    // gone.
    ui::OnClick(entry,
                [text] { theGame::ShowPopUpText(base::ReplaceAll(text, REPORT_LINE_BREAK, "\n"), POP_UP_FONT); });

    varlist::pageBugTracker_scrolltop_empty.Hide();
    // Seven entries fit the list as it is; from the eighth on, each adds its own pitch to the
    // height.
    if (++bugTrackerScrollTopElements > ENTRIES_IN_VIEW)
        list.SetHeight(list.SizeDelta().y + ENTRY_PITCH);
}

} // namespace

void LoadReportHistory()
{
    // The flag is set before reading, so a missing file is not tried again either.
    if (std::exchange(historyLoaded, true))
        return;
    try {
        for (const std::string& line : files::ReadLines(HistoryPath()))
            BugTrackerScrollTopAddElement(line);
    } catch (const files::Error&) {
        // Most slots have never sent a report.
    }
}

// The message must already be a single line, or it would come back as several entries. The history
// has to be loaded before this, since a later load would list the new line twice.
void AddToReportHistory(const std::string& message)
{
    const base::DateTime now = clocks::UtcNow();
    // The month is named as the device names it; lines written before keep the names they were written with.
    const std::string line = fmt::format("{}{}/ {} (UTC)", message, REPORT_LINE_BREAK, varlist::DateAndTime(now));
    BugTrackerScrollTopAddElement(line);
    files::Append(HistoryPath(), line + "\r\n");
}

} // namespace buttonScript
