// Modules found, refused and missing: through the in-memory loader, and
// through the system's loader with the modules of the build and with
// folders that hold none.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "books/archive_module.h"
#include "pc/memory_module_loader.h"
#include "hosts/shared_module_loader.h"
#include "hosts/window_module.h"
#include "support/folio_test_support.h"

// Entries of modules of another build, and of one that hands back nothing.
extern "C" const folio::ArchiveModule* folio_archive_module_of_a_later_build(int revision) {
  // Returns a module only when called with kRevision + 1. Any other revision, the current one
  // included, gets nullptr, which the fault case below expects to be reported as another build.
  return revision == folio::ArchiveModule::kRevision + 1 ? folio_archive_module(revision - 1)
                                                         : nullptr;
}

namespace folio::testing {
namespace {

namespace fs = std::filesystem;

// Turns an entry function into the untyped address the memory loader hands out in place of one
// found in a shared library.
void* Address(const ArchiveModule* (*entry)(int)) { return reinterpret_cast<void*>(entry); }

// The loader is asked for "folio-archive" once, and the interface given is the one the entry
// returns for kRevision.
TEST(MemoryModules, AModuleGivenIsLoadedWithItsInterface) {
  MemoryModuleLoader modules;
  modules.Add(ArchiveModule::kModule, ArchiveModule::kEntry, Address(&folio_archive_module));
  std::string error;
  EXPECT_EQ(LoadModule<ArchiveModule>(modules, error),
            folio_archive_module(ArchiveModule::kRevision));
  EXPECT_EQ(error, "");
  EXPECT_EQ(modules.Asked(), std::vector<std::string>{"folio-archive"});
}

// What is missing or wrong, and the words that say so.
struct ModuleFault {
  const char* name;
  const char* module;  // the module given to the loader, if any
  const char* entry;
  const ArchiveModule* (*address)(int);
  const char* error;
};

class MemoryModuleFaults : public ::testing::TestWithParam<ModuleFault> {};

TEST_P(MemoryModuleFaults, LeaveNoInterfaceAndSayWhy) {
  const ModuleFault& fault = GetParam();
  MemoryModuleLoader modules;
  // Registers the module under `entry`, which may differ from the name LoadModule looks up.
  if (fault.module != nullptr) modules.Add(fault.module, fault.entry, Address(fault.address));
  std::string error;
  EXPECT_EQ(LoadModule<ArchiveModule>(modules, error), nullptr);
  EXPECT_EQ(error, fault.error);
}

// The memory loader's errors copy the system loader's wording. A missing or differently named
// module reads as an unopenable "folio-archive.so", a wrong entry name as an undefined symbol, and
// a null interface as another build.
INSTANTIATE_TEST_SUITE_P(
    Faults, MemoryModuleFaults,
    ::testing::Values(
        ModuleFault{"missing_module", nullptr, nullptr, nullptr,
                    "folio-archive.so: cannot open shared object file: No such file or directory"},
        ModuleFault{"another_module_only", "folio-window", "folio_archive_module",
                    &folio_archive_module,
                    "folio-archive.so: cannot open shared object file: No such file or directory"},
        ModuleFault{"missing_entry", "folio-archive", "folio_archive_entry", &folio_archive_module,
                    "folio-archive.so: undefined symbol: folio_archive_module"},
        ModuleFault{"another_build", "folio-archive", "folio_archive_module",
                    &folio_archive_module_of_a_later_build,
                    "folio-archive is from another build of folio"}),
    NameField{});

// The binary's folder comes first, then the relative install folder resolved against it with ".."
// folded away; an empty binary path yields no folders at all.
TEST(ModuleFolders, BesideTheBinaryThenTheInstallsFolderFromIt) {
  EXPECT_EQ(ModuleFolders("/opt/folio/bin/folio", "../lib/x86_64-linux-gnu/folio"),
            (std::vector<fs::path>{"/opt/folio/bin", "/opt/folio/lib/x86_64-linux-gnu/folio"}));
  EXPECT_EQ(ModuleFolders("/usr/bin/folio", "../lib/folio"),
            (std::vector<fs::path>{"/usr/bin", "/usr/lib/folio"}));
  EXPECT_TRUE(ModuleFolders("", "../lib/folio").empty());
}

TEST(SharedModules, TheBuildsModulesAreFoundBesideTheBinary) {
  // Relies on FOLIO_BINARY naming a file whose folder holds the modules built with it.
  SharedModuleLoader modules({fs::path(FOLIO_BINARY).parent_path()});
  std::string error;
  EXPECT_NE(LoadModule<ArchiveModule>(modules, error), nullptr) << error;
  // A module that loads can still lack an entry, and that failure carries the system's
  // undefined-symbol words.
  EXPECT_EQ(modules.FindEntry("folio-archive", "folio_no_such_entry", error), nullptr);
  EXPECT_NE(error.find("undefined symbol: folio_no_such_entry"), std::string::npos) << error;
}

TEST(SharedModules, AModuleInNoFolderIsReportedWithTheSystemsWordsForTheLastPlace) {
  TempDir empty;
  // Neither folder exists, and the error names only the last path tried.
  SharedModuleLoader modules({empty / "none", empty / "nor_here"});
  std::string error;
  EXPECT_EQ(LoadModule<WindowModule>(modules, error), nullptr);
  EXPECT_EQ(error, (empty / "nor_here" / "folio-window.so").string() +
                       ": cannot open shared object file: No such file or directory");
  // With no folders to search, the error says so rather than quoting the system.
  SharedModuleLoader nowhere({});
  EXPECT_EQ(LoadModule<WindowModule>(nowhere, error), nullptr);
  EXPECT_EQ(error, "folio-window.so: no folder to look for it in");
}

TEST(SharedModules, AModuleThatIsThereButBrokenIsReportedRatherThanPassedOver) {
  TempDir first;
  first.Write("folio-archive.so", "not a shared library");
  // A broken module in the first folder stops the search: the good one in the second folder is
  // never reached, and the error starts with the broken file's path.
  SharedModuleLoader modules({first.Path(), fs::path(FOLIO_BINARY).parent_path()});
  std::string error;
  EXPECT_EQ(LoadModule<ArchiveModule>(modules, error), nullptr);
  EXPECT_TRUE(error.starts_with((first / "folio-archive.so").string() + ": ")) << error;
}

}  // namespace
}  // namespace folio::testing
