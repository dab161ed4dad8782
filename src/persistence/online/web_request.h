#pragma once

#include "platform/http.h"

#include <cstdint>
#include <functional>
#include <string>

/// Requests to the game's web service. Each is stepped on the game tick, shows the spinner while it waits,
/// gives up after six seconds and ends in one call of a handler. There are no retries.
namespace myWebRequest {

struct Reply {
    std::string text;
    std::int64_t uploadedBytes = 0;
};

struct Request {
    /// Follows the service's address.
    std::string path;
    http::Form form;
    /// Either handler may be left out. They run from StepRequests and may send further requests.
    std::function<void(const Reply&)> RequestSuccess{};
    std::function<void()> RequestFailed{};
    /// How long a complete reply is held back.
    int hangForMSeconds = 0;
};

/// Starts a POST of the form.
void SendRequest(Request request);

/// Call once a frame, also while the game is held, paused or failed. A handler's exception goes to the log hook.
void StepRequests(float frameSeconds);

/// True while the spinner shows that a request is waiting.
bool SpinnerShown();

/// The field by which every request names the installation.
http::Field InstallationField();

} // namespace myWebRequest
