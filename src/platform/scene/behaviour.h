#pragma once

#include "platform/scene/object.h"

namespace scene {

/// Per-frame code that lives and dies with one object. Add it with `Object::Add`.
class Behaviour {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    /// Runs when added to an object that is showing, and whenever the object starts showing again.
    virtual void OnEnable() {}
    /// Runs once a frame while the object is showing.
    virtual void Update() {}

    /// Not yet set in the constructor.
    Object Owner() const { return owner_; }
    /// Stops it at once and frees it at the end of the frame; the object stays.
    void Remove();
    bool Removed() const { return removed_; }

private:
    friend class Object;
    Object owner_;
    bool removed_ = false;
};

} // namespace scene
