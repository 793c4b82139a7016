// A core source that includes a Qt Widgets header: must not compile.
#include "core/wpis.h"

#include <QtWidgets/QWidget>
