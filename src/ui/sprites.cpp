/*
 * Looks pictures up by name, adding a folder for flags and maintenance icons, and fills the arrays
 * of numbered sprites through the same lookup, so that a missing one of a run is logged too.
 */
#include "ui/sprites.h"

#include "persistence/log/error_log.h"

#include <span>
#include <string>

namespace varlist {
namespace {

Picture FindIn(std::string folder, std::string_view spritename)
{
    // `folder` is passed by value, so appending changes only this copy.
    Picture picture = Picture::Find(folder.append(spritename));
    // The log gets the bare name, without the folder that was searched.
    if (!picture)
        theGame::ToLog("nieznaleziono sprite '" + std::string(spritename) + "'");
    return picture;
}

void BindRun(std::span<Picture> run, const std::string& stem, int firstNumber)
{
    for (Picture& picture : run)
        picture = GetSprite(stem + std::to_string(firstNumber++));
}

} // namespace

Picture GetSprite(std::string_view spritename)
{
    return FindIn("", spritename);
}

Picture GetSprite2(std::string_view spritename)
{
    return FindIn("countries/flag/", spritename);
}

Picture GetSprite3(std::string_view spritename)
{
    return FindIn("maintenance/", spritename);
}

void BindSprites()
{
    BindRun(sprites_wind, "wind", 1);
    BindRun(sprites_wire, "wire", 1);
    BindRun(sprites_wire_cross, "wire_cross", 1);
    BindRun(sprites_capacitor, "capacitor", 0);
    BindRun(sprites_battery, "battery", 0);
    BindRun(sprites_generator, "generator_dc_", 0);
}

} // namespace varlist
