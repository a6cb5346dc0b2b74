#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

class SceneTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::Register(0, "Base", [](Scene&) { GameObject::Create("base-object"); });
        SceneManager::Register(1, "Menu", [this](Scene&) {
            auto& go = GameObject::Create("menu-object");
            go.AddComponent<Marker>().journal = &journal;
        });
        SceneManager::Register(2, "Game", [](Scene&) { GameObject::Create("game-object"); });
        loadedSub = SceneManager::sceneLoaded().Subscribe(
            [this](Scene& s, LoadSceneMode) { journal.push_back("loaded " + s.name); });
        unloadedSub = SceneManager::sceneUnloaded().Subscribe([this](Scene& s) { journal.push_back("unloaded " + s.name); });
    }
    struct Marker : Component {
        std::vector<std::string>* journal = nullptr;
        void Awake() override { journal->push_back("awake " + gameObject().name); }
        void OnDestroy() override { journal->push_back("destroy " + gameObject().name); }
    };
    std::vector<std::string> journal;
    Subscription loadedSub, unloadedSub;
};

TEST_F(SceneTest, AdditiveLoadKeepsOpenScenesAndRaisesLoadedAfterAwake) {
    SceneManager::LoadScene(0);
    bool done = false;
    auto load = [&]() -> Task<void> {
        co_await SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
        done = true;
    };
    load().Forget();
    EXPECT_FALSE(done);
    StepFrames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "Base");
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded Base", "awake menu-object", "loaded Menu"}));
}

TEST_F(SceneTest, SingleLoadUnloadsOthersButKeepsObjectsMarkedToSurvive) {
    SceneManager::LoadScene(0);
    auto& keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    Handle<GameObject> baseObject(SceneManager::GetActiveScene()->GetRootGameObjects()[0]);
    SceneManager::LoadSceneAsync(2, LoadSceneMode::Single).Forget();
    StepFrames(1);
    EXPECT_FALSE(baseObject);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "Game");
    EXPECT_EQ(keeper.scene()->name, "DontDestroyOnLoad");
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded Base", "unloaded Base", "loaded Game"}));
}

TEST_F(SceneTest, UnloadDestroysTheScenesObjectsAndUnknownIndexIsLogged) {
    SceneManager::LoadScene(0);
    SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive).Forget();
    StepFrames(1);
    journal.clear();
    SceneManager::UnloadSceneAsync(1).Forget();
    StepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy menu-object", "unloaded Menu"}));
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), nullptr);
    SceneManager::LoadSceneAsync(9).Forget();
    EXPECT_TRUE(logs->Contains("build index 9"));
}

TEST_F(SceneTest, NewObjectsGoToTheActiveScene) {
    SceneManager::LoadScene(0);
    SceneManager::LoadSceneAsync(2, LoadSceneMode::Additive).Forget();
    StepFrames(1);
    auto& a = GameObject::Create("a");
    EXPECT_EQ(a.scene()->name, "Base");
    ASSERT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Game")));
    auto& b = GameObject::Create("b");
    EXPECT_EQ(b.scene()->name, "Game");
    // A child follows its parent's scene.
    b.transform().SetParent(&a.transform());
    EXPECT_EQ(b.scene()->name, "Base");
}

} // namespace
