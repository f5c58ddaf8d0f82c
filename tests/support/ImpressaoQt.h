#pragma once
// What a failed check shows of Qt's strings: a QString as its text in quotes
// (a QStringList as a list of them), a QByteArray as gtest shows the bytes of
// a std::string, in place of each QChar's raw bytes. gtest finds a PrintTo
// in the namespace of the printed type, declared where the check is compiled:
// the support library's compile options include this header in every source.
#include <QtCore/qglobal.h>

#include <iosfwd>

QT_BEGIN_NAMESPACE
class QByteArray;
class QString;

void PrintTo(const QString& texto, std::ostream* os);
void PrintTo(const QByteArray& bytes, std::ostream* os);
QT_END_NAMESPACE
