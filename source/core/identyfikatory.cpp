#include "core/identyfikatory.h"

#include <QUuid>

std::string nowyUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}
