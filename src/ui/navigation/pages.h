#pragma once

namespace theGame {

constexpr int PAGE_MAIN = 0;
constexpr int PAGE_ADD = 1;
constexpr int PAGE_BUILD = 2;
constexpr int PAGE_DELETE = 3;
constexpr int PAGE_CELL = 4;
constexpr int PAGE_REPORT = 5;
constexpr int PAGE_REPORTLVLUP = 6;
constexpr int PAGE_HELP = 7;
constexpr int PAGE_MOVE = 8;
constexpr int PAGE_MINIGAME = 9;
constexpr int PAGE_ADVANCED = 10;
constexpr int PAGE_WORLDMAP = 11;
constexpr int PAGE_MINE = 12;
constexpr int PAGE_HELPLVLUP = 13;
constexpr int PAGE_BUGTRACKER = 14;
constexpr int PAGE_COUNT = 15;

/// The page that is shown. Only `SetPage` writes it.
inline int activePage = PAGE_MAIN;

/// The build, delete and move pages, on which taps change the board.
constexpr bool IsEditingPage(int page)
{
    return page == PAGE_BUILD || page == PAGE_DELETE || page == PAGE_MOVE;
}

/// The pages that leave the board in view and in reach; all others dim it.
constexpr bool IsBoardPage(int page)
{
    return page == PAGE_MAIN || IsEditingPage(page);
}

} // namespace theGame

namespace buttonScript {

/// The level-up help was opened from the help page, and leaving it returns there.
inline bool pageHelpLvlUpOpenedFromHelp = false;

/// The one switch between pages: closes the open page and opens `page_id`, unless a rule refuses it.
void SetPage(int page_id);

/// A tap on the dimmed board behind a page.
void OnClickBackground();

} // namespace buttonScript
