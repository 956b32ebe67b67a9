#include <string>
#include <vector>

#include "page_fixture.h"

namespace folio::testing {
namespace {

// A page script and what the speaker and the clock are asked to do.
struct SoundCase {
  std::string name;
  std::string script;
  std::vector<std::string> log;
};

class SoundTest : public PageTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundTest, AsksTheSpeakerInOrder) {
  Paint(GetParam().script);
  EXPECT_EQ(host_.log, GetParam().log);
  EXPECT_EQ(LitCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, SoundTest,
    ::testing::Values(
        // Frequency 0 is silence for its duration; 1 to 18 leaves the tone on.
        SoundCase{"ToneSilenceAndLowFrequency",
                  "sound 999/999\n440/100\n0/50\n10/30\n880/20\n\n",
                  {"tone 440", "wait 100", "silence", "wait 50", "wait 30", "tone 880", "wait 20",
                   "silence"}},
        SoundCase{
            "BlockRunningToTheEndOfTheFile", "so\n440/100", {"tone 440", "wait 100", "silence"}},
        SoundCase{"EmptyBlockAtTheEndOfTheFile", "so", {"silence"}},
        SoundCase{"BlanksAreASilentLineOfNoLength",
                  "so\n440/100\n   \n\n",
                  {"tone 440", "wait 100", "silence", "wait 0", "silence"}},
        // Frequency and duration are unsigned words.
        SoundCase{
            "FieldsAreUnsignedWords", "so\n40000/$FFFF\n", {"tone 40000", "wait 65535", "silence"}},
        SoundCase{"TheLineAfterTheBlockIsACommand",
                  "so\n440/10\n\ndelay 5\n",
                  {"tone 440", "wait 10", "silence", "wait 5"}},
        SoundCase{"Delay",
                  "de    300\ndelay 40000\ndelay -1\ndelay\n",
                  {"wait 300", "wait 40000", "wait 65535", "wait 0"}},
        SoundCase{"SoundLinesInsideOtherBlocksAreData", "fa\nso\n440/100/0\n\n", {}}),
    NameField());

}  // namespace
}  // namespace folio::testing
