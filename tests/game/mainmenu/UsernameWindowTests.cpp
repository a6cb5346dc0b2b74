// The player name and icon window played with scripted touches and typing: the loader before the
// profile, renaming, the names it refuses, names shown as plain text, and choosing an icon.
#include <gtest/gtest.h>

#include "game/mainmenu/PlayerIconSlot.h"
#include "game/mainmenu/UsernameWindow.h"
#include "tests/game/mainmenu/MenuWindowsHarness.h"
#include "tests/support/EngineFixture.h"

using Quellor::Game::PlayerIconSlot;
using Quellor::Game::UsernameWindow;

namespace {

// Plays the name window by taps and typed keys and checks the outcome in both the window and the
// profile. SignIn makes the profile available: one test calls it after the window is open, the
// others before. Rename does all the typing, so each name takes the path through the input field
// and the save button that a player's would.
class UsernameWindowTests : public MainMenuTests::MenuWindowsHarness<TestSupport::EngineFixture> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartMenu();
        StartInput();
    }
    void TearDown() override {
        StopInput();
        EngineFixture::TearDown();
    }

    // Taps the name field, clears it, types `name` and taps the save button.
    void Rename(UsernameWindow& window, const std::string& name) {
        Tap(CentreOf(*window.usernameInput));
        for (std::size_t i = 0; i < 60; ++i) source.Key(Engine::KeyCode::Backspace);
        StepFrames(125);
        source.Type(name);
        StepFrames(2);
        Tap(CentreOf(*window.saveButton));
    }

    // Needs a profile with a name, so call it after SignIn. It returns a reference into the
    // profile; copy the text if it is to be compared after a change.
    const std::string& ProfileName() const { return *profiles->PlayerData()->PlayerName; }
};

TEST_F(UsernameWindowTests, BeforeTheProfileItShowsTheLoaderThenFillsItselfWhenItArrives) {
    auto* window = Open<UsernameWindow>(UsernameWindow::WindowId);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->animatedLoader->activeSelf());
    EXPECT_FALSE(window->popupContentGroup->activeSelf());
    EXPECT_TRUE(window->iconSlots.empty());

    // The window is already open and is not opened again, so it has to notice the profile's
    // arrival by itself.
    SignIn();
    StepFrames(2);
    EXPECT_FALSE(window->animatedLoader->activeSelf());
    EXPECT_TRUE(window->popupContentGroup->activeSelf());
    EXPECT_EQ(window->usernameInput->text(), ProfileName());
    ASSERT_EQ(window->iconSlots.size(), 12u);
    EXPECT_EQ(window->iconSlots[0]->IconId(), "player_icon_01");
    EXPECT_EQ(window->iconSlots[0]->icon->sprite(), "player_icon_01");
    EXPECT_EQ(window->iconSlots[0]->transform().parent(), &window->playerIconsParent->transform());
}

TEST_F(UsernameWindowTests, ATypedNameIsSavedTrimmedAndShownAsPlainText) {
    SignIn();
    auto* window = Open<UsernameWindow>(UsernameWindow::WindowId);
    ASSERT_NE(window, nullptr);
    Rename(*window, "  Kestrel  ");
    EXPECT_EQ(ProfileName(), "Kestrel");
    EXPECT_EQ(window->descriptionText->text(), "Username updated to: Kestrel");
    EXPECT_EQ(window->usernameInput->text(), "Kestrel");
    EXPECT_TRUE(logs->Contains("Username saved: Kestrel"));

    // Markup in a name is a part of the name, never formatting.
    const std::string markup = "<color=red>Ann</color>";
    // The markup has 22 characters, within the limit of 24, so it is accepted as a name.
    Rename(*window, markup);
    EXPECT_EQ(ProfileName(), markup);
    for (const Engine::Text* text : {window->usernameInput->textComponent.Get(), window->descriptionText.Get()}) {
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->supportRichText());
    }
    // Read as formatting, the tags would vanish and leave the 3 characters of Ann; a count of 22
    // shows that all of them are drawn.
    EXPECT_EQ(window->usernameInput->textComponent->characterCount(), static_cast<int>(markup.size()));
}

TEST_F(UsernameWindowTests, AnEmptyOrOverlongNameIsRefusedWithAMessage) {
    SignIn();
    auto* window = Open<UsernameWindow>(UsernameWindow::WindowId);
    ASSERT_NE(window, nullptr);
    // A copy, not a reference, so that a wrongly accepted name would show as a difference.
    const std::string before = ProfileName();
    // Spaces alone count as empty, and 25 letters are one too many. The last name is too long even
    // without its spaces.
    const std::pair<std::string, const char*> refused[] = {
        {"", UsernameWindow::EmptyNameMessage},
        {"     ", UsernameWindow::EmptyNameMessage},
        {std::string(25, 'x'), UsernameWindow::LongNameMessage},
        {"  " + std::string(30, 'y') + "  ", UsernameWindow::LongNameMessage},
    };
    for (const auto& [name, message] : refused) {
        SCOPED_TRACE("\"" + name + "\"");
        Rename(*window, name);
        EXPECT_EQ(window->descriptionText->text(), message);
        EXPECT_EQ(ProfileName(), before);
    }
    // 27 characters are typed, but 24 remain after trimming, so the length is judged on the
    // trimmed name.
    Rename(*window, "  " + std::string(24, 'z') + " ");
    EXPECT_EQ(ProfileName(), std::string(24, 'z')) << "a full-length name fits once trimmed";
}

TEST_F(UsernameWindowTests, ATappedIconBecomesTheProfilesAndAloneKeepsTheFrame) {
    SignIn();
    auto* window = Open<UsernameWindow>(UsernameWindow::WindowId);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->iconSlots.size(), 12u);
    // Right after signing in, the profile's icon matches none of the twelve slots, so no frame
    // shows.
    for (const auto& slot : window->iconSlots) EXPECT_FALSE(slot->selectedFrame->gameObject().activeSelf());

    // Two picks are needed to see that the second one takes the frame away from the first.
    for (int pick : {2, 9}) {
        SCOPED_TRACE(pick);
        Tap(CentreOf(*window->iconSlots[pick]));
        EXPECT_EQ(profiles->PlayerData()->PlayerIcon, window->iconSlots[pick]->IconId());
        for (std::size_t i = 0; i < window->iconSlots.size(); ++i)
            EXPECT_EQ(window->iconSlots[i]->selectedFrame->gameObject().activeSelf(), static_cast<int>(i) == pick) << i;
    }
    // The profile changes at the tap, but its writes reach the store later, so they are waited
    // for.
    ASSERT_TRUE(WaitFor([&] { return store->writes >= 3; })) << "the profile's writes reach the store";

    // Closing gives the slots back to the pool; the next window takes them again.
    std::vector<Engine::Handle<PlayerIconSlot>> slots = window->iconSlots;
    window->Close();
    StepFrames(30);
    for (const auto& slot : slots) {
        // A valid handle on an inactive object shows that the slot was put away and not destroyed.
        ASSERT_TRUE(slot);
        EXPECT_FALSE(slot->gameObject().activeSelf());
    }
    auto* again = Open<UsernameWindow>(UsernameWindow::WindowId);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->iconSlots.size(), 12u);
    // Slot 9 was the last pick, so the new window has marked it from the profile's icon.
    EXPECT_TRUE(again->iconSlots[9]->selectedFrame->gameObject().activeSelf());
}

} // namespace
