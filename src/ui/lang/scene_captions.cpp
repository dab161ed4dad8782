/*
 * Puts the current language into the texts of the scene, in two ways. Nodes that carry a key of
 * their own are found by walking the tree, and their words come from the own-words map; the others
 * are listed by path with a table and an entry. Both sources have to be loaded before
 * `FillSceneCaptions` runs, and it has to run again after each change of language.
 */
#include "ui/lang/scene_captions.h"

#include "grid/cell_types.h"
#include "pages/phrases.h"
#include "platform/scene/node.h"
#include "platform/scene/object.h"
#include "ui/lang/own_words.h"
#include "ui/lang/tables.h"

#include <array>
#include <string>

namespace {

using namespace varlist;

// Holds the table and the index rather than the text, so that one constant list serves whichever
// language is current when it is read.
struct Caption {
    const char* path;
    const ui::LanguageTable* table;
    int entry;
};

// This and the next index count within `G_LANG_HELP_title`, not `G_LANG`.
constexpr int TITLE_MAINTENANCE = 5;
constexpr int TITLE_WORLD_ATLAS = 8;

constexpr const char* SECTOR_ROWS = "/Canvas/pageAdvanced/Panel/Background/Node/Node/";

const std::array CAPTIONS{
    Caption{"/Canvas/pageHelp/Panel/Settings/Node/quickaccess/Question", &G_LANG, G_LANG_PERMIT_QUICK_ACCESS},
    Caption{"/Canvas/pageHelp/Panel/Settings/Node/button_quickaccess1/Text", &G_LANG, G_LANG_YES},
    Caption{"/Canvas/pageHelp/Panel/Settings/Node/button_quickaccess2/Text", &G_LANG, G_LANG_NO},
    Caption{"/Canvas/pageHelp/Panel/Settings/Node/button_moveautoconnect0/Text", &G_LANG, G_LANG_YES},
    Caption{"/Canvas/pageHelp/Panel/Settings/Node/button_moveautoconnect1/Text", &G_LANG, G_LANG_NO},
    Caption{"/Canvas/pageAdvanced/Panel/Background/button_sort1/Caption", &G_LANG, pages::TEXT_REGIONS},
    Caption{"/Canvas/pageAdvanced/Panel/Background/button_sort2/Caption", &G_LANG, pages::TEXT_POWER},
    Caption{"/Canvas/upPanel/partMaintenance/Panel/Title", &G_LANG_HELP_title, TITLE_MAINTENANCE},
    Caption{"/Canvas/pageReport/Panel/field1/idle/Text", &G_LANG, pages::TEXT_GRID_NOT_SELLING_SHORT},
    Caption{"/Canvas/pageReport/secondaryReport/Panel/field1/idle/Text", &G_LANG, pages::TEXT_GRID_NOT_SELLING_SHORT},
    Caption{"/Canvas/pageMine/Panel/Title", &theGame::CellTypeName, theGame::CELL_TYPE_MINE},
    Caption{"/Canvas/pageWorldMap/Panel/Title", &G_LANG_HELP_title, TITLE_WORLD_ATLAS},
};

} // namespace

void theGame::FillOwnWords(scene::Object object)
{
    if (!object)
        return;
    // A text without a key is left as it is. A key that the map lacks makes `Words` throw, which
    // also ends the walk.
    const scene::Node& node = object.GetNode();
    if (node.text && !node.text->words.empty())
        object.SetText(ui::Words(node.text->words));
    for (const scene::Object& child : object.Children())
        FillOwnWords(child);
}

void theGame::FillSceneCaptions()
{
    FillOwnWords(scene::Find("/Canvas"));
    for (const auto& [path, table, entry] : CAPTIONS)
        scene::Find(path).SetText((*table)[entry]);
    // The row of totals is a copy of the first row, made when the overview first opens.
    for (const char* row : {"sektor0", "sektor_last"}) {
        // The copied row may not exist yet, hence `TryFind` and the test; the first row gives the
        // path ".../Node/Node/sektor0/Total".
        if (const scene::Object total = scene::TryFind(std::string(SECTOR_ROWS) + row + "/Total"))
            total.SetText(G_LANG[G_LANG_ALL]);
    }
}
