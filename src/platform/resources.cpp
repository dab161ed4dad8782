/*
 * Finds the asset folder once and reads or lists the files beneath it; Read and List both go
 * through Path.
 */
#include "platform/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace resources {
namespace {

namespace fs = std::filesystem;

/// Beside the program in a build folder, else where installing puts them.
std::string FindFolder()
{
    std::error_code error;
    // The error code keeps a failed lookup from throwing; the folder is then empty and `beside` is
    // relative to the working directory.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path beside = programFolder / "assets";
    return (fs::is_directory(beside, error) ? beside : programFolder / INSTALLED_ASSETS).lexically_normal();
}

} // namespace

std::string Path(std::string_view name)
{
    static const std::string folder = FindFolder();
    return folder + '/' + std::string(name);
}

std::optional<std::string> Read(std::string_view name)
{
    const std::ifstream file(Path(name), std::ios::binary);
    if (!file)
        return std::nullopt;
    // An empty file gives an empty string; nothing is returned only when the file can't be opened.
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> List(std::string_view folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // A folder that can't be opened gives an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(Path(folder), error)) {
        if (entry.is_regular_file(error))
            names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

} // namespace resources
