// The OpenAL device on a real output: OpenAL Soft's "wave" driver, which plays into a file
// in real time. Every OpenAL use of this test program goes to that driver (set up below
// before the first test), so no test ever reaches a sound card. These tests wait for
// real, so their sounds are short.
#include "audio_test_files.h"

#include "platform/audio/openal_sound_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

using platform::audio::OpenAlSoundDevice;
using platform::audio::SoundStatus;
using namespace audiotest;
namespace fs = std::filesystem;

namespace {

// A folder of this process with the configuration and, in out/, the file the driver
// writes. OpenAL Soft reads its configuration once, at its first use, so the environment
// is set before any test runs; removing out/ makes the device fail to open.
class WaveDriverEnvironment final : public ::testing::Environment {
public:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "brask-wave-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        root_ = pattern;
        std::ofstream(root_ / "alsoft.conf") << "[general]\nchannels = mono\nsample-type = int16\n"
                                             << "frequency = " << kRate << "\n"
                                             << "[wave]\nfile = " << outputFile().string() << "\n";
        setenv("ALSOFT_CONF", (root_ / "alsoft.conf").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }
    void TearDown() override
    {
        std::error_code ignored;
        if (!root_.empty())
            fs::remove_all(root_, ignored);
    }

    static fs::path root() { return root_; }
    static fs::path outputFile() { return root_ / "out" / "output.wav"; }

private:
    static inline fs::path root_;
};

[[maybe_unused]] ::testing::Environment* const waveDriver
    = ::testing::AddGlobalTestEnvironment(new WaveDriverEnvironment);

// The parameter: whether the device was opened ahead (on a worker) before open().
class OpenAlWaveOutput : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(WaveDriverEnvironment::root().empty());
        fs::create_directories(WaveDriverEnvironment::outputFile().parent_path());
    }
    // The driver writes the mix as time passes, a few kilobytes at a time; waits until it
    // has written this much, or gives up after a few seconds on a very busy machine.
    static void waitForOutput(double seconds)
    {
        const auto bytes = static_cast<std::uintmax_t>(seconds * kRate) * sizeof(std::int16_t);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        const auto written = [] {
            std::error_code missing;
            const auto size = fs::file_size(WaveDriverEnvironment::outputFile(), missing);
            return missing ? 0 : size;
        };
        while (written() < bytes && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::string soundFile(const char* name, const std::vector<double>& samples) const
    {
        const std::string file = (WaveDriverEnvironment::root() / name).string();
        EXPECT_TRUE(writeSound(file, samples));
        return file;
    }
    static void openAheadIfAsked(OpenAlSoundDevice& device)
    {
        if (GetParam())
            device.openAhead();
    }
};

TEST_P(OpenAlWaveOutput, PlaysTheWholeSoundToTheDefaultDevice)
{
    const double seconds = 0.3;
    const std::string file = soundFile("tone.wav", tone(seconds, 0.5));
    {
        OpenAlSoundDevice device;
        openAheadIfAsked(device);
        ASSERT_EQ(device.open(), SoundStatus::Ok);
        EXPECT_EQ(device.createBuffer((WaveDriverEnvironment::root() / "missing.wav").string()),
            SoundStatus::FileUnreadable);
        ASSERT_EQ(device.createBuffer(file), SoundStatus::Ok);
        ASSERT_EQ(device.play(false), SoundStatus::Ok);
        waitForOutput(seconds + 0.2);
    } // closing the device finishes the file

    int rate = 0;
    const auto written = readFirstChannel(WaveDriverEnvironment::outputFile().string(), &rate);
    ASSERT_EQ(rate, kRate);
    const Span span = nonSilentSpan(written);
    EXPECT_NEAR(span.length(), seconds * kRate, 0.01 * seconds * kRate + 20);
    EXPECT_NEAR(rms(written, span.first + 200, span.last - 200), sineRms(0.5), 0.03 * sineRms(0.5));
}

TEST_P(OpenAlWaveOutput, ADeviceThatCannotOpenIsReported)
{
    fs::remove_all(WaveDriverEnvironment::outputFile().parent_path());
    OpenAlSoundDevice device;
    openAheadIfAsked(device);
    EXPECT_EQ(device.open(), SoundStatus::DeviceUnavailable);
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(device.createBuffer(soundFile("tone.wav", tone(0.1, 0.5))), SoundStatus::NoDevice);
    EXPECT_EQ(device.play(false), SoundStatus::NoBuffer);
}

// A device dropped without open(): what the worker opened ahead is closed with it.
TEST_P(OpenAlWaveOutput, ADeviceNeverUsedLeavesTheOutputFree)
{
    {
        OpenAlSoundDevice device;
        openAheadIfAsked(device);
    }
    OpenAlSoundDevice again;
    EXPECT_EQ(again.open(), SoundStatus::Ok);
}

INSTANTIATE_TEST_SUITE_P(Open, OpenAlWaveOutput, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Ahead" : "OnDemand"; });

} // namespace
