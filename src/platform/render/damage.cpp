#include "platform/render/damage.h"

namespace render {
namespace {

/// Beyond this many separate places it is cheaper to paint the box around them.
constexpr std::size_t MOST_PLACES = 24;

/// Whether two places that overlap are better painted as the box around them, which is not much larger.
bool WorthJoining(const PixelRect& a, const PixelRect& b)
{
    constexpr long SLACK = 4; // the box may be a quarter larger than the two
    return !a.Within(b).Empty() && Area(Around(a, b)) * SLACK <= (Area(a) + Area(b)) * (SLACK + 1);
}

} // namespace

long Area(const PixelRect& place)
{
    return static_cast<long>(place.Width()) * place.Height();
}

PixelRect Around(const PixelRect& a, const PixelRect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

void Damage::Add(PixelRect place)
{
    const bool tooMany = places_.size() >= MOST_PLACES;
    for (auto other = places_.begin(); other != places_.end();) {
        if (tooMany || WorthJoining(*other, place)) {
            place = Around(place, *other);
            places_.erase(other);
            other = places_.begin();
        } else {
            ++other;
        }
    }
    places_.push_back(place);
}

void Damage::AddDifferences(std::span<const DisplayItem> before, std::span<const DisplayItem> after)
{
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && before[i] == after[i])
            continue;
        if (i < before.size())
            Add(before[i].bounds);
        if (i < after.size())
            Add(after[i].bounds);
    }
}

void Damage::AddDifferences(std::span<const DisplayItem> before, std::span<const DisplayItem> after,
                            std::span<const ItemRange> same, std::size_t offset)
{
    if (before.size() != after.size())
        return AddDifferences(before, after);
    ForEachOutside(same, offset, after.size(), [&](std::size_t i) {
        if (!(before[i] == after[i])) {
            Add(before[i].bounds);
            Add(after[i].bounds);
        }
        return false;
    });
}

} // namespace render
