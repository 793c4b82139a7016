# Installs the build into a fresh prefix and checks that a desktop finds the program:
# cmake -DBUILD_DIR=... -DPREFIX=... -P instalacja.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" RESULT_VARIABLE _wynik
                OUTPUT_QUIET)
if(NOT _wynik EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${_wynik}")
endif()

foreach(_plik IN ITEMS bin/zelvaro share/applications/zelvaro.desktop share/mime/packages/zelvaro.xml
                       share/icons/hicolor/128x128/apps/zelvaro.png share/icons/hicolor/256x256/apps/zelvaro.png
                       share/icons/hicolor/scalable/apps/zelvaro.svg)
    if(NOT EXISTS "${PREFIX}/${_plik}")
        message(FATAL_ERROR "not installed: ${_plik}")
    endif()
endforeach()

file(READ "${PREFIX}/share/applications/zelvaro.desktop" _wpis)
foreach(_linia IN ITEMS "[Desktop Entry]" "Type=Application" "Name=Zelvaro" "Exec=zelvaro %f" "Icon=zelvaro"
                        "MimeType=application/x-zelvaro-project;")
    string(FIND "${_wpis}" "${_linia}" _gdzie)
    if(_gdzie EQUAL -1)
        message(FATAL_ERROR "the desktop entry lacks: ${_linia}")
    endif()
endforeach()
file(READ "${PREFIX}/share/mime/packages/zelvaro.xml" _mime)
string(FIND "${_mime}" "<mime-type type=\"application/x-zelvaro-project\">" _typ)
string(FIND "${_mime}" "<glob pattern=\"*.zelv\"/>" _wzor)
if(_typ EQUAL -1 OR _wzor EQUAL -1)
    message(FATAL_ERROR "the project file type is not declared for *.zelv")
endif()
file(REMOVE_RECURSE "${PREFIX}")
