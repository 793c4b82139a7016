// A core source that includes a UI header: must not compile.
#include "core/wpis.h"

#include "ui/akcje.h"
