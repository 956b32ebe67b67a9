#pragma once

namespace folio {

// The command line in, the exit status out.
int FolioMain(int argc, char** argv);

}  // namespace folio
