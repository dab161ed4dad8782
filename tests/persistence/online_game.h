#pragma once

#include "persistence/helpers.h"
#include "platform/http.h"
#include "support/loopback_service.h"

namespace test {

/// A device that is connected to a web service.
class OnlineGame : public testing::Test {
protected:
    OnlineGame() { device.options.service = service.Address(); }

    /// Plays until the service has answered everything and the handlers have run.
    static void AwaitReplies(Player& player)
    {
        for (int round = 0; round < 2; ++round) {
            player.WaitUntil([] { return !http::Busy(); }, 10);
            player.Wait(0.1);
        }
    }

    /// One field of each request whose target contains `part`.
    std::vector<std::string> Sent(const std::string& part, const std::string& field) const
    {
        std::vector<std::string> values;
        for (const auto& request : service.Requests(part))
            values.push_back(request.Field(field));
        return values;
    }

    LoopbackService service;
    Device device;
};

} // namespace test
