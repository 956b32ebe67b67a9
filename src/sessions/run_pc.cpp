#include "sessions/run_pc.h"

#include <new>
#include <string>

#include "pc/error_sites.h"
#include "pc/output_failure.h"
#include "pc/runtime_error.h"
#include "sessions/place_telling_files.h"
#include "shell/startup.h"

namespace folio {

namespace {

// The report exactly as the DOS console had it, then its cause in words on
// standard error, since the report alone never named the file.
int ReportRunTimeError(const RunTimeError& error, Host& host, TextOutput& out, TextOutput& err) {
  const std::string report = error.Report();
  out.Write(report);
  if (!error.Cause().empty()) err.Write("folio: " + error.Cause() + "\n");
  host.ShowFatalReport(report, error.Cause());
  return error.Status();
}

}  // namespace

int RunPc(Host& host, BookFiles& files, Printer& printer, const PcSetup& setup, TextOutput& out,
          TextOutput& err) {
  try {
    PlaceTellingFiles told(files, host);
    PcSetup with_console = setup;
    with_console.console = &out;
    Pc pc(host, told, printer, with_console);
    RunViewer(pc);
  } catch (const RunTimeError& error) {
    return ReportRunTimeError(error, host, out, err);
  } catch (const KeyScriptEnded& ending) {
    err.Write("folio: key script ended\n");
    return ending.Status();
  } catch (const OutputFailure& failure) {
    err.Write("folio: " + failure.Message() + "\n");
    return failure.Status();
  } catch (const ProgramExit& ending) {
    // Quit, Ctrl+Break and a closed window: everything is already written.
    return ending.Status();
  } catch (const std::bad_alloc&) {
    return ReportRunTimeError(RunTimeError(kErrorHeapOverflow, kSiteHeap, "out of memory"), host,
                              out, err);
  }
}

}  // namespace folio
