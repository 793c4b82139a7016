#pragma once

#include <string>
#include <vector>

// The program's start-up: called once the application object exists, with the
// command-line arguments as UTF-8 strings, the program name first. Runs the event loop
// until the last window has closed and returns the exit status.
int UIAppMain(const std::vector<std::string>& argumenty);
