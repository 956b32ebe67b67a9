/*
 * Builds the in-memory test book and the MemoryPc that runs a Pc over it with keys from a key
 * script.
 */
#include "support/memory_pc.h"

#include <gtest/gtest.h>

#include <utility>

#include "pc/key_script.h"
#include "support/folio_test_support.h"

namespace folio::testing {

namespace {

PcSetup WithKeys(std::string_view keys, PcSetup setup) {
  KeyScript script = ParseKeyScript(keys);
  // A script that does not parse only records a test failure, and the run goes on with
  // script.keys; the parsed keys go after any already in setup.
  EXPECT_EQ(script.error, "") << "in the key script " << keys;
  setup.key_script.insert(setup.key_script.end(), script.keys.begin(), script.keys.end());
  return setup;
}

}  // namespace

std::map<std::string, std::string, std::less<>> TestBookFiles() {
  std::map<std::string, std::string, std::less<>> book;
  // Pages 0 to 77 are marked with their own number, and help and goto with kHelpMark and
  // kGotoMark; parts and spokes are plain numbered lines in CR LF.
  for (int page = 0; page <= 77; ++page) {
    book[std::to_string(page)] = MarkedPage(page, "PAGE " + std::to_string(page));
  }
  book["help"] = MarkedPage(kHelpMark, "HELP");
  book["goto"] = MarkedPage(kGotoMark, "GOTO");
  std::string parts;
  for (int line = 1; line <= 60; ++line) parts += "parts line " + std::to_string(line) + "\n";
  book["parts"] = Dos(parts);
  std::string spokes;
  for (int line = 1; line <= 25; ++line) spokes += "spokes line " + std::to_string(line) + "\n";
  book["spokes"] = Dos(spokes);
  return book;
}

MemoryPc::MemoryPc(std::string_view keys, std::map<std::string, std::string, std::less<>> book,
                   PcSetup setup)
    : files(std::move(book)), pc(host, files, printer, WithKeys(keys, std::move(setup))) {}

}  // namespace folio::testing
