#pragma once

#include <vector>

namespace theGame {

/// What the build page is placing: the type, its level, and how many unpaid cells or wire parts are down.
inline int buycelltype_id = 0;
inline int buycelltype_lvl = 0;
inline int buycelltype_count = 0;

/// The player has opened the description panel, so its arrow stops blinking.
inline bool pageBuild_image2_text_opened = false;

} // namespace theGame

namespace buttonScript {

/// The type last passed to SelectBuyCell.
inline int lastSelectedBuyCell = 0;
/// Set by the fast-switch bar around its call, which keeps the choice out of the history.
inline bool selectingFromFastSwitch = false;
/// Types chosen from the palette, most recent first.
inline std::vector<int> selectBuyCellHistory;

/// The description panel: 1 while open, and its slide (0 idle, 1 in, 2 out).
inline int moveBuildInfoPageState = 0;
inline int triggermoveBuildInfoPage = 0;

/// Opens the build page with a type. `clicked_button` tells the player's choice from the game's own.
void SelectBuyCell(int celltype_id, bool clicked_button);
bool IsCellTypeAvailableOnCurrentLevel(int celltype_id);

/// Whether the player has cranked long enough to earn the better generator; if not, says how much is missing.
bool CheckCrankedEnough();
/// The seconds still to crank before the better generator can be had; 0 or less once it can.
int CrankSecondsMissing();

/// Steps through the levels at which the selected plant can be built.
void SetBuildLvl();
/// Slides the description panel in or out.
void ExpandBuildInfo();

} // namespace buttonScript
