#include "app/app.h"

#include "atlas/atlas_page.h"
#include "game/loop/frame_loop.h"
#include "game/loop/pause_quit.h"
#include "game/loop/startup.h"
#include "game/store/store_strip.h"
#include "help/console/dev_switches.h"
#include "minigames/mine/mine_page.h"
#include "minigames/slots/slot_machine.h"
#include "notify/drawer/notification_drawer.h"
#include "notify/levelup/levelup_help_page.h"
#include "notify/maintenance/maintenance_drawer.h"
#include "persistence/online/web_request.h"
#include "persistence/rewards/premium_packs.h"
#include "persistence/save/save_writer.h"
#include "platform/audio.h"
#include "platform/clocks.h"
#include "platform/debug_log.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/preferences.h"
#include "platform/scene/scene.h"
#include "platform/scene/watched.h"
#include "ui/effects/ticking.h"
#include "ui/lang/loader.h"
#include "ui/objects/registry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace app {
namespace {

/// The registry comes first: all the others read it.
constexpr std::array START_CALLBACKS{
    varlist::BindSceneObjects,          buttonScript::WireButtons,
    theGame::PrepareGameTables,         eqScript::RememberStripLayout,
    notifyScript::InitNotifyDrawer,     maintenanceScript::InitMaintenanceDrawer,
    helplvlupScript::InitHelpLvlupPage, mineScript::InitMinePage,
    casinoScript::FindReelObjects,      rewardedScript::Start,
};

struct FrameStep {
    std::string_view name; ///< measured once, not every frame
    void (*run)();
};

constexpr std::array FRAME_STEPS{
    FrameStep{"input", scene::DispatchInput},
    FrameStep{"RunGameFrame", theGame::RunGameFrame},
    FrameStep{"NotifyFrame", [] { notifyScript::NotifyFrame(clocks::FrameTime()); }},
    FrameStep{"MaintenanceFrame", [] { maintenanceScript::MaintenanceFrame(clocks::FrameTime()); }},
    FrameStep{"HelpLvlupTick", [] { helplvlupScript::HelpLvlupTick(clocks::FrameTime()); }},
    FrameStep{"MineTick", mineScript::MineTick},
    FrameStep{"CasinoTick", casinoScript::CasinoTick},
    FrameStep{"AtlasFrame", mapScript::AtlasFrame},
    FrameStep{"web requests", [] { myWebRequest::StepRequests(clocks::FrameTime()); }},
    FrameStep{"scene", scene::Update},
    FrameStep{"screen capture", host::FinishCaptures},
    FrameStep{"sound", audio::Update},
    FrameStep{"requested save", theGame::SaveIfRequested},
};

void EndOfCallback()
{
    scene::CollectDestroyed();
    prefs::CommitChanges();
}

/// Frames within which a change other than the steps' is looked at again with the next steps rather than on its own.
constexpr float STEPS_AWAITED = 4.5f;

/// The last frame that changed the scene otherwise than in the steps of behaviours.
std::uint64_t changedOtherwiseIn = 0;

void Notify(const char* name, void (*notice)())
{
    debuglog::Guarded(name, notice);
    EndOfCallback();
}

} // namespace

void Launch(const Settings& settings)
{
    files::OpenDataFolder(settings.dataFolder);
    scene::Load("scene.xml");
    prefs::Open();
    http::SetServiceAddress(settings.serviceAddress);
    theGame::VERSION_STABLE = !device::info.developmentBuild;
    for (const auto start : START_CALLBACKS)
        start();
    if (device::info.developmentBuild)
        varlist::LoadLanguagesSPECIAL();
    EndOfCallback();
}

void RunFrame(double secondsSinceLastFrame)
{
    clocks::BeginFrame(secondsSinceLastFrame);
    input::BeginFrame();
    const std::uint64_t revision = scene::revision;
    const std::uint64_t colours = scene::colourChanges;
    const std::uint64_t stepChanges = ui::StepChanges();
    const std::uint64_t stepColours = ui::StepColourChanges();
    for (const FrameStep& step : FRAME_STEPS)
        debuglog::Guarded(step.name, step.run);
    EndOfCallback();
    // While the scene changes only in the steps of behaviours, the frames until the next one change nothing. A change
    // of any other kind may go on, as a slide does: once it came again within two frames (a game tick comes in five
    // frames of six), every frame is needed; after one alone, such as a blink, one may be left out, and so may every
    // other frame of a fade, whose colours look as smooth at half the rate. Where the next steps come within four
    // frames, the next look waits for them instead, so that a fade, or what the second's timer sets, adds no frames to
    // theirs. Steps that come due in neighbouring frames are shown together, the first of them a frame late: the
    // cranks and the help button's ring share frames so.
    const std::uint64_t otherChanges = (scene::revision - revision) - (ui::StepChanges() - stepChanges);
    const bool fading = otherChanges == (scene::colourChanges - colours) - (ui::StepColourChanges() - stepColours);
    const bool goesOn = otherChanges != 0 && !fading && clocks::FrameCount() - changedOtherwiseIn <= 2;
    if (otherChanges != 0 && !fading)
        changedOtherwiseIn = clocks::FrameCount();
    const float frameSeconds = 1.f / static_cast<float>(std::max(1, host::targetFrameRate));
    const float steps = ui::NextStepsIn(frameSeconds);
    if (goesOn)
        host::nextFrameWithin = 0;
    else
        host::nextFrameWithin = otherChanges == 0 || steps < STEPS_AWAITED * frameSeconds ? steps : 2 * frameSeconds;
}

void Pause()
{
    Notify("pause", [] { theGame::HandleAppPause(true); });
    input::CancelPointer();
    audio::StopAll();
}

void Resume()
{
    Notify("resume", [] { theGame::HandleAppPause(false); });
}

void Close()
{
    Notify("close", theGame::HandleAppQuit);
}

void Shutdown()
{
    prefs::Close();
    files::CloseDataFolder();
}

} // namespace app
