// Empty bodies of operations that are declared but not built yet. Each owner keeps to its own section.
// clang-format off

// ---- grid ----
//
//
// ---- end of grid ----

// ---- game ----
#include "game/input/camera.h"
theGame::Place theGame::GetCameraPlace() { return {}; }
//
//

#include "game/edit/board_tap.h"
#include "game/edit/build_selection.h"
#include "game/edit/carbon_capture.h"
#include "game/edit/cell_actions.h"
#include "game/edit/cell_color.h"
#include "game/edit/confirm_delete.h"
#include "game/edit/edit_page_objects.h"
#include "game/edit/marks.h"
#include "game/edit/palette_sorting.h"
#include "game/edit/remove_cells.h"
#include "game/edit/tap_build.h"
#include "game/edit/tap_delete.h"
#include "game/edit/tap_move.h"
#include "game/edit/wire_draft.h"
#include "game/effects/board_overlays.h"
#include "game/effects/blinks.h"
#include "game/input/board_press.h"
#include "game/input/camera.h"
#include "game/input/slide_mode.h"
#include "game/loop/frame_loop.h"
#include "game/loop/pause_quit.h"
#include "game/loop/startup.h"
#include "game/store/element_store.h"
#include "game/store/store_strip.h"
namespace theGame {
void RunGameFrame() {} void PrepareGameTables() {} void StartAfterStart(bool) {} void ShowNewGameButton() {}
void HandleAppPause(bool) {} void HandleAppQuit() {} void KeyEscape() {} void QuitGame() {}
void ReleasePickedCell() {} void CountDownCapacitorManagerFlash() {}
void DeClick() {} void ShowHoldNode() {} void AdjustCrosshair() {} void OnClickCell(int, int) {} void HoverCell(int, int) {}
void SetCellColor(int, int, int) {} std::uint64_t GetPurchasePrice() { return 0; } void ResetBuildDraft() {} void DiscardBuildDraft() {}
void SetSpriteWireByDirection(int, int) {} void SetSpriteCCSByDirection(int, int) {} void UpdateAttachedCCSColor(int, int) {}
std::array<int, 2> GetAvailableAndCreatedCCSInCell(int, int, bool, bool, int) { return {}; }
void MarkConnectedCCSAndWiresAsWell(int, int) {} void ClearMarks() {} void ClearMarksAndTints() {} void UpdateDeletePageText(bool) {}
void DeletePrintedAvailableGridConnections() {} void DeletePrintedFullWindCells() {} void PrintFullCapacitors() {} void DeletePrintedFullCapacitors() {}
}
namespace varlist { void CrashGame(const std::string&, bool) {} void BindEditPages() {} }
namespace buttonScript {
void SetSlideMode() {} void SetClickMode() {} void SelectBuyCell(int, bool) {} bool IsCellTypeAvailableOnCurrentLevel(int) { return false; }
void FinishBuyCell() {} void ExpandBuildInfo() {} void FinishDeleteCell(bool) {} void PageCellButtonMove() {} void ConfirmDelete() {}
void DoCellAction() {} void CellAddLevel(int, int) {} void TowerAddLevel(int, int) {} void WireEditPages() {}
void SetPageAddArrowUp() {} void SetPageAddArrowDown() {} void SetPageAddArrowReset() {}
}
namespace eqScript {
void LoadAll() {} void SaveAll() {} void DiscardDamagedFile() {} bool IsStorageFull(int) { return false; }
void RememberStripLayout() {} void GeneratePanel() {} void ClearSelection() {} void AddToEQ() {} void ShowSaveFileErrorMenu() {}
}
//
//
// ---- end of game ----

// ---- persistence ----
//
//

//
//
// ---- end of persistence ----

// ---- ui ----
//
//

//
//
// ---- end of ui ----

// ---- pages ----
//
//

//
//
// ---- end of pages ----

// ---- help ----
//
//

//
//
// ---- end of help ----

// ---- notify ----
//
//

//
//
// ---- end of notify ----

// ---- minigames ----
//
//
#include "minigames/mine/market.h"
#include "minigames/mine/mine_counters.h"
#include "minigames/mine/mine_dig.h"
#include "minigames/mine/mine_grid.h"
#include "minigames/mine/mine_page.h"
#include "minigames/mine/mine_rewards.h"
#include "minigames/mine/mine_stats.h"
#include "minigames/slots/slot_machine.h"
#include "minigames/tapping/tapping_game.h"
void mineScript::TimerMarketPlace(int) {}
void mineScript::SuperOfferSecond() {}
void mineScript::MarketPlaceSave() {}
void mineScript::MarketPlaceLoad() {}
void mineScript::SaveSpecialSave() {}
void mineScript::SaveSpecialLoad() {}
void mineScript::UpdateBarCounter() {}
void mineScript::Save() {}
#include "ui/input/wiring.h"
#include "ui/navigation/pages.h"
#include "ui/objects/binder.h"
void varlist::BindMinePage() { pageMine = ui::Binder("/Canvas/pageMine").Off(); }
void mineScript::WireMinePage() { ui::OnClickOpenPage(varlist::pageMine.Find("Panel/button_back"), theGame::PAGE_MAIN); }
void mineScript::InitMinePage() {}
void mineScript::GeneratePanel() {}
void mineScript::ClosePanel() {}
void mineScript::MineTick() {}
void mineScript::PulseMineHints() {}
void mineScript::RestMineHints() {}
scene::Object mineScript::ShowFirstDigCell() { return {}; }
void mineScript::BoosterSecond() {}
void mineScript::BuyGem() {}
void casinoScript::FindReelObjects() {}
void casinoScript::CasinoTick() {}
void casinoScript::StartRoll() {}
void casinoScript::IncreasePrice() {}
void casinoScript::DecreasePrice() {}
void casinoScript::LinkToPremium() {}
void casinoScript::UpdateRollButtons() {}
#include "ui/input/wiring.h"
#include "ui/navigation/pages.h"
#include "ui/objects/binder.h"
void varlist::BindTappingPage() { pageMiniGame = ui::Binder("/Canvas/pageMiniGame").Off(); }
void buttonScript::WireTappingPage() { ui::OnClickOpenPage(varlist::pageMiniGame.Find("Panel/button_back"), theGame::PAGE_MAIN); }
void buttonScript::MiniGameStart() {}
void buttonScript::MiniGameFinish() {}
float buttonScript::GetMiniGameMultiplier() { return 1; }
void buttonScript::TappingGameTick() {}
void buttonScript::TappingGameSecond() {}

//
//
// ---- end of minigames ----

// ---- atlas ----
//
//
#include "atlas/atlas_page.h"
#include "ui/input/wiring.h"
#include "ui/navigation/pages.h"
#include "ui/objects/binder.h"
void varlist::BindAtlasPage() { pageWorldMap = ui::Binder("/Canvas/pageWorldMap").Off(); }
void mapScript::WireAtlasPage() { ui::OnClickOpenPage(varlist::pageWorldMap.Find("Panel/button_back"), theGame::PAGE_HELP); }
void mapScript::Load() {}
void mapScript::AtlasFrame() {}

//
//
// ---- end of atlas ----
