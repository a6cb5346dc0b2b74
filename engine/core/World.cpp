/*
 * Drives components from registration to release, and keeps the lists of scenes, pending work and
 * destroyed objects that this needs. A registered component is woken and enabled once its object
 * is active, waits for RunStarts, and from then on sits in the per-stage lists that RunCallbacks
 * walks in creation order. Destruction has two steps: callbacks and unlinking come first while the
 * memory moves to the graveyard, and FlushDestroyed later drops the raw pointers and then frees
 * it. Callbacks can create, move, disable or destroy almost anything, so loops here work on
 * handles, moved-out batches or lists that stay fixed during a walk.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <unordered_set>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
// Not owned. The most recently constructed World takes this place.
World* currentWorld = nullptr;

// Pre-order list of a subtree, as handles so that callbacks may destroy parts of it.
void CollectTree(GameObject& go, std::vector<Handle<GameObject>>& out) {
    // The parent goes in before its children: A with children B and C, where B has child D, gives
    // A, B, D, C. Callbacks that follow this list therefore reach a parent first.
    out.emplace_back(&go);
    for (Transform* child : go.transform().Children()) CollectTree(child->gameObject(), out);
}
} // namespace

World::World() { currentWorld = this; }

World::~World() {
    // Runs while currentWorld is still set, so OnDisable and OnDestroy handlers can go on using
    // World::Current().
    DestroyEverything();
    // A World constructed after this one has taken the place already and must keep it.
    if (currentWorld == this) currentWorld = nullptr;
}

// Needs a living World; code that may run without one can ask Exists() first.
World& World::Current() {
    assert(currentWorld != nullptr && "no running application");
    return *currentWorld;
}

bool World::Exists() { return currentWorld != nullptr; }

// Exceptions are logged here and go no further, so one failing component does not keep the others
// from their callbacks. RunCallbacks relies on this too: an exception passing through it would
// leave the stage marked as walking.
void World::Call(Component& c, void (Component::*method)(), const char* what) {
    try {
        (c.*method)();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + c.TypeName() + "." + what + " on '" + c.gameObject().name + "': " + e.what());
    } catch (...) {
        Log::Error("Exception in " + c.TypeName() + "." + what + " on '" + c.gameObject().name + "'");
    }
}

void World::RegisterObject(GameObject& go, Scene& scene) {
    go.ownerScene = &scene;
    // Only objects without a parent belong in the scene's root list; the others are reached
    // through their parent's children.
    if (go.transformPtr->parentPtr == nullptr) scene.roots.push_back(go.transformPtr);
}

// The creation order given here decides later in which order Start and the frame callbacks run.
// Inside a construction scope the component only queues for Awake; otherwise Awake and OnEnable
// may run before this returns.
void World::RegisterComponent(Component& c) {
    c.creationOrder = nextOrder++;
    ComponentSetChanged(c);
    components.push_back(&c);
    if (constructionDepth > 0) pendingAwake.push_back(&c);
    else ActivateComponent(c);
}

// Counts changes per component type, so a reader can compare versions to learn whether the set of
// that type changed. With three counters and type id 5, the vector grows to six, the new ones
// start at 0 and entry 5 becomes 1. Negative ids have no counter.
void World::ComponentSetChanged(const Component& c) {
    if (c.TypeId() < 0) return;
    const auto i = static_cast<std::size_t>(c.TypeId());
    if (typeVersions.size() <= i) typeVersions.resize(i + 1, 0);
    ++typeVersions[i];
}

// Brings a component as far as its state allows, and may be called repeatedly: awoken and
// enableCalled make sure that Awake runs once and OnEnable once per enabling. Both flags are set
// before their callback, so a callback that leads back here does not start itself again.
void World::ActivateComponent(Component& c) {
    if (c.destroyed || !c.owner->activeInHierarchy()) return;
    if (!c.awoken) {
        c.awoken = true;
        Call(c, &Component::Awake, "Awake");
        // Awake may have destroyed the component or switched its object off; OnEnable must not
        // follow then.
        if (c.destroyed || !c.owner->activeInHierarchy()) return;
    }
    if (c.isEnabled && !c.enableCalled) {
        c.enableCalled = true;
        RefreshStages(c);
        Call(c, &Component::OnEnable, "OnEnable");
        // A component switched off and on before its first Start is queued twice; RunStarts skips
        // the second entry because started is set by then.
        if (!c.started) pendingStart.push_back(&c);
    }
}

// Brings the components of a whole subtree in line after an object was switched on or off.
// Callbacks may switch other objects and so re-enter this method, which is why each nesting depth
// has its own buffers.
void World::OnActiveChanged(GameObject& go) {
    // The buffers are held by pointer, so the reference taken below stays valid when a nested call
    // makes this vector grow.
    if (activationBuffers.size() <= activationDepth) activationBuffers.push_back(std::make_unique<ActivationBuffers>());
    ActivationBuffers& buffers = *activationBuffers[activationDepth];
    struct Level {
        World& world;
        ActivationBuffers& buffers;
        // Empties the buffers but keeps their capacity for the next call at this depth, and gives
        // the depth back on every way out.
        ~Level() {
            buffers.tree.clear();
            buffers.components.clear();
            --world.activationDepth;
        }
    } level{*this, buffers};
    ++activationDepth;
    std::vector<Handle<GameObject>>& tree = buffers.tree;
    CollectTree(go, tree);
    // One buffer for every object's components: pooled objects go on and off many times a fight.
    std::vector<Handle<Component>>& comps = buffers.components;
    for (auto& h : tree) {
        GameObject* g = h.Get();
        if (g == nullptr) continue;
        // Asked for each object at its turn, since an earlier callback may have switched it again.
        // A child that is itself off stays inactive even when its parent was switched on.
        bool active = g->activeInHierarchy();
        comps.clear();
        // Copied to handles because a callback may add or remove components of this very object.
        for (auto& c : g->components) comps.emplace_back(c.get());
        for (auto& hc : comps) {
            Component* c = hc.Get();
            if (c == nullptr || c->destroyed) continue;
            if (active) {
                ActivateComponent(*c);
            } else if (c->enableCalled) {
                // Cleared before the callback so that OnDisable runs once per OnEnable, even if
                // the handler changes the state again.
                c->enableCalled = false;
                RefreshStages(*c);
                Call(*c, &Component::OnDisable, "OnDisable");
            }
        }
    }
}

// Under an inactive object the new setting has no effect yet; ActivateComponent reads isEnabled
// when the object becomes active.
void World::OnEnabledChanged(Component& c, bool wasEnabled) {
    (void)wasEnabled;
    if (c.destroyed || !c.owner->activeInHierarchy()) return;
    if (c.isEnabled) {
        ActivateComponent(c);
    } else if (c.enableCalled) {
        c.enableCalled = false;
        RefreshStages(c);
        Call(c, &Component::OnDisable, "OnDisable");
    }
}

// Scopes may nest. Components registered meanwhile wait, so their Awake finds the objects of the
// outermost scope fully built.
void World::BeginConstruction() { ++constructionDepth; }

void World::EndConstruction() {
    if (--constructionDepth > 0) return;
    // Taken out first, because an Awake may open a construction scope of its own, which fills and
    // empties pendingAwake while this batch is still running.
    auto batch = std::move(pendingAwake);
    pendingAwake.clear();
    for (Component* c : batch) ActivateComponent(*c);
}

// Runs the Start calls queued so far, oldest component first. Components enabled by one of these
// Starts go into the emptied queue and wait for the next call.
void World::RunStarts() {
    if (pendingStart.empty()) return;
    auto batch = std::move(pendingStart);
    pendingStart.clear();
    std::sort(batch.begin(), batch.end(), [](Component* a, Component* b) { return a->creationOrder < b->creationOrder; });
    for (Component* c : batch) {
        if (c->destroyed || c->started) continue;
        // A component disabled meanwhile is queued again when it is enabled.
        if (!c->isEnabled || !c->enableCalled) continue;
        // Set before the call, so Start is not repeated even if it throws. The refresh that
        // follows puts the component in its stage lists, which take only started components.
        c->started = true;
        RefreshStages(*c);
        Call(*c, &Component::Start, "Start");
    }
}

bool World::EarlierCreated(const Component* a, const Component* b) { return a->creationOrder < b->creationOrder; }

// Merges two sources by creation order: the fixed running list and the components that joined
// during the walk. With 1, 3 and 5 running, a component 4 enabled during 3 runs before 5, while a
// component 2 enabled then is behind lastOrder and first runs in the next walk.
void World::RunCallbacks(FrameCallback which) {
    int stage = static_cast<int>(which);
    StageList& st = stages[stage];
    assert(!st.walking && "frame stage walked re-entrantly");
    st.walking = true;
    void (Component::*method)() = nullptr;
    const char* what = nullptr;
    switch (which) {
    case FrameCallback::FixedUpdate: method = &Component::FixedUpdate; what = "FixedUpdate"; break;
    case FrameCallback::Update: method = &Component::Update; what = "Update"; break;
    case FrameCallback::LateUpdate: method = &Component::LateUpdate; what = "LateUpdate"; break;
    }
    // The list does not change during the walk; a component that starts running meanwhile
    // (enabled again) waits in `joined` and still runs now if it comes later in creation order.
    const std::size_t n = st.running.size();
    std::size_t i = 0;
    std::uint64_t lastOrder = 0;
    for (;;) {
        Component* next = i < n ? st.running[i] : nullptr;
        Component* joiner = nullptr;
        // Searched afresh each round because the callback just made may have added joiners.
        for (Component* j : st.joined)
            if (j->creationOrder > lastOrder && (joiner == nullptr || j->creationOrder < joiner->creationOrder)) joiner = j;
        Component* c = nullptr;
        if (joiner != nullptr && (next == nullptr || joiner->creationOrder < next->creationOrder)) {
            c = joiner;
        } else if (next != nullptr) {
            c = next;
            ++i;
        } else {
            break;
        }
        lastOrder = c->creationOrder;
        // The list still holds components that stopped during this walk, so the state is checked
        // right before the call.
        if (c->destroyed || !c->started || !c->enableCalled) continue;
        Call(*c, method, what);
    }
    // Must be cleared before FinishWalk, or RefreshStages would put the joiners back into joined
    // instead of the running list.
    st.walking = false;
    FinishWalk(stage);
}

// Applies what RefreshStages put off during the walk: stopped components leave the running list,
// then joiners are sorted in.
void World::FinishWalk(int stage) {
    StageList& st = stages[stage];
    auto runs = [](const Component* c) { return c->started && c->enableCalled && !c->destroyed; };
    const auto bit = static_cast<std::uint8_t>(1u << stage);
    if (st.stale) {
        st.stale = false;
        st.running.erase(std::remove_if(st.running.begin(), st.running.end(),
                                        [&](Component* c) {
                                            // A component stopped and started again within the
                                            // walk runs by now and simply keeps its place.
                                            if (runs(c)) return false;
                                            c->stagesListed = static_cast<std::uint8_t>(c->stagesListed & ~bit);
                                            return true;
                                        }),
                         st.running.end());
    }
    if (!st.joined.empty()) {
        auto joined = std::move(st.joined);
        st.joined.clear();
        for (Component* c : joined) {
            // The bit was set on joining. Without clearing it RefreshStages would take the
            // component as listed and never insert it; one that has stopped again just stays out.
            c->stagesListed = static_cast<std::uint8_t>(c->stagesListed & ~bit);
            RefreshStages(*c);
        }
    }
}

// Call this after every change to started, enableCalled or destroyed. It compares the wanted state
// with the stagesListed bits, so a repeated call changes nothing and no component is listed twice
// for a stage.
void World::RefreshStages(Component& c) {
    const bool shouldRun = c.started && c.enableCalled && !c.destroyed;
    for (int stage = 0; stage < 3; ++stage) {
        const auto bit = static_cast<std::uint8_t>(1u << stage);
        // stageMask holds one bit per stage the component takes part in: a mask of 5 lets stages 0
        // and 2 through and skips stage 1.
        if ((c.stageMask & bit) == 0) continue;
        StageList& st = stages[stage];
        const bool listed = (c.stagesListed & bit) != 0;
        if (shouldRun == listed) continue;
        if (shouldRun) {
            c.stagesListed = static_cast<std::uint8_t>(c.stagesListed | bit);
            if (st.walking) {
                st.joined.push_back(&c);
            } else {
                auto at = std::upper_bound(st.running.begin(), st.running.end(), &c, EarlierCreated);
                st.running.insert(at, &c);
            }
        } else if (st.walking) {
            // The stagesListed bit stays set on purpose: the entry is still in the list, and a
            // restart before the walk ends must not add a second one.
            st.stale = true; // skipped by the walk, removed when it ends
        } else {
            c.stagesListed = static_cast<std::uint8_t>(c.stagesListed & ~bit);
            auto at = std::lower_bound(st.running.begin(), st.running.end(), &c, EarlierCreated);
            if (at != st.running.end() && *at == &c) st.running.erase(at);
            else st.joined.erase(std::remove(st.joined.begin(), st.joined.end(), &c), st.joined.end());
        }
    }
}

// Only records the request; callbacks and unlinking follow in FlushDestroyed. A delay of 2 asked
// for at time 10 is due at 12, when RunDelayedDestroys passes it on here with no delay.
// destroyRequested keeps an object from being queued twice.
void World::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr) return;
    if (delaySeconds > 0.0f) {
        delayedDestroys.push_back({object->Life(), Time::timeAsDouble() + delaySeconds});
        return;
    }
    if (object->life->destroyRequested) return;
    object->life->destroyRequested = true;
    destroyQueue.push_back(object->Life());
}

// Runs the callbacks and unlinks before returning, but the memory still waits in the graveyard. An
// entry left in the destroy queue does no harm, as FlushDestroyed skips lives without an object.
void World::DestroyImmediate(Object* object) {
    if (object == nullptr || object->life->object == nullptr) return;
    object->life->destroyRequested = true;
    DestroyNow(object);
}

void World::RunDelayedDestroys() {
    if (delayedDestroys.empty()) return;
    double now = Time::timeAsDouble();
    std::vector<DelayedDestroy> keep;
    for (auto& d : delayedDestroys) {
        if (d.life->object == nullptr) continue;
        if (now >= d.due) Destroy(d.life->object, 0.0f);
        else keep.push_back(d);
    }
    // Destroy with no delay adds to destroyQueue, not to this list, so the loop above iterates
    // over an unchanging vector.
    delayedDestroys.swap(keep);
}

// Call this outside a frame stage walk: a list being walked keeps destroyed components until
// FinishWalk, which still reads them.
void World::FlushDestroyed() {
    // Repeats because OnDisable and OnDestroy handlers may ask for further destruction, which is
    // then done in the same flush.
    while (!destroyQueue.empty()) {
        auto batch = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& life : batch)
            if (life->object != nullptr) DestroyNow(life->object);
    }
    // Has to come before the graveyard is emptied: it reads the destroyed flag through raw
    // pointers to components that the graveyard still keeps alive.
    Compact();
    graveyard.clear();
}

void World::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObjectTree(*go, true);
    } else if (auto* t = dynamic_cast<Transform*>(object)) {
        Log::Error("Can't destroy the Transform of '" + t->gameObject().name + "'; destroy its game object instead.");
        // The request was refused, so the mark is taken back and a later request is not silently
        // ignored.
        t->life->destroyRequested = false;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        RetireComponent(*c);
    } else if (auto* s = dynamic_cast<Scene*>(object)) {
        DestroyScene(*s);
    }
}

// Removes a single component while its object lives on. OnDestroy is called only if Awake was, and
// the component counts as destroyed only after its callbacks, which can therefore still use it.
void World::RetireComponent(Component& c) {
    if (c.destroyed) return;
    if (c.enableCalled) {
        c.enableCalled = false;
        RefreshStages(c);
        Call(c, &Component::OnDisable, "OnDisable");
    }
    if (c.awoken) Call(c, &Component::OnDestroy, "OnDestroy");
    c.destroyed = true;
    ComponentSetChanged(c);
    RefreshStages(c);
    // From here on, whoever holds this life record sees that the object is gone, although its
    // memory remains.
    c.life->object = nullptr;
    CancelInvoke(c, nullptr);
    ++deadEntries;
    auto& list = c.owner->components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            // Ownership moves to the graveyard because the component lists and perhaps a caller
            // further up the stack still point to it.
            graveyard.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

// Takes down an object with all its descendants in passes: every OnDisable, then every OnDestroy,
// then the unlinking, then the marking as destroyed. Handlers thus meet a tree that is still
// linked.
void World::DestroyGameObjectTree(GameObject& root, bool runCallbacks) {
    std::vector<Handle<GameObject>> tree;
    CollectTree(root, tree);
    // Marked up front, so a handler calling Destroy on a part of this tree does not queue it
    // again.
    for (auto& h : tree)
        if (h) h->life->destroyRequested = true;
    if (runCallbacks) {
        for (auto& h : tree) {
            if (!h) continue;
            for (auto& c : h->components)
                if (!c->destroyed && c->enableCalled) {
                    c->enableCalled = false;
                    RefreshStages(*c);
                    Call(*c, &Component::OnDisable, "OnDisable");
                }
        }
        for (auto& h : tree) {
            if (!h) continue;
            for (std::size_t i = 0; i < h->components.size(); ++i) {
                Component* c = h->components[i].get();
                if (!c->destroyed && c->awoken) Call(*c, &Component::OnDestroy, "OnDestroy");
            }
        }
    }
    if (root.life->object == nullptr) return; // destroyed by its own callbacks
    // Unlink the root from its parent or its scene's roots.
    Transform& rt = root.transform();
    rt.SiblingList().erase(std::remove(rt.SiblingList().begin(), rt.SiblingList().end(), &rt), rt.SiblingList().end());
    rt.parentPtr = nullptr;
    rt.InvalidateWorld();
    // A callback may have moved part of the doomed tree elsewhere (a pooled child despawned into
    // its pool as its owner goes): it goes with the tree, so it leaves its new parent's list too.
    std::unordered_set<const GameObject*> doomed;
    for (auto& h : tree)
        if (h) doomed.insert(h.Get());
    // Example: the tree is A with children B and C, and a handler moved C under pool P. B's parent
    // A is doomed, so that link can stay; C's parent P is not, so C is taken out of P's list,
    // which would otherwise keep a pointer to freed memory.
    for (auto& h : tree) {
        GameObject* g = h.Get();
        if (g == nullptr || g == &root) continue;
        Transform& t = g->transform();
        if (t.parentPtr != nullptr && doomed.count(&t.parentPtr->gameObject()) != 0) continue;
        auto& siblings = t.SiblingList();
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
        t.parentPtr = nullptr;
        t.InvalidateWorld();
    }
    for (auto& h : tree) {
        GameObject* g = h.Get();
        if (g == nullptr) continue;
        // These components stay owned by their game object and reach the graveyard with it, unlike
        // in RetireComponent, where the component is moved alone.
        for (auto& c : g->components) {
            if (!c->destroyed) {
                c->destroyed = true;
                ComponentSetChanged(*c);
                RefreshStages(*c);
                c->life->object = nullptr;
                CancelInvoke(*c, nullptr);
                ++deadEntries;
            }
        }
        g->life->object = nullptr;
        Scene* scene = g->ownerScene;
        if (scene != nullptr) {
            auto& objs = scene->objects;
            for (auto it = objs.begin(); it != objs.end(); ++it) {
                if (it->get() == g) {
                    graveyard.push_back(std::move(*it));
                    objs.erase(it);
                    break;
                }
            }
        }
    }
}

void World::Compact() {
    // deadEntries counts the components destroyed since the last pass, so flushes without any skip
    // the three scans.
    if (deadEntries == 0) return;
    components.erase(std::remove_if(components.begin(), components.end(), [](Component* c) { return c->destroyed; }),
                     components.end());
    pendingStart.erase(std::remove_if(pendingStart.begin(), pendingStart.end(), [](Component* c) { return c->destroyed; }),
                       pendingStart.end());
    pendingAwake.erase(std::remove_if(pendingAwake.begin(), pendingAwake.end(), [](Component* c) { return c->destroyed; }),
                       pendingAwake.end());
    deadEntries = 0;
}

// Counts by flag, since destroyed components stay in the list until Compact runs.
std::size_t World::LiveComponentCount() const {
    return static_cast<std::size_t>(std::count_if(components.begin(), components.end(), [](Component* c) { return !c->destroyed; }));
}

// due is an absolute time on the clock RunInvokes reads. A repeat of zero or less means a single
// call, and the sequence number keeps calls with equal due times in the order they were scheduled.
void World::ScheduleInvoke(Component& c, const std::string& method, double due, double repeat) {
    invokes.push_back({c.Life(), &c, method, due, repeat, invokeSequence++});
}

// Only marks the entries, and RunInvokes erases them later. A null method cancels everything
// scheduled for the component.
void World::CancelInvoke(const Component& c, const std::string* method) {
    for (auto& inv : invokes)
        if (inv.component == &c && (method == nullptr || inv.method == *method)) inv.cancelled = true;
}

bool World::IsInvoking(const Component& c, const std::string& method) const {
    for (auto& inv : invokes)
        if (!inv.cancelled && inv.component == &c && inv.method == method && inv.life->object != nullptr) return true;
    return false;
}

// Picks the due entries, updates the schedule and only then makes the calls from copies, so an
// invoked method may schedule or cancel without disturbing the loop.
void World::RunInvokes() {
    if (invokes.empty()) return;
    double now = Time::timeAsDouble();
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < invokes.size(); ++i)
        if (!invokes[i].cancelled && invokes[i].due <= now) due.push_back(i);
    std::sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
        if (invokes[a].due != invokes[b].due) return invokes[a].due < invokes[b].due;
        return invokes[a].sequence < invokes[b].sequence;
    });
    struct Call_ {
        std::shared_ptr<ObjectLife> life;
        Component* component;
        std::string method;
    };
    std::vector<Call_> calls;
    for (std::size_t i : due) {
        auto& inv = invokes[i];
        calls.push_back({inv.life, inv.component, inv.method});
        // Counts on from the due time rather than from now, so lateness does not add up. Due at
        // 1.0 with repeat 0.5 and now at 2.2, it runs once, moves to 1.5 and runs again in the
        // next RunInvokes.
        if (inv.repeat > 0) inv.due += inv.repeat;
        else inv.cancelled = true;
    }
    invokes.erase(std::remove_if(invokes.begin(), invokes.end(),
                                 [](const PendingInvoke& p) { return p.cancelled || p.life->object == nullptr; }),
                  invokes.end());
    for (auto& call : calls) {
        // An earlier call in this batch may have destroyed the component; the shared life record
        // can still be asked.
        if (call.life->object == nullptr) continue;
        auto it = call.component->invokables.find(call.method);
        if (it == call.component->invokables.end()) {
            Log::Warning("Trying to Invoke method: " + call.component->TypeName() + "." + call.method + " couldn't be called.");
            continue;
        }
        try {
            it->second();
        } catch (const std::exception& e) {
            Log::Error("Exception in " + call.component->TypeName() + "." + call.method + ": " + e.what());
        }
    }
}

Scene& World::CreateScene(const std::string& name, int buildIndex) {
    ++hierarchyVersion;
    auto scene = std::unique_ptr<Scene>(new Scene());
    scene->name = name;
    scene->index = buildIndex;
    scene->loaded = true;
    Scene& ref = *scene;
    scenes.push_back(std::move(scene));
    if (activeScene == nullptr) activeScene = &ref;
    return ref;
}

void World::DestroyScene(Scene& scene) {
    ++hierarchyVersion;
    scene.loaded = false;
    // Copied, then turned into handles, because each destruction edits scene.roots and handlers
    // may destroy other roots first.
    auto roots = scene.roots;
    std::vector<Handle<GameObject>> handles;
    for (Transform* t : roots) handles.emplace_back(&t->gameObject());
    for (auto& h : handles)
        if (h) DestroyGameObjectTree(*h, true);
    // Objects created by OnDestroy handlers of this scene go with it.
    while (!scene.objects.empty()) DestroyGameObjectTree(scene.objects.front()->transform().root().gameObject(), true);
    scene.life->object = nullptr;
    for (auto it = scenes.begin(); it != scenes.end(); ++it) {
        if (it->get() == &scene) {
            graveyard.push_back(std::move(*it));
            scenes.erase(it);
            break;
        }
    }
    // Done after the scene has left the list, so front() is a different scene. With none left this
    // becomes null, and the next CreateScene sets it again.
    if (activeScene == &scene) activeScene = scenes.empty() ? nullptr : scenes.front().get();
}

// Created on first use and kept outside scenes, so it is never picked as the fallback active
// scene, and DestroyEverything has to handle it separately.
Scene& World::DontDestroyScene() {
    if (!dontDestroy) {
        dontDestroy = std::unique_ptr<Scene>(new Scene());
        dontDestroy->name = "DontDestroyOnLoad";
        dontDestroy->index = -1;
        dontDestroy->loaded = true;
    }
    return *dontDestroy;
}

// Moves an object and its descendants, ownership included, to another scene. No callbacks run and
// the parent links stay as they are.
void World::MoveToScene(GameObject& go, Scene& scene) {
    ++hierarchyVersion;
    Scene* from = go.ownerScene;
    if (from == &scene) return;
    std::vector<Handle<GameObject>> tree;
    CollectTree(go, tree);
    Transform& t = go.transform();
    // A child is in no root list, so only a parentless object changes lists here.
    if (t.parentPtr == nullptr && from != nullptr) {
        from->roots.erase(std::remove(from->roots.begin(), from->roots.end(), &t), from->roots.end());
        scene.roots.push_back(&t);
    }
    for (auto& h : tree) {
        GameObject* g = h.Get();
        if (g == nullptr) continue;
        if (from != nullptr) {
            // Searched from the end: pooled objects go back and forth between scenes, so the one
            // moving is most often among the last that arrived.
            auto& objs = from->objects;
            for (auto it = objs.rbegin(); it != objs.rend(); ++it) {
                if (it->get() == g) {
                    scene.objects.push_back(std::move(*it));
                    // A reverse iterator's base() is one element further on. With it on index 3 of
                    // 5, it.base() is index 4 and std::next(it).base() is index 3, the slot just
                    // emptied by the move.
                    objs.erase(std::next(it).base());
                    break;
                }
            }
        }
        g->ownerScene = &scene;
    }
}

// Ordinary scenes go first, the last created leading, and the persistent one after them, so its
// objects are still there while the other scenes' handlers run.
void World::DestroyEverything() {
    detail::TeardownScope teardown;
    while (!scenes.empty()) DestroyScene(*scenes.back());
    if (dontDestroy) {
        Scene& s = *dontDestroy;
        while (!s.roots.empty()) DestroyGameObjectTree(s.roots.front()->gameObject(), true);
        while (!s.objects.empty()) DestroyGameObjectTree(s.objects.front()->transform().root().gameObject(), true);
        graveyard.push_back(std::move(dontDestroy));
    }
    // The objects these requests refer to are gone by now, so what is left is dropped without
    // being run.
    destroyQueue.clear();
    delayedDestroys.clear();
    invokes.clear();
    Compact();
    graveyard.clear();
    components.clear();
    for (auto& st : stages) {
        st.running.clear();
        st.joined.clear();
    }
}

// Ties the construction depth to a C++ scope, so every begin gets its end even when building
// throws. Leaving the outermost scope runs the waiting Awakes.
ConstructionScope::ConstructionScope() { World::Current().BeginConstruction(); }
ConstructionScope::~ConstructionScope() { World::Current().EndConstruction(); }

void Destroy(Object* object, float delaySeconds) { World::Current().Destroy(object, delaySeconds); }
void DestroyImmediate(Object* object) { World::Current().DestroyImmediate(object); }
void DontDestroyOnLoad(GameObject& go) {
    Transform& root = go.transform().root();
    // A child is refused with a warning, since moving it alone would part it from the scene of its
    // parent.
    if (&root != &go.transform()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    World::Current().MoveToScene(go, World::Current().DontDestroyScene());
}

} // namespace Engine
