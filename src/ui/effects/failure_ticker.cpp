#include "ui/effects/failure_ticker.h"

#include "base/text.h"
#include "platform/device.h"
#include "platform/resources.h"
#include "ui/effects/ticking.h"
#include "ui/objects/screen_objects.h"

#include <algorithm>

namespace scriptBackgroundTextAdditional {
namespace {

/// In the order of the file's lines.
constexpr std::array<std::string_view, 19> LINE_LANGUAGES{"pl", "ru", "en",    "de", "fr", "es", "pt", "it", "nl", "cs",
                                                          "uk", "zh", "zh-tw", "ja", "vi", "id", "ko", "tr", "th"};
constexpr std::size_t ENGLISH_LINE = 2;

/// Brings the line in from the right until its end is in view, waits, and starts again.
class Ticker : public ui::Ticking {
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

    void Tick() override
    {
        const float x = Owner().Position().x;
        if (x >= (varlist::CANVAS_DELTA[0] - Owner().Size().x) / 2)
            Owner().SetX(x - STEP);
        else if (++waited == PAUSE_TICKS)
            SetStartPos();
    }

    int waited = 0;
};

} // namespace

std::string LineFor(std::string_view language)
{
    const auto lines = base::SplitLines(resources::Read("lang/scriptBackgroundTextAdditional.txt").value_or(""));
    const auto known = std::ranges::find(LINE_LANGUAGES, language);
    const std::size_t line = known == LINE_LANGUAGES.end() ? ENGLISH_LINE : known - LINE_LANGUAGES.begin();
    return line < lines.size() ? lines[line] : "";
}

void Enable()
{
    const scene::Object label = varlist::background_TextAdditional;
    if (label.Get<Ticker>())
        return;
    label.SetText(LineFor(device::info.language));
    label.Add<Ticker>();
}

} // namespace scriptBackgroundTextAdditional
