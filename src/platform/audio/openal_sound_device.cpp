#include "platform/audio/openal_sound_device.h"

#include "platform/audio/wav_file.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace platform::audio {

struct OpenAlSoundDevice::Al {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint source = 0;
    ALuint buffer = 0; // 0: no buffer
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;

    // Several devices may live in one process (tests make many); OpenAL works on the
    // current context, so each call first makes its own current.
    bool makeCurrent() const
    {
        if (alcGetCurrentContext() == context)
            return true;
        return alcMakeContextCurrent(context) == ALC_TRUE;
    }

    ALint sourceState() const
    {
        ALint state = AL_INITIAL;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state;
    }
};

OpenAlSoundDevice::Opened OpenAlSoundDevice::openDefaultDevice()
{
    Opened opened;
    ALCdevice* device = alcOpenDevice(nullptr);
    opened.device = device;
    if (device)
        opened.context = alcCreateContext(device, nullptr);
    return opened;
}

void OpenAlSoundDevice::closeUnused(const Opened& opened)
{
    if (opened.context)
        alcDestroyContext(static_cast<ALCcontext*>(opened.context));
    if (opened.device)
        alcCloseDevice(static_cast<ALCdevice*>(opened.device));
}

namespace {

// Clears OpenAL's sticky error so that the next check sees only what follows.
void clearAlError()
{
    alGetError();
}

SoundStatus statusOfAlError()
{
    return alGetError() == AL_NO_ERROR ? SoundStatus::Ok : SoundStatus::DeviceError;
}

ALCdevice* openLoopbackDevice(LPALCRENDERSAMPLESSOFT& renderSamples)
{
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE)
        return nullptr;
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!openLoopback)
        return nullptr;
    ALCdevice* device = openLoopback(nullptr);
    if (device)
        renderSamples
            = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
    return device;
}

} // namespace

OpenAlSoundDevice::OpenAlSoundDevice(Output output)
    : output_(output)
    , al_(std::make_unique<Al>())
{ }

OpenAlSoundDevice::~OpenAlSoundDevice()
{
    close();
    if (ahead_.valid()) // opened ahead and never taken
        closeUnused(ahead_.get());
}

void OpenAlSoundDevice::openAhead()
{
    if (output_ != Output::DefaultDevice || isOpen() || ahead_.valid())
        return;
    ahead_ = std::async(std::launch::async, openDefaultDevice);
}

void OpenAlSoundDevice::close()
{
    if (al_->context && al_->makeCurrent()) {
        releaseBuffer();
        if (al_->source)
            alDeleteSources(1, &al_->source);
    }
    if (alcGetCurrentContext() == al_->context)
        alcMakeContextCurrent(nullptr);
    if (al_->context)
        alcDestroyContext(al_->context);
    if (al_->device)
        alcCloseDevice(al_->device);
    *al_ = Al {};
}

SoundStatus OpenAlSoundDevice::open()
{
    if (isOpen())
        return SoundStatus::Ok;

    const bool loopback = output_ == Output::Loopback;
    if (loopback) {
        al_->device = openLoopbackDevice(al_->renderSamples);
        if (!al_->device || !al_->renderSamples) {
            close();
            return SoundStatus::DeviceUnavailable;
        }
        const ALCint loopbackAttributes[] = { ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
            ALC_SHORT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0 };
        al_->context = alcCreateContext(al_->device, loopbackAttributes);
    } else {
        const Opened opened = ahead_.valid() ? ahead_.get() : openDefaultDevice();
        al_->device = static_cast<ALCdevice*>(opened.device);
        al_->context = static_cast<ALCcontext*>(opened.context);
    }
    if (!al_->device) {
        close();
        return SoundStatus::DeviceUnavailable;
    }
    if (!al_->context || !al_->makeCurrent()) {
        close();
        return SoundStatus::DeviceUnavailable;
    }

    clearAlError();
    alGenSources(1, &al_->source);
    if (alGetError() != AL_NO_ERROR) {
        al_->source = 0;
        close();
        return SoundStatus::DeviceUnavailable;
    }
    // On the listener, without distance attenuation: a mono sound plays centred.
    alSourcei(al_->source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(al_->source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(al_->source, AL_ROLLOFF_FACTOR, 0.0f);
    if (alGetError() != AL_NO_ERROR) {
        close();
        return SoundStatus::DeviceUnavailable;
    }
    return SoundStatus::Ok;
}

bool OpenAlSoundDevice::isOpen() const
{
    return al_->source != 0;
}

SoundStatus OpenAlSoundDevice::createBuffer(const std::string& path)
{
    if (!isOpen())
        return SoundStatus::NoDevice;
    PcmSound sound;
    if (const SoundStatus read = readMonoPcmWav(path, sound); read != SoundStatus::Ok)
        return read;
    if (!al_->makeCurrent())
        return SoundStatus::DeviceError;

    clearAlError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR)
        return SoundStatus::DeviceError;
    alBufferData(buffer, AL_FORMAT_MONO16, sound.samples.data(),
        static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)), sound.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return SoundStatus::DeviceError;
    }

    releaseBuffer();
    alSourcei(al_->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(al_->source, AL_LOOPING, AL_FALSE);
    alSourcef(al_->source, AL_GAIN, 1.0f);
    alSourceRewind(al_->source);
    if (alGetError() != AL_NO_ERROR) {
        alSourcei(al_->source, AL_BUFFER, 0);
        alDeleteBuffers(1, &buffer);
        return SoundStatus::DeviceError;
    }
    al_->buffer = buffer;
    return SoundStatus::Ok;
}

void OpenAlSoundDevice::releaseBuffer()
{
    if (!al_->buffer || !al_->makeCurrent())
        return;
    alSourceStop(al_->source);
    alSourcei(al_->source, AL_BUFFER, 0);
    alDeleteBuffers(1, &al_->buffer);
    al_->buffer = 0;
}

bool OpenAlSoundDevice::hasBuffer() const
{
    return al_->buffer != 0;
}

SoundStatus OpenAlSoundDevice::withBuffer(const std::function<SoundStatus(Al&)>& act)
{
    if (!hasBuffer())
        return SoundStatus::NoBuffer;
    if (!al_->makeCurrent())
        return SoundStatus::DeviceError;
    clearAlError();
    const SoundStatus status = act(*al_);
    return status == SoundStatus::Ok ? statusOfAlError() : status;
}

SoundStatus OpenAlSoundDevice::play(bool looping)
{
    return withBuffer([looping](Al& al) {
        alSourcei(al.source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
        // Starting a playing source again would restart it; a playing buffer goes on instead.
        if (al.sourceState() != AL_PLAYING)
            alSourcePlay(al.source);
        return SoundStatus::Ok;
    });
}

SoundStatus OpenAlSoundDevice::stop()
{
    return withBuffer([](Al& al) {
        // Pausing keeps the position, as DirectSound's Stop did; a sound that has played to
        // its end is stopped already and starts from the beginning when played again.
        if (al.sourceState() == AL_PLAYING)
            alSourcePause(al.source);
        return SoundStatus::Ok;
    });
}

SoundStatus OpenAlSoundDevice::rewind()
{
    return withBuffer([](Al& al) {
        if (al.sourceState() == AL_PLAYING)
            alSourcei(al.source, AL_SAMPLE_OFFSET, 0);
        else
            alSourceRewind(al.source);
        return SoundStatus::Ok;
    });
}

SoundStatus OpenAlSoundDevice::setVolume(int hundredthsOfDb)
{
    return withBuffer([hundredthsOfDb](Al& al) {
        if (hundredthsOfDb < kVolumeSilent || hundredthsOfDb > kVolumeFull)
            return SoundStatus::InvalidVolume;
        alSourcef(al.source, AL_GAIN, static_cast<ALfloat>(gainOfVolume(hundredthsOfDb)));
        return SoundStatus::Ok;
    });
}

std::vector<std::int16_t> OpenAlSoundDevice::render(int frames)
{
    if (output_ != Output::Loopback || !isOpen() || frames <= 0)
        return {};
    std::vector<std::int16_t> mix(static_cast<std::size_t>(frames));
    al_->renderSamples(al_->device, mix.data(), frames);
    return mix;
}

} // namespace platform::audio
