/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with its
 * contents.
 */
#include "driver/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

namespace test {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "gridwright-XXXXXX")
{
    // Replaces the X's within path_ itself, which from here on holds the real name.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("cannot make the folder " + path_);
}

TemporaryFolder::~TemporaryFolder()
{
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace test
