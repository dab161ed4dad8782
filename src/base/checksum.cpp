/*
 * Lets GLib compute the SHA-1 digits and copies them into a string before `g_free` releases GLib's
 * own.
 */
#include "base/checksum.h"

#include <glib.h>

#include <memory>

namespace base {

std::string Checksum(std::string_view bytes)
{
    const std::unique_ptr<gchar, decltype(&g_free)> digits(
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()),
        &g_free);
    return digits.get();
}

} // namespace base
