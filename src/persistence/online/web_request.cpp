/*
 * Runs web requests as small state machines driven by the frame. SendRequest puts one in the
 * running list; StepRequests polls it in steps of 20 ms until it completes, fails or times out,
 * then a handler is called and the request is dropped. Waiting and holding are counted in steps,
 * so both follow the frame time passed in.
 */
#include "persistence/online/web_request.h"

#include "base/stepper.h"
#include "game/loop/pause_quit.h"
#include "grid/timer/second_timer.h"
#include "persistence/installation_id.h"
#include "platform/debug_log.h"
#include "ui/objects/screen_objects.h"

#include <list>
#include <stdexcept>

namespace myWebRequest {
namespace {

constexpr int STEP_MILLISECONDS = 20;
constexpr float STEP_SECONDS = STEP_MILLISECONDS / 1000.0f;
/// Steps that a request may wait for its reply.
constexpr int SENDING_VAR_MAX = 300;

void ShowSpinner(bool shown)
{
    if (varlist::processNode)
        varlist::processNode.SetActive(shown);
}

class RunningRequest {
public:
    explicit RunningRequest(Request request) : request_(std::move(request)), transfer_(request_.path, request_.form) {}

    bool Spent() const { return spent_; }

    void Advance(float seconds)
    {
        // A long frame can give several steps; the check on spent_ ends the loop, so that no
        // handler is called twice.
        for (int steps = stepper_.Advance(seconds, STEP_SECONDS); steps > 0 && !spent_; --steps)
            Step();
    }

private:
    void Step()
    {
        switch (transfer_.Poll()) {
        case http::Progress::Pending:
            return Wait();
        case http::Progress::Complete:
            return HoldOrSucceed();
        case http::Progress::Failed:
            return Finish(false);
        }
    }

    void Wait()
    {
        // Requests of the first second belong to start-up, which has its curtain.
        if (stepsLeft_ == SENDING_VAR_MAX && theGame::GlobalTimer_firstframe)
            ShowSpinner(true);
        // The count falls from 300 by one per pending step, so the 300th gives up: 300 * 20 ms = 6
        // s.
        if (--stepsLeft_ == 0)
            Finish(false);
    }

    void HoldOrSucceed()
    {
        // Remembered in a flag, because the hold time itself is used up when Finish asks. A hold
        // of 2500 ms ends on the 125th complete step; without a hold the first one succeeds.
        isHanged_ = isHanged_ || request_.hangForMSeconds > 0;
        request_.hangForMSeconds -= STEP_MILLISECONDS;
        if (request_.hangForMSeconds <= 0)
            Finish(true);
    }

    void Finish(bool succeeded)
    {
        spent_ = true;
        // A reply that was held back is not handed over once the game is quitting; other outcomes
        // still reach their handler.
        if (!(isHanged_ && theGame::gameQuittin))
            debuglog::Guarded("web request", [&] { CallHandler(succeeded); });
        ShowSpinner(false);
    }

    void CallHandler(bool succeeded) const
    {
        if (succeeded && request_.RequestSuccess)
            request_.RequestSuccess({transfer_.ReplyText(), transfer_.UploadedBytes()});
        if (!succeeded && request_.RequestFailed)
            request_.RequestFailed();
    }

    // Must stay declared before transfer_, which is built from its path and form: members are
    // initialised in order of declaration.
    Request request_;
    http::Transfer transfer_;
    int stepsLeft_ = SENDING_VAR_MAX;
    base::Stepper stepper_;
    bool isHanged_ = false;
    bool spent_ = false;
};

/// A list, because handlers add to it while it is being walked.
std::list<RunningRequest> running;

} // namespace

void SendRequest(Request request)
{
    if (request.path.empty())
        throw std::invalid_argument("string url is null");
    running.emplace_back(std::move(request));
}

void StepRequests(float frameSeconds)
{
    // What a handler sends now takes its first step in the next frame.
    auto request = running.begin();
    for (std::size_t left = running.size(); left > 0; --left, ++request)
        request->Advance(frameSeconds);
    // Removal waits until the walk is over, since a handler runs inside its own request's Advance
    // and needs that object alive.
    running.remove_if([](const RunningRequest& candidate) { return candidate.Spent(); });
}

bool SpinnerShown()
{
    return varlist::processNode && varlist::processNode.Active();
}

http::Field InstallationField()
{
    return {"id2", theGame::GPCI::gpci.value_or("null")};
}

} // namespace myWebRequest
