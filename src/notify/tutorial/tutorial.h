#pragma once

namespace theGame {

/// The tutorial's steps in the order they are played, each named for what the player must do to finish it.
/// The numbers are saved; all steps before `TUTORIAL_CONNECT_GRID` are lower than it.
enum TutorialStep : int {
    TUTORIAL_OPEN_PALETTE = 0,
    TUTORIAL_CHOOSE_GENERATOR = 1,
    TUTORIAL_OPEN_DESCRIPTION = 14,
    TUTORIAL_CLOSE_DESCRIPTION = 15,
    TUTORIAL_PLACE_GENERATOR = 2,
    TUTORIAL_BUY_GENERATOR = 3,
    TUTORIAL_BUY_CAPACITOR = 4,
    TUTORIAL_REOPEN_PALETTE = 5,
    TUTORIAL_CHOOSE_WIRE = 18,
    TUTORIAL_BUY_WIRE = 6,
    TUTORIAL_CRANK = 7,
    TUTORIAL_WATCH_CHARGING = 8,
    TUTORIAL_SELL_ENERGY = 9,
    TUTORIAL_OPEN_TOP_PANEL = 16,
    TUTORIAL_CLOSE_TOP_PANEL = 17,
    TUTORIAL_FIRST_REMARK = 11,
    TUTORIAL_SECOND_REMARK = 12,
    TUTORIAL_THIRD_REMARK = 13,
    TUTORIAL_CONNECT_GRID = 19,
};

/// From here on the player moves freely and the quests run.
constexpr int tutorial_part1_completed = TUTORIAL_CONNECT_GRID;
/// The grid is connected and the controller is in the player's hands.
constexpr int tutorial_completed = 999;

/// The current `TutorialStep`, or `tutorial_completed`.
inline int tutorial_status = TUTORIAL_OPEN_PALETTE;

/// Reports that the player did what step `idx` asks. When that is the current step the tutorial moves on, and the
/// answer is true. `startup_invoke` replays the step's instruction without its effects on the game.
bool CheckTutorial(int idx, bool startup_invoke = false);

/// Loading: takes up the tutorial at a saved status and shows that step's instruction again.
void ResumeTutorial(int savedStatus);

/// Loading, once the board stands. Saves store the status with the board, so the two agree unless the save is
/// damaged; then the tutorial asks again for the building that is missing.
void ReconcileTutorial();

/// The status that the next save stores: that of the last step after which the game resumes further on. Reaching
/// such a step asks for a save at once.
int TutorialStatusToSave();

/// The notice box has closed: finishes a step that only had to be read.
void TutorialNoticeClosed();

/// The main page opens: an abandoned purchase starts over.
void TutorialMainPageOpened();

/// The build palette opens: an abandoned purchase starts over, and the steps that ask for the palette are finished.
void TutorialPaletteOpened();

} // namespace theGame
