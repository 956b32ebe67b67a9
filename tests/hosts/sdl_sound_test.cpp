#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "hosts/window/pause_schedule.h"
#include "hosts/window/tone_generator.h"

namespace folio {
namespace {

constexpr int kRate = 48000;

std::vector<int16_t> Render(ToneGenerator& tone, int count) {
  std::vector<int16_t> samples(static_cast<std::size_t>(count));
  tone.Render(samples);
  return samples;
}

int SignChanges(const std::vector<int16_t>& samples) {
  int changes = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if ((samples[i - 1] < 0) != (samples[i] < 0)) ++changes;
  }
  return changes;
}

TEST(ToneGenerator, SoundsTheTimerChipsFrequency) {
  EXPECT_DOUBLE_EQ(ToneGenerator::TimerFrequency(440), 1193181.0 / 2711);
  EXPECT_DOUBLE_EQ(ToneGenerator::TimerFrequency(1000), 1193181.0 / 1193);
  ToneGenerator tone(kRate);
  tone.Start(1000);
  Render(tone, kRate / 10);  // past the ramp
  // One second holds two sign changes a cycle.
  EXPECT_NEAR(SignChanges(Render(tone, kRate)), 2 * 1000.16, 2);
}

TEST(ToneGenerator, AToneAskedForAgainRunsOnWithoutABreak) {
  // A sound block repeating a note, or moving to another, must not restart
  // the wave: that would be a click at every line.
  ToneGenerator continuous(kRate);
  ToneGenerator repeated(kRate);
  continuous.Start(440);
  repeated.Start(440);
  std::vector<int16_t> expected = Render(continuous, 5000);
  std::vector<int16_t> got = Render(repeated, 1234);
  repeated.Start(440);
  const std::vector<int16_t> rest = Render(repeated, 5000 - 1234);
  got.insert(got.end(), rest.begin(), rest.end());
  EXPECT_EQ(got, expected);

  // A new frequency mid-cycle keeps the level where it was.
  ToneGenerator changing(kRate);
  changing.Start(300);
  const std::vector<int16_t> before = Render(changing, 1000 + 10);  // inside a half cycle
  changing.Start(310);
  const std::vector<int16_t> after = Render(changing, 1);
  EXPECT_EQ(after[0], before.back());
}

TEST(ToneGenerator, StartsAndStopsWithAShortRampAndThenIsSilent) {
  ToneGenerator tone(kRate);
  EXPECT_TRUE(tone.Silent());
  EXPECT_EQ(Render(tone, 100), std::vector<int16_t>(100, 0));
  tone.Start(200);
  const std::vector<int16_t> start = Render(tone, kRate / 100 + 40);  // ends mid half-cycle
  const int full = static_cast<int>(ToneGenerator::kLevel * 32767);
  EXPECT_LT(std::abs(start.front()), full / 10);
  EXPECT_NEAR(std::abs(start.back()), full, 2);
  for (int16_t sample : start) EXPECT_LE(std::abs(sample), full + 1);

  tone.Stop();
  EXPECT_FALSE(tone.Silent());
  const std::vector<int16_t> ramp =
      Render(tone, static_cast<int>(kRate * ToneGenerator::kRampSeconds) + 2);
  EXPECT_EQ(ramp.back(), 0);
  EXPECT_TRUE(tone.Silent());
  EXPECT_EQ(Render(tone, 100), std::vector<int16_t>(100, 0));
}

TEST(ToneGenerator, StaysBoundedAtTheHighestTones) {
  ToneGenerator tone(kRate);
  tone.Start(30000);  // above what the output can carry
  const int full = static_cast<int>(ToneGenerator::kLevel * 32767);
  for (int16_t sample : Render(tone, kRate / 10)) EXPECT_LE(std::abs(sample), full + 1);
}

// The full-buffer beep takes the speaker for its length, over silence or
// a tone, which then goes on as it was.
TEST(ToneGenerator, ABeepSoundsForItsLengthThenWhatWasThereGoesOn) {
  ToneGenerator quiet(kRate);
  quiet.Beep(1760, 0.1);
  EXPECT_FALSE(quiet.Silent());
  const std::vector<int16_t> beep = Render(quiet, kRate / 10);
  EXPECT_NEAR(SignChanges(beep), 2 * 1760 / 10, 2);
  EXPECT_TRUE(quiet.Silent());
  EXPECT_EQ(Render(quiet, 100), std::vector<int16_t>(100, 0));

  ToneGenerator tune(kRate);
  ToneGenerator plain(kRate);
  tune.Start(440);
  plain.Start(440);
  const std::vector<int16_t> start = Render(plain, 2000);
  EXPECT_EQ(Render(tune, 2000), start);
  tune.Beep(1760, 0.01);
  Render(tune, kRate / 100);
  EXPECT_EQ(Render(tune, 2000), Render(plain, 2000)) << "the tone goes on unbroken";
}

using Ms = std::chrono::milliseconds;

TEST(PauseSchedule, ARunOfPausesKeepsItsTempoThroughLateWakeUps) {
  PauseSchedule schedule;
  const auto start = PauseSchedule::Clock::time_point{} + std::chrono::hours(1);
  auto now = start;
  auto total = Ms(0);
  for (int note = 0; note < 1000; ++note) {
    const auto deadline = schedule.Begin(now, 10);
    total += Ms(10);
    EXPECT_EQ(deadline, start + total);
    now = deadline + Ms(note % 3);  // each wake-up comes up to 2 ms late
  }
}

TEST(PauseSchedule, APauseAfterOtherWorkStartsANewRunAndNeverEndsBeforeItBegan) {
  PauseSchedule schedule;
  const auto start = PauseSchedule::Clock::time_point{} + std::chrono::hours(1);
  EXPECT_EQ(schedule.Begin(start, 100), start + Ms(100));
  // Back long after the first pause ended (a key wait, a page painted).
  const auto later = start + Ms(5000);
  EXPECT_EQ(schedule.Begin(later, 20), later + Ms(20));
  // Back just a little late: the run goes on, catching up the lateness.
  const auto slightly_late = later + Ms(20) + Ms(5);
  EXPECT_EQ(schedule.Begin(slightly_late, 20), later + Ms(40));
  // A zero pause in a run ends where the run stands.
  EXPECT_EQ(schedule.Begin(later + Ms(40), 0), later + Ms(40));
}

}  // namespace
}  // namespace folio
