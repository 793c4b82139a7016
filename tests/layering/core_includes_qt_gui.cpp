// A core source that includes a Qt Gui header: must not compile.
#include "core/wpis.h"

#include <QtGui/QColor>
