#pragma once

#include "driver/device.h"
#include "notify/drawer/notification_objects.h"
#include "notify/notifications.h"
#include "notify/tutorial/tutorial.h"
#include "pages/drawers/drawers.h"
#include "ui/main_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test {

using Types = std::vector<notifyScript::NotifyType>;

/// Waits the curtain out and sets the tutorial aside.
inline void SkipTutorial(Player& player)
{
    theGame::tutorial_status = theGame::tutorial_completed;
    player.Wait(6);
    theGame::EnableSideButtons(true);
}

/// One run of a new game, from the end of its tutorial.
inline void PlayFreely(const std::function<void(Player&)>& body)
{
    Play([&](Player& player) {
        SkipTutorial(player);
        body(player);
    });
}

/// Every row, oldest first.
inline Types AllTypes()
{
    Types types;
    for (const auto* rows : {&notifyScript::g_List, &notifyScript::addElement_Queue}) {
        for (const notifyScript::G_element& row : *rows)
            types.push_back(row.id);
    }
    return types;
}

inline void RemoveAllRows()
{
    for (const notifyScript::NotifyType type : AllTypes())
        notifyScript::DeleteElementByType(type);
}

inline void OpenNotifications(Player& player)
{
    if (buttonScript::moveNotifyState == 0)
        buttonScript::ExpandNotify();
    player.Wait(1);
}

/// The object of a shown row, under a name that the driver can tell from the others'.
inline scene::Object RowObject(int index)
{
    const std::vector<scene::Object> children = varlist::upPanel_notify_content.Children();
    const scene::Object row = children.at(children.size() - notifyScript::g_List.size() + index);
    row.SetName("row" + std::to_string(static_cast<unsigned>(notifyScript::g_List.at(index).row)));
    return row;
}

inline void Tap(Player& player, scene::Object object, float secondsAfter = 0.7f)
{
    player.Tap(object.Path());
    player.Wait(secondsAfter);
}

/// Opens the drawer, expands the first row of a type and presses its button.
inline void PressRowButton(Player& player, notifyScript::NotifyType type)
{
    OpenNotifications(player);
    const Types types = AllTypes();
    const scene::Object row = RowObject(static_cast<int>(std::ranges::find(types, type) - types.begin()));
    if (!row.Find("Button").Active())
        Tap(player, row);
    Tap(player, row.Find("Button"));
}

} // namespace test
