#pragma once

#include <string>

// A new random version-4 UUID: 36 lower-case characters, no braces.
std::string nowyUuid();
