/*
 * Reads a resource whole and cuts it into lines, then each line after the first into fields at its
 * tabs.
 */
#include "atlas/table_file.h"

#include "base/text.h"
#include "platform/resources.h"

#include <stdexcept>

namespace mapScript {

std::vector<TableRow> ReadTableFile(std::string_view name)
{
    const std::string path = "atlas/" + std::string(name);
    // A missing file becomes an empty text, which has no lines, so both cases throw below.
    const std::vector<std::string> lines = base::SplitLines(resources::Read(path).value_or(""));
    if (lines.empty())
        throw std::runtime_error("cannot read " + resources::Path(path));
    std::vector<TableRow> rows;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line)
        rows.push_back(base::Split(*line, '\t'));
    return rows;
}

} // namespace mapScript
