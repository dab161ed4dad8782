#include "ui/effects/failure_ticker.h"

#include "game/loop/frame_loop.h"
#include "persistence/failure.h"
#include "platform/clocks.h"
#include "platform/device.h"
#include "platform/resources.h"
#include "platform/scene/behaviour.h"
#include "ui/objects/screen_objects.h"

#include <algorithm>

namespace scriptBackgroundTextAdditional {
namespace {

/// In the order of the file's lines.
constexpr std::array<std::string_view, 19> LINE_LANGUAGES{"pl", "ru", "en",    "de", "fr", "es", "pt", "it", "nl", "cs",
                                                          "uk", "zh", "zh-tw", "ja", "vi", "id", "ko", "tr", "th"};
constexpr std::size_t ENGLISH_LINE = 2;

/// Brings the line in from the right until its end is in view, waits, and starts again. A long frame slows it down
/// rather than making it jump: it takes at most one step a frame.
class Ticker : public scene::Behaviour {
public:
    void OnEnable() override { SetStartPos(); }

private:
    static constexpr float STEP = 2.5f;
    static constexpr int PAUSE_TICKS = 101;

    void SetStartPos()
    {
        Owner().SetX((varlist::CANVAS_DELTA[0] + Owner().Size().x) / 2);
        waited = 0;
    }

    void Update() override
    {
        if (!varlist::globalFailure)
            return;
        unspent += clocks::FrameTime();
        if (unspent < theGame::GLOBAL_TIME_SPAN)
            return;
        unspent -= theGame::GLOBAL_TIME_SPAN;
        const float x = Owner().Position().x;
        if (x >= (varlist::CANVAS_DELTA[0] - Owner().Size().x) / 2)
            Owner().SetX(x - STEP);
        else if (++waited == PAUSE_TICKS)
            SetStartPos();
    }

    float unspent = 0;
    int waited = 0;
};

} // namespace

std::optional<std::string> LineOf(std::string_view text, std::size_t index)
{
    std::size_t begin = 0;
    for (std::size_t line = 0; begin < text.size(); ++line) {
        // Only CR LF ends a line; the CR stays in it, and a lone CR or LF is part of the text.
        const std::size_t lineFeed = text.find("\r\n", begin);
        const std::size_t end = lineFeed == std::string_view::npos ? text.size() : lineFeed + 1;
        if (line == index)
            return std::string(text.substr(begin, end - begin));
        begin = end == text.size() ? end : end + 1;
    }
    return std::nullopt;
}

std::optional<std::string> LineFor(std::string_view language)
{
    const auto known = std::ranges::find(LINE_LANGUAGES, language);
    const std::size_t line = known == LINE_LANGUAGES.end() ? ENGLISH_LINE : known - LINE_LANGUAGES.begin();
    return LineOf(resources::Read("lang/scriptBackgroundTextAdditional.txt").value_or(""), line);
}

void Enable()
{
    const scene::Object label = varlist::background_TextAdditional;
    if (label.Get<Ticker>())
        return;
    // An empty line (its CR counted) is not shown, and nothing scrolls.
    const std::optional<std::string> line = LineFor(device::info.language);
    if (!line || line->size() < 2)
        return;
    label.SetText(*line);
    label.Add<Ticker>();
}

} // namespace scriptBackgroundTextAdditional
