#pragma once

/// The cell page's bars grow from empty whenever the page opens.
namespace theGame {

/// Ticks of the fill still to run; 0 when idle. The page is not rebuilt by the timer meanwhile.
inline int animateCellPageBarsTrigger = 0;

/// Empties the four bars and the second CO2 bar.
void ClearCellPageBars();

/// Opens a page with the cell page built for a place and its bars about to fill.
void InitAnimateCellPageBars(int page_id, int x, int y);

/// Takes the values that the bars hold as their targets and starts filling from empty.
void AnimateCellPageBars();

/// One tick of the fill. Waits while the page slides, and rebuilds the page at the end.
void StepCellPageBars();

} // namespace theGame
