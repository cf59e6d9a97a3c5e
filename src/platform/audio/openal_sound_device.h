// The sound device over OpenAL Soft: one OpenAL source holding one buffer at a time, filled
// from a WAV file read with libsndfile. The source sits on the listener, so a mono sound
// plays centred at the gain its volume gives (10^(volume / 2000)).
//
// Which output it uses:
// - Output::DefaultDevice opens OpenAL Soft's default playback device. OpenAL Soft picks
//   the backend when the process first uses it: the drivers listed in the environment
//   variable ALSOFT_DRIVERS (for example "pulse,alsa"), else the `drivers` key of its
//   configuration files (/etc/openal/alsoft.conf, then ~/.alsoftrc, then the file named by
//   ALSOFT_CONF), else the first that works of its built-in list (PulseAudio, ALSA, OSS and
//   so on). Its "wave" driver plays into the file named by `file` in the [wave] section of
//   the configuration instead of a sound card, in real time; when that file cannot be
//   created, open() reports DeviceUnavailable.
// - Output::Loopback opens no output at all: the mix is made only when render() asks for
//   it, as fast as the machine can (OpenAL Soft's loopback device), so that a test can
//   hear exactly what played without waiting for it.
#pragma once

#include "platform/audio/sound_device.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace platform::audio {

class OpenAlSoundDevice final : public SoundDevice {
public:
    enum class Output { DefaultDevice, Loopback };
    // The loopback mix: one channel of 16-bit samples at this rate.
    static constexpr int kLoopbackRate = 22050;

    explicit OpenAlSoundDevice(Output output = Output::DefaultDevice);
    ~OpenAlSoundDevice() override;
    OpenAlSoundDevice(const OpenAlSoundDevice&) = delete;
    OpenAlSoundDevice& operator=(const OpenAlSoundDevice&) = delete;

    // Starts opening the default device on a worker thread, so that OpenAL Soft's probing
    // of its backends overlaps the program's own start-up; open() then takes what it made
    // (waiting for it if needed). Without it open() does all of the work itself.
    void openAhead();
    SoundStatus open() override;
    bool isOpen() const override;
    SoundStatus createBuffer(const std::string& path) override;
    void releaseBuffer() override;
    bool hasBuffer() const override;
    SoundStatus play(bool looping) override;
    SoundStatus stop() override;
    SoundStatus rewind() override;
    SoundStatus setVolume(int hundredthsOfDb) override;

    // Loopback only: mixes the next `frames` frames of the output and returns them. Empty
    // for the default device and for a device that is not open.
    std::vector<std::int16_t> render(int frames);

private:
    struct Al;
    void close();
    // Runs act when there is a buffer, with the device's context current; reports act's
    // refusal, or else whether OpenAL took what act did.
    SoundStatus withBuffer(const std::function<SoundStatus(Al&)>& act);

    // The default device and its context as openAhead()'s worker made them (OpenAL's
    // ALCdevice and ALCcontext, which this header does not name).
    struct Opened {
        void* device = nullptr;
        void* context = nullptr;
    };
    static Opened openDefaultDevice();
    static void closeUnused(const Opened& opened);

    Output output_;
    std::unique_ptr<Al> al_;
    std::future<Opened> ahead_;
};

} // namespace platform::audio
