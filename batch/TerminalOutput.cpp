#include "batch/TerminalOutput.h"

#include "engine/SafeFiles.h"

#include <cstring>

#include <fcntl.h>
#include <unistd.h>

QByteArray MessageLine(const QString& message)
{
    QString line;
    line.reserve(message.size());
    for (const QChar c : message) {
        const char16_t code = c.unicode();
        if (code == u'\n')
            line += QLatin1Char(' ');
        else if (code == 0)
            line += QLatin1String("\\0");
        else if (code == u'\r')
            line += QLatin1String("\\r");
        else if (code == u'\t')
            line += QLatin1String("\\t");
        else if (code < 0x20 || (code >= 0x7f && code < 0xa0))
            line += QStringLiteral("\\x%1").arg(uint(code), 2, 16, QLatin1Char('0'));
        else
            line += c;
    }
    return line.toUtf8() + '\n';
}

void HoldClosedStandardDescriptors()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor)
        if (::fcntl(descriptor, F_GETFD) < 0)
            // The lowest free number is this one; a folder opened for reading refuses every write.
            (void)::open("/", O_RDONLY | O_DIRECTORY);
}

QString WriteStandardOutput(const QByteArray& bytes)
{
    const int error = WriteToDescriptor(STDOUT_FILENO, bytes);
    if (!error)
        return {};
    // A folder held in the place of a closed output refuses with EBADF, as a closed one does.
    return QStringLiteral("Výsledky nelze zapsat na standardní výstup: %1. / Cannot write the results to standard "
                          "output: %2.")
        .arg(FileErrorCause(error), QString::fromLocal8Bit(std::strerror(error)));
}
