#pragma once

#include "driver/device.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "ui/messages/notice.h"

#include <gmock/gmock.h>

#include <string>

namespace test {

using testing::HasSubstr;
using testing::Not;

/// The error log of the open data folder; empty when nothing was ever logged.
inline std::string ErrorLog()
{
    const std::string path = files::PathOf("error_log.txt");
    return files::Exists(path) ? files::ReadAll(path) : "";
}

/// The text of the latest notice, with the line breaks of its wrapping undone.
inline std::string Notice()
{
    std::string text = theGame::sendPlayerMessageString;
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

/// Starts the game and closes it again, which leaves a new game in the chosen slot.
inline void BeginGame(Device& device)
{
    device.Run([](Player&) {});
}

} // namespace test
