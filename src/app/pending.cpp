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
