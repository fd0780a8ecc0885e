// Sounds start without waiting for their end, and a second one is not
// started while the first plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os/sound.h"
#include "shell/reset_state.h"
#include "tests/common/test_env.h"

namespace {

std::vector<std::string> g_started;
void (*g_finish)() = nullptr;
// A player that keeps the sound going until the test ends it.
bool Held_player(const std::string& path, void (*finished)()) {
    g_started.push_back(path);
    g_finish = finished;
    return true;
}
bool Failing_player(const std::string&, void (*)()) {
    return false;
}

class SoundTest : public PeluTest {
  protected:
    void SetUp() override {
        PeluTest::SetUp();
        Reset_sound_state();
        g_started.clear();
    }
    void TearDown() override {
        SetSoundPlayer(nullptr);
        Reset_sound_state();
        PeluTest::TearDown();
    }
};

TEST_F(SoundTest, OneSoundAtATime) {
    SetSoundPlayer(Held_player);
    EXPECT_EQ(CVI_PlaySound("/s/chirp.wav"), 0);
    EXPECT_TRUE(Sound_is_playing());
    EXPECT_LT(CVI_PlaySound("/s/bell.wav"), 0);
    EXPECT_EQ(g_started, std::vector<std::string>{"/s/chirp.wav"});
    g_finish();
    EXPECT_FALSE(Sound_is_playing());
    EXPECT_EQ(CVI_PlaySound("/s/bell.wav"), 0);
    EXPECT_EQ(g_started.size(), 2u);
}

TEST_F(SoundTest, ASoundThatCannotStartLeavesTheWayFree) {
    SetSoundPlayer(Failing_player);
    EXPECT_LT(CVI_PlaySound("/s/chirp.wav"), 0);
    EXPECT_FALSE(Sound_is_playing());
}

// The desktop's player on this machine: with or without a sound device the
// call returns, and a missing file is silence, not an error.
TEST_F(SoundTest, TheDesktopPlayerNeverBlocksOnAMissingFileOrDevice) {
    EXPECT_LT(CVI_PlaySound(home() + "/no-such.wav"), 0);
    const int started = CVI_PlaySound(support_folder() + "/sounds/chirp.wav");
    EXPECT_TRUE(started == 0 || !Sound_is_playing());
}

} // namespace
