# The include root keeps "ui/..." out of the core; a path that climbs out of source/core
# ("../ui/akcje.h") would still reach the UI, so no core source may include one.
file(GLOB _zrodla ${ZRODLA}/*.h ${ZRODLA}/*.cpp)
set(_bledy 0)
foreach(_plik IN LISTS _zrodla)
    file(STRINGS ${_plik} _wiersze REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
    foreach(_wiersz IN LISTS _wiersze)
        message("${_plik}: ${_wiersz}")
        math(EXPR _bledy "${_bledy} + 1")
    endforeach()
endforeach()
if(_bledy GREATER 0)
    message(FATAL_ERROR "core sources must not include by a path out of source/core")
endif()
