/*
 * Wires the PC's members together; shots exist only when a shots folder is given, otherwise the
 * keyboard gets null, and display is declared first so it is built before the members that use it.
 */
#include "pc/pc.h"

namespace folio {

Pc::Pc(Host& host, BookFiles& files, Printer& printer, const PcSetup& setup)
    : host(host),
      events(host, setup.events_path, setup.append_events),
      shots(setup.shots_dir ? std::make_unique<ShotWriter>(*setup.shots_dir) : nullptr),
      keyboard(host, display, setup.key_script, shots.get()),
      speaker(host, display, events),
      video(display, events),
      printer(printer),
      files(files),
      watch(setup.watch),
      console(setup.console) {}

}  // namespace folio
