#pragma once
// Reading and writing the program's files so that a careless or hostile name cannot hurt: only a
// regular file is read, without waiting on it and only up to a limit; a regular file (or a new
// name) is replaced whole, so the old file stays until the new one is complete; a character device
// or a FIFO the user named (/dev/null, a pipe) is written into as it is and never replaced by a
// file; /dev/stdout, /dev/stderr and /dev/fd/N are the program's own descriptors. Every write is
// checked to its last byte, and every message names the real cause in the user's words.
#include <QByteArray>
#include <QString>

// How every message names a file: „name“.
QString QuotedFileName(const QString& path);

// The cause of a failed file operation (an errno value), as the messages end: "na disku není místo".
QString FileErrorCause(int error);

struct FileReading {
    bool ok = false;
    QByteArray bytes;
    QString error;  // "Soubor „…“ nelze přečíst: …"
};

// The whole of a regular file of at most `limit` bytes; anything else (a device, a FIFO, a folder,
// a larger file) is refused without reading it. `limitReason` says in the message why the limit is
// what it is.
FileReading ReadRegularFile(const QString& path, qint64 limit, const QString& limitReason);

// Whether the two names are one file: the same device and inode, symlinks followed. False when
// either cannot be looked at.
bool SameFile(const QString& first, const QString& second);
// The same for an open descriptor and a name.
bool SameFile(int descriptor, const QString& path);

// The descriptor a name stands for (/dev/stdout 1, /dev/stderr 2, /dev/fd/N and /proc/self/fd/N
// N), or -1 for any other name.
int NamedDescriptor(const QString& path);

// Writes all of `bytes` where `path` says, by the rules above. Empty when everything was written,
// else the message ("Soubor „…“ nelze uložit: …").
QString WriteOutputFile(const QString& path, const QByteArray& bytes);

// All of `bytes` to an open descriptor: 0 when written, else the errno of the failure (EIO for a
// write that took nothing).
int WriteToDescriptor(int descriptor, const QByteArray& bytes);
