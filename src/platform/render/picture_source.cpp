#include "platform/render/picture_source.h"

#include "platform/debug_log.h"
#include "platform/render/contours.h"
#include "platform/resources.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace render {
namespace {

std::uint32_t lastId = 0;

/// A hit test looks at a spot of this share of the picture's width.
constexpr double HIT_SPOT = 1.0 / 4096;

/// Cairo records points in 256ths of a unit, so a drawing is recorded large.
constexpr float RECORDED_SIZE = 2048;
/// Replaying under a pure scale, Cairo rounds that scale to 256ths as well, and small icons come out up to a quarter
/// too large. Any shear makes it compute exactly.
constexpr double HAIR_OF_SHEAR = 1e-12;

Vec2 SizeOf(RsvgHandle* svg)
{
    RsvgRectangle box{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg, &box.width, &box.height))
        rsvg_handle_get_intrinsic_dimensions(svg, nullptr, nullptr, nullptr, nullptr, nullptr, &box);
    const Vec2 size{static_cast<float>(box.width), static_cast<float>(box.height)};
    return size.x > 0 && size.y > 0 ? size : Vec2{1, 1};
}

/// The size of an SVG whose root gives a view box and no width or height, as ours do, read from that element alone;
/// nothing for any other, which only the library measures right.
std::optional<Vec2> ViewBoxSize(const std::string& path)
{
    pugi::xml_document document;
    if (!document.load_file(path.c_str(), pugi::parse_minimal))
        return std::nullopt;
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "svg" || root.attribute("width") || root.attribute("height"))
        return std::nullopt;
    std::string box = root.attribute("viewBox").value();
    std::ranges::replace(box, ',', ' ');
    std::istringstream numbers(box);
    float left = 0;
    float top = 0;
    Vec2 size;
    if (!(numbers >> left >> top >> size.x >> size.y) || !(numbers >> std::ws).eof() || !(size.x > 0 && size.y > 0))
        return std::nullopt;
    return size;
}

cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned length)
{
    std::string_view& rest = *static_cast<std::string_view*>(closure);
    if (rest.size() < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, rest.data(), length);
    rest.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

/// One source for each file, so that pictures compare equal and share their rasters.
std::shared_ptr<PictureSource> SourceOfFile(std::string_view name, const std::string& path)
{
    static std::map<std::string, std::shared_ptr<PictureSource>> sources;
    const auto [entry, isNew] = sources.try_emplace(path);
    if (std::error_code error; isNew && std::filesystem::is_regular_file(path, error))
        entry->second = std::make_shared<PictureSource>(std::string(name), path);
    return entry->second;
}

} // namespace

PictureSource::PictureSource(std::string name, std::string svgPath)
    : name_(std::move(name)), path_(std::move(svgPath)), id_(++lastId)
{
}

PictureSource::PictureSource(Surface bitmap)
    : id_(++lastId), opened_(true),
      drawing_(std::move(bitmap)), size_{static_cast<float>(cairo_image_surface_get_width(drawing_.get())),
                                         static_cast<float>(cairo_image_surface_get_height(drawing_.get()))},
      drawnSize_(size_)
{
}

PictureSource::PictureSource(Vec2 size, std::vector<Contour> contours)
    : id_(++lastId), opened_(true), contours_(std::move(contours)), size_(size)
{
}

// The SVG is turned into Cairo's own list of strokes once. Replaying that is up to a hundred times quicker than asking
// librsvg again, which measures every stroke at every size.
void PictureSource::Open()
{
    if (std::exchange(opened_, true))
        return;
    GError* error = nullptr;
    const Handle<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_file(path_.c_str(), &error));
    if (!svg) {
        debuglog::ReportError(error->message, name_);
        g_error_free(error);
        return;
    }
    size_ = SizeOf(svg.get());
    drawnSize_ = size_ * (RECORDED_SIZE / std::max(size_.x, size_.y));
    drawing_.reset(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    const Context cr(cairo_create(drawing_.get()));
    const RsvgRectangle viewport{0, 0, drawnSize_.x, drawnSize_.y};
    rsvg_handle_render_document(svg.get(), cr.get(), &viewport, nullptr);
}

Vec2 PictureSource::Size()
{
    // Many pictures are measured long before they are drawn, if ever, and reading the drawing costs far more.
    if (!opened_ && !measured_) {
        measured_ = true;
        if (const std::optional<Vec2> size = ViewBoxSize(path_))
            size_ = *size;
        else
            Open();
    }
    return size_;
}

void PictureSource::Draw(cairo_t* cr)
{
    Open();
    if (!drawing_)
        return DrawContours(cr, size_, contours_);
    const cairo_matrix_t fit{1.0 / drawnSize_.x, 0, HAIR_OF_SHEAR, 1.0 / drawnSize_.y, 0, 0};
    cairo_transform(cr, &fit);
    cairo_set_source_surface(cr, drawing_.get(), 0, 0);
    if (cairo_surface_get_type(drawing_.get()) == CAIRO_SURFACE_TYPE_IMAGE)
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
}

float PictureSource::AlphaAt(Vec2 point)
{
    const Surface pixel(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    const Context cr(cairo_create(pixel.get()));
    cairo_translate(cr.get(), 0.5, 0.5);
    cairo_scale(cr.get(), 1 / HIT_SPOT, 1 / HIT_SPOT);
    cairo_translate(cr.get(), -point.x, point.y - 1);
    Draw(cr.get());
    cairo_surface_flush(pixel.get());
    return static_cast<float>(ArgbAt(pixel.get(), 0, 0) >> 24) / 255;
}

Surface PictureSource::InSquare(int side)
{
    Surface raster(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
    const Context cr(cairo_create(raster.get()));
    cairo_scale(cr.get(), side, side);
    Draw(cr.get());
    cairo_surface_flush(raster.get());
    return raster;
}

float PictureSource::InkReach()
{
    if (inkReach_ >= 0)
        return inkReach_;
    constexpr int SIDE = 128;
    // A pixel without ink may still hold a sliver of it that rounds to nothing.
    constexpr float SLIVER = 1.f / SIDE;
    const Surface raster = InSquare(SIDE);
    // The corner of an inked pixel that lies furthest from the centre, in pixels from it.
    const auto furthest = [](int pixel) {
        return static_cast<float>(std::max(std::abs(pixel - SIDE / 2), std::abs(pixel + 1 - SIDE / 2)));
    };
    float reach = 0;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            if (ArgbAt(raster.get(), x, y) >> 24 != 0)
                reach = std::max(reach, std::hypot(furthest(x), furthest(y)));
        }
    }
    inkReach_ = std::min(reach / SIDE + SLIVER, std::sqrt(0.5f));
    return inkReach_;
}

} // namespace render

Picture Picture::Find(std::string_view name)
{
    return Picture(render::SourceOfFile(name, resources::Path("sprites/" + std::string(name) + ".svg")));
}

Picture Picture::FromFile(const std::string& path)
{
    return Picture(render::SourceOfFile(path, path));
}

Picture Picture::FromPng(std::string_view bytes)
{
    render::Surface bitmap(cairo_image_surface_create_from_png_stream(render::ReadBytes, &bytes));
    if (const cairo_status_t status = cairo_surface_status(bitmap.get()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("not a PNG picture: ") + cairo_status_to_string(status));
    return Picture(std::make_shared<render::PictureSource>(std::move(bitmap)));
}

Picture Picture::FromContours(Vec2 size, std::vector<Contour> contours)
{
    return Picture(std::make_shared<render::PictureSource>(size, std::move(contours)));
}

std::string Picture::Name() const
{
    return source_ ? source_->Name() : std::string();
}

Vec2 Picture::Size() const
{
    return source_ ? source_->Size() : Vec2{};
}

float Picture::AlphaAt(Vec2 point) const
{
    return source_ ? source_->AlphaAt(point) : 0;
}
