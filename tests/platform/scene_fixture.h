#pragma once

#include "platform/clocks.h"
#include "platform/input.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"

#include <gmock/gmock.h>

/// A small scene without the game, and a pointer to play with it.
class SceneFixture : public testing::Test {
protected:
    /// The scene goes, and the camera comes back to where a new scene finds it, whatever the test did with it.
    void TearDown() override
    {
        scene::Clear();
        scene::camera.position = Vec2{};
        scene::camera.size = scene::Camera{}.size;
        scene::camera.easingTo = 0;
    }

    static void Load(const std::string& onCanvas, const std::string& onBoard = "")
    {
        scene::LoadText("<scene>" + onBoard + R"(<node name="Canvas" w="800" h="1422">)" + onCanvas + "</node></scene>",
                        "test.xml");
    }
    static scene::Object At(const std::string& path) { return scene::Find("/Canvas/" + path); }

    static void Frames(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            clocks::BeginFrame(1.0 / 60);
            input::BeginFrame();
            scene::DispatchInput();
            scene::Update();
            scene::CollectDestroyed();
        }
    }
    static void Button(bool down, Vec2 point)
    {
        input::PostButton(down, scene::CanvasToViewport(point));
        Frames();
    }
    static void Move(Vec2 point)
    {
        input::PostMove(scene::CanvasToViewport(point));
        Frames();
    }
    static void Tap(Vec2 point)
    {
        Button(true, point);
        Button(false, point);
    }
    static void Key(input::Keystroke keystroke)
    {
        input::PostKeystroke(std::move(keystroke));
        Frames();
    }
};
