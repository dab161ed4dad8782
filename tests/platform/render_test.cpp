/*
 * Draws small scenes and checks what the pixels show, how little is painted after a change, and
 * that painting in parts gives the same picture as painting the whole. Load takes markup for the
 * canvas and for the board, At and scene::Find reach the objects to change, and Draw returns the
 * places it painted. Two tests work one step earlier, on the Flattener, which turns the scene into
 * a DisplayList and copies from the last list what has not changed. Renderer and Flattener carry
 * state from frame to frame, so the order of changes and draws is part of what is tested.
 */
#include "platform/debug_log.h"
#include "platform/render/display_list.h"
#include "platform/render/picture_source.h"
#include "platform/render/renderer.h"
#include "platform/scene_fixture.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

using render::Renderer;

class Rendering : public SceneFixture {
protected:
    // The canvas is 800 units wide, so two units make one pixel. The bounds in pixels below rest
    // on this.
    static constexpr host::PixelSize SIZE{400, 711};

    // Turns canvas units, with the origin in the middle and y upwards, into a column and a row
    // counted from the top left. {40, 300} gives column 200 + 20 = 220 and row 355.5 - 150 =
    // 205.5, cut to 205. The mask drops the fourth byte, which leaves 0xRRGGBB. The point must lie
    // on the screen, as nothing checks it.
    static std::uint32_t PixelAt(const Renderer& renderer, Vec2 canvas)
    {
        const auto x = static_cast<std::ptrdiff_t>(200 + canvas.x / 2);
        const auto y = static_cast<std::ptrdiff_t>(355.5f - canvas.y / 2);
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, renderer.Pixels() + y * renderer.Stride() + 4 * x, sizeof pixel);
        return pixel & 0xFFFFFF;
    }

    /// Checks that the places that the flattener says it copied hold the same items in both lists; returns how many
    /// items lie elsewhere.
    static std::size_t OutsideTheCopies(const render::Flattener& flattener, const render::DisplayList& last,
                                        const render::DisplayList& list)
    {
        std::size_t copied = 0;
        // A range runs from first up to but not including end, and a copied item has the same
        // index in both lists. The sizes are summed as they are, so the count returned is right
        // only if the ranges do not overlap.
        for (const render::ItemRange range : flattener.Copied()) {
            for (std::uint32_t i = range.first; i < range.end; ++i)
                EXPECT_TRUE(i < last.size() && i < list.size() && list[i] == last[i]) << "at " << i;
            copied += range.end - range.first;
        }
        return list.size() - copied;
    }

    /// How far the picture lies from a fresh drawing of the scene, in levels of a byte, on average.
    double MeanDifferenceFromFresh() const
    {
        // A new renderer has no earlier frame or raster to lean on, so its picture is sharp and
        // owes nothing to the history of the one under test.
        Renderer fresh(SIZE, Renderer::Pace::Exact);
        fresh.Draw();
        double sum = 0;
        for (int y = 0; y < SIZE.height; ++y) {
            for (int x = 0; x < 4 * SIZE.width; ++x)
                sum += std::abs(renderer.Pixels()[y * renderer.Stride() + x] - fresh.Pixels()[y * fresh.Stride() + x]);
        }
        // All four bytes of a pixel go into both the sum and the divisor. The two strides are used
        // apart, since rows may be padded.
        return sum / (4.0 * SIZE.width * SIZE.height);
    }

    Renderer renderer{SIZE, Renderer::Pace::Exact};
};

TEST_F(Rendering, MasksFillsAndGroupsShowInThePixels)
{
    Load(R"(<image color="#000"/>
            <node y="300" w="100" h="100" mask="true"><image color="#f00" w="300" h="300"/></node>
            <image color="#0f0" w="200" h="200" fill="radial" amount="0.25"/>
            <node y="-300" w="100" h="100" alpha="0.5"><image color="#00f"/></node>)");
    renderer.Draw();
    // The masked node spans -50 to 50 across, so 40 lies inside and 60 outside, although the image
    // in it is 300 wide.
    EXPECT_EQ(PixelAt(renderer, {40, 300}), 0xFF0000u);
    EXPECT_EQ(PixelAt(renderer, {60, 300}), 0u);
    // A quarter of a radial fill covers the upper right: {50, 50} is painted and its mirror at -50
    // is not.
    EXPECT_EQ(PixelAt(renderer, {50, 50}), 0x00FF00u);
    EXPECT_EQ(PixelAt(renderer, {-50, 50}), 0u);
    // Blue at half alpha on black is 0x80 in the lowest byte. One level either way is left for
    // rounding, while a single level of red or green would add at least 256 and fail.
    EXPECT_NEAR(PixelAt(renderer, {0, -300}), 0x80, 1);
}

TEST_F(Rendering, ARingFillsAroundItsCentreAndKeepsItsHole)
{
    Load(R"(<image color="#000"/>
            <image color="#0f0" w="200" h="200" radius="100" ring="20" fill="radial" amount="0.25"/>)");
    renderer.Draw();
    // {64, 64} lies 90.5 units from the centre, within the band from 80 to 100. {30, 30} is in the
    // filled quarter too, but at 42.4 units it is in the hole and must stay black.
    EXPECT_EQ(PixelAt(renderer, {64, 64}), 0x00FF00u);
    for (const Vec2 unfilled : {Vec2{-64, 64}, Vec2{64, -64}, Vec2{-64, -64}, Vec2{0, 0}, Vec2{30, 30}})
        EXPECT_EQ(PixelAt(renderer, unfilled), 0u) << unfilled.x << ' ' << unfilled.y;
}

TEST_F(Rendering, APictureKeepsItsProportionsAtEverySize)
{
    Load(R"(<image color="#000"/><image name="ring" sprite="icons/circle" y="1" w="1" h="1"/>)");
    // The picture is 20 to 38 pixels wide here. Steps of two in x visit neighbouring pixels, and x
    // and -x are mirror images: 1 gives column 200 and -1 gives 199, 3 gives 201 and -3 gives 198.
    // A picture squeezed or shifted to one side would differ between the two.
    for (float half = 20; half < 40; half += 2) {
        At("ring").SetSizeDelta({2 * half, 2 * half});
        renderer.Draw();
        for (float x = 1; x < half; x += 2)
            ASSERT_NEAR(PixelAt(renderer, {x, 0}) & 0xFF, PixelAt(renderer, {-x, 0}) & 0xFF, 40) << half << ' ' << x;
    }
}

TEST_F(Rendering, PaintingOnlyTheChangesGivesTheSamePictureAsPaintingAll)
{
    Load(
        R"(<image name="card" color="#345" w="500" h="300" radius="30" shadow="20" outline="4">
              <text name="t" font="60">12</text><image name="i" sprite="icons/gear" x="200" w="80" h="80"/>
            </image><text name="hidden" active="false"/>
            <image name="ring" color="#ff0" y="-400" w="100" h="100" radius="50" ring="10" fill="radial" amount="0.3"/>)",
        R"(<sprite name="plant" sprite="coal1_1" y="3" scale="3"/><sprite name="wire" sprite="wire1" y="3" scale="4"/>)");
    // The changes run in this order on one scene and one renderer, so each starts from what the
    // last one left. The plant, for example, is reordered while the wire is still there, and the
    // ring goes from 0.3 to 0.6 and back.
    const std::function<void()> changes[] = {
        [] { At("card/t").SetText("<color=red>long</color>er"); },
        [] { At("card/i").SetRotation(30); },
        [] { At("card/t").Clone(At("card")).SetY(100); },
        [] { scene::Find("/plant").Sprite().order = 1; },
        [] { At("card").SetX(-90.3f); },
        [] { scene::Find("/wire").Destroy(); },
        [] {
            At("card").SetColor({0.9f, 0.2f, 0.1f, 1});
        },
        [] { At("card").SetColorAlpha(0.5f); },
        [] {
            At("card/t").SetColor({0.1f, 0.9f, 0.2f, 0.7f});
        },
        [] { At("ring").Image().fillAmount = 0.6f; },
        [] { At("ring").Image().fillAmount = 0.3f; }, // a raster drawn before
    };
    renderer.Draw();
    for (const auto& change : changes) {
        change();
        const auto places = renderer.Draw();
        ASSERT_FALSE(places.empty());
        // A third of the height is 237 rows, so a change answered by painting the whole screen
        // fails here even if the picture is right.
        EXPECT_LT(places.front().Height(), SIZE.height / 3);
        EXPECT_TRUE(renderer.ToPng() == render::CapturePng(SIZE)) << "after change " << &change - changes;
    }
    // An inactive text may change as it likes: nothing on the screen depends on it, so no place is
    // to be painted.
    At("hidden").SetText("nobody sees this");
    EXPECT_TRUE(renderer.Draw().empty());
}

TEST_F(Rendering, AChangeToOneObjectFlattensOnlyThatObjectAndThoseAboveAgain)
{
    std::string cards;
    for (int i = 0; i < 30; ++i) {
        cards += R"(<image name="c)" + std::to_string(i) + R"(" color="#345" y=")" + std::to_string(i * 40 - 600) +
                 R"(" w="300" h="30"><text name="t" font="20">card</text></image>)";
    }
    Load(R"(<node name="list">)" + cards + "</node>", R"(<sprite name="plant" sprite="coal1_1" y="3"/>)");
    render::Flattener flattener;
    render::DisplayList last;
    render::DisplayList list;
    // The last list is still empty, so nothing can be copied and the count is that of the whole
    // scene.
    flattener.Build(SIZE, last, list);
    const std::size_t everything = flattener.Flattened();
    const auto flattenAgain = [&] {
        // Build reads the former list from `last` and writes the new one into `list`. Without the
        // swap the copies would be taken from a list that is one change too old.
        std::swap(last, list);
        flattener.Build(SIZE, last, list);
        render::DisplayList fresh;
        // A list built without a former one is the measure: whatever was copied, the result must
        // equal it.
        render::BuildDisplayList(SIZE, fresh);
        EXPECT_TRUE(list == fresh);
        // Called for the checks within it; the number of items that it returns is not needed here.
        OutsideTheCopies(flattener, last, list);
        return flattener.Flattened();
    };
    // The changes add up from case to case. A new text in c7 flattens the canvas, the list, c7 and
    // the text, which is 4; hiding c3's text leaves the canvas, the list and c3, which is 3;
    // hiding c3 itself leaves 2. Moving the list takes the canvas, the list and sixty cards and
    // texts, 62 in all, and leaves out only the plant, hence one less than everything.
    const struct {
        std::function<void()> change;
        std::size_t flattened; ///< the canvas, the list and what changed with all below it
    } cases[] = {
        {[] { At("list/c7/t").SetText("changed"); }, 4},
        {[] {
             At("list/c3").SetColor({1, 0, 0, 1});
         },
         4},
        {[] { At("list/c3/t").SetActive(false); }, 3},
        {[] { At("list/c3/t").SetActive(true); }, 4},
        {[] { At("list/c3").SetActive(false); }, 2},
        {[] { At("list/c20/t").SetText("two items higher"); }, 4},
        {[] { At("list/c3").SetActive(true); }, 4},
        {[] { scene::Find("/plant").SetRotation(10); }, 1}, // the board alone
        {[] { At("list").SetX(10); }, everything - 1},
        {[] { scene::camera.size = 9; }, everything}, // a change to a value of no object
        {[] {}, 0},
    };
    for (const auto& [change, flattened] : cases) {
        change();
        EXPECT_EQ(flattenAgain(), flattened) << "case " << &change - &cases[0].change;
    }
}

TEST_F(Rendering, AChangedBoardSpriteIsFlattenedAloneWithWhatLiesBelowIt)
{
    Load(R"(<image color="#345" w="300" h="30"/>)",
         R"(<node name="cells"><sprite sprite="gras1" w="11" h="11"/>
              <sprite name="crank" sprite="coal1_1" x="-1" order="2"><sprite name="handle" sprite="wire1" x="0.3"/></sprite>
              <sprite name="plant" sprite="coal1_1" x="1" order="1"/><sprite name="far" sprite="coal1_1" x="40"/>
            </node>)");
    const auto on = [](const char* name) { return scene::Find(std::string("/cells/") + name); };
    const auto crank = [&] { return on("crank"); };
    render::Flattener flattener;
    render::DisplayList last;
    render::DisplayList list;
    flattener.Build(SIZE, last, list);
    const std::size_t board = flattener.Flattened() - 2; // less the canvas and its image
    // A turn, a tint or a flip keeps the sprite's place in the drawing order, so it can be
    // flattened alone with its children. What changes the order, the set of things drawn or a
    // common parent costs the whole board. The last two cases show that a full pass leaves the
    // flattener fit for single sprites again: after the cells have moved, a turn of the crank is
    // back at 2.
    const struct {
        std::function<void()> change;
        std::size_t flattened;
    } cases[] = {
        {[&] { crank().SetRotation(2); }, 2}, // with the handle that it turns
        {[&] { crank().SetRotation(4); }, 2},
        {[&] { scene::Find("/cells/crank/handle").SetRotation(30); }, 1},
        {[&] {
             on("plant").SetColor({0.5f, 1, 0.5f, 1});
         },
         1},
        {[&] { on("plant").Sprite().flipX = true; }, 1},
        {[&] { on("plant").SetRotation(10), crank().SetRotation(6); }, 3},
        // Anything else flattens the whole board again.
        {[&] { crank().Sprite().order = 0; }, board},
        {[&] { on("plant").SetColorAlpha(0); }, board}, // no longer drawn
        {[&] { on("plant").SetColorAlpha(1); }, board},
        {[&] { on("plant").SetX(40); }, board}, // out of view
        {[&] { on("far").SetX(1); }, board},    // into view
        {[&] { scene::Find("/cells/crank/handle").SetActive(false); }, board},
        {[&] { scene::Find("/cells/crank/handle").SetActive(true); }, board},
        {[&] { scene::Find("/cells").SetX(0.5f); }, board}, // a parent of them all
        {[&] { crank().SetRotation(8), scene::Find("/cells").SetX(1); }, board},
        {[&] { crank().SetRotation(10); }, 2},
    };
    for (const auto& [change, flattened] : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &change - &cases[0].change);
        change();
        // As above, the list just built becomes the one to copy from.
        std::swap(last, list);
        flattener.Build(SIZE, last, list);
        EXPECT_EQ(flattener.Flattened(), flattened);
        render::DisplayList fresh;
        render::BuildDisplayList(SIZE, fresh);
        EXPECT_TRUE(list == fresh);
        // Guards the cases themselves: one that changed nothing in the list would prove nothing
        // about the copying.
        EXPECT_FALSE(list == last);
        const std::size_t outside = OutsideTheCopies(flattener, last, list);
        // Holds for the small cases alone, where each flattened sprite stands for one item. When
        // the whole board is flattened, the number of objects need not be the number of items, as
        // the cells node draws nothing itself.
        if (flattened < board) {
            EXPECT_EQ(outside, flattened) << "each of them has an item, and the rest is copied";
        }
    }
}

TEST_F(Rendering, AClockThatTicksPaintsOnlyItsOwnPlace)
{
    Load(R"(<image color="#234"/><image name="card" color="#345" y="500" w="700" h="200" radius="30">
              <text name="clock" x="-200" w="200" h="60" font="40">12:00</text><text x="150" font="40">N/A</text></image>)",
         R"(<sprite sprite="coal1_1" y="3" scale="3"/>)");
    renderer.Draw();
    At("card/clock").SetText("12:01"); // inside its own rectangle: 100 x 30 pixels
    const std::vector<render::PixelRect> places = renderer.Draw();
    // The text changes inside its rectangle of 200 by 60 units, so one place of about 100 by 30
    // pixels is enough. The 4 pixels allowed beyond that are room for softened edges.
    ASSERT_EQ(places.size(), 1u);
    EXPECT_LE(places[0].Width(), 100 + 4);
    EXPECT_LE(places[0].Height(), 30 + 4);
    // The card is opaque and covers the place wholly, so the ground behind it need not be painted.
    // The other text lies beside the place.
    EXPECT_EQ(renderer.ItemsPainted(), 2u) << "the card, which covers the place, and the clock";
    EXPECT_TRUE(renderer.ToPng() == render::CapturePng(SIZE));
}

TEST_F(Rendering, AnItemThatTurnsFrameAfterFramePaintsOnlyItselfOnWhatLiesUnder)
{
    Load(R"(<image color="#234"/><image name="disc" sprite="icons/circle" w="300" h="300"/>
            <image name="gear" sprite="icons/gear" w="100" h="100"/>)");
    renderer.Draw();
    for (int step = 1; step <= 12; ++step) {
        At("gear").SetRotation(30.f * static_cast<float>(step));
        if (step == 7)
            At("disc").SetX(6); // what lies under changes too: its old picture must not show, and a new one is made
        // The gear lies within the disc, so even at step 7, when both change, their places come to
        // one.
        ASSERT_EQ(renderer.Draw().size(), 1u) << "at step " << step;
        EXPECT_TRUE(renderer.ToPng() == render::CapturePng(SIZE)) << "at step " << step;
        // Steps 1, 7 and 8 are left out of the count because what lies under the gear has to be
        // painted as well: at first, and again after the disc has moved. In the other steps it
        // must come from the picture kept of it, or more than one item would be painted.
        if (step != 1 && step != 7 && step != 8) {
            EXPECT_EQ(renderer.ItemsPainted(), 1u) << "at step " << step << ": the gear alone";
        }
    }
}

TEST_F(Rendering, APlaceThatGoesRoundAFewLooksCopiesTheirPicturesOnceItsCycleIsSteady)
{
    Load(R"(<image color="#234"/><image name="disc" sprite="icons/circle" w="300" h="300"/>
            <image name="gear" sprite="icons/gear" w="100" h="100"/><image name="dot" color="#f80" w="20" h="20"/>)");
    renderer.Draw();
    // The gear stands at 0, 18, 36, 54 and 72 degrees in turn, so a look comes back every five
    // steps.
    constexpr int LOOKS = 5;
    for (int step = 1; step <= 5 * LOOKS; ++step) {
        At("gear").SetRotation(18.f * static_cast<float>(step % LOOKS));
        if (step == 4 * LOOKS + 2)
            At("disc").SetColor({0.9f, 0.9f, 1, 1}); // what lies under changes: the pictures of the old looks are stale
        ASSERT_EQ(renderer.Draw().size(), 1u) << "at step " << step;
        EXPECT_TRUE(renderer.ToPng() == render::CapturePng(SIZE)) << "at step " << step;
        // Picks steps 16 to 20, the fourth round. The rounds before it are left for the renderer
        // to see the cycle and keep its pictures, and from here the looks must be copied without
        // painting an item.
        if ((step - 1) / LOOKS == 3) {
            EXPECT_EQ(renderer.ItemsPainted(), 0u) << "at step " << step << ": a copy of the look";
        }
        // The disc takes its new colour at step 22. In the rest of that round each look comes up
        // for the first time on the new ground, so a count of 0 would mean that a stale copy was
        // shown.
        if (step >= 4 * LOOKS + 2) {
            EXPECT_GT(renderer.ItemsPainted(), 0u) << "at step " << step << ": the new look is painted";
        }
    }
}

TEST_F(Rendering, APlaceThatPassesThroughManyLooksKeepsNoPicturesOfThem)
{
    Load(R"(<image color="#234"/><image name="disc" sprite="icons/circle" w="300" h="300"/>
            <image name="gear" sprite="icons/gear" w="100" h="100"/>)");
    renderer.Draw();
    constexpr int LOOKS = 90; // more than a place remembers
    for (int step = 1; step <= 2 * LOOKS; ++step) {
        // Steps of 4 degrees make 90 looks in a full turn, and each look returns only after all
        // the others.
        At("gear").SetRotation(4.f * static_cast<float>(step % LOOKS));
        renderer.Draw();
        // In the second round a count of 0 would mean that a picture of the look had been kept,
        // and more than 1 that the ground under the gear was painted again.
        if (step > LOOKS) {
            ASSERT_EQ(renderer.ItemsPainted(), 1u) << "at step " << step << ": the gear on what lies under";
        }
    }
    EXPECT_TRUE(renderer.ToPng() == render::CapturePng(SIZE));
}

TEST_F(Rendering, ATurnedPictureRepaintsTheCircleOfItsInkAtEveryAngle)
{
    // The crank's drawing is a disc, which leaves the corners of its square out: 100 units are 50 pixels here, and
    // the square's box is 71 pixels wide at 45 degrees.
    Load(R"(<image color="#6a4"/><image name="crank" sprite="manual1" w="100" h="100"/>)");
    renderer.Draw();
    for (int step = 1; step <= 24; ++step) {
        At("crank").SetRotation(15.f * static_cast<float>(step));
        const std::vector<render::PixelRect> places = renderer.Draw();
        ASSERT_EQ(places.size(), 1u) << "at step " << step;
        // Sixty pixels leave room for the soft rim of a disc 50 pixels wide, yet stay below the 71
        // of the turned square. A place taken from the square's box would therefore fail near 45
        // degrees.
        EXPECT_LE(places[0].Width(), 60) << "at step " << step;
        EXPECT_LE(places[0].Height(), 60) << "at step " << step;
        EXPECT_TRUE(renderer.ToPng() == render::CapturePng(SIZE)) << "at step " << step;
    }
}

TEST_F(Rendering, ATurnedPictureKeepsAllOfItsInkAtEveryAngle)
{
    // Held to the drawing library's own turn of the upright raster, with nothing clipped, where the renderer puts it:
    // at its own place or, from a raster of the item's own, at the whole pixel nearest. The crank's drawing is a
    // disc, the gear's reaches into the corners of its square.
    constexpr int GREY = 0x80;
    // Draws one item by cairo alone on a grey screen of the same size and returns its bytes in
    // tight rows. The picture is first drawn upright into a raster of its own and that raster is
    // then turned, so both sides of the comparison soften a raster and not the outline.
    const auto turnedByTheLibrary = [](const render::DisplayItem& item, bool atWholePixels) {
        // The side in whole pixels: the item's width in units times the length of one unit on the
        // screen. At 100 units this is 50.
        const int side = static_cast<int>(std::lround(item.rect.Size().x * item.toPixels.xAxis.Length()));
        const render::Surface screen(cairo_image_surface_create(CAIRO_FORMAT_RGB24, SIZE.width, SIZE.height));
        const render::Context cr(cairo_create(screen.get()));
        cairo_set_source_rgb(cr.get(), GREY / 255.0, GREY / 255.0, GREY / 255.0);
        cairo_paint(cr.get());
        const scene::Transform& to = item.toPixels;
        const auto at = [atWholePixels](float place) { return atWholePixels ? std::round(place) : place; };
        // cairo takes the matrix column by column: where x goes, where y goes, then the origin.
        const cairo_matrix_t matrix{to.xAxis.x, to.xAxis.y, to.yAxis.x, to.yAxis.y, at(to.origin.x), at(to.origin.y)};
        cairo_transform(cr.get(), &matrix);
        // The item's y runs upwards and the raster's rows run down. Starting at the top left
        // corner and scaling y by a negative amount keeps the picture from coming out upside down.
        cairo_translate(cr.get(), item.rect.min.x, item.rect.max.y);
        cairo_scale(cr.get(), item.rect.Size().x / side, -item.rect.Size().y / side);
        const render::Surface upright(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
        {
            const render::Context drawing(cairo_create(upright.get()));
            // The source draws into a square of side 1, so the scale makes it fill the raster.
            cairo_scale(drawing.get(), side, side);
            std::get<render::PictureItem>(item.content).picture.Source()->Draw(drawing.get());
            cairo_surface_flush(upright.get());
        }
        cairo_set_source_surface(cr.get(), upright.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_BILINEAR);
        // PAD repeats the border pixels outwards. With cairo's default, the bilinear filter would
        // blend the border with transparency and thin out ink that reaches the edge.
        cairo_pattern_set_extend(cairo_get_source(cr.get()), CAIRO_EXTEND_PAD);
        cairo_paint(cr.get());
        cairo_surface_flush(screen.get());
        std::vector<unsigned char> pixels(static_cast<std::size_t>(4 * SIZE.width * SIZE.height));
        // Rows are copied one by one, since cairo may pad its rows and the result must have
        // exactly 4 bytes for each pixel of the width.
        for (int y = 0; y < SIZE.height; ++y)
            std::memcpy(&pixels[static_cast<std::size_t>(4 * SIZE.width * y)],
                        cairo_image_surface_get_data(screen.get()) + y * cairo_image_surface_get_stride(screen.get()),
                        static_cast<std::size_t>(4 * SIZE.width));
        return pixels;
    };
    for (const char* sprite : {"manual1", "icons/gear"}) {
        for (const int units : {100, 300, 600}) {
            scene::Clear();
            Load(fmt::format(R"(<image color="#808080"/><image name="turned" sprite="{}" w="{}" h="{}"/>)", sprite,
                             units, units));
            for (const float angle : {10.f, 37.f, 45.f, 122.5f, 200.f, 301.3f}) {
                At("turned").SetRotation(angle);
                renderer.Draw();
                render::DisplayList list;
                render::BuildDisplayList(SIZE, list);
                // The item's transform is read from the list, not worked out from the angle,
                // because the list may hold on to a nearby turn as long as the rim would move by
                // less than a pixel. Compared with the exact angle, such a picture would seem
                // wrong.
                const auto item = std::ranges::find(list, &At("turned").GetNode(), &render::DisplayItem::node);
                ASSERT_NE(item, list.end());
                // Gives the largest difference in any colour byte on the whole screen, so that a
                // single clipped pixel is enough to fail. The fourth byte is skipped, since it
                // carries no colour in an RGB24 surface.
                const auto most = [&](bool atWholePixels) {
                    const std::vector<unsigned char> expected = turnedByTheLibrary(*item, atWholePixels);
                    int levels = 0;
                    for (int y = 0; y < SIZE.height; ++y) {
                        for (int x = 0; x < 4 * SIZE.width; ++x) {
                            if (x % 4 != 3)
                                levels = std::max(levels,
                                                  std::abs(renderer.Pixels()[y * renderer.Stride() + x] -
                                                           expected[static_cast<std::size_t>(4 * SIZE.width * y + x)]));
                        }
                    }
                    return levels;
                };
                // Painted in one step or two, the blend rounds a few levels apart.
                EXPECT_LE(std::min(most(true), most(false)), 3) << sprite << " " << units << " at " << angle;
            }
        }
    }
}

TEST_F(Rendering, ATurnedPictureTakesANewLookOnlyOnceItsRimHasMovedByAPixel)
{
    // The crank's disc is 50 pixels wide here, so its rim moves a pixel in about 2.3 degrees.
    Load(R"(<image color="#6a4"/><image name="crank" sprite="manual1" w="100" h="100" rotation="30"/>)");
    const scene::Object crank = At("crank");
    // The transform that the list gives the crank now, which is what the renderer gets to see and
    // need not be the rotation last set.
    const auto shown = [&] {
        render::DisplayList list;
        render::BuildDisplayList(SIZE, list);
        return std::ranges::find(list, &crank.GetNode(), &render::DisplayItem::node)->toPixels;
    };
    // Follows a point 50 units above the centre, on the disc's rim, and gives how many pixels
    // apart the two transforms put it.
    const auto rimMoves = [](const scene::Transform& a, const scene::Transform& b) {
        return (a.Direction({0, 50}) - b.Direction({0, 50})).Length();
    };
    renderer.Draw();
    int looks = 0;
    scene::Transform last = shown();
    // Counting in whole tenths keeps the angles free of a float error that would grow with each
    // step.
    for (int tenths = 301; tenths <= 400; ++tenths) { // ten degrees
        crank.SetRotation(static_cast<float>(tenths) / 10);
        const scene::Transform now = shown();
        // Checks both directions: a new transform must paint something, and an unchanged one must
        // paint nothing, even though the rotation did change.
        EXPECT_EQ(!renderer.Draw().empty(), now != last) << "at " << tenths;
        if (now != last) {
            ++looks;
            EXPECT_LT(rimMoves(now, last), 1) << "at " << tenths;
        }
        last = now;
    }
    // Ten degrees at about 2.3 for each look make 4.4, so there are four or five looks, depending
    // on where the first one starts.
    EXPECT_GE(looks, 4);
    EXPECT_LE(looks, 5);
    EXPECT_TRUE(renderer.ToPng() == render::CapturePng(SIZE));

    // On a rim 25 pixels from the centre, a tenth of a degree is 0.04 pixels, so the quarter turn
    // next to it is taken. Ten degrees, as below, are 4.4 pixels and cannot be.
    crank.SetRotation(89.9f);
    EXPECT_TRUE(shown().Upright()) << "a tenth of a degree moves the rim by less than a pixel";
    crank.SetRotation(80);
    EXPECT_FALSE(shown().Upright());
}

TEST_F(Rendering, APictureWhoseTintChangesByLessThanALevelPaintsNothingAgain)
{
    Load(R"(<image color="#234"/><image name="ground" sprite="icons/circle" w="300" h="300"/>)");
    At("ground").SetColor({0.5f, 0.5f, 0.5f, 1});
    renderer.Draw();
    At("ground").SetColor({0.501f, 0.5f, 0.5f, 1}); // as 0.5, 128 of 255
    EXPECT_TRUE(renderer.Draw().empty());
    // 0.51 of 255 is 130, two levels above the last tint, so this change can be seen and must be
    // painted.
    At("ground").SetColor({0.51f, 0.5f, 0.5f, 1});
    EXPECT_FALSE(renderer.Draw().empty());
    EXPECT_TRUE(renderer.ToPng() == render::CapturePng(SIZE));
}

TEST(PictureInk, AllOfTheInkLiesWithinTheReachThatIsMeasured)
{
    // Contours are drawn about the picture's centre.
    const auto picture = [](std::vector<Vec2> ring) {
        // Makes a picture 10 by 10 units in size from a single ring, whose points may run from -5
        // to 5.
        return Picture::FromContours({10, 10}, {Contour{{std::move(ring)}}});
    };
    const struct {
        const char* name;
        Picture picture;
        float least; ///< what the reach must be at least, to show that the measure found the ink
        // The reach is a part of the picture's side, measured from the centre. The dot's far
        // corner at {4, 4} is 5.66 units away, which is 0.566 of 10, and the whole square's corner
        // gives half the root of two, 0.7071. The upper limits keep the measure from passing by
        // simply claiming too much.
        float most;
    } cases[] = {
        {"the crank", Picture::Find("manual1"), 0.48f, 0.51f},
        {"the gear", Picture::Find("icons/gear"), 0.3f, 0.71f},
        {"a dot off the centre", picture({{2, 2}, {4, 2}, {4, 4}, {2, 4}}), 0.56f, 0.6f},
        {"the whole square", picture({{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}), 0.707f, 0.7072f},
        {"nothing", Picture::FromContours({10, 10}, {}), 0, 0.01f},
    };
    constexpr int SIDE = 1024;
    for (const auto& [name, picture, least, most] : cases) {
        const float reach = picture.Source()->InkReach();
        EXPECT_GE(reach, least) << name;
        EXPECT_LE(reach, most) << name;
        // Drawn far finer than it is measured, no ink lies beyond the reach.
        const render::Surface raster(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SIDE, SIDE));
        const render::Context cr(cairo_create(raster.get()));
        cairo_scale(cr.get(), SIDE, SIDE);
        picture.Source()->Draw(cr.get());
        cairo_surface_flush(raster.get());
        const unsigned char* data = cairo_image_surface_get_data(raster.get());
        const int stride = cairo_image_surface_get_stride(raster.get());
        float furthest = 0;
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                // Whatever has the least alpha counts as ink, so the faint pixels of a softened
                // edge must lie within the reach too. The half added to x and y measures from the
                // middle of the pixel.
                if (data[y * stride + x * 4 + 3] != 0) // alpha, in this machine's byte order
                    furthest = std::max(furthest, std::hypot(x + 0.5f - SIDE / 2.f, y + 0.5f - SIDE / 2.f));
            }
        }
        // Division by the side brings the distance from pixels to the same measure as the reach. A
        // picture without ink leaves it at 0.
        EXPECT_LE(furthest / SIDE, reach) << name;
    }
}

TEST_F(Rendering, AShapeOrTextThatMovesIsNotDrawnAnew)
{
    Load(
        R"(<image name="card" color="#345" w="500" h="300" radius="30" shadow="20"><text font="60">12</text></image>)");
    renderer.Draw();
    const std::size_t bytes = renderer.CachedBytes();
    EXPECT_GT(bytes, 0u); // there is no picture: these are the rasters of the shape and the text
    for (int step = 1; step <= 20; ++step) {
        At("card").SetPosition({7.3f * static_cast<float>(step), -3.1f * static_cast<float>(step)});
        renderer.Draw();
        // A raster drawn for a new position would add to the cache, so an unchanged figure shows
        // that the old ones were moved. The steps of 7.3 and 3.1 units mostly end between whole
        // pixels, where a drawing anew would be most tempting.
        ASSERT_EQ(renderer.CachedBytes(), bytes) << "at step " << step;
    }
    EXPECT_TRUE(renderer.ToPng() == render::CapturePng(SIZE));
}

TEST_F(Rendering, AFadeOverTheWholeScreenPaintsOnlyTheVeilAgain)
{
    Load(R"(<image color="#234"/><image name="card" color="#345" w="500" h="300" radius="30" shadow="20">
              <text font="60">12</text><image sprite="icons/gear" x="200" w="80" h="80" rotation="20"/></image>
            <image name="veil" color="#1a4768"/><text name="above" y="500" font="40">on top</text>)",
         R"(<sprite name="plant" sprite="coal1_1" y="3" scale="3"/>)");
    renderer.Draw();
    // Changes nothing but the veil's alpha and compares the whole picture after it, so that a
    // stale picture from under the veil shows up at once.
    const auto fade = [&](float alpha) {
        At("veil").SetColorAlpha(alpha);
        EXPECT_FALSE(renderer.Draw().empty());
        EXPECT_TRUE(renderer.ToPng() == render::CapturePng(SIZE)) << "at alpha " << alpha;
    };
    fade(0.9f); // the first step paints what lies under the veil once more, into a picture of its own
    for (const float alpha : {0.8f, 0.5f, 0.2f}) {
        fade(alpha);
        EXPECT_EQ(renderer.ItemsPainted(), 2u) << "the veil and the text above it, at alpha " << alpha;
    }
    At("card").SetX(-40); // a change under the veil is painted into that picture and shows through
    fade(0.15f);
    EXPECT_GT(renderer.ItemsPainted(), 2u);
    fade(0.1f);
    EXPECT_EQ(renderer.ItemsPainted(), 2u);
    // With the veil gone, what it covered must stand there in full, with the card at its new
    // place.
    At("veil").SetActive(false);
    renderer.Draw();
    EXPECT_TRUE(renderer.ToPng() == render::CapturePng(SIZE));
}

TEST_F(Rendering, AFadeThatComesBackRepaintsWhatChangedBesideItsVeil)
{
    // The veil covers the lower two thirds; the button above it pulses between two sizes, as the capacitor on the
    // build page does while the panel's colour flips.
    Load(R"(<image color="#234"/><image name="button" color="#f80" y="500" w="100" h="100"/>
            <image name="veil" color="#1a4768" y="-200" w="800" h="1000"/>)");
    renderer.Draw();
    // The button spans at most 430 to 570 in y, and the veil ends at 300, so the two never touch
    // and the button's place is not part of the fade.
    const auto pulse = [](float side) { At("button").SetSizeDelta({side, side}); };
    const auto flip = [](float alpha) { At("veil").SetColorAlpha(alpha); };
    // The order matters. After the second step the picture under the veil is behind the screen: it
    // has the button at 100, the screen at 140. The third step sets the button back to 100 in the
    // same frame as a fade. Compared with that picture alone nothing beside the veil has changed,
    // yet the screen still shows 140 and the button's place must be painted.
    const std::function<void()> steps[] = {
        [&] { flip(0.8f); }, // the picture under the veil holds the small button
        [&] { pulse(140); }, // the screen shows the large one
        [&] {
            pulse(100);
            flip(1);
        }, // the picture under the veil already holds the small one again
        [&] { pulse(140); },
        [&] { pulse(100); },
    };
    for (const auto& step : steps) {
        step();
        renderer.Draw();
        EXPECT_TRUE(renderer.ToPng() == render::CapturePng(SIZE)) << "after step " << &step - steps;
    }
}

TEST_F(Rendering, AZoomStretchesPicturesDrawnBeforeAndEndsSharp)
{
    Load("", R"(<sprite sprite="gras1" w="11" h="11" color="0.36 0.4 0.44 1"/><sprite sprite="coal1_1" y="1"/>)");
    scene::camera.size = 2;
    renderer.Draw();
    for (float size = 2.1f; size < 4; size += 0.1f) {
        scene::camera.size = size;
        ASSERT_FALSE(renderer.Draw().empty());
        // Two levels on average are allowed for the softness of stretched pictures. One put in the
        // wrong place or at the wrong size would differ by far more.
        ASSERT_LT(MeanDifferenceFromFresh(), 2.0) << "at size " << size; // stretched, so a little softer
    }
    // Shows that the last frame really was stretched; otherwise the sharpening checked below would
    // prove nothing.
    EXPECT_FALSE(renderer.ToPng() == render::CapturePng(SIZE));
    std::this_thread::sleep_for(std::chrono::milliseconds(150)); // the zoom has ended
    // The scene has not changed since the last frame. This draw has something to paint only
    // because time has passed without a further zoom step, and the one after it must find nothing
    // left to do.
    EXPECT_FALSE(renderer.Draw().empty());
    EXPECT_TRUE(renderer.ToPng() == render::CapturePng(SIZE));
    EXPECT_TRUE(renderer.Draw().empty());
}

TEST_F(Rendering, AZoomTowardsAKnownSizeStretchesOnePictureOfItsEndAndEndsOnItExactly)
{
    Load(R"(<text y="300" font="40">over the board</text><image name="veil" color="0.1 0.28 0.41 0.6"/>
            <text name="above" y="500" font="40">on top</text>)",
         R"(<sprite sprite="gras1" w="11" h="11" color="0.36 0.4 0.44 1"/><sprite sprite="coal1_1" y="1"/>
            <sprite name="crank" sprite="icons/gear" x="-1" y="-1"/>)");
    float angle = 0;
    const auto turnCrank = [&] { scene::Find("/crank").SetRotation(angle += 10); };
    scene::camera.position = Vec2{0.3f, -0.2f};
    scene::camera.size = 1.5f;
    renderer.Draw();
    constexpr float END = 4;
    // Tells the renderer where the zoom will end, so that it can draw the board at that size once
    // and stretch it on the way there.
    scene::camera.easingTo = END;
    for (int frame = 0; frame < 12; ++frame) {
        // Covers three tenths of the way that is left: 1.5, 2.25, 2.775 and so on. After twelve
        // frames the size is about 3.97, still short of the end, which is why the picture is not
        // yet exact after the loop.
        scene::camera.size += (END - scene::camera.size) * 0.3f;
        turnCrank();
        ASSERT_FALSE(renderer.Draw().empty());
        ASSERT_LT(MeanDifferenceFromFresh(), 3.0) << "at size " << *scene::camera.size;
        if (frame > 0) { // the first paints the end's picture; the others what lies above the board, and the crank
            ASSERT_LE(renderer.ItemsPainted(), 8u) << "at size " << *scene::camera.size;
        }
    }
    EXPECT_FALSE(renderer.ToPng() == render::CapturePng(SIZE));
    scene::camera.size = END;
    scene::camera.easingTo = 0;
    // The crank turns in the last frame too, so the end's picture cannot be shown just as it was
    // kept: the crank must be brought up to date in it.
    turnCrank();
    EXPECT_FALSE(renderer.Draw().empty());
    EXPECT_TRUE(renderer.ToPng() == render::CapturePng(SIZE)) << "the frame that ends the zoom";
    EXPECT_TRUE(renderer.Draw().empty());
    // The fade that goes on takes the end's picture as what lies under the veil: only the text between the two is
    // painted into it, with the ground under the text; then the veil and the text above.
    At("veil").SetColorAlpha(0.5f);
    EXPECT_FALSE(renderer.Draw().empty());
    EXPECT_EQ(renderer.ItemsPainted(), 4u);
    EXPECT_TRUE(renderer.ToPng() == render::CapturePng(SIZE));
    scene::camera.size = 5;
}

TEST_F(Rendering, AZoomThatStopsShortOfItsEndIsPaintedSharpAgain)
{
    Load(R"(<image name="veil" color="0.1 0.28 0.41 0.6"/><text name="label" y="300" font="40">1</text>)",
         R"(<sprite sprite="gras1" w="11" h="11"/><sprite sprite="coal1_1" y="1"/>)");
    scene::camera.position = Vec2{};
    scene::camera.size = 2;
    renderer.Draw();
    scene::camera.easingTo = 4;
    // Both sizes lie short of 4, so the board is stretched and the check below the loop finds it
    // unsharp.
    for (const float size : {2.5f, 3.f}) {
        scene::camera.size = size;
        renderer.Draw();
    }
    EXPECT_FALSE(renderer.ToPng() == render::CapturePng(SIZE));
    // The ease is given up where it stands while a text changes, or it goes on and the scene then stands still.
    for (const auto& [easingTo, size] : {std::pair(0.f, 3.f), std::pair(4.f, 3.4f)}) {
        // In the first round the size stays at 3 and the end is taken back to 0. In the second the
        // end is still 4, but no frame comes after 3.4. Either way the board must not be left
        // waiting for an end that does not come.
        scene::camera.easingTo = easingTo;
        scene::camera.size = size;
        At("label").SetText(fmt::format("{}", size));
        renderer.Draw();
        std::this_thread::sleep_for(std::chrono::milliseconds(150)); // the zoom has ended
        // Nothing was changed since the last draw, so what is painted here is the sharpening
        // alone.
        EXPECT_FALSE(renderer.Draw().empty());
        EXPECT_TRUE(renderer.ToPng() == render::CapturePng(SIZE)) << "easing to " << easingTo;
    }
    scene::camera.easingTo = 0;
    scene::camera.size = 5;
}

TEST_F(Rendering, AFrameThatNeedsMoreRastersThanTheirRoomStillSharpens)
{
    // See-through pictures over the whole screen, each of a size of its own: their rasters take more than the room,
    // two and a half screens and at least 12 MB, so that each new one would drive out one that the frame paints too.
    std::string pictures;
    // The widths run from 800 down to 708 units, so no two pictures can share a raster. At 4 bytes
    // a pixel the largest takes 400 * 711 * 4, about 1.1 MB, and all 24 together about 25 MB,
    // twice the room. At an alpha of 0.1 none hides another, so a frame needs them all.
    for (int i = 0; i < 24; ++i)
        pictures += fmt::format(R"(<image sprite="art/schematic" w="{}" h="1422" color="1 1 1 0.1"/>)", 800 - 4 * i);
    Load(R"(<image color="#234"/><node name="pictures">)" + pictures + "</node>");
    Renderer smooth(SIZE, Renderer::Pace::Smooth);
    int frames = 0;
    // Draws at least once, since Settled() can say nothing about this scene before its first
    // frame. The limit of 100 turns a renderer that never settles into a failure and not an
    // endless loop.
    for (; frames < 100 && (frames == 0 || !smooth.Settled()); ++frames)
        smooth.Draw();
    EXPECT_TRUE(smooth.Settled()) << "still coarse after " << frames << " frames";
    EXPECT_TRUE(smooth.ToPng() == render::CapturePng(SIZE));
    // More than 12 MB are held now, so the cache did grow past its usual room for the sake of
    // rasters that one frame needs together.
    EXPECT_GT(smooth.CachedBytes(), 12u << 20);
    // Once no frame paints them for a while, they make room again.
    At("pictures").SetActive(false);
    // The frames themselves are what lets the rasters age: the scene stands still, and yet the
    // cache must shrink.
    for (int frame = 0; frame < 100; ++frame)
        smooth.Draw();
    EXPECT_LE(smooth.CachedBytes(), 12u << 20);
}

TEST_F(Rendering, WhatAFadeShowedCoarseFromUnderItsVeilSharpensOnceTheFadeStops)
{
    std::string pictures;
    for (int i = 0; i < 6; ++i)
        pictures += fmt::format(R"(<image sprite="art/schematic" w="{}" h="1422" color="1 1 1 0.3"/>)", 800 - 4 * i);
    Load(R"(<image color="#234"/>)" + pictures + R"(<image name="veil" color="0.1 0.28 0.41 0.5"/>)");
    Renderer smooth(SIZE, Renderer::Pace::Smooth);
    smooth.Draw(); // coarse: the rasters take longer than a frame
    At("veil").SetColorAlpha(0.4f);
    smooth.Draw(); // paints what lies under the veil into a picture of its own, coarsely too, and copies it
    int frames = 0;
    // Settled() has to stay false while anything coarse is on the screen, including what was
    // copied from the picture under the veil. If it turned true too soon, the loop would end and
    // the comparison below would fail.
    for (; frames < 100 && !smooth.Settled(); ++frames)
        smooth.Draw();
    EXPECT_TRUE(smooth.ToPng() == render::CapturePng(SIZE)) << "after " << frames << " frames";
}

TEST_F(Rendering, TheRastersOfAZoomStayBounded)
{
    Load("", R"(<sprite sprite="gras1" w="11" h="11"/>)");
    // About forty sizes go by, and a raster kept for each would soon pass the bound.
    for (float size = 4; size < 8; size += 0.1f) {
        scene::camera.size = size;
        renderer.Draw();
    }
    EXPECT_GT(renderer.CachedBytes(), 0u);
    // The lower check shows that the cache is in use at all, this one that rasters of sizes gone
    // by are let go.
    EXPECT_LE(renderer.CachedBytes(), 12u << 20);
}

TEST_F(Rendering, AnObjectWithAbsurdFiguresSpoilsNothingElse)
{
    Load(R"(<node name="models" active="false">
              <image name="shape" w="90" h="60" radius="9" shade="0.2" shadow="8" border="2" fill="radial" amount="0.4"/>
              <image name="picture" sprite="icons/back" w="60" h="60"/>
              <image name="sliced" sprite="border" slice="12" w="60" h="60"/>
              <text name="text" font="20" outline="2" outline-on="true" w="90" h="60">Text</text>
            </node><node name="stage"/><image color="#0f0" y="300" w="100" h="100"/>)");
    using Setter = void (scene::Object::*)(Vec2) const;
    // The three setters share one signature, so a pointer to member lets one loop body try each
    // figure as a size, a position and a scale.
    const Setter setters[]{&scene::Object::SetSizeDelta, &scene::Object::SetPosition, &scene::Object::SetScale};
    // Errors from before this point do not count; only a rise during the loops fails the test.
    const int errors = debuglog::ErrorCount();
    for (const scene::Object model : At("models").Children()) {
        for (const float figure : {NAN, INFINITY, 1e30f, 1e12f, 1e5f, 1e4f, 1e-5f, 0.f, -50.f}) {
            SCOPED_TRACE(testing::Message() << model.Name() << " with " << figure);
            for (const Setter set : setters) {
                for (const float rotation : {0.f, 30.f}) {
                    // The models lie under an inactive node and are not drawn themselves. Each
                    // trial gets a new clone on the stage, so that a NaN set in one cannot reach
                    // the next.
                    const scene::Object copy = model.Clone(At("stage"));
                    copy.SetRotation(rotation);
                    (copy.*set)({figure, figure});
                    renderer.Draw();
                    copy.Destroy();
                    ASSERT_EQ(debuglog::ErrorCount(), errors);
                    // The green image comes after the stage and so lies above the clone, however
                    // large that grows. Its centre must stay green after every draw, or the odd
                    // figure has harmed more than its own object.
                    ASSERT_EQ(PixelAt(renderer, {0, 300}), 0x00FF00u);
                }
            }
        }
    }
}

TEST_F(Rendering, ATintMultipliesEveryChannelOfAPictureWhateverItsColours)
{
    // Gives the bytes of a board drawn alone. They are copied before the scene is cleared, as the
    // renderer's buffer is reused by the next drawing.
    const auto draw = [this](const std::string& board) {
        Load("", board);
        renderer.Draw();
        std::vector<std::uint8_t> pixels(renderer.Pixels(), renderer.Pixels() + SIZE.height * renderer.Stride());
        scene::Clear();
        return pixels;
    };
    const auto sprite = [](const char* name, const char* tint) {
        return fmt::format(R"(<sprite sprite="{}" color="{}" scale="3"/>)", name, tint);
    };
    // A pixel is the ground g under the picture's colour c at alpha a: g (1 - a) + c a, and tinted by t it must be
    // g (1 - a) + t c a. Short of a, that lies between t times the untinted pixel and that plus (1 - t) g.
    constexpr std::array TINT{0x80, 0xFF, 0x33}; // blue, green, red, as the bytes lie
    // The empty board gives g, the ground that the formula above needs for each byte.
    const std::vector<std::uint8_t> ground = draw("");
    for (const char* name : {"coal1_1", "water_2", "chest"}) {
        const std::vector<std::uint8_t> plain = draw(sprite(name, "#ffffff"));
        const std::vector<std::uint8_t> tinted = draw(sprite(name, "#33ff80"));
        int misses = 0;
        int lit = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            // The fourth byte has index 3, which the second remainder turns into 0, so that at()
            // stays within the three tints until that byte is skipped below.
            const int t = TINT.at(i % 4 % 3);
            if (i % 4 == 3)
                continue;
            // The 2 taken off here and the 4 added below leave two levels of rounding on either
            // side. With a plain byte of 200, a tint of 0x33 and a ground of 100, least is 40 - 2
            // = 38 and most is 38 + 80 + 4 = 122.
            const int least = plain[i] * t / 255 - 2;
            const int most = least + ground[i] * (255 - t) / 255 + 4;
            misses += tinted[i] < least || tinted[i] > most;
            lit += plain[i] > 0x80;
        }
        // A sprite that was not drawn would leave the ground in both pictures and could miss
        // nothing, so a good number of bright bytes is asked for first.
        EXPECT_GT(lit, 1000) << name << " shows";
        EXPECT_EQ(misses, 0) << name;
    }
}
