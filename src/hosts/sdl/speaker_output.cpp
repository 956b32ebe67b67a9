#include "hosts/sdl/speaker_output.h"

#include <span>

#include "hosts/sdl/quiet_stderr.h"

namespace folio {

namespace {

constexpr int kSampleRate = 48000;
// About 10 ms a buffer: a tone starts and stops within that of being asked.
constexpr Uint16 kBufferFrames = 512;

}  // namespace

SpeakerOutput::SpeakerOutput() {
  // Looking for a sound server or card says nothing on standard error, and
  // may not silence it: the viewer's thread may be writing there meanwhile.
  // Opening the device, which does complain, stays on the viewer's thread.
  // SDL keeps per-thread data (its error text) for a thread it did not
  // make until told to free it: this one ends here.
  starting_ = std::async(std::launch::async, [this] {
    available_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_TLSCleanup();
  });
}

SpeakerOutput::~SpeakerOutput() {
  if (starting_.valid()) starting_.wait();
  Close();
  if (available_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SpeakerOutput::Started(Clock::time_point deadline) {
  if (!starting_.valid()) return true;
  if (starting_.wait_until(deadline) != std::future_status::ready) return false;
  starting_.get();
  return true;
}

bool SpeakerOutput::Open() {
  if (device_ != 0) return true;
  if (!Started(Clock::now() + kStartPatience) || !available_) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kBufferFrames;
  wanted.callback = &SpeakerOutput::Feed;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  {
    const QuietStderr quiet;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  }
  if (device_ == 0) {
    // No device now means none later either: stay silent for the run.
    available_ = false;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  generator_ = std::make_unique<ToneGenerator>(obtained.freq);
  silent_since_ = Clock::now();
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SpeakerOutput::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  generator_.reset();
}

void SpeakerOutput::Start(int hz) {
  if (!Open()) return;
  SDL_LockAudioDevice(device_);
  generator_->Start(hz);
  SDL_UnlockAudioDevice(device_);
}

void SpeakerOutput::Beep() {
  if (!Open()) return;
  SDL_LockAudioDevice(device_);
  generator_->Beep(kBeepHz, kBeepSeconds);
  SDL_UnlockAudioDevice(device_);
  silent_since_ = Clock::now();
}

void SpeakerOutput::Stop() {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  generator_->Stop();
  SDL_UnlockAudioDevice(device_);
  silent_since_ = Clock::now();
}

bool SpeakerOutput::GeneratorSilent() {
  SDL_LockAudioDevice(device_);
  const bool silent = generator_->Silent();
  SDL_UnlockAudioDevice(device_);
  return silent;
}

std::optional<SpeakerOutput::Clock::time_point> SpeakerOutput::CloseWhenIdle(
    Clock::time_point now) {
  if (device_ == 0 || !GeneratorSilent()) return std::nullopt;  // a tone left on sounds on
  const Clock::time_point close_at = silent_since_ + kIdleBeforeClose;
  if (now < close_at) return close_at;
  Close();
  return std::nullopt;
}

void SpeakerOutput::Feed(void* self, Uint8* stream, int length) {
  auto* output = static_cast<SpeakerOutput*>(self);
  output->generator_->Render(
      std::span<int16_t>(reinterpret_cast<int16_t*>(stream), static_cast<std::size_t>(length) / 2));
}

}  // namespace folio
