/*
 * Turns the words of a command line into the settings of a run, and applies them to the clock, the
 * random source and the device's answers. Options::Read changes only the settings it meets, so
 * several sources can be read over one another, the later one winning. A malformed option ends the
 * reading with an exception, and SetUpMachine then takes whatever the fields hold.
 */
#include "driver/options.h"

#include "base/text.h"
#include "platform/clocks.h"
#include "platform/device.h"
#include "platform/rng.h"

#include <stdexcept>

namespace test {
namespace {

int ReadZone(const std::string& text)
{
    const auto parts = base::Split(text, ':');
    if (parts.size() != 2 || !(text.starts_with('+') || text.starts_with('-')))
        throw std::invalid_argument("a zone is written as +02:00, not as " + text);
    // The sign is cut off before the hours are read and put on the whole sum at the end. So -02:30
    // gives -(7200 + 1800) = -9000 seconds; a sign on the hours alone would give -5400.
    const int seconds = base::Parse<int>(parts[0].substr(1)) * base::SECONDS_PER_HOUR +
                        base::Parse<int>(parts[1]) * base::SECONDS_PER_MINUTE;
    return text.starts_with('-') ? -seconds : seconds;
}

host::PixelSize ReadSize(const std::string& text)
{
    const auto parts = base::Split(text, 'x');
    if (parts.size() != 2)
        throw std::invalid_argument("a size is written as 389x691, not as " + text);
    const host::PixelSize size{base::Parse<int>(parts[0]), base::Parse<int>(parts[1])};
    // Zero and negative numbers parse well, but leave nothing to draw.
    if (size.width <= 0 || size.height <= 0)
        throw std::invalid_argument("a picture needs pixels, not " + text);
    return size;
}

bool ReadPace(const std::string& text)
{
    if (text != "smooth" && text != "exact")
        throw std::invalid_argument("the paces are \"smooth\" and \"exact\"");
    return text == "smooth";
}

} // namespace

std::int64_t Options::Moment(const std::string& text)
{
    // FromText wants a space between date and time and nothing after it. The Z is simply removed,
    // as the time is taken as UTC already.
    const auto date = base::DateTime::FromText(base::ReplaceAll(base::ReplaceAll(text, "T", " "), "Z", ""));
    if (!date)
        throw std::invalid_argument("a moment is written as 2026-03-10T12:00:00Z, not as " + text);
    return date->ToSeconds() * 1000;
}

std::vector<std::string> Options::Read(std::span<const std::string> arguments)
{
    std::vector<std::string> others;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string& name = *argument;
        // Moves the loop's own iterator on, so the value is not read again as an argument: in
        // "--seed 7 play.txt" the next round starts at play.txt. The name still refers to the
        // option. Whatever follows counts as the value, even if it begins with "--".
        const auto value = [&]() -> const std::string& {
            if (++argument == arguments.end())
                throw std::invalid_argument(name + " needs a value");
            return *argument;
        };
        if (name == "--data")
            dataFolder = value();
        else if (name == "--at")
            wallMilliseconds = Moment(value());
        else if (name == "--zone")
            zoneOffset = ReadZone(value());
        else if (name == "--locale")
            locale = value();
        else if (name == "--seed")
            seed = base::Parse<std::uint64_t>(value());
        else if (name == "--service")
            service = value();
        else if (name == "--auto-time")
            automaticTime = base::Parse<int>(value());
        else if (name == "--dev")
            developmentBuild = true;
        else if (name == "--no-forests")
            forests = false;
        else if (name == "--picture")
            checkedPicture = ReadSize(value());
        else if (name == "--pace")
            smoothPace = ReadPace(value());
        else if (name == "--pictures-to")
            picturesTo = value();
        else if (name.starts_with("--"))
            throw std::invalid_argument("unknown option " + name);
        else
            others.push_back(name);
    }
    return others;
}

void Options::SetUpMachine() const
{
    clocks::UseVirtual(wallMilliseconds, zoneOffset);
    rng::Seed(seed);
    device::info.language = device::LanguageOfLocale(locale);
    device::info.culture = device::CultureOfLocale(locale);
    // BY_SERVICE is resolved only here, once the service is known, so the order of --service and
    // --auto-time does not matter. Other numbers go through unchanged.
    device::info.automaticTime = automaticTime == BY_SERVICE ? (service.empty() ? -1 : 1) : automaticTime;
    device::info.developmentBuild = developmentBuild;
    device::info.forestsGrow = forests;
}

} // namespace test
