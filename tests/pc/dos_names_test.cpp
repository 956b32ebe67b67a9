// Which file a name opens when the book's names may be in any case.
#include "pc/dos_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace folio {
namespace {

// One lookup case: the name asked for, the names in the folder, and the name FindDosName should
// return, or nullopt when no file is to be opened.
struct Lookup {
  const char* what;
  const char* wanted;
  std::vector<std::string> present;
  std::optional<std::string> opens;
};

// The cases set the rule: an exact match is taken even beside other spellings; otherwise a match
// ignoring case is taken only when exactly one exists, so "help" beside both "HELP" and "Help"
// opens nothing. Folding covers ASCII letters only, so the accented bytes do not match their
// upper-case forms.
TEST(DosNamesTest, AnExactNameWinsOtherwiseTheOneNameEqualIgnoringCase) {
  const Lookup lookups[] = {
      {"exact", "help", {"0", "help", "goto"}, "help"},
      {"upper", "help", {"0", "HELP", "GOTO"}, "HELP"},
      {"mixed", "resume", {"ReSuMe"}, "ReSuMe"},
      {"exact beside another case", "help", {"HELP", "help", "Help"}, "help"},
      {"two other cases", "help", {"HELP", "Help"}, std::nullopt},
      {"missing", "help", {"helps", "hel", "0"}, std::nullopt},
      {"digits", "12", {"1", "12", "120"}, "12"},
      {"only ASCII letters fold", "\xe9t\xe9", {"\xc9T\xc9"}, std::nullopt},
      {"no names", "goto", {}, std::nullopt},
  };
  for (const Lookup& lookup : lookups) {
    EXPECT_EQ(FindDosName(lookup.wanted, lookup.present), lookup.opens) << lookup.what;
  }
}

// One clash case: the folder's names and the pair FindCaseClash should report, in the order the
// names appear in the folder, or nullopt.
struct Clash {
  const char* what;
  std::vector<std::string> present;
  std::optional<std::pair<std::string, std::string>> clash;
};

// A clash needs two present names that fold to one wanted name; "notes" and "NOTES" do not clash
// because no wanted name is "notes".
TEST(DosNamesTest, AClashIsTwoNamesAWantedNameCouldOpen) {
  const std::vector<std::string> wanted = {"0", "help", "resume"};
  const Clash clashes[] = {
      {"none", {"0", "HELP", "Resume"}, std::nullopt},
      {"exact and another case",
       {"help", "0", "HELP"},
       std::pair<std::string, std::string>{"help", "HELP"}},
      {"two other cases",
       {"RESUME", "Resume"},
       std::pair<std::string, std::string>{"RESUME", "Resume"}},
      {"names never opened", {"notes", "NOTES", "0"}, std::nullopt},
  };
  for (const Clash& clash : clashes) {
    EXPECT_EQ(FindCaseClash(wanted, clash.present), clash.clash) << clash.what;
  }
}

// Twins are found whichever letters make them: a folder in one case has
// none, and upper and lower case in different names are not twins.
TEST(DosNamesTest, TwinsAreNamesThatFoldAlike) {
  // Unlike FindCaseClash, HasCaseTwins takes no list of wanted names and judges all the folder's
  // names.
  const struct {
    const char* what;
    std::vector<std::string> present;
    bool twins;
  } folders[] = {
      {"all lower case", {"0", "help", "goto", "resume"}, false},
      {"all upper case", {"0", "HELP", "GOTO"}, false},
      {"no letters", {"0", "1", "12"}, false},
      {"both cases, no twins", {"HELP", "goto", "Resume"}, false},
      {"twins in upper and lower case", {"0", "goto", "GOTO"}, true},
      {"twins that differ in one letter", {"Help", "HelP"}, true},
      {"twins among names in one case each", {"HELP", "1", "help", "2"}, true},
      {"same letters, other lengths", {"help", "HELPS"}, false},
  };
  for (const auto& folder : folders) {
    EXPECT_EQ(HasCaseTwins(folder.present), folder.twins) << folder.what;
  }
}

}  // namespace
}  // namespace folio
