#include "platform/render/painter.h"

#include "platform/render/picture_source.h"
#include "platform/render/text_layout.h"

#include <pixman.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <optional>
#include <utility>

namespace render {
namespace {

using scene::Rect;
using scene::Transform;

constexpr double QUARTER = std::numbers::pi / 2;
constexpr int SHADOW_BANDS = 6;
constexpr float SHADOW_ALPHA = 0.28f;
constexpr int LARGEST_RESAMPLED = 1024;
constexpr unsigned LARGEST_COARSE = 256;
constexpr float SMALLEST_LETTERS = 0.5f; // pixels
constexpr float LARGEST_LETTERS = 2000;
/// The sizes from which a zoom stretches pictures lie this far apart, and are never larger than the picture shown.
const double ZOOM_STEP = std::pow(2, 0.25);

void AddRoundedRect(cairo_t* cr, const Rect& rect, float radius)
{
    const Vec2 size = rect.Size();
    if (size.x <= 0 || size.y <= 0)
        return;
    const double r = base::Clamp(radius, 0, std::min(size.x, size.y) / 2);
    if (r == 0)
        return cairo_rectangle(cr, rect.min.x, rect.min.y, size.x, size.y);
    cairo_new_sub_path(cr);
    cairo_arc(cr, rect.max.x - r, rect.max.y - r, r, 0, QUARTER);
    cairo_arc(cr, rect.min.x + r, rect.max.y - r, r, QUARTER, 2 * QUARTER);
    cairo_arc(cr, rect.min.x + r, rect.min.y + r, r, 2 * QUARTER, 3 * QUARTER);
    cairo_arc(cr, rect.max.x - r, rect.min.y + r, r, 3 * QUARTER, 4 * QUARTER);
    cairo_close_path(cr);
}

/// Fills the band between two distances outward from a rounded rectangle's edge.
void FillBand(cairo_t* cr, const Rect& rect, float radius, float inner, float outer)
{
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    AddRoundedRect(cr, rect.Grown(outer), radius + outer);
    AddRoundedRect(cr, rect.Grown(inner), radius + inner);
    cairo_fill(cr);
}

void FillShadow(cairo_t* cr, const Rect& rect, float radius, float reach, float alpha)
{
    for (int band = 0; band < SHADOW_BANDS; ++band) {
        const float inner = static_cast<float>(band) / SHADOW_BANDS;
        SetSource(cr, colors::BLACK.WithAlpha(SHADOW_ALPHA * alpha * (1 - inner) * (1 - inner)));
        FillBand(cr, rect, radius, reach * inner, reach * (inner + 1.f / SHADOW_BANDS));
    }
}

/// A circle drawn as a band without a shadow, which a fill around its centre can cut as one path.
bool IsRoundRing(const DisplayItem& item, const ShapeItem& shape)
{
    return item.fill.kind == scene::Image::Fill::Radial && shape.ring > 0 && shape.shadow == 0 &&
           2 * shape.radius >= std::min(item.rect.Size().x, item.rect.Size().y);
}

/// Where a fill around the centre begins and ends, in radians.
std::pair<double, double> RadialSweep(const DisplayItem& item)
{
    const double sweep = 4 * QUARTER * item.fill.amount;
    const double start = item.fill.clockwise ? QUARTER - sweep : QUARTER;
    return {start, start + sweep};
}

/// The item's rectangle with its edges on pixel boundaries, where it is upright and wider than a hair.
Rect Sharpened(const DisplayItem& item)
{
    const PixelRect pixels = PixelRect::Nearest(item.toPixels.Bounds(item.rect));
    if (!item.toPixels.Upright() || pixels.Empty())
        return item.rect;
    const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    return item.toPixels.Inverse().Bounds({point(pixels.left, pixels.top), point(pixels.right, pixels.bottom)});
}

void SetShadedSource(cairo_t* cr, const Rect& rect, Color color, float shade)
{
    const Pattern gradient(cairo_pattern_create_linear(0, rect.max.y, 0, rect.min.y));
    for (const float stop : {0.f, 1.f}) {
        const float light = 1 - shade * stop;
        cairo_pattern_add_color_stop_rgba(gradient.get(), stop, color.r * light, color.g * light, color.b * light,
                                          color.a);
    }
    cairo_set_source(cr, gradient.get());
}

/// A plain colour, or one that darkens downwards by `shade`.
void SetShapeSource(cairo_t* cr, const Rect& rect, Color color, float shade)
{
    if (shade == 0)
        SetSource(cr, color);
    else
        SetShadedSource(cr, rect, color, shade);
}

void ClipTo(cairo_t* cr, const PixelRect& rect)
{
    cairo_rectangle(cr, rect.left, rect.top, rect.Width(), rect.Height());
    cairo_clip(cr);
}

std::uint32_t PackedTint(Color color)
{
    return TintLevel(color.r) << 16 | TintLevel(color.g) << 8 | TintLevel(color.b);
}

/// A picture's y axis points down, the scene's up.
std::array<signed char, 4> TurnOf(const Transform& t)
{
    const auto sign = [](float value) { return static_cast<signed char>((value > 0) - (value < 0)); };
    return {sign(t.xAxis.x), sign(t.xAxis.y), sign(-t.yAxis.x), sign(-t.yAxis.y)};
}

/// The whole picture as one tile.
RasterKey WholeRaster(const PictureSource& source, int width, int height, Color tint)
{
    return {.picture = source.Id(),
            .width = base::Clamp(width, 1, LARGEST_RESAMPLED),
            .height = base::Clamp(height, 1, LARGEST_RESAMPLED),
            .tint = PackedTint(tint),
            .tileSize = LARGEST_RESAMPLED};
}

/// The size in pixels at which an item's picture shows before its turn: that of the upright raster from which a turned
/// picture is resampled.
std::pair<int, int> UprightSize(const DisplayItem& item)
{
    const Vec2 size = item.rect.Size() * Vec2{item.toPixels.xAxis.Length(), item.toPixels.yAxis.Length()};
    return {base::RoundEven(size.x), base::RoundEven(size.y)};
}

/// Whether the pixels along the raster's edges are all clear, so that its edge, stretched beyond it, adds nothing.
bool ClearAtItsEdges(cairo_surface_t* raster)
{
    const int width = cairo_image_surface_get_width(raster);
    const int height = cairo_image_surface_get_height(raster);
    if (cairo_image_surface_get_format(raster) != CAIRO_FORMAT_ARGB32 || !cairo_image_surface_get_data(raster))
        return false;
    const auto clear = [raster](int x, int y) { return ArgbAt(raster, x, y) == 0; };
    for (int x = 0; x < width; ++x) {
        if (!clear(x, 0) || !clear(x, height - 1))
            return false;
    }
    for (int y = 0; y < height; ++y) {
        if (!clear(0, y) || !clear(width - 1, y))
            return false;
    }
    return true;
}

/// Stretches the part `from` of a raster (in its pixels) over `to` (y up). `whole` tells that `from` is the whole
/// raster: one clear at its edges then needs no clip to its part, which, turned, costs cairo a mask.
void Stretch(cairo_t* cr, cairo_surface_t* raster, const Rect& from, const Rect& to, float alpha, bool whole = false)
{
    if (!raster || !(to.Size().x > 0 && to.Size().y > 0))
        return;
    cairo_save(cr);
    cairo_translate(cr, to.min.x, to.max.y);
    cairo_scale(cr, to.Size().x / from.Size().x, -to.Size().y / from.Size().y);
    if (!whole || !ClearAtItsEdges(raster)) {
        cairo_rectangle(cr, 0, 0, from.Size().x, from.Size().y);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_clip(cr);
    }
    cairo_set_source_surface(cr, raster, -from.min.x, -from.min.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

/// The rows of pixels that the circle of a turned square picture's ink reaches, in bands, so that the corners of its
/// box, which its turn leaves clear, are not sampled: they are a fifth of a turning crank's raster. Beyond the circle
/// the band keeps the margin that the item's box keeps, and a pixel more for its rounding. None for a stretched
/// picture: its circle is an ellipse on the screen, which its box bounds already.
std::vector<PixelRect> InkBands(const Transform& to, const Rect& rect, float reach)
{
    constexpr int BANDS = 16;
    constexpr float MARGIN = 3; // pixels
    constexpr float SAME_LENGTH = 1e-3f;
    const float xLength = to.xAxis.Length() * rect.Size().x;
    const float yLength = to.yAxis.Length() * rect.Size().y;
    const float dot = to.xAxis.x * to.yAxis.x + to.xAxis.y * to.yAxis.y;
    const float radius = reach * xLength + MARGIN;
    const Vec2 center = to(rect.Center());
    // Bands far off the screen, or of no number, are not worth their rows; nor would they fit in whole pixels.
    constexpr float FARTHEST = 1 << 20; // pixels
    if (!(std::abs(xLength - yLength) <= SAME_LENGTH * xLength) ||
        !(std::abs(dot) <= SAME_LENGTH * to.xAxis.Length() * to.yAxis.Length()) ||
        !(std::abs(center.x) + radius < FARTHEST && std::abs(center.y) + radius < FARTHEST))
        return {};
    const int top = static_cast<int>(std::floor(center.y - radius));
    const int bottom = static_cast<int>(std::ceil(center.y + radius));
    const int height = std::max(1, (bottom - top + BANDS - 1) / BANDS);
    std::vector<PixelRect> bands;
    for (int y = top; y < bottom; y += height) {
        const float nearest =
            std::max({0.f, static_cast<float>(y) - center.y, center.y - static_cast<float>(y + height)});
        const float half = std::sqrt(std::max(0.f, radius * radius - nearest * nearest));
        bands.push_back({static_cast<int>(std::floor(center.x - half)), y, static_cast<int>(std::ceil(center.x + half)),
                         y + height});
    }
    return bands;
}

void ClipToInkCircle(cairo_t* cr, const Transform& to, const Rect& rect, float reach)
{
    const std::vector<PixelRect> bands = InkBands(to, rect, reach);
    if (bands.empty())
        return;
    for (const PixelRect& band : bands)
        cairo_rectangle(cr, band.left, band.top, band.Width(), band.Height());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_clip(cr);
}

#if defined(__SSE2__)
/// Two neighbouring pixels of 32 bits, the left one in the low half.
std::uint64_t PairAt(const unsigned char* pixels, std::ptrdiff_t stride, int width, int height, std::int64_t x,
                     std::int64_t y)
{
    std::uint64_t pair = 0;
    if (y < 0 || y >= height)
        return pair;
    const unsigned char* row = pixels + y * stride;
    if (x >= 0 && x + 1 < width) {
        std::memcpy(&pair, row + x * 4, sizeof pair);
        return pair;
    }
    std::uint32_t pixel = 0;
    for (const std::int64_t at : {x, x + 1}) {
        if (at >= 0 && at < width) {
            std::memcpy(&pixel, row + at * 4, sizeof pixel);
            pair |= std::uint64_t{pixel} << (at == x ? 0 : 32);
        }
    }
    return pair;
}

/// Mixes a pair of pixels above and a pair below by weights out of 128: `across` for the right pixel of each pair and
/// `down` for the lower pair. Each sum of the four products is exact, so the order of the two mixes does not matter.
std::uint32_t Mix(std::uint64_t above, std::uint64_t below, int across, int down)
{
    constexpr int WHOLE = 128;
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(above)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(below)), zero);
    // Down first: each channel of the left and of the right pixel, at most 255 x 128, which 16 bits hold.
    const __m128i mixedDown = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(WHOLE - down))),
                                            _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(down))));
    // Then across: each channel of the left pixel beside the same channel of the right one.
    const __m128i sideBySide = _mm_unpacklo_epi16(mixedDown, _mm_srli_si128(mixedDown, 8));
    const auto weights = static_cast<int>(static_cast<unsigned>(across) << 16 | static_cast<unsigned>(WHOLE - across));
    const __m128i sums = _mm_madd_epi16(sideBySide, _mm_set1_epi32(weights));
    const __m128i levels = _mm_srli_epi32(_mm_add_epi32(sums, _mm_set1_epi32(WHOLE * WHOLE / 2)), 14);
    const __m128i packed = _mm_packs_epi32(levels, levels);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
}

/// Draws the raster `from` through `to`, from its pixels to the target's, into a clear target of 32 bits, within
/// `bands`. Each pixel mixes the four pixels of `from` around the point where its centre falls: what the drawing
/// library's bilinear filter gives for a raster clear at its edges, whatever lies beyond them, in a fraction of the
/// time that its general path takes for a turn.
void Resample(cairo_surface_t* from, const Transform& to, cairo_surface_t* target, std::span<const PixelRect> bands)
{
    const double a = to.xAxis.x;
    const double b = to.xAxis.y;
    const double c = to.yAxis.x;
    const double d = to.yAxis.y;
    const double determinant = a * d - b * c;
    if (!(std::abs(determinant) > 0))
        return;
    // From the target's pixels back to the raster's.
    const std::array toU{d / determinant, -c / determinant};
    const std::array toV{-b / determinant, a / determinant};
    constexpr int FRACTION = 16; // bits of the positions' fixed point
    constexpr double ONE = 1 << FRACTION;
    constexpr int WEIGHT_BITS = 7;
    constexpr int WEIGHTS = (1 << WEIGHT_BITS) - 1;
    const int width = cairo_image_surface_get_width(from);
    const int height = cairo_image_surface_get_height(from);
    const unsigned char* pixels = cairo_image_surface_get_data(from);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(from);
    cairo_surface_flush(target);
    unsigned char* out = cairo_image_surface_get_data(target);
    const std::ptrdiff_t outStride = cairo_image_surface_get_stride(target);
    const PixelRect whole{0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)};
    for (const PixelRect& band : bands) {
        const PixelRect rows = band.Within(whole);
        for (int y = rows.top; y < rows.bottom; ++y) {
            const double px = rows.left + 0.5 - to.origin.x;
            const double py = y + 0.5 - to.origin.y;
            // Half a pixel less, so that the whole part is the first of the two pixels mixed along each axis.
            std::int64_t u = std::llround((toU[0] * px + toU[1] * py - 0.5) * ONE);
            std::int64_t v = std::llround((toV[0] * px + toV[1] * py - 0.5) * ONE);
            const std::int64_t du = std::llround(toU[0] * ONE);
            const std::int64_t dv = std::llround(toV[0] * ONE);
            for (int x = rows.left; x < rows.right; ++x, u += du, v += dv) {
                const std::int64_t column = u >> FRACTION;
                const std::int64_t row = v >> FRACTION;
                if (column < -1 || column >= width || row < -1 || row >= height)
                    continue; // the target is clear already
                std::uint64_t above = 0;
                std::uint64_t below = 0;
                if (column >= 0 && column + 1 < width && row >= 0 && row + 1 < height) {
                    // All four pixels lie within the raster, as nearly all do.
                    const unsigned char* at = pixels + row * stride + column * 4;
                    std::memcpy(&above, at, sizeof above);
                    std::memcpy(&below, at + stride, sizeof below);
                } else {
                    above = PairAt(pixels, stride, width, height, column, row);
                    below = PairAt(pixels, stride, width, height, column, row + 1);
                }
                const std::uint32_t mixed = Mix(above, below, static_cast<int>(u >> (FRACTION - WEIGHT_BITS) & WEIGHTS),
                                                static_cast<int>(v >> (FRACTION - WEIGHT_BITS) & WEIGHTS));
                std::memcpy(out + y * outStride + x * std::ptrdiff_t{4}, &mixed, sizeof mixed);
            }
        }
    }
    cairo_surface_mark_dirty(target);
}
#endif

std::optional<pixman_format_code_t> PixmanFormat(cairo_surface_t* surface)
{
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return std::nullopt;
    switch (cairo_image_surface_get_format(surface)) {
    case CAIRO_FORMAT_RGB24:
        return PIXMAN_x8r8g8b8;
    case CAIRO_FORMAT_ARGB32:
        return PIXMAN_a8r8g8b8;
    default:
        return std::nullopt;
    }
}

pixman_image_t* PixmanImage(cairo_surface_t* surface, pixman_format_code_t format)
{
    return pixman_image_create_bits_no_clear(format, cairo_image_surface_get_width(surface),
                                             cairo_image_surface_get_height(surface),
                                             reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
                                             cairo_image_surface_get_stride(surface));
}

/// Composites a raster that lies at `at` over the target within `place`, in the target's pixels, with that alpha, as
/// painting it through the context does. Returns false where the target is not a plain image, or has an offset.
/// Most rasters are small, and the context's work around them costs more than their pixels.
bool CompositeOver(cairo_t* cr, cairo_surface_t* raster, const PixelRect& at, const PixelRect& place, float alpha)
{
    cairo_surface_t* target = cairo_get_target(cr);
    const std::optional<pixman_format_code_t> format = PixmanFormat(target);
    double offsetX = 0;
    double offsetY = 0;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    if (!format || offsetX != 0 || offsetY != 0 || cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        return false;
    const PixelRect shown =
        place.Within({0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)});
    if (shown.Empty() || !(alpha > 0))
        return true;
    cairo_surface_flush(target);
    pixman_image_t* to = PixmanImage(target, *format);
    pixman_image_t* from = PixmanImage(raster, PIXMAN_a8r8g8b8);
    // As the drawing library does: an alpha within a step of opaque paints without one, and any other is turned into
    // sixteen bits and paints as a solid mask.
    const bool opaque = alpha >= static_cast<double>(0xff00) / 0xffff;
    const pixman_color_t maskColor{0, 0, 0, static_cast<std::uint16_t>(alpha * 65535.0 + 0.5)};
    pixman_image_t* mask = opaque ? nullptr : pixman_image_create_solid_fill(&maskColor);
    if (to && from && (mask || opaque))
        pixman_image_composite32(PIXMAN_OP_OVER, from, mask, to, shown.left - at.left, shown.top - at.top, 0, 0,
                                 shown.left, shown.top, shown.Width(), shown.Height());
    for (pixman_image_t* image : {from, to, mask}) {
        if (image)
            pixman_image_unref(image);
    }
    cairo_surface_mark_dirty_rectangle(target, shown.left, shown.top, shown.Width(), shown.Height());
    return to && from && (mask || opaque);
}

/// Paints a raster that lies at `at` within `place`, both in the target's pixels, with that alpha: straight where the
/// target allows it, unless it must go through the context, as where a fill clips the context to less than the place.
void PaintRaster(cairo_t* cr, cairo_surface_t* raster, const PixelRect& at, const PixelRect& place, float alpha,
                 bool throughContext)
{
    if (!throughContext && CompositeOver(cr, raster, at, place, alpha))
        return;
    cairo_save(cr);
    ClipTo(cr, place);
    cairo_set_source_surface(cr, raster, at.left, at.top);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

bool PartlyFilled(const DisplayItem& item)
{
    return item.fill.kind != scene::Image::Fill::None && item.fill.amount < 1;
}

} // namespace

void Painter::Paint(const DisplayItem& item, const PixelRect& area)
{
    ++painted_;
    if (const std::optional<ItemRaster> raster = items_.RasterFor(item))
        PaintFromRaster(item, *raster, area);
    else
        PaintDirectly(item, area);
}

void Painter::PaintFromRaster(const DisplayItem& item, const ItemRaster& raster, const PixelRect& area)
{
    auto& rasters = items_.Rasters();
    cairo_surface_t* surface = rasters.Find(raster.key).value_or(nullptr);
    if (!surface) {
        Surface drawn(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, raster.place.Width(), raster.place.Height()));
        const DisplayItem look = raster.Look(item);
        if (!DrawTurned(drawn.get(), look)) {
            const Context cr(cairo_create(drawn.get()));
            Painter(cr.get(), cache_, items_, deadline_).PaintDirectly(look, look.bounds);
        }
        cairo_surface_flush(drawn.get());
        surface = rasters.Keep(raster.key, std::move(drawn));
    }
    const PixelRect place = raster.place.Within(item.bounds).Within(area);
    // Where the compositing library cannot paint it, the drawing context does, clipped to the area.
    if (!CompositeOver(cr_, surface, raster.place, place, item.color.a)) {
        ClipToArea(area);
        PaintRaster(cr_, surface, raster.place, place, item.color.a, true);
    }
}

bool Painter::DrawTurned([[maybe_unused]] cairo_surface_t* target, [[maybe_unused]] const DisplayItem& look)
{
#if defined(__SSE2__)
    const auto* picture = std::get_if<PictureItem>(&look.content);
    if (!picture || picture->slice > 0 || look.toPixels.Upright() || PartlyFilled(look) ||
        cairo_surface_status(target) != CAIRO_STATUS_SUCCESS)
        return false;
    PictureSource& source = *picture->picture.Source();
    const auto [width, height] = UprightSize(look);
    const RasterKey key = WholeRaster(source, width, height, look.color);
    cairo_surface_t* upright = cache_.Get(source, key);
    // Only a raster clear at its edges may be sampled beyond them; the drawing library clips any other to its box.
    if (!upright || cairo_image_surface_get_width(upright) != key.width ||
        cairo_image_surface_get_height(upright) != key.height || !ClearAtItsEdges(upright))
        return false;
    const Rect& rect = look.rect;
    // The upright raster's pixels to the item's own units, whose y axis points up.
    const Transform toRect{{rect.Size().x / static_cast<float>(key.width), 0},
                           {0, -rect.Size().y / static_cast<float>(key.height)},
                           {rect.min.x, rect.max.y}};
    std::vector<PixelRect> bands = InkBands(look.toPixels, rect, source.InkReach());
    if (bands.empty())
        bands = {look.bounds};
    Resample(upright, look.toPixels * toRect, target, bands);
    return true;
#else
    return false; // the drawing library turns it
#endif
}

void Painter::ClipToArea(const PixelRect& area)
{
    if (clip_ == area)
        return;
    cairo_reset_clip(cr_);
    ClipTo(cr_, area);
    clip_ = area;
}

void Painter::PaintDirectly(const DisplayItem& item, const PixelRect& area)
{
    ClipToArea(area);
    cairo_save(cr_);
    if (item.bounds.Grown(1).Within(item.clip) != item.bounds.Grown(1))
        ClipTo(cr_, item.bounds);
    const auto* shape = std::get_if<ShapeItem>(&item.content);
    const bool partlyFilled = PartlyFilled(item);
    if (partlyFilled && shape && IsRoundRing(item, *shape)) {
        PaintRingSector(item, *shape);
    } else {
        if (partlyFilled)
            ClipToFill(item);
        if (shape)
            PaintShape(item, *shape, area);
        else if (const auto* text = std::get_if<TextItem>(&item.content))
            PaintText(item, *text);
        else
            PaintPicture(item, std::get<PictureItem>(item.content), area.Within(item.bounds));
    }
    cairo_restore(cr_);
}

void Painter::ClipToFill(const DisplayItem& item)
{
    const Rect& rect = item.rect;
    const float amount = item.fill.amount;
    cairo_save(cr_);
    Concatenate(cr_, item.toPixels);
    if (item.fill.kind == scene::Image::Fill::Radial) {
        const Vec2 center = rect.Center();
        const auto [start, end] = RadialSweep(item);
        cairo_move_to(cr_, center.x, center.y);
        cairo_arc(cr_, center.x, center.y, rect.Size().Length(), start, end);
    } else {
        const bool horizontal = item.fill.kind == scene::Image::Fill::Horizontal;
        AddRoundedRect(cr_, {rect.min, rect.At(horizontal ? Vec2{amount, 1} : Vec2{1, amount})}, 0);
    }
    cairo_restore(cr_);
    cairo_clip(cr_);
}

void Painter::PaintRingSector(const DisplayItem& item, const ShapeItem& shape)
{
    const Rect rect = Sharpened(item);
    const Vec2 center = rect.Center();
    const double outer = std::min(rect.Size().x, rect.Size().y) / 2;
    const auto [start, end] = RadialSweep(item);
    Concatenate(cr_, item.toPixels);
    SetShapeSource(cr_, rect, item.color, shape.shade);
    cairo_arc(cr_, center.x, center.y, outer, start, end);
    cairo_arc_negative(cr_, center.x, center.y, std::max(0.0, outer - shape.ring), end, start);
    cairo_close_path(cr_);
    cairo_fill(cr_);
}

void Painter::PaintShape(const DisplayItem& item, const ShapeItem& shape, const PixelRect& area)
{
    // Most changes lie well inside the panels under them, where there is no outline to work out.
    const bool surrounded = item.ShapeSurrounds(area);
    const Rect rect = Sharpened(item);
    const float radius = std::min({shape.radius, rect.Size().x / 2, rect.Size().y / 2});
    Concatenate(cr_, item.toPixels);
    if (shape.shadow > 0 && !surrounded)
        FillShadow(cr_, rect, radius, shape.shadow, item.color.a);
    SetShapeSource(cr_, rect, item.color, shape.shade);

    if (shape.ring == 0 && surrounded) {
        cairo_paint(cr_); // the clip lies wholly inside
    } else if (shape.ring == 0) {
        AddRoundedRect(cr_, rect, radius);
        cairo_fill(cr_);
    } else if (!surrounded) {
        FillBand(cr_, rect, radius, -shape.ring, 0);
    }
}

void Painter::PaintText(const DisplayItem& item, const TextItem& text)
{
    // The font engine gives up for good on a size it cannot make.
    const float fontSize = text.layout->SmallestFontSize();
    const auto [shortest, longest] = std::minmax({item.toPixels.xAxis.Length(), item.toPixels.yAxis.Length()});
    if (fontSize * shortest < SMALLEST_LETTERS || fontSize * longest > LARGEST_LETTERS)
        return;

    // Tags and the outline have colours of their own, so such a text fades as a whole.
    const bool fadesAsGroup = item.color.a < 1 && (text.layout->HasColorTags() || text.outlineWidth > 0);
    if (fadesAsGroup) {
        ClipTo(cr_, item.bounds);
        cairo_push_group(cr_);
    }
    Concatenate(cr_, item.toPixels);
    if (text.outlineWidth > 0) {
        text.layout->AddPath(cr_);
        SetSource(cr_, text.outlineColor);
        cairo_set_line_width(cr_, 2 * text.outlineWidth);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr_);
    }
    SetSource(cr_, fadesAsGroup ? item.color.WithAlpha(1) : item.color);
    text.layout->Show(cr_);
    cairo_new_path(cr_);
    if (fadesAsGroup) {
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, item.color.a);
    }
}

void Painter::PaintPicture(const DisplayItem& item, const PictureItem& picture, const PixelRect& area)
{
    PictureSource& source = *picture.picture.Source();
    if (picture.slice > 0)
        return PaintSliced(item, picture);
    if (item.toPixels.Upright())
        return PaintTiles(item, source, area);
    const auto [width, height] = UprightSize(item);
    PaintResampled(item, source, width, height);
}

void Painter::PaintTiles(const DisplayItem& item, PictureSource& source, const PixelRect& area)
{
    constexpr int TILE = RasterKey::TILE;
    const PixelRect whole = PixelRect::Nearest(item.toPixels.Bounds(item.rect));
    const PixelRect wanted = whole.Within(area);
    if (wanted.Empty())
        return;
    // The corner of the first tile that the wanted place shows.
    const int firstLeft = wanted.left - (wanted.left - whole.left) % TILE;
    const int firstTop = wanted.top - (wanted.top - whole.top) % TILE;
    RasterKey key{source.Id(), whole.Width(), whole.Height(), TurnOf(item.toPixels), PackedTint(item.color)};
    key.tileLeft = firstLeft - whole.left;
    key.tileTop = firstTop - whole.top;
    if (zooming_ && !cache_.IsAtHand(key))
        return PaintZoomed(item, source, whole, wanted);
    const bool filled = PartlyFilled(item); // the fill clips the context to less than the wanted place
    for (int top = firstTop; top < wanted.bottom; top += TILE) {
        for (int left = firstLeft; left < wanted.right; left += TILE) {
            key.tileLeft = left - whole.left;
            key.tileTop = top - whole.top;
            if (MustWaitFor(key)) {
                PaintCoarsely(item, source, key, wanted.Within({left, top, left + TILE, top + TILE}));
            } else if (cairo_surface_t* tile = cache_.Get(source, key)) {
                const PixelRect at{left, top, left + cairo_image_surface_get_width(tile),
                                   top + cairo_image_surface_get_height(tile)};
                PaintRaster(cr_, tile, at, at.Within(wanted), item.color.a, filled);
            }
        }
    }
}

void Painter::PaintZoomed(const DisplayItem& item, PictureSource& source, const PixelRect& whole,
                          const PixelRect& wanted)
{
    constexpr int TILE = RasterKey::TILE;
    const double steps = std::floor(std::log(whole.Width()) / std::log(ZOOM_STEP) + 1e-9);
    const int width = std::clamp(static_cast<int>(std::round(std::pow(ZOOM_STEP, steps))), 1, whole.Width());
    const double scale = static_cast<double>(whole.Width()) / width;
    const int height = std::clamp(static_cast<int>(std::round(whole.Height() / scale)), 1, whole.Height());
    const double scaleY = static_cast<double>(whole.Height()) / height;
    RasterKey key{source.Id(), width, height, TurnOf(item.toPixels), PackedTint(item.color)};

    // The tiles of the steady size that the wanted place shows.
    const auto first = [](int offset, double s) { return std::max(0, static_cast<int>((offset) / s) / TILE * TILE); };
    const int right = std::min(width, static_cast<int>(std::ceil((wanted.right - whole.left) / scale)));
    const int bottom = std::min(height, static_cast<int>(std::ceil((wanted.bottom - whole.top) / scaleY)));
    cairo_save(cr_);
    ClipTo(cr_, wanted);
    cairo_translate(cr_, whole.left, whole.top);
    cairo_scale(cr_, scale, scaleY);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE); // neighbouring tiles meet without a seam
    for (key.tileTop = first(wanted.top - whole.top, scaleY); key.tileTop < bottom; key.tileTop += TILE) {
        for (key.tileLeft = first(wanted.left - whole.left, scale); key.tileLeft < right; key.tileLeft += TILE) {
            cairo_surface_t* tile = cache_.GetForZoom(source, key);
            if (!tile)
                continue;
            cairo_save(cr_);
            cairo_rectangle(cr_, key.tileLeft, key.tileTop, cairo_image_surface_get_width(tile),
                            cairo_image_surface_get_height(tile));
            cairo_clip(cr_);
            cairo_set_source_surface(cr_, tile, key.tileLeft, key.tileTop);
            cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
            cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
            cairo_paint_with_alpha(cr_, item.color.a);
            cairo_restore(cr_);
        }
    }
    cairo_restore(cr_);
    unfinished_.push_back(wanted);
}

bool Painter::MustWaitFor(const RasterKey& key)
{
    // One new raster a frame is always allowed, so that the picture sharpens however slow the frames are.
    return !cache_.IsAtHand(key) && std::exchange(rasterisedAny_, true) && std::chrono::steady_clock::now() > deadline_;
}

void Painter::PaintCoarsely(const DisplayItem& item, PictureSource& source, const RasterKey& key,
                            const PixelRect& place)
{
    // Few sizes, so that a zoom finds them in the cache.
    const auto coarse = [](int size) {
        return static_cast<int>(std::min(std::bit_ceil(static_cast<unsigned>(size)), LARGEST_COARSE));
    };
    unfinished_.push_back(place);
    cairo_save(cr_);
    ClipTo(cr_, place);
    PaintResampled(item, source, coarse(key.width), coarse(key.height));
    cairo_restore(cr_);
}

void Painter::PaintResampled(const DisplayItem& item, PictureSource& source, int width, int height)
{
    const RasterKey key = WholeRaster(source, width, height, item.color);
    cairo_save(cr_);
    if (!item.toPixels.Upright())
        ClipToInkCircle(cr_, item.toPixels, item.rect, source.InkReach());
    Concatenate(cr_, item.toPixels);
    Stretch(cr_, cache_.Get(source, key), {{}, {static_cast<float>(key.width), static_cast<float>(key.height)}},
            item.rect, item.color.a, true);
    cairo_restore(cr_);
}

void Painter::PaintSliced(const DisplayItem& item, const PictureItem& picture)
{
    const Rect rect = Sharpened(item);
    const float edge = std::min({picture.slice, rect.Size().x / 2, rect.Size().y / 2});
    const int side = 4 * std::max(1, base::RoundEven(edge * item.toPixels.xAxis.Length()));
    const RasterKey key = WholeRaster(*picture.picture.Source(), side, side, item.color);
    cairo_surface_t* raster = cache_.Get(*picture.picture.Source(), key);

    const auto size = static_cast<float>(key.width);
    const std::array cuts{0.f, size / 4, size * 3 / 4, size};
    const std::array xs{rect.min.x, rect.min.x + edge, rect.max.x - edge, rect.max.x};
    const std::array ys{rect.max.y, rect.max.y - edge, rect.min.y + edge, rect.min.y};
    Concatenate(cr_, item.toPixels);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (picture.fillCenter || row != 1 || column != 1)
                Stretch(cr_, raster, {{cuts[column], cuts[row]}, {cuts[column + 1], cuts[row + 1]}},
                        {{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}}, item.color.a);
        }
    }
}

} // namespace render
