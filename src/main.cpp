/*
 * Passes the command line to FolioMain and returns its exit status.
 */
#include "app/folio_main.h"

int main(int argc, char** argv) { return folio::FolioMain(argc, argv); }
