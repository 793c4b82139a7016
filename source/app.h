#pragma once

// The program's start-up function: called by main() once the QApplication exists.
// Returns the exit status.
int UIAppMain(int argc, char** argv);
