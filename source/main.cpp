/*
 * Builds the guarded application object first, since QCoreApplication::arguments needs it, then
 * passes UIAppMain the arguments as UTF-8 standard strings.
 */
#include "app.h"

#include "ui/aplikacja.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    Aplikacja aplikacja(argc, argv);
    std::vector<std::string> argumenty;
    for (const QString& argument : QCoreApplication::arguments())
        argumenty.push_back(argument.toStdString());
    return UIAppMain(argumenty);
}
