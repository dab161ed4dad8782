#pragma once

#include "driver/device.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "ui/messages/notice.h"
#include "ui/objects/message_objects.h"
#include "ui/objects/screen_objects.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace test {

using testing::AllOf;
using testing::HasSubstr;

/// Until the start-up curtain has lifted.
inline constexpr double CURTAIN_SECONDS = 5;

/// The error log of the open data folder; empty when nothing was ever logged.
inline std::string ErrorLog()
{
    const std::string path = files::PathOf("error_log.txt");
    return files::Exists(path) ? files::ReadAll(path) : "";
}

/// Waits for the latest notice to be typed out, and gives it with the line breaks of its wrapping undone.
inline std::string Notice(Player& player)
{
    player.WaitUntil([] { return !theGame::sendPlayerMessageActive; }, 10);
    std::string text = varlist::noticeText.GetText();
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

/// Starts the game and closes it again, which leaves a new game in the chosen slot.
inline void BeginGame(Device& device)
{
    device.Run([](Player&) {});
}

} // namespace test
