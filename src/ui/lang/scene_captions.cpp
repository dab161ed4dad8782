#include "ui/lang/scene_captions.h"

#include "grid/cell_types.h"
#include "platform/scene/object.h"
#include "ui/lang/tables.h"

#include <array>
#include <functional>
#include <string>

namespace {

using varlist::G_LANG;

struct Caption {
    const char* path;
    std::function<const std::string&()> text;
};

/// An entry of one of the tables.
auto Entry(const ui::LanguageTable& table, int entry)
{
    return [&table, entry]() -> const std::string& { return table[entry]; };
}

auto General(int entry)
{
    return Entry(G_LANG, entry);
}

constexpr int TEXT_POWER = 23;
constexpr int TEXT_REGIONS = 26;
constexpr int TEXT_GRID_NOT_SELLING = 44;
constexpr int TEXT_ALL = 115;
constexpr int TEXT_LONG_PRESS_QUESTION = 127;
constexpr int TITLE_MAINTENANCE = 5;
constexpr int TITLE_WORLD_ATLAS = 8;

constexpr const char* SECTOR_ROWS = "/Canvas/pageAdvanced/Panel/Background/Node/Node/";

const std::array CAPTIONS{
    Caption{"/Canvas/pageHelp/Panel/Settings/Node/quickaccess/Question", General(TEXT_LONG_PRESS_QUESTION)},
    Caption{"/Canvas/pageHelp/Panel/Settings/Node/button_quickaccess1/Text", General(varlist::G_LANG_YES)},
    Caption{"/Canvas/pageHelp/Panel/Settings/Node/button_quickaccess2/Text", General(varlist::G_LANG_NO)},
    Caption{"/Canvas/pageHelp/Panel/Settings/Node/button_moveautoconnect0/Text", General(varlist::G_LANG_YES)},
    Caption{"/Canvas/pageHelp/Panel/Settings/Node/button_moveautoconnect1/Text", General(varlist::G_LANG_NO)},
    Caption{"/Canvas/pageAdvanced/Panel/Background/button_sort1/Caption", General(TEXT_REGIONS)},
    Caption{"/Canvas/pageAdvanced/Panel/Background/button_sort2/Caption", General(TEXT_POWER)},
    Caption{"/Canvas/upPanel/partMaintenance/Panel/Title", Entry(varlist::G_LANG_HELP_title, TITLE_MAINTENANCE)},
    Caption{"/Canvas/pageReport/Panel/field1/idle/Text", General(TEXT_GRID_NOT_SELLING)},
    Caption{"/Canvas/pageReport/secondaryReport/Panel/field1/idle/Text", General(TEXT_GRID_NOT_SELLING)},
    Caption{"/Canvas/pageMine/Panel/Title", Entry(theGame::CellTypeName, theGame::CELL_TYPE_MINE)},
    Caption{"/Canvas/pageWorldMap/Panel/Title", Entry(varlist::G_LANG_HELP_title, TITLE_WORLD_ATLAS)},
};

} // namespace

void theGame::FillSceneCaptions()
{
    for (const Caption& caption : CAPTIONS)
        scene::Find(caption.path).SetText(caption.text());
    // The row of totals is a copy of the first row, made when the overview first opens.
    for (const char* row : {"sektor0", "sektor_last"}) {
        if (const scene::Object total = scene::TryFind(std::string(SECTOR_ROWS) + row + "/Total"))
            total.SetText(G_LANG[TEXT_ALL]);
    }
}
