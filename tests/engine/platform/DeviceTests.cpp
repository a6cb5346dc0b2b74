#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "tests/engine/platform/TempDir.h"

using Engine::Device;
using Engine::DeviceKind;
using Engine::Screen;
using Engine::ScreenOrientation;

namespace {

// Screen and device settings belong to the application, so each test starts from the defaults.
class ScreenStateTests : public ::testing::Test {
protected:
    Engine::Application app;
};

class DeviceIdentifierTests : public ::testing::Test {
protected:
    void TearDown() override { Engine::Paths::SetPersistentDataPath(""); }

    std::string UseDataFolder(const TempDir& dir) {
        Engine::Paths::SetPersistentDataPath(dir.Path());
        return dir.Join("device_id");
    }
};

bool LooksLikeV4Identifier(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return id[12] == '4' && std::string("89ab").find(id[16]) != std::string::npos;
}

} // namespace

TEST(DeviceKindTests, KindFollowsPhysicalDiagonal) {
    struct Case {
        const char* name;
        int width;
        int height;
        double dpi;
        DeviceKind expected;
    };
    const std::vector<Case> cases = {
        {"default portrait phone (3.4 in)", 540, 960, 326.0, DeviceKind::Phone},
        {"6.1 in phone", 1170, 2532, 460.0, DeviceKind::Phone},
        {"9.7 in tablet", 1536, 2048, 264.0, DeviceKind::Tablet},
        {"12.9 in tablet, landscape", 2732, 2048, 264.0, DeviceKind::Tablet},
        {"exactly 6.5 in is a tablet", 390, 520, 100.0, DeviceKind::Tablet},
        {"exactly 6.5 in, landscape", 520, 390, 100.0, DeviceKind::Tablet},
        {"just under 6.5 in", 389, 520, 100.0, DeviceKind::Phone},
        {"2560 px diagonal at 390 dpi (6.56 in)", 1536, 2048, 390.0, DeviceKind::Tablet},
        {"same pixels at 400 dpi (6.4 in)", 1536, 2048, 400.0, DeviceKind::Phone},
        {"zero dpi falls back to phone", 2048, 2732, 0.0, DeviceKind::Phone},
        {"negative size falls back to phone", -2048, 2732, 100.0, DeviceKind::Phone},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Device::KindForScreen(c.width, c.height, c.dpi), c.expected) << c.name;
    }
}

TEST_F(ScreenStateTests, KindUsesCurrentScreenUnlessOverridden) {
    EXPECT_EQ(Device::Kind(), DeviceKind::Phone);

    Screen::SetSize(1536, 2048);
    Screen::SetDpi(264.0f);
    EXPECT_EQ(Device::Kind(), DeviceKind::Tablet);

    Device::SetKindOverride(DeviceKind::Phone);
    EXPECT_EQ(Device::Kind(), DeviceKind::Phone);
    Device::SetKindOverride(std::nullopt);
    EXPECT_EQ(Device::Kind(), DeviceKind::Tablet);
}

TEST_F(ScreenStateTests, OrientationComesFromSize) {
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    Screen::SetSize(960, 540);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Landscape);
    Screen::SetSize(800, 800);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
}

TEST_F(ScreenStateTests, InvalidValuesLeaveScreenUnchanged) {
    Screen::SetSize(720, 1280);
    Screen::SetDpi(300.0f);
    Screen::SetSize(0, 1280);
    Screen::SetSize(720, -1);
    Screen::SetDpi(0.0f);
    Screen::SetDpi(-5.0f);
    Screen::SetDpi(std::numeric_limits<float>::quiet_NaN());

    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Height(), 1280);
    EXPECT_EQ(Screen::Dpi(), 300.0f);
}

TEST_F(DeviceIdentifierTests, CreatedOnceAndStableAcrossLookups) {
    TempDir dir;
    const std::string file = UseDataFolder(dir);

    const std::string id = Device::UniqueIdentifier();
    EXPECT_TRUE(LooksLikeV4Identifier(id)) << id;
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    Engine::FileReadResult stored = Engine::Files::ReadAllBytes(file);
    ASSERT_TRUE(stored.Ok()) << stored.error;
    EXPECT_EQ(stored.data, id + "\n");
}

TEST_F(DeviceIdentifierTests, EachDataFolderKeepsItsOwnIdentifier) {
    TempDir first;
    TempDir second;
    UseDataFolder(first);
    const std::string firstId = Device::UniqueIdentifier();
    UseDataFolder(second);
    const std::string secondId = Device::UniqueIdentifier();
    UseDataFolder(first);

    EXPECT_NE(firstId, secondId);
    EXPECT_EQ(Device::UniqueIdentifier(), firstId) << "read back from the stored file";
}

TEST_F(DeviceIdentifierTests, ReadsExistingFileAndReplacesMalformedOne) {
    TempDir good;
    const std::string existing = "0123456789ab4def8123456789abcdef";
    ASSERT_TRUE(Engine::Files::WriteAllBytesAtomic(UseDataFolder(good), existing + "\n"));
    EXPECT_EQ(Device::UniqueIdentifier(), existing);

    TempDir bad;
    const std::string file = UseDataFolder(bad);
    ASSERT_TRUE(Engine::Files::WriteAllBytesAtomic(file, "not an id"));
    const std::string replaced = Device::UniqueIdentifier();
    EXPECT_TRUE(LooksLikeV4Identifier(replaced)) << replaced;
    EXPECT_EQ(Engine::Files::ReadAllBytes(file).data, replaced + "\n");
}

TEST(DeviceModelTests, ModelIsNeverEmpty) { EXPECT_FALSE(Device::Model().empty()); }
