/*
 * Plays sounds through OpenAL with a fixed set of sources, one to a voice, and a buffer for each
 * sound that is made on first use and kept until the device goes. `Start` claims a voice, gives it
 * a new id and leaves it to `Adjust` to set it going. Later calls look the voice up by that id, so
 * an id whose voice has passed to another sound matches nothing and does nothing. Both ways of
 * opening a device end in `Create`, which needs a current context before the sources can be made.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "engine/audio/sound.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {
namespace {

/// Keeps what the sound libraries print to the terminal while a device is opened: without a sound card they print an
/// error for each step of their search, which would only puzzle a player. What they printed goes to the log as
/// information, so that the log file keeps it. It redirects the process's standard error, so it is used at start-up,
/// before other threads log.
class QuietLibraries {
 public:
  QuietLibraries() {
    // Text still waiting in the stream belongs to the terminal, so it leaves before the descriptor
    // changes.
    std::fflush(stderr);
    capture = std::tmpfile();
    // From here `saved` tells whether the redirection is in place: if any step fails it ends as
    // -1, and standard error stays as it was.
    saved = capture ? ::dup(STDERR_FILENO) : -1;
    if (saved >= 0 && ::dup2(::fileno(capture), STDERR_FILENO) < 0) {
      ::close(std::exchange(saved, -1));
    }
  }
  QuietLibraries(const QuietLibraries&) = delete;

  ~QuietLibraries() {
    if (saved >= 0) {
      std::fflush(stderr);
      ::dup2(saved, STDERR_FILENO);
      ::close(saved);
      // The file's position is at its end after the writing. Standard error is already restored,
      // so nothing logged in the loop can land in the file being read.
      std::rewind(capture);
      char line[512];
      while (std::fgets(line, sizeof line, capture)) {
        if (const std::string_view text = Trim(line); !text.empty()) Log::Info("The sound library: {}", text);
      }
    }
    if (capture) std::fclose(capture);
  }

 private:
  std::FILE* capture = nullptr;
  int saved = -1;
};

// A rewound source is in its initial state and a held one is paused, so neither counts as stopped.
// If the query writes nothing, the source counts as stopped.
bool HasStopped(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

}  // namespace

struct AudioDevice::Connection {
  explicit Connection(ALCdevice* device) : device(device) {}
  Connection(const Connection&) = delete;
  // The order matters: a context must not be current when it is destroyed, and a device closes
  // only once its contexts are gone. Either may be null, when opening failed half-way.
  ~Connection() {
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  ALCdevice* device;
  ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  // The limiter keeps a volley of overlapping shots from clipping.
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  std::unique_ptr<AudioDevice> device;
  {
    // The inner block ends the capture before the warning below is logged.
    const QuietLibraries quiet;
    device = Create(std::make_unique<Connection>(alcOpenDevice(nullptr)), attributes);
  }
  if (!device) Log::Warning("No sound device was found: the game runs silent.");
  return device;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenOffline(int sampleRate) {
  // A loopback device has no format of its own, so the context must name one. Mono floats are what
  // `Render` makes room for.
  const ALCint attributes[] = {
      ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
  return Create(std::make_unique<Connection>(alcLoopbackOpenDeviceSOFT(nullptr)), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::Create(std::unique_ptr<Connection> connection, const int* attributes) {
  // Each early return destroys `connection`, which undoes as much as had been opened.
  if (!connection->device) return nullptr;
  connection->context = alcCreateContext(connection->device, attributes);
  if (!connection->context || !alcMakeContextCurrent(connection->context)) return nullptr;
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(connection)));
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> opened) : connection(std::move(opened)) {
  for (Voice& voice : voices) alGenSources(1, &voice.source);
  Application::OnPause().Subscribe(this, [this](bool paused) { Suspend(paused); });
  current = this;
}

AudioDevice::~AudioDevice() {
  current = nullptr;
  // Sources go first, because a buffer still attached to a source cannot be deleted. The context
  // outlives both, as `connection` is destroyed after this body.
  for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
  for (const auto& [sound, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

VoiceId AudioDevice::Start(const Sound& sound, bool loop, VoiceSettings settings) {
  Voice* voice = ClaimVoice();
  if (!voice) return VoiceId::kNone;
  *voice = {.source = voice->source, .id = VoiceId{++voicesStarted}, .loops = loop, .held = true};
  // Brings a reused source back to its initial state. Left stopped, it would make `Adjust` return
  // early, and a playing or paused one would refuse the new buffer.
  alSourceRewind(voice->source);
  alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
  alSourcei(voice->source, AL_LOOPING, loop);
  // The voice was marked as held above, so a pitch over 0 counts as a release and plays it. With
  // pitch 0 it waits at its beginning.
  Adjust(voice->id, settings);
  return voice->id;
}

void AudioDevice::Adjust(VoiceId id, VoiceSettings settings) {
  Voice* voice = Find(id);
  // Playing a voice that has ended would start it over.
  if (!voice || HasStopped(voice->source)) return;
  // OpenAL takes only pitches above 0, so 0 becomes a pause and the source keeps its last pitch.
  const bool hold = settings.pitch <= 0;
  alSourcef(voice->source, AL_GAIN, settings.gain);
  if (!hold) alSourcef(voice->source, AL_PITCH, settings.pitch);
  // Playing a source that already plays would start it over, so only a change of `held` goes
  // further.
  if (hold == voice->held) return;
  voice->held = hold;
  hold ? alSourcePause(voice->source) : alSourcePlay(voice->source);
}

void AudioDevice::Stop(VoiceId id) {
  if (Voice* voice = Find(id)) {
    alSourceStop(voice->source);
    // Frees the voice for `ClaimVoice`, and turns later calls with the old id into no-ops.
    voice->id = VoiceId::kNone;
  }
}

std::vector<float> AudioDevice::Render(int sampleCount) {
  std::vector<float> samples(sampleCount);
  alcRenderSamplesSOFT(connection->device, samples.data(), sampleCount);
  return samples;
}

AudioDevice::Voice* AudioDevice::Find(VoiceId id) {
  const auto found = std::ranges::find(voices, id, &Voice::id);
  // Free voices carry `kNone` too, so a search for it would find one of them.
  return id == VoiceId::kNone || found == voices.end() ? nullptr : &*found;
}

// Takes the first voice that is free or has ended. Otherwise the lowest id is the oldest, as ids
// only rise: of a loop 3 and one-shots 5 and 9, 5 gives way. Null when every voice loops.
AudioDevice::Voice* AudioDevice::ClaimVoice() {
  Voice* oldest = nullptr;
  for (Voice& voice : voices) {
    if (voice.id == VoiceId::kNone || HasStopped(voice.source)) return &voice;
    if (!voice.loops && (!oldest || voice.id < oldest->id)) oldest = &voice;
  }
  return oldest;
}

// OpenAL copies the samples, so this happens once for each lifetime id, and later starts share the
// buffer.
unsigned AudioDevice::BufferOf(const Sound& sound) {
  const auto [entry, isNew] = buffers.try_emplace(sound.GetLifetime().Id());
  if (isNew) {
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, AL_FORMAT_MONO16, sound.Samples().data(),
                 static_cast<ALsizei>(sound.Samples().size_bytes()), sound.SampleRate());
  }
  return entry->second;
}

// Halts the mixing as a whole, so each voice keeps its place and its own held state.
void AudioDevice::Suspend(bool suspended) {
  suspended ? alcDevicePauseSOFT(connection->device) : alcDeviceResumeSOFT(connection->device);
}

}  // namespace engine
