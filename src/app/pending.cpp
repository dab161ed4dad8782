// Empty bodies of operations that are declared but not built yet. Each owner keeps to its own section.
// clang-format off

// ---- grid ----
//
//
// ---- end of grid ----

// ---- game ----
//
//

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
