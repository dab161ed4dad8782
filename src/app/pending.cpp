// Empty bodies of operations that are declared but not built yet. Each owner keeps to its own section.
// clang-format off

// ---- grid ----
//
//
#include "grid/board.h"
#include "grid/catchup/catch_up.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/economy/controller.h"
#include "grid/economy/curves.h"
#include "grid/economy/emissions.h"
#include "grid/economy/money.h"
#include "grid/economy/storage_sale.h"
#include "grid/economy/supply.h"
#include "grid/place.h"
#include "grid/power/auto_wire.h"
#include "grid/power/power_flow.h"
#include "grid/power/stations.h"
#include "grid/power/storage.h"
#include "grid/power/wire_sprites.h"
#include "grid/power/wires.h"
#include "grid/progress/day.h"
#include "grid/progress/level.h"
#include "grid/progress/new_game.h"
#include "grid/progress/storage_snapshot.h"
#include "grid/regions.h"
#include "grid/report/level_up_page.h"
#include "grid/report/report_page.h"
#include "grid/timer/second_timer.h"
#include "grid/timer/simulation.h"
namespace theGame { void SetCellVar(int, int, int, int) {} }
namespace theGame { void CreateCell(int, int, bool, bool) {} }
namespace theGame { void FinishCreateCell(int, int, bool) {} }
namespace theGame { void DestroyCell(int, int, bool) {} }
namespace theGame { void MoveCell(int, int, int, int) {} }
namespace theGame { void RememberPeriodBeforeCatchUp() {} }
namespace theGame { void ImprovedCALCULATE() {} }
namespace theGame { Picture GetCellTypeSprite(int) { return {}; } }
namespace theGame { Picture GetCellTypeSpriteByLevel(int, int, int, int) { return {}; } }
namespace theGame { void SetCapacitorSpriteByCapacity(int, int, int, int) {} }
namespace theGame { void SetGeneratorSpriteByFuel(int, int, int, int) {} }
namespace theGame { void SetCellTypeSpriteByLevel(int, int) {} }
namespace theGame { std::uint64_t GetCellTypeCost(int) { return {}; } }
namespace theGame { int GetCellTypeRequiredLevel(int) { return {}; } }
namespace theGame { int GetCellTypeCCSType(int) { return {}; } }
namespace theGame { bool IsCellTypeDeletable(int) { return {}; } }
namespace theGame { bool IsCellTypeMovable(int) { return {}; } }
namespace theGame { void ControllerCountDown(bool) {} }
namespace theGame { std::uint64_t GetPopulationByLevel(int) { return {}; } }
namespace theGame { std::uint64_t GetPowerLineRequiredDailyPowerkWh(int) { return {}; } }
namespace theGame { int GetRequiredCO2ByLevel(int) { return {}; } }
namespace theGame { int GetBatteryVoltageByLevel(int) { return {}; } }
namespace theGame { int GetCellCO2(int, int) { return {}; } }
namespace theGame { std::uint64_t GetWorldCO2_perhour(double, bool) { return {}; } }
namespace theGame { void ReCalcWorldCO2() {} }
namespace theGame { void AddPlayerCash(std::uint64_t, bool, bool) {} }
namespace theGame { void SubtractPlayerCash(std::uint64_t, bool) {} }
namespace theGame { void HighlightCash() {} }
namespace theGame { bool CheckPremiumPoints(int) { return {}; } }
namespace theGame { void SubtractPlayerCoins(int) {} }
namespace theGame { void ShowPlayerCoins() {} }
namespace theGame { void CollectAllEnergyFromCapacitor(int, int, int, bool) {} }
namespace theGame { void GetNowConsumption(bool) {} }
namespace theGame { void GetNowGlobalMultiplier() {} }
namespace theGame { void ResetAllWires() {} }
namespace theGame { void UpdateIncomes() {} }
namespace theGame { void AddPowerLinePower(int) {} }
namespace theGame { std::uint64_t powerLinePowerKiloWattWithThreshold() { return {}; } }
namespace theGame { double globalMultiplierReal() { return {}; } }
namespace theGame { double globalMultiplierRealMax() { return {}; } }
namespace theGame { double globalMultiplierRealAtPoint(int, int, int) { return {}; } }
namespace theGame { std::uint64_t GetEarningsFromMinutes(int) { return {}; } }
namespace theGame { std::uint64_t GetDailyRewardEarnings() { return {}; } }
namespace theGame { TotalPower GetTotalPower() { return {}; } }
namespace theGame { int GetRegion(int, int) { return {}; } }
namespace theGame { Place GetCentralCellFromRegion(int) { return {}; } }
namespace theGame { Place ConvertCellToEquivalentInAnotherSector(int, int, int) { return {}; } }
namespace theGame { int GetDirection(int, int, int, int) { return {}; } }
namespace theGame { int GetReverseDirection(int) { return {}; } }
namespace theGame { Place GetPosByDirection(int, int, int) { return {}; } }
namespace theGame { int GetCellWind(int, int) { return {}; } }
namespace theGame::WireConnections { std::vector<Route> Find(int, int, int, int, int, bool) { return {}; } }
namespace theGame::WireConnections { bool Connect(int, int, int, int, int, const Route&, int, bool, std::optional<Place>) { return {}; } }
namespace theGame { void InitCell(int, int, int, int) {} }
namespace theGame { int GetWindFarmPower(int, int) { return {}; } }
namespace theGame { int CountFacingCCS(int, int, bool) { return {}; } }
namespace theGame { void AddCellPower(int, int, int, bool) {} }
namespace theGame { void DisableCellPower(int, int) {} }
namespace theGame { void CellPowerOff(int, int) {} }
namespace theGame { void CellPowerOn(int, int) {} }
namespace theGame { void RestartCellPower(int, int) {} }
namespace theGame { int GetDestCellVoltage(int) { return {}; } }
namespace theGame { int GetStationMaxAmper(int) { return {}; } }
namespace theGame { bool CheckStationOver(int, int, bool) { return {}; } }
namespace theGame { bool IsStationOverloaded(int, int) { return {}; } }
namespace theGame { void SetAllStationOver() {} }
namespace theGame { void RepairStation(int, int) {} }
namespace theGame { int GetStorageCapacity(int) { return {}; } }
namespace theGame { int GetStorageInput(int, int) { return {}; } }
namespace theGame { void UpdateTowerBatteriesWires(int) {} }
namespace theGame { void UpdateTowerBatteriesPower() {} }
namespace theGame { int GetDistributionStationCapacitorsCount(int, int) { return {}; } }
namespace theGame { int temp_GetTowerBatteriesCount(int, int) { return {}; } }
namespace theGame { void BeginDistributionResplit(int, int) {} }
namespace theGame { void FinishDistributionResplit(int, int) {} }
namespace theGame { void UpdateAllTowerWires(int, int) {} }
namespace theGame { void UpdateAllDistributionStationWires(int, int) {} }
namespace theGame { void UpdateDistributionStationWire(int, int, int, bool) {} }
namespace theGame { void BurnBattery(int, int) {} }
namespace theGame { void RepairBattery(int, int) {} }
namespace theGame { WireSprite GetSpriteWireByDirection(int) { return {}; } }
namespace theGame { int GetWireSpriteByAmps(int) { return {}; } }
namespace theGame { void SetWireSpriteByAmps(int, int) {} }
namespace theGame { void SetStationArrowSprite(int, int) {} }
namespace theGame { bool GetStationArrowSprite(int, int) { return {}; } }
namespace theGame { std::span<const Place> WireParts(int) { return {}; } }
namespace theGame { WireResult InitWire(int, int, bool) { return {}; } }
namespace theGame { int InitHighVoltageGrid(bool) { return {}; } }
namespace theGame { void DeleteWire(int) {} }
namespace theGame { void DeleteWiresInto(int, int) {} }
namespace theGame { bool DCConnectConditionFail(int, int, int, int) { return {}; } }
namespace theGame { bool ACConnectConditionFail(int, int, int, int) { return {}; } }
namespace theGame { bool CellCanBeConnectedWithOneSpace(int, int) { return {}; } }
namespace theGame { void NextDay() {} }
namespace theGame { void InsertDailyRewardedAdCashNotify() {} }
namespace theGame { bool AreLevelTargetsMet() { return {}; } }
namespace theGame { bool LvlUpNextDay(bool) { return {}; } }
namespace theGame { void EraseLvlUpVariables(int, int, bool) {} }
namespace theGame { void UpdateGlobalVariables() {} }
namespace theGame { void BeginFirstStartup() {} }
namespace glitchfix_storageenergylvlup { void DoAction() {} }
namespace glitchfix_storageenergylvlup { void Load() {} }
namespace glitchfix_storageenergylvlup { void Save() {} }
namespace theGame { void SetRegion(int, int) {} }
namespace theGame { void PlayerBuyGras(int) {} }
namespace theGame { int CountBoughtRegions() { return {}; } }
namespace theGame { std::uint64_t GetReqSectorSellEnergy(int) { return {}; } }
namespace theGame { std::uint64_t GetNextRegionPrice(int) { return {}; } }
namespace varlist { void BindLevelUpReportPage() {} }
namespace buttonScript { void WireLevelUpReportPage() {} }
namespace varlist { void BindReportPage() {} }
namespace theGame { void PrepareReportPage() {} }
namespace theGame { void StepReportSlider() {} }
namespace theGame { void JiggleReportOk() {} }
namespace theGame { void BlinkReportWarnings() {} }
namespace buttonScript { void WireReportPage() {} }
namespace theGame { void GlobalTimerHalfSecond() {} }
namespace theGame { void GlobalTimer() {} }
namespace theGame { void GlobalCounters() {} }
namespace theGame { const std::array<Place, MAX_CELLS * MAX_CELLS> ALL_PLACES{}; const std::array<CellGroup, CELL_TYPE_MAX> CellTypeGroup{}; const std::array<int, CELL_TYPE_MAX> CellTypeKiloWatts{}, CellTypeCO2{}; void ThrowOffBoard(int, int) { throw 0; } }

//
//
// ---- end of grid ----

// ---- game ----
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
