/*
 * Builds the Pc, runs the viewer on it and turns each way the run can end into the exit status
 * RunPc returns. Run-time errors are reported, a script ending or an output failure gets a line on
 * err, and a program exit returns its status silently.
 */
#include "app/run_pc.h"

#include <new>
#include <string>

#include "platform/error_sites.h"
#include "platform/output_failure.h"
#include "platform/runtime_error.h"
#include "shell/startup.h"

namespace folio {

namespace {

// The report is flushed to out before the host shows it, and the error's own status becomes the
// exit status.
int ReportRunTimeError(const RunTimeError& error, Host& host, std::ostream& out) {
  const std::string report = error.Report();
  out << report << std::flush;
  host.ShowFatalReport(report);
  return error.Status();
}

}  // namespace

int RunPc(Host& host, BookFiles& files, Printer& printer, const PcSetup& setup, std::ostream& out,
          std::ostream& err) {
  try {
    Pc pc(host, files, printer, setup);
    RunViewer(pc);
  } catch (const RunTimeError& error) {
    return ReportRunTimeError(error, host, out);
  } catch (const KeyScriptEnded& ending) {
    err << "folio: key script ended\n";
    return ending.Status();
  } catch (const OutputFailure& failure) {
    err << "folio: " << failure.Message() << '\n';
    return failure.Status();
  } catch (const ProgramExit& ending) {
    // Quit, Ctrl+Break and a closed window: everything is already written.
    return ending.Status();
  } catch (const std::bad_alloc&) {
    // Running out of memory is reported as the heap-overflow run-time error, through the same path
    // as any other.
    return ReportRunTimeError(RunTimeError(kErrorHeapOverflow, kSiteHeap), host, out);
  }
}

}  // namespace folio
