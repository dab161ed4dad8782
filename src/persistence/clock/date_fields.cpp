#include "persistence/clock/date_fields.h"

#include "base/text.h"

#include <stdexcept>

namespace theGame {

base::DateTime ParseDateFields(std::span<const std::string> fields)
{
    if (fields.size() != DATE_FIELD_COUNT)
        throw std::invalid_argument("a date and time has six fields");
    const auto field = [&](std::size_t index) { return base::Parse<int>(fields[index]); };
    const base::DateTime moment{field(0), field(1), field(2), field(3), field(4), field(5)};
    if (!moment.IsValid())
        throw std::invalid_argument("there is no such date and time");
    return moment;
}

std::string SlashedDateTime(const base::DateTime& moment)
{
    return base::ReplaceAll(moment.ToText(), "-", "/");
}

} // namespace theGame
