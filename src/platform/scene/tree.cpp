// The nodes' storage and lifetime, and the tree they form.
#include "platform/clocks.h"
#include "platform/debug_log.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

#include <map>
#include <stdexcept>

namespace scene {
namespace {

/// The places in a list of the items that were showing in the last frame: good while no object was switched on or
/// off and the list kept its items.
struct Showing {
    // Indices in rising order; they hold only as long as both revisions below match.
    std::vector<std::size_t> places;
    std::vector<std::size_t> before; ///< the last frame's, while they are run again
    std::uint64_t hierarchy = 0;
    std::uint64_t list = 0;
};

// The slots own the nodes, and the nodes own their behaviours; the other lists hold plain pointers
// or handles. An entry must therefore leave those lists before or together with what it points to.
struct Storage {
    std::vector<std::unique_ptr<Node>> slots;
    std::vector<std::uint32_t> freeSlots;
    // Shared by all slots, so that a reused slot gets a number its earlier nodes did not have.
    std::uint32_t lastGeneration = 0;
    Node* root = nullptr;

    std::map<std::string, std::vector<Object>, std::less<>> tagged;
    std::vector<Behaviour*> behaviours;
    std::vector<Object> scrollViews;
    /// Raised whenever an item joins either list or leaves it.
    std::uint64_t behavioursRevision = 0;
    std::uint64_t scrollViewsRevision = 0;
    Showing runningBehaviours;
    Showing movingViews;
    // Marked but not yet freed, so references taken earlier in the frame still hold until
    // CollectDestroyed.
    std::vector<Node*> destroyed;
    bool behaviourRemoved = false;
    std::vector<const Node*> byAddress; ///< every node, in the order of their addresses once sorted
    bool sorted = true;
};

// Never destructed: behaviours may still reach the game's globals while they go.
Storage& storage = *new Storage;

// Takes the slot freed last, or adds one. Nodes live on the heap, so their addresses survive
// growth of the slots.
Node& Allocate()
{
    if (storage.freeSlots.empty()) {
        storage.freeSlots.push_back(static_cast<std::uint32_t>(storage.slots.size()));
        storage.slots.emplace_back();
    }
    const std::uint32_t slot = storage.freeSlots.back();
    storage.freeSlots.pop_back();
    Node& node = *(storage.slots[slot] = std::make_unique<Node>());
    storage.byAddress.push_back(&node);
    storage.sorted = false;
    node.slot = slot;
    node.generation = ++storage.lastGeneration;
    return node;
}

// A handle to slot 5 with generation 12 finds nothing once that slot holds generation 40. A
// destroyed node is still found until it is collected.
Node* Resolve(std::uint32_t slot, std::uint32_t generation)
{
    if (generation == 0) // an empty handle: no node has that generation
        return nullptr;
    Node* node = slot < storage.slots.size() ? storage.slots[slot].get() : nullptr;
    return node && node->generation == generation ? node : nullptr;
}

/// The node whose own fields hold the value, or null.
const Node* OwnerOf(const void* value)
{
    // Sorting waits for the first question after an allocation, so building many nodes costs one
    // sort. Removing nodes keeps the order.
    if (!std::exchange(storage.sorted, true))
        std::ranges::sort(storage.byAddress, std::less<>());
    // The last node that starts at or before the address is the one candidate. If it started at
    // 1000 and were 800 long, 1200 would belong to it and 2000 to none.
    const auto after = std::ranges::upper_bound(storage.byAddress, value, std::less<>());
    if (after == storage.byAddress.begin())
        return nullptr;
    const Node* node = *std::prev(after);
    const auto* start = reinterpret_cast<const char*>(node);
    return static_cast<const char*>(value) < start + sizeof(Node) ? node : nullptr;
}

// The node keeps its parent pointer; MoveAmongSiblings still uses the same list of siblings
// afterwards.
void Detach(Node& node)
{
    if (node.parent)
        std::erase(node.parent->children, &node);
    ++revision;
}

// Leaves the node's own tag as it is; SetTag replaces it after this call.
void Untag(Node& node)
{
    if (!node.tag.empty())
        std::erase(storage.tagged[node.tag], Object(node));
}

// Marks a whole subtree and frees nothing. A child destroyed earlier was detached then, so no node
// enters the list twice, which would give its slot out twice.
void MarkDestroyed(Node& node)
{
    node.destroyed = true;
    // Drops the cached answers of ActiveInHierarchy and makes a running RunShowing ask its
    // remaining items anew.
    ++hierarchyRevision;
    Untag(node);
    for (const auto& behaviour : node.behaviours)
        behaviour->Remove();
    storage.destroyed.push_back(&node);
    for (Node* child : node.children)
        MarkDestroyed(*child);
}

Node& NewChild(Node& parent)
{
    // Such a child would miss the marking and be left with a dangling parent once that is freed.
    if (parent.destroyed)
        throw std::logic_error("a child was added to the destroyed object " + parent.name);
    Node& node = Allocate();
    node.parent = &parent;
    parent.children.push_back(&node);
    ++revision;
    return node;
}

Node& CopySubtree(const Node& source, Node& parent)
{
    const std::vector<Node*> children = source.children; // the copy may become one of them
    Node& copy = NewChild(parent);
    // Assigns the NodeData part alone. Behaviours are held by unique_ptr and do not come along.
    static_cast<NodeData&>(copy) = source;
    // The copied components still name the source as their owner until this call, which also lists
    // a copied scroll view for updates.
    copy.AdoptComponents();
    // Listeners were added for the source; kept, they would answer to the copy as well.
    if (copy.slider)
        copy.slider->ClearListeners();
    if (copy.inputField)
        copy.inputField->ClearListeners();
    if (copy.dropdown)
        copy.dropdown->ClearListeners();
    Object(copy).SetTag(source.tag);
    for (const Node* child : children)
        CopySubtree(*child, copy);
    return copy;
}

// Does not look above the node; the caller has made sure that it shows.
void CollectShowingBehaviours(const Node& node, std::vector<Behaviour*>& found)
{
    if (!node.active)
        return;
    for (const auto& behaviour : node.behaviours)
        found.push_back(behaviour.get());
    for (const Node* child : node.children)
        CollectShowingBehaviours(*child, found);
}

bool IsRunning(const Behaviour& behaviour)
{
    return !behaviour.Removed() && behaviour.Owner().ActiveInHierarchy();
}

void MoveAmongSiblings(Node& node, bool last)
{
    // A destroyed node is no longer in its parent's list and must not get back in.
    if (node.destroyed)
        return;
    auto& siblings = node.parent->children;
    // Leaving a node that is already in place avoids raising the revision for nothing.
    if ((last ? siblings.back() : siblings.front()) == &node)
        return;
    Detach(node);
    siblings.insert(last ? siblings.end() : siblings.begin(), &node);
}

void FreeRemovedBehaviours()
{
    // Keeps the running order of those that stay, and leaves the removed ones intact at the end,
    // to be copied before the erase.
    const auto removed = std::stable_partition(storage.behaviours.begin(), storage.behaviours.end(),
                                               [](auto* b) { return !b->Removed(); });
    const std::vector<Behaviour*> going(removed, storage.behaviours.end());
    storage.behaviours.erase(removed, storage.behaviours.end());
    ++storage.behavioursRevision;
    // The owners must still resolve here, so this has to run before their nodes are freed.
    for (Behaviour* behaviour : going)
        std::erase_if(behaviour->Owner().GetNode().behaviours, [&](auto& own) { return own.get() == behaviour; });
}

} // namespace

Node& Root()
{
    if (!storage.root)
        storage.root = &Allocate();
    return *storage.root;
}

void Node::AdoptComponents()
{
    const Object self(*this);
    if (text)
        text->owner = self;
    if (slider)
        slider->owner = self;
    if (inputField)
        inputField->owner = self;
    if (dropdown)
        dropdown->owner = self;
    // The check keeps a view from being listed twice when this is called again on the same node.
    if (scrollView && scrollView->owner != self) {
        scrollView->owner = self;
        storage.scrollViews.push_back(self);
        ++storage.scrollViewsRevision;
    }
}

Object::Object(const Node& node) : slot_(node.slot), generation_(node.generation) {}

// False as soon as the object is destroyed, although GetNode goes on working until it is
// collected.
Object::operator bool() const
{
    const Node* node = Resolve(slot_, generation_);
    return node && !node->destroyed;
}

Node& Object::GetNode() const
{
    if (Node* node = Resolve(slot_, generation_))
        return *node;
    throw std::logic_error(generation_ == 0 ? "an empty scene handle was used" : "a destroyed scene object was used");
}

const std::string& Object::Name() const
{
    return GetNode().name;
}

void Object::SetName(std::string name) const
{
    GetNode().name = std::move(name);
}

// The root has no parent and is left out, so a child "Play" of the top object "Menu" gives
// "/Menu/Play".
std::string Object::Path() const
{
    std::string path;
    for (const Node* node = &GetNode(); node->parent; node = node->parent)
        path.insert(0, '/' + node->name);
    return path;
}

const std::string& Object::Tag() const
{
    return GetNode().tag;
}

void Object::SetTag(std::string tag) const
{
    Node& node = GetNode();
    if (node.tag == tag)
        return;
    Untag(node);
    node.tag = std::move(tag);
    // FindByTag hands out this list as it is, so destroyed objects must stay out of it.
    if (!node.tag.empty() && !node.destroyed)
        storage.tagged[node.tag].push_back(*this);
}

Object Object::Parent() const
{
    const Node* parent = GetNode().parent;
    return parent ? Object(*parent) : Object();
}

int Object::ChildCount() const
{
    return static_cast<int>(GetNode().children.size());
}

Object Object::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw std::logic_error(Path() + " has no child " + std::to_string(index));
    return Object(*GetNode().children[static_cast<std::size_t>(index)]);
}

// The handles are a copy, so a caller may destroy or move the children while going through them,
// as Clear does.
std::vector<Object> Object::Children() const
{
    std::vector<Object> children;
    for (const Node* child : GetNode().children)
        children.emplace_back(*child);
    return children;
}

// Empty names are skipped, so "/A//B" and "A/B" are the same and an empty path gives the object
// itself. Among children of the same name the first wins; hidden ones are found too.
Object Object::TryFind(std::string_view path) const
{
    const Node* node = &GetNode();
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        if (name.empty())
            continue;
        const auto child = std::ranges::find_if(node->children, [name](const Node* n) { return n->name == name; });
        if (child == node->children.end())
            return {};
        node = *child;
    }
    return Object(*node);
}

Object Object::Find(std::string_view path) const
{
    // Compared with the empty handle and not tested as a bool, which would also turn down a node
    // that is destroyed but still there.
    if (const Object found = TryFind(path); found != Object())
        return found;
    throw std::logic_error("the scene has no object " + Path() + (path.starts_with('/') ? "" : "/") +
                           std::string(path));
}

void Object::SetAsFirstSibling() const
{
    MoveAmongSiblings(GetNode(), false);
}

void Object::SetAsLastSibling() const
{
    MoveAmongSiblings(GetNode(), true);
}

Object Object::Clone(Object parent) const
{
    Node& copy = CopySubtree(GetNode(), parent.GetNode());
    // The source may be a hidden template; its copy is switched on regardless. Its descendants
    // keep their own state.
    copy.active = true;
    return Object(copy);
}

void Object::Destroy() const
{
    // Destroying twice, or through an empty handle, does nothing.
    if (!*this)
        return;
    Detach(GetNode());
    MarkDestroyed(GetNode());
}

bool Object::Active() const
{
    return GetNode().active;
}

void Object::SetActive(bool active) const
{
    Node& node = GetNode();
    if (node.active == active)
        return;
    node.active = active;
    // Nothing starts to show if the object was switched off or something above it is hidden.
    if (!ActiveInHierarchy())
        return;
    // Gathered first because an OnEnable may change the tree. It may also hide or remove a later
    // behaviour, hence the second check; the pointers hold, as removal only marks.
    std::vector<Behaviour*> behaviours;
    CollectShowingBehaviours(node, behaviours);
    for (Behaviour* behaviour : behaviours) {
        if (IsRunning(*behaviour))
            behaviour->OnEnable();
    }
}

bool Object::ActiveInHierarchy() const
{
    const Node& node = GetNode();
    // The answer is kept until the hierarchy's revision moves on, so repeated questions cost one
    // comparison and not a walk to the root.
    if (node.activeCheckedAt != hierarchyRevision) {
        bool shown = true;
        for (const Node* step = &node; step && shown; step = step->parent)
            shown = step->active && !step->destroyed;
        node.activeInHierarchy = shown;
        node.activeCheckedAt = hierarchyRevision;
    }
    return node.activeInHierarchy;
}

Behaviour& Object::Attach(std::unique_ptr<Behaviour> behaviour) const
{
    Node& node = GetNode();
    Behaviour& attached = *node.behaviours.emplace_back(std::move(behaviour));
    // Set before anything else runs, because IsRunning and OnEnable may ask for the owner.
    attached.owner_ = *this;
    storage.behaviours.push_back(&attached);
    ++storage.behavioursRevision;
    // Marked at once, the behaviour is not enabled and goes with the next collection.
    if (node.destroyed)
        attached.Remove();
    if (IsRunning(attached))
        attached.OnEnable();
    return attached;
}

Behaviour* Object::FindBehaviour(const std::function<bool(Behaviour*)>& matches) const
{
    for (const auto& behaviour : GetNode().behaviours) {
        if (!behaviour->Removed() && matches(behaviour.get()))
            return behaviour.get();
    }
    return nullptr;
}

// Only marks, since a behaviour may remove itself from within its own Update; CollectDestroyed
// frees it.
void Behaviour::Remove()
{
    removed_ = true;
    storage.behaviourRemoved = true;
}

Object Find(std::string_view path)
{
    return Object(Root()).Find(path);
}

Object TryFind(std::string_view path)
{
    return Object(Root()).TryFind(path);
}

std::vector<Object> FindByTag(std::string_view tag)
{
    const auto found = storage.tagged.find(tag);
    // A copy, so the caller may retag or destroy what it found. An unknown tag adds no entry.
    return found == storage.tagged.end() ? std::vector<Object>() : found->second;
}

Object Create(std::string name, Object parent)
{
    Node& node = NewChild(parent.GetNode());
    node.name = std::move(name);
    return Object(node);
}

Object CreateImage(std::string name, Object parent)
{
    const Object object = Create(std::move(name), parent);
    object.GetNode().image.emplace();
    return object;
}

namespace {

/// Runs each item of the list that shows when its turn comes, in order, as a loop that asked each of them would; but
/// while the places of those that showed in the last frame hold, only those are run, and asked only whether they are
/// `kept`. Items that join the list meanwhile wait for the next frame.
template <typename Item, typename Kept, typename Shown, typename Run>
void RunShowing(const std::vector<Item>& items, std::uint64_t listRevision, Showing& showing, Kept kept, Shown shown,
                Run run)
{
    const std::size_t count = items.size();
    // Swapping reuses the memory of both lists from frame to frame.
    std::swap(showing.places, showing.before);
    showing.places.clear();
    const bool holding = showing.hierarchy == hierarchyRevision && showing.list == listRevision;
    // Both are noted before anything runs. A switch during the run then shows as a difference, and
    // an item that joins the list makes the next frame ask all of them.
    showing.hierarchy = hierarchyRevision;
    showing.list = listRevision;
    const auto switched = [&] { return showing.hierarchy != hierarchyRevision; };
    // Equal to `count` while the places hold, which leaves the second loop nothing to do.
    std::size_t next = holding ? count : 0; // from where every item is asked
    if (holding) {
        std::size_t after = 0; // the item that switched something, and every one before it, are done
        for (const std::size_t i : showing.before) {
            if (switched())
                break;
            // Say items 2, 5 and 9 showed last time and item 5 switches something: `after` is 6,
            // and each item from 6 on is asked. Items 3 and 4 stay out, as their turn was over
            // before the switch.
            after = i + 1;
            if (kept(items[i])) {
                showing.places.push_back(i);
                run(items[i]);
            }
        }
        // Also covers a switch by the last of them, which ends the loop without the break.
        if (switched())
            next = after;
    }
    for (std::size_t i = next; i < count; ++i) {
        if (shown(items[i])) {
            showing.places.push_back(i);
            run(items[i]);
        }
    }
    // The places mix answers from before and after the switch. The revision has been raised above
    // 0 by then, so the next frame cannot match and asks every item.
    if (switched())
        showing.hierarchy = 0; // what showed is no guide to what shows now
}

} // namespace

void Update()
{
    // By index: a behaviour may add others, and those start in the next frame. Most frames switch nothing on or off;
    // then only the behaviours and views that ran in the last one are run again, without asking the others.
    RunShowing(
        storage.behaviours, storage.behavioursRevision, storage.runningBehaviours,
        [](const Behaviour* behaviour) { return !behaviour->Removed(); },
        [](const Behaviour* behaviour) { return IsRunning(*behaviour); },
        [](Behaviour* behaviour) {
            // A behaviour that throws a standard exception is reported, and the ones after it
            // still run.
            try {
                behaviour->Update();
            } catch (const std::exception& error) {
                // Named only now: the name is the object's, which most behaviours do not otherwise reach.
                const Object owner = behaviour->Owner();
                // The owner may have been destroyed in that same Update.
                debuglog::ReportError(error.what(), owner ? owner.Name() : "a destroyed object");
            }
        });
    // Views come after the behaviours, so they move by this frame's changes. `kept` may be true
    // throughout, because destroying a view raises the hierarchy's revision and ends the shortcut.
    RunShowing(
        storage.scrollViews, storage.scrollViewsRevision, storage.movingViews, [](Object /*view*/) { return true; },
        [](Object view) { return view.ActiveInHierarchy(); },
        [](Object view) { view.ScrollView().Update(clocks::FrameTime()); });
}

// Ends the life of what was marked, so no loop over behaviours and no reference to a destroyed
// node may be in progress. Behaviours go first because they are reached through their owners'
// nodes.
void CollectDestroyed()
{
    if (std::exchange(storage.behaviourRemoved, false))
        FreeRemovedBehaviours();
    if (storage.destroyed.empty())
        return;
    if (std::erase_if(storage.scrollViews, [](Object view) { return !view; }) > 0)
        ++storage.scrollViewsRevision;
    // Reads the nodes, so it must come before they are freed below.
    std::erase_if(storage.byAddress, [](const Node* node) { return node->destroyed; });
    // The exchange empties the list first; anything marked while nodes are being freed lands in a
    // new list and not in the one being walked.
    for (const Node* node : std::exchange(storage.destroyed, {})) {
        storage.freeSlots.push_back(node->slot);
        storage.slots[node->slot].reset();
    }
}

// Adds the owner of each change after `since`, a node once for every change. False means that the
// log cannot tell, and `changed` may then be partly filled.
bool ChangedSince(std::uint64_t since, std::vector<const Node*>& changed)
{
    // The log is a ring, and older entries have been overwritten. A `since` beyond the present
    // revision wraps to a huge number and fails here too.
    if (revision - since > ChangeLog::LENGTH)
        return false;
    for (std::uint64_t change = since + 1; change <= revision; ++change) {
        // In a ring of 4, changes 7 to 10 would lie at 3, 0, 1 and 2.
        const ChangeLog::Entry& entry = changeLog.entries[change % ChangeLog::LENGTH];
        // Adding or detaching a node raises the revision without an entry here. The place then
        // holds another revision's entry, and the answer is false.
        const Node* owner = entry.revision == change ? OwnerOf(entry.value) : nullptr;
        if (!owner)
            return false;
        changed.push_back(owner);
    }
    return true;
}

void Clear()
{
    // The root itself stays, and handles to everything below it stop resolving after the
    // collection.
    for (const Object object : Object(Root()).Children())
        object.Destroy();
    CollectDestroyed();
    ForgetTheme();
}

} // namespace scene
