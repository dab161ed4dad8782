#pragma once

#include <array>
#include <cstddef>

namespace theGame {

/// Side of the square board, in cells.
inline constexpr int MAX_CELLS = 55;
inline constexpr int PLACE_COUNT = MAX_CELLS * MAX_CELLS;
/// The board's edges in world units; cell (x, y) is centred at (x, y).
inline constexpr float MAX_CELLS_F0 = -0.5f;
inline constexpr float MAX_CELLS_F = 54.5f;

inline constexpr int REGION_SIDE = 11;
/// Regions along one side of the board; also the number of parts a board row is saved in.
inline constexpr int MAX_PARTS_SECTORS_SVPC = MAX_CELLS / REGION_SIDE;
inline constexpr int REGION_COUNT = MAX_PARTS_SECTORS_SVPC * MAX_PARTS_SECTORS_SVPC;

/// Both coordinates, and the cell id, of the first tower.
inline constexpr int START_REGION_XY = 27;
inline constexpr int START_REGION_ID = 1512;

/// Directions 1..4 are up, right, down, left; 5..8 are up-left, up-right, down-right, down-left.
inline constexpr int DISTRIBUTION_DIRECTIONS = 4;
inline constexpr int DISTRIBUTION_DIRECTIONS_MAX = 8;

/// A column and a row of the board; y grows upwards.
struct Place {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Place, Place) = default;
};

constexpr bool IsOnBoard(int x, int y)
{
    return x >= 0 && x < MAX_CELLS && y >= 0 && y < MAX_CELLS;
}

/// The cell id of a place.
constexpr int ConvertCellToID(int x, int y)
{
    return x * MAX_CELLS + y;
}

/// The place of a cell id; a coordinate that would be off the board becomes 0.
constexpr Place ConvertIDToCell(int id)
{
    const auto onBoard = [](int coordinate) { return coordinate >= 0 && coordinate < MAX_CELLS ? coordinate : 0; };
    return {onBoard(id / MAX_CELLS), onBoard(id % MAX_CELLS)};
}

/// Every place, column by column: `for (const auto [x, y] : ALL_PLACES)`. Outcomes depend on this order.
extern const std::array<Place, PLACE_COUNT> ALL_PLACES;

[[noreturn]] void ThrowOffBoard(int x, int y);

/// One value for each place. Asking for a place off the board throws std::out_of_range.
template <typename T>
class BoardArray {
public:
    T& operator()(int x, int y) { return values_[Index(x, y)]; }
    const T& operator()(int x, int y) const { return values_[Index(x, y)]; }
    T& operator()(Place place) { return (*this)(place.x, place.y); }
    const T& operator()(Place place) const { return (*this)(place.x, place.y); }

    void fill(const T& value) { values_.fill(value); }

    /// The values in the order of their cell ids.
    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    static std::size_t Index(int x, int y)
    {
        if (!IsOnBoard(x, y))
            ThrowOffBoard(x, y);
        return static_cast<std::size_t>(ConvertCellToID(x, y));
    }

    std::array<T, PLACE_COUNT> values_{};
};

/// The region 0..24 of a place. A result outside that range is logged and gives 0.
int GetRegion(int x, int y);
/// Where the region's tower, or its lock, stands.
Place GetCentralCellFromRegion(int region_id);
/// The place that lies in `sector` as (x, y) lies in its own region.
Place ConvertCellToEquivalentInAnotherSector(int x, int y, int sector);

/// The direction 1..4 from the first place to its orthogonal neighbour; 0 for any other pair.
int GetDirection(int firstx, int firsty, int secondx, int secondy);
/// The opposite of direction 1..8; 0 for any other number.
int GetReverseDirection(int dir);
/// The neighbour in direction 1..8. Off the board, or without a direction, it is (0, 0), where the board
/// always holds an inert cell: callers need no test of their own.
Place GetPosByDirection(int x, int y, int dir);

inline constexpr int AVG_WIND = 12;
inline constexpr int MAX_WIND = 21;
/// The wind speed of a place, 3..21.
int GetCellWind(int x, int y);

} // namespace theGame
