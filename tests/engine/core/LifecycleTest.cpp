/*
 * Pins down the order in which the engine calls component callbacks, and how activity,
 * destruction, handles, messages, delayed calls and prefabs bear on it. Recorder appends each call
 * as text through the global journal pointer, which LifecycleTest aims at its own list before the
 * scene loads. A typical test builds objects, steps frames and compares the list, clearing it in
 * between so that a check sees only the calls since then. FixedStepTest does without the fixture
 * and builds an Application for each case.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

// Does not own the list and is null outside a LifecycleTest. Recorder writes through it unchecked,
// so a Recorder may live only while the fixture has it set.
std::vector<std::string>* journal = nullptr;

// Writes every lifecycle call as "name.Callback".
class Recorder : public Component {
public:
    // Off by default, so that calls made on every frame do not swamp the lists of tests that look
    // only at the other callbacks.
    bool recordFrames = false;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (recordFrames) Note("FixedUpdate");
    }
    void Update() override {
        if (recordFrames) Note("Update");
    }
    void LateUpdate() override {
        if (recordFrames) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // The name is read at the moment of the call, so the game object must still be reachable
    // during OnDestroy.
    void Note(const char* what) { journal->push_back(gameObject().name + "." + what); }
};

class LifecycleTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal = &lines;
        LoadTestScene();
    }
    void TearDown() override {
        // The base tear-down goes first because objects destroyed in it can still write OnDisable
        // and OnDestroy to the journal.
        EngineFixture::TearDown();
        journal = nullptr;
    }
    // On an active object AddComponent runs Awake and OnEnable before it returns. Setting
    // recordFrames on the result is therefore too late for those two, but in time for the first
    // frame.
    Recorder& Make(const std::string& name, Transform* parent = nullptr) {
        auto& go = GameObject::Create(name, parent);
        auto& r = go.AddComponent<Recorder>();
        return r;
    }
    std::vector<std::string> lines;
};

TEST_F(LifecycleTest, FirstFrameRunsStartBeforeFixedUpdateAndUpdateInCreationOrder) {
    auto& a = Make("a");
    auto& b = Make("b");
    a.recordFrames = b.recordFrames = true;
    EXPECT_EQ(lines, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    lines.clear();
    // One headless frame is 1/60 s, so the first fixed step (0.02 s) falls in the second frame.
    StepFrames(2);
    // Frame one ends at 0.0167 s and has no fixed step. Frame two ends at 0.0333 s, past 0.02 but
    // short of 0.04, and has one, ahead of its Update. Each phase runs for both objects before the
    // next phase begins.
    EXPECT_EQ(lines, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                               "b.LateUpdate", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                               "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            // Without this guard the second frame would spawn another object and mix its calls
            // into the list.
            if (done) return;
            done = true;
            auto& r = GameObject::Create("late").AddComponent<Recorder>();
            r.recordFrames = true;
        }
    };
    GameObject::Create("spawner").AddComponent<Spawner>();
    StepFrames(1);
    // An object made in the middle of a frame awakens at once but gets neither Start nor Update in
    // that frame, although recordFrames is on.
    EXPECT_EQ(lines, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    lines.clear();
    StepFrames(1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "late.Start");
}

TEST_F(LifecycleTest, InactiveObjectAwakensOnFirstActivation) {
    auto& parent = GameObject::Create("parent");
    parent.SetActive(false);
    // The child itself was never switched off; the inactive parent alone holds back its Awake.
    auto& child = Make("child", &parent.transform());
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    lines.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    // Awake runs once in a component's life, so the second activation brings only OnEnable.
    EXPECT_EQ(lines, (std::vector<std::string>{"child.OnDisable", "child.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNotStartedUntilEnabled) {
    auto& go = GameObject::Create("x");
    {
        // The scope holds the callbacks back until it closes, when the component is already
        // disabled. Without it AddComponent would run OnEnable before SetEnabled(false) was
        // reached.
        ConstructionScope scope;
        auto& r = go.AddComponent<Recorder>();
        r.recordFrames = true;
        r.SetEnabled(false);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"x.Awake"}));
    StepFrames(3);
    EXPECT_EQ(lines.size(), 1u);
    go.GetComponent<Recorder>()->SetEnabled(true);
    // This also drops the OnEnable that SetEnabled(true) has just caused, which leaves Start as
    // the first line.
    lines.clear();
    StepFrames(1);
    EXPECT_EQ(lines.front(), "x.Start");
}

TEST_F(LifecycleTest, ComponentSwitchedOffAfterStartSkipsFrameCallbacksUntilSwitchedOn) {
    // Switched off by disabling the component, or by deactivating its object.
    for (bool viaObject : {false, true}) {
        SCOPED_TRACE(viaObject ? "SetActive" : "SetEnabled");
        auto& r = Make(viaObject ? "o" : "c");
        const std::string name = r.gameObject().name;
        auto setOn = [&](bool on) { viaObject ? r.gameObject().SetActive(on) : r.SetEnabled(on); };
        r.recordFrames = true;
        StepFrames(2);
        ASSERT_NE(std::find(lines.begin(), lines.end(), name + ".Update"), lines.end());
        lines.clear();
        setOn(false);
        StepFrames(3);
        EXPECT_EQ(lines, (std::vector<std::string>{name + ".OnDisable"}));
        lines.clear();
        setOn(true);
        StepFrames(1);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), name + ".OnEnable");
        EXPECT_NE(std::find(lines.begin(), lines.end(), name + ".Update"), lines.end());
        EXPECT_EQ(std::find(lines.begin(), lines.end(), name + ".Start"), lines.end()); // started once only
        // The object must not add lines to the next round; the clear after it removes the
        // OnDisable and OnDestroy written here.
        DestroyImmediate(&r.gameObject());
        lines.clear();
    }
}

TEST_F(LifecycleTest, ComponentSwitchedOnByAnEarlierOneUpdatesInTheSameFrame) {
    struct Switcher : Component {
        Recorder* target = nullptr;
        // The switcher is created before its target, so its Update runs earlier in the same frame.
        void Update() override { target->SetEnabled(!target->enabled()); }
    };
    auto& switcher = GameObject::Create("switcher").AddComponent<Switcher>();
    auto& r = Make("r");
    r.recordFrames = true;
    switcher.target = &r;
    StepFrames(1); // starts both, then disables r before its Update
    lines.clear();
    StepFrames(1);
    // The second toggle enables r before its turn, so it still gets this frame's Update. There is
    // no Start, as that ran in the first frame.
    EXPECT_EQ(lines, (std::vector<std::string>{"r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameParentsFirst) {
    auto& parent = Make("p");
    Make("c", &parent.transform());
    StepFrames(1);
    lines.clear();
    Handle<GameObject> handle(&parent.gameObject());
    Destroy(&parent.gameObject());
    // Destroy only schedules: until the frame ends the handle stays valid and no callback has run.
    EXPECT_TRUE(handle);
    EXPECT_TRUE(lines.empty());
    StepFrames(1);
    EXPECT_FALSE(handle);
    // The whole tree is disabled before the first OnDestroy, and in both passes the parent comes
    // before the child.
    EXPECT_EQ(lines, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyImmediateNullsHandlesAtOnceAndSkipsLaterCallbacks) {
    auto& a = Make("a");
    a.recordFrames = true;
    Handle<Recorder> h(&a);
    // A handle converted to a base type follows the object itself, so it must turn null along with
    // the one it was made from.
    Handle<Component> asBase = h;
    DestroyImmediate(&a.gameObject());
    EXPECT_FALSE(h);
    EXPECT_TRUE(asBase == nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
    lines.clear();
    StepFrames(2);
    EXPECT_TRUE(lines.empty());
}

TEST_F(LifecycleTest, NeverActivatedObjectGetsNoOnDestroy) {
    auto& parent = GameObject::Create("parent");
    parent.SetActive(false);
    // A component that never had Awake is destroyed silently, without OnDisable or OnDestroy.
    Make("child", &parent.transform());
    DestroyImmediate(&parent);
    EXPECT_TRUE(lines.empty());
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("bad").AddComponent<Thrower>();
    auto& ok = Make("ok");
    ok.recordFrames = true;
    // The throwing object was created first, so its exception comes before the turn of "ok" and
    // must not end the loop over the remaining components.
    StepFrames(1);
    EXPECT_TRUE(logs->Contains("Exception in Thrower.Update on 'bad': boom"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ok.Update"), lines.end());
}

TEST_F(LifecycleTest, HandlesCompareByIdentityAndCastAcrossTypes) {
    auto& a = Make("a");
    auto& b = Make("b");
    Handle<Component> ha(&a), ha2(&a), hb(&b);
    EXPECT_TRUE(ha == ha2);
    EXPECT_FALSE(ha == hb);
    EXPECT_EQ(ha.As<Recorder>().Get(), &a);
    // A cast to the wrong type gives null. The Recorder is not a Transform, even though its object
    // has one.
    EXPECT_EQ(ha.As<Transform>().Get(), nullptr);
    Destroy(&a.gameObject());
    StepFrames(1);
    // Once its object is destroyed a handle equals an empty one, so comparing with null also tells
    // whether the object still lives.
    EXPECT_TRUE(ha == Handle<Component>());
}

TEST_F(LifecycleTest, FindAndGetComponentRespectActivity) {
    auto& root = GameObject::Create("root");
    auto& hidden = GameObject::Create("hidden", &root.transform());
    auto& r = hidden.AddComponent<Recorder>();
    hidden.SetActive(false);
    // Searches pass over inactive objects unless the argument is true.
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), &r);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &r);
    // The upward search begins at the object itself, so it returns the object's own Transform and
    // not root's, even though the object is inactive.
    EXPECT_EQ(hidden.GetComponentInParent<Transform>(), &hidden.transform());
    hidden.SetActive(true);
    EXPECT_EQ(FindObjectOfType<Recorder>(), &r);
}

// A message is a plain interface, not derived from Component. A component receives it by
// implementing the interface too.
struct ISpawnListener {
    virtual ~ISpawnListener() = default;
    virtual void OnSpawn() = 0;
};

TEST_F(LifecycleTest, SendMessageReachesEveryImplementerOnTheObjectOnly) {
    struct Listener : Component, ISpawnListener {
        int calls = 0;
        void OnSpawn() override { ++calls; }
    };
    auto& go = GameObject::Create("go");
    auto& l1 = go.AddComponent<Listener>();
    auto& l2 = go.AddComponent<Listener>();
    // This listener sits on a child object, to show that a message does not travel down the
    // hierarchy.
    auto& other = GameObject::Create("child", &go.transform()).AddComponent<Listener>();
    go.SendMessage<ISpawnListener>([](ISpawnListener& l) { l.OnSpawn(); });
    EXPECT_EQ(l1.calls, 1);
    EXPECT_EQ(l2.calls, 1);
    EXPECT_EQ(other.calls, 0);
    // No receiver is fine.
    GameObject::Create("empty").SendMessage<ISpawnListener>([](ISpawnListener& l) { l.OnSpawn(); });
}

TEST_F(LifecycleTest, InvokeCallsARegisteredOperationAfterGameTimeUnlessDestroyed) {
    struct Invoker : Component {
        int calls = 0;
        // Invoke finds operations by name, so they must be registered first. Awake runs inside
        // AddComponent, in time for the calls below.
        void Awake() override { RegisterInvokable("Ping", [this] { ++calls; }); }
    };
    auto& a = GameObject::Create("a").AddComponent<Invoker>();
    auto& b = GameObject::Create("b").AddComponent<Invoker>();
    a.Invoke("Ping", 0.5f);
    b.Invoke("Ping", 0.5f);
    EXPECT_TRUE(a.IsInvoking("Ping"));
    StepSeconds(0.4);
    EXPECT_EQ(a.calls, 0);
    // At 0.4 s neither call is due. Object b goes while its call is pending, and its counter goes
    // with it, so once the clock passes 0.5 s only a is read.
    Destroy(&b.gameObject());
    StepSeconds(0.2);
    EXPECT_EQ(a.calls, 1);
    EXPECT_FALSE(a.IsInvoking("Ping"));
    // A name that was never registered ends up in the log, not in an exception.
    a.Invoke("Missing", 0.0f);
    StepFrames(1);
    EXPECT_TRUE(logs->Contains("Missing"));
}

TEST_F(LifecycleTest, PrefabInstantiateAwakensAfterTheTreeIsBuilt) {
    struct Configured : Component {
        int value = 0;
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    auto prefab = Prefabs::Register("test/configured", [](Transform* parent) -> GameObject& {
        auto& go = GameObject::Create("configured", parent);
        // The value is set after AddComponent returns, yet Awake must see 7. Instantiate therefore
        // has to hold Awake back until this builder is done; run at once, Awake would see 0.
        go.AddComponent<Configured>().value = 7;
        return go;
    });
    auto& parent = GameObject::Create("parent");
    GameObject& copy = prefab->Instantiate(&parent.transform());
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    EXPECT_EQ(copy.GetComponent<Configured>()->seenInAwake, 7);
}

} // namespace

namespace {

// A fixed step runs in the frame whose time reaches fixedTime + fixedDeltaTime, not before.
TEST(FixedStepTest, AFixedStepRunsOnceTheFrameTimeReachesItsEnd) {
    struct Counter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    struct Case {
        const char* what;
        double frameSeconds;
        int frames;
        int expectedSteps;
    };
    // Binary fractions, so the frame time lands exactly where the case says.
    const Case cases[] = {
        {"half the step", 0.25, 1, 0},
        {"exactly the step", 0.25, 2, 1},
        {"just short of the step", 0.25 - 1.0 / (1 << 20), 2, 0},
        {"just past the step", 0.25 + 1.0 / (1 << 20), 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ApplicationOptions options;
        options.headlessFrameSeconds = c.frameSeconds;
        // Each case has its own Application, destroyed at the end of the pass, so steps and fixed
        // time start again from zero.
        Application app(options);
        // With a step of 0.5 s, two frames of 0.25 s land exactly on its end and run it. Frames
        // shorter by 2^-20 s stop 2^-19 s before it, and slightly longer ones still give one step.
        Time::SetFixedDeltaTime(0.5f);
        auto& counter = GameObject::Create("counter").AddComponent<Counter>();
        for (int i = 0; i < c.frames; ++i) app.Step();
        EXPECT_EQ(counter.steps, c.expectedSteps);
        // Fixed time advances by whole steps, so it reads 0 or 0.5 here and not the frame time.
        EXPECT_DOUBLE_EQ(Time::fixedTime(), 0.5 * c.expectedSteps);
    }
}

} // namespace

namespace {

// Moves its object under `shelter` as it is destroyed, as a pooled child returned to its pool does.
class ReturnToShelter : public Component {
public:
    Handle<GameObject> shelter;
    void OnDestroy() override {
        // When the scene is torn down the shelter may be gone already; its handle is then null and
        // the move is skipped.
        if (shelter) transform().SetParent(&shelter->transform(), false);
    }
};

TEST_F(LifecycleTest, PartOfADestroyedTreeMovedAwayByItsCallbacksGoesWithItAndLeavesNoDanglingChild) {
    GameObject& shelter = GameObject::Create("Pool");
    GameObject& owner = GameObject::Create("Owner");
    GameObject& marker = GameObject::Create("Marker", &owner.transform());
    marker.AddComponent<ReturnToShelter>().shelter = &shelter;
    Handle<GameObject> markerHandle(&marker);
    // Marker is collected together with Owner, and its OnDestroy then moves it under Pool while
    // the destruction is still going on.
    Destroy(&owner);
    StepFrames(2);
    EXPECT_FALSE(markerHandle) << "collected with its owner's tree, it is destroyed with it";
    EXPECT_TRUE(shelter.transform().Children().empty()) << "and its new parent no longer lists it";
    RestartApplication(); // tearing the scene down walks every parent's children
}

} // namespace
