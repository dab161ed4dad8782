#include "platform/desktop/desktop.h"

#include "platform/audio.h"
#include "platform/clocks.h"
#include "platform/debug_log.h"
#include "platform/desktop/events.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace desktop {
namespace {

/// A longer gap between two frames means that the machine slept.
constexpr double LONGEST_GAP = 10;
/// Seconds after its time at which a frame still counts as in time.
constexpr double IN_TIME = 0.005;
/// Seldom enough to cost nothing, often enough to keep a web request and a signal from waiting.
constexpr int FRAME_RATE_WHILE_MINIMISED = 5;
/// SDL also ends a change of focus when it fetches events, a while after the event that began it: for some time
/// after any event, events are fetched this often even when none arrived.
constexpr double FETCH_INTERVAL_AFTER_EVENTS = 0.1;
constexpr double FETCHING_AFTER_EVENTS = 1;
/// What else SDL does when it fetches events must not wait for an event either.
constexpr double LONGEST_WITHOUT_FETCHING = 1;

/// SDL turns SIGINT and SIGTERM into a quit when it fetches events; this notes that one came, so that the next frame
/// fetches them.
volatile std::sig_atomic_t signalled = 0;
constexpr std::array QUIT_SIGNALS{SIGINT, SIGTERM};
std::array<struct sigaction, QUIT_SIGNALS.size()> sdlSignalActions{};
std::array<struct sigaction, QUIT_SIGNALS.size()> notingSignalActions{};

void NoteSignal(int signal, siginfo_t* info, void* context)
{
    signalled = 1;
    const std::size_t i = signal == QUIT_SIGNALS[0] ? 0 : 1;
    const struct sigaction& sdl = sdlSignalActions[i];
    if (sdl.sa_flags & SA_SIGINFO)
        sdl.sa_sigaction(signal, info, context);
    else
        sdl.sa_handler(signal);
    sigaction(signal, &notingSignalActions[i], nullptr); // SDL's handler puts itself back in front
}

/// Goes before the handlers that SDL set, which it keeps calling.
void WatchQuitSignals()
{
    for (std::size_t i = 0; i < QUIT_SIGNALS.size(); ++i) {
        struct sigaction& sdl = sdlSignalActions[i];
        if (sigaction(QUIT_SIGNALS[i], nullptr, &sdl) != 0 || sdl.sa_handler == SIG_DFL || sdl.sa_handler == SIG_IGN)
            continue; // nobody turns it into a quit
        struct sigaction& noting = notingSignalActions[i] = sdl;
        noting.sa_flags |= SA_SIGINFO;
        noting.sa_sigaction = NoteSignal;
        sigaction(QUIT_SIGNALS[i], &noting, nullptr);
    }
}

class Loop {
public:
    Loop(const Game& game, const std::filesystem::path& freshDrawings) : game_(game), window_(freshDrawings) {}

    void Run()
    {
        while (!host::QuitRequested()) {
            const double elapsed = NoticeGap();
            HandleEvents();
            if (closed_)
                return game_.close();
            game_.frame(elapsed);
            if (!minimised_)
                debuglog::Guarded("drawing", [this] { window_.Present(); });
            SleepToNextFrame();
        }
    }

private:
    /// Returns the time since the last frame; time spent asleep goes to the game as a pause instead. A frame that
    /// begins in time counts from when it was due, so that frames in time take whole frames of the rate, however late
    /// the system wakes the loop: an animation that steps every third frame steps in every third one.
    double NoticeGap()
    {
        const double now = clocks::RealTime();
        const double frameAt = now - nextFrameAt_ < IN_TIME ? std::max(nextFrameAt_, lastFrameAt_) : now;
        const double elapsed = frameAt - std::exchange(lastFrameAt_, frameAt);
        if (elapsed <= LONGEST_GAP || minimised_)
            return elapsed;
        game_.pause();
        game_.resume();
        lastFrameAt_ = clocks::RealTime();
        return 0;
    }

    void SetMinimised(bool minimised)
    {
        if (std::exchange(minimised_, minimised) != minimised)
            minimised ? game_.pause() : game_.resume();
    }

    void HandleWindowEvent(const SDL_WindowEvent& event)
    {
        if (event.event == SDL_WINDOWEVENT_MINIMIZED)
            SetMinimised(true);
        if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)
            SetMinimised(false);
        if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            window_.Invalidate();
    }

    /// Whether events may be waiting, or SDL has work to do when it fetches them.
    bool FetchDue()
    {
        const bool waiting = std::exchange(eventsWaiting_, false);
        if (std::exchange(signalled, 0) != 0 || waiting)
            return true;
        const double sinceFetched = lastFrameAt_ - fetchedAt_;
        return sinceFetched >= LONGEST_WITHOUT_FETCHING ||
               (sinceFetched >= FETCH_INTERVAL_AFTER_EVENTS && lastFrameAt_ - eventAt_ < FETCHING_AFTER_EVENTS);
    }

    void HandleEvents()
    {
        if (!FetchDue())
            return;
        fetchedAt_ = lastFrameAt_;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            eventAt_ = lastFrameAt_;
            if (event.type == SDL_QUIT) // also SIGINT, SIGTERM and SIGHUP
                closed_ = true;
            else if (event.type == SDL_WINDOWEVENT)
                HandleWindowEvent(event.window);
            else
                PostInput(event, window_);
        }
    }

    /// While the player leaves the window alone, frames that would change nothing that shows are left out: the
    /// next frame takes their time as one longer frame.
    int FramesToLeaveOut(double frameSeconds) const
    {
        if (minimised_ || lastFrameAt_ - eventAt_ < host::ATTENDED_AFTER_EVENTS || !window_.Settled())
            return 0;
        return host::FramesToLeaveOut(lastFrameAt_ + host::nextFrameWithin - nextFrameAt_, frameSeconds);
    }

    void SleepToNextFrame()
    {
        const int rate = minimised_ ? FRAME_RATE_WHILE_MINIMISED : std::max(1, host::targetFrameRate);
        const double frameSeconds = 1.0 / rate;
        const double now = clocks::RealTime();
        nextFrameAt_ = std::max(nextFrameAt_ + frameSeconds, now);
        const double wakeAt = nextFrameAt_ + frameSeconds * FramesToLeaveOut(frameSeconds);
        eventsWaiting_ = window_.WaitForEvents(wakeAt - now);
        if (!eventsWaiting_) {
            nextFrameAt_ = wakeAt;
            return;
        }
        // An event that arrives early still waits for the next frame; one that arrives in frames left out is
        // handled at once.
        const double woke = clocks::RealTime();
        if (const double rest = nextFrameAt_ - woke; rest > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(rest));
        else
            nextFrameAt_ = woke;
    }

    const Game& game_;
    Window window_;
    double lastFrameAt_ = clocks::RealTime();
    double nextFrameAt_ = lastFrameAt_;
    double fetchedAt_ = lastFrameAt_;
    double eventAt_ = lastFrameAt_; ///< when an event was last fetched
    bool eventsWaiting_ = true;
    bool minimised_ = false;
    bool closed_ = false;
};

/// Losing the terminal that the game was started from must not cost the play since the last save.
void OutliveTheTerminal()
{
    std::signal(SIGPIPE, SIG_IGN);
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN)
        std::signal(SIGHUP, SIG_IGN); // started with nohup
}

} // namespace

void Connect()
{
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL would fall back on a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        throw std::runtime_error("there is no display to open a window on");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot reach the display: ") + SDL_GetError());
    OutliveTheTerminal();
    WatchQuitSignals();
    // The picture is finished in memory; only Wayland needs a graphics driver loaded to show it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "wayland")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

void Run(const Game& game, const std::filesystem::path& freshDrawings)
{
    ConnectClipboard();
    audio::EnableOutput();
    Loop(game, freshDrawings).Run();
    audio::CloseOutput();
    SDL_Quit();
}

} // namespace desktop
