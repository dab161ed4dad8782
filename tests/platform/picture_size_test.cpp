/*
 * Compares the size that a PictureSource gives straight after construction with the size it gives
 * once the drawing has been read. The shipped .svg files go through this, and so do small roots
 * with commas, stray spaces, units, or a viewBox that is missing, short or negative. No expected
 * size is written down: the drawing library's answer is the measure.
 */
#include "platform/render/picture_source.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

/// The size as the drawing library gives it once it has read the whole drawing.
Vec2 DrawnSize(const std::string& path)
{
    render::PictureSource source(path, path);
    // The alpha of a point can come only from the drawing, so asking for it forces the reading
    // before Size() is taken.
    source.AlphaAt({0.5f, 0.5f});
    return source.Size();
}

TEST(PictureSize, OfEveryShippedPictureIsTheDrawingsBeforeItIsRead)
{
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(resources::Path("sprites"))) {
        if (entry.path().extension() != ".svg")
            continue;
        const std::string path = entry.path().string();
        EXPECT_EQ(render::PictureSource(path, path).Size(), DrawnSize(path)) << path;
        ++pictures;
    }
    // Without this, an empty or misplaced directory would pass with nothing compared.
    EXPECT_GT(pictures, 100);
}

TEST(PictureSize, OfAnyOtherRootIsTheDrawingLibrarys)
{
    const std::string path = testing::TempDir() + "gridwright-picture.svg";
    const std::string roots[] = {
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0,0,30,20"/>)",
        R"(<?xml version="1.0"?><!-- a note --><svg xmlns="http://www.w3.org/2000/svg" viewBox=" 5 5  40 10 "/>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="2in" height="1in" viewBox="0 0 30 20"/>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" viewBox="0 0 30 20"/>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="12"/>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30"/>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 -30 20"/>)",
    };
    for (const std::string& root : roots) {
        std::ofstream(path) << root;
        EXPECT_EQ(render::PictureSource(path, path).Size(), DrawnSize(path)) << root;
    }
    fs::remove(path);
}

} // namespace
