#pragma once
// What the command line prints: every message as one line with its control characters written
// out, so that a text from a file can neither move the terminal's cursor, nor recolour it, nor
// hide what came before; and standard output written and checked to its last byte.
#include <QByteArray>
#include <QString>

// The message as one line of UTF-8 ending in a newline: its line breaks become spaces, NUL is
// written \0, CR \r, tab \t and every other control character \xHH.
QByteArray MessageLine(const QString& message);

// A standard descriptor (0, 1, 2) the program was started without is taken by a descriptor that
// cannot be written, so that no file the program opens gets its number and receives what was
// meant for the terminal.
void HoldClosedStandardDescriptors();

// Writes the results to standard output; empty when all was written, else the message.
QString WriteStandardOutput(const QByteArray& bytes);
