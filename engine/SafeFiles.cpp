/*
 * Reads and writes whole files through POSIX calls and turns failures into sentences for the user.
 * WriteOutputFile picks the way by what the path is: a name for a descriptor goes to
 * WriteToDescriptor, a regular file or a new name to replaceWhole, a character device or FIFO to
 * writeInto, and the rest is refused. Both helpers end in WriteToDescriptor too, the one loop that
 * writes. ReadRegularFile and writeInto look at the path, open it and then look again at the open
 * descriptor, because the name can pass to something else in between. For the functions that write
 * to a path, an empty QString means success.
 */
#include "engine/SafeFiles.h"

#include "engine/Language.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Something else took the file's name between two looks at it.
const QString kChangedMeanwhile = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "soubor se mezitím změnil"));

QString cannotRead(const QString& path, const QString& cause)
{
    // Both texts go into one arg() call, which fills the places in a single pass, so a "%2" inside
    // a file name is not taken for a place to fill.
    return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Soubor %1 nelze přečíst: %2."))).arg(QuotedFileName(path), cause);
}

QString cannotSave(const QString& path, const QString& cause)
{
    return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Soubor %1 nelze uložit: %2."))).arg(QuotedFileName(path), cause);
}

// What a name that is no regular file and no folder is.
QString kindOf(mode_t mode)
{
    if (S_ISCHR(mode))
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "znakové zařízení")));
    if (S_ISBLK(mode))
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "blokové zařízení (disk)")));
    if (S_ISFIFO(mode))
        return QStringLiteral("roura (FIFO)");
    if (S_ISSOCK(mode))
        return QStringLiteral("soket");
    return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "zvláštní soubor")));
}

// The bytes live only as long as the returned array, so constData() is used within the same
// expression as the system call.
QByteArray native(const QString& path) { return QFile::encodeName(path); }

int closeChecked(int descriptor)
{
    // After EINTR the descriptor is already released on Linux; closing it again could close one
    // that another thread has just been given. Other errors count, since a file system may report
    // a failed write only here.
    return ::close(descriptor) == 0 || errno == EINTR ? 0 : errno;
}

// SIGPIPE is held back while one write runs, so that a pipe whose reader has gone ends the write
// with EPIPE and a message instead of ending the whole program.
class HeldBrokenPipe {
public:
    HeldBrokenPipe()
    {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // A SIGPIPE that was waiting before the write belongs to someone else, and the destructor
        // must leave it pending.
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe, &previous_);
    }
    ~HeldBrokenPipe()
    {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // Takes away the SIGPIPE this write caused, while it is still blocked. Restoring the mask
        // first would deliver it and end the program. The zero timeout makes the call return at
        // once.
        if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{0, 0};
            sigtimedwait(&pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }

private:
    // The thread's own mask, put back as it was, so a caller that already blocked SIGPIPE keeps it
    // blocked.
    sigset_t previous_;
    bool wasPending_ = false;
};

// A file or device that is not replaced: written into as it is. A FIFO nobody reads is refused
// rather than waited on.
QString writeInto(const QString& path, const QByteArray& bytes, mode_t mode)
{
    // O_NONBLOCK lets the open return at once with ENXIO for a FIFO without a reader, and O_NOCTTY
    // keeps a terminal named here from becoming the program's controlling one. There is no
    // O_TRUNC, so opening alone changes nothing.
    const int descriptor = ::open(native(path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        // A device can give ENXIO as well, so the mode from the earlier look decides which message
        // fits.
        if (errno == ENXIO && S_ISFIFO(mode))
            return cannotSave(path, Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "je to roura (FIFO), ze které nikdo nečte"))));
        return cannotSave(path, FileErrorCause(errno));
    }
    struct stat opened;
    int error = 0;
    // Checks what was really opened before a byte is written: a regular file must go through
    // replaceWhole, not be overwritten in place. Once the kind is right, O_NONBLOCK is cleared so
    // that writes wait for a slow reader.
    if (::fstat(descriptor, &opened) != 0)
        error = errno;
    else if (S_ISREG(opened.st_mode) || S_ISDIR(opened.st_mode))
        error = EAGAIN;  // the name was given to something else meanwhile
    else if (::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;
    if (!error)
        error = WriteToDescriptor(descriptor, bytes);
    // The descriptor is closed after a failure too, but the first error is the one reported.
    const int closing = closeChecked(descriptor);
    if (!error)
        error = closing;
    // WriteToDescriptor waits out EAGAIN itself, so here the value is the mark set above for a
    // changed name.
    if (error == EAGAIN)
        return cannotSave(path, Translated(kChangedMeanwhile));
    return error ? cannotSave(path, FileErrorCause(error)) : QString();
}

// A new file of a random name beside the target; -1 with errno set when none can be made.
int createBeside(const QString& folder, QString* temporary)
{
    // Only a name that is already taken is worth another try. The number is padded to 16
    // hexadecimal digits, so 255 ends up as 00000000000000ff.
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = QStringLiteral("%1/.velmora-%2.tmp")
                         .arg(folder)
                         .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        // O_EXCL makes the call fail on an existing name, even a symbolic link, so no other file
        // is ever opened here. The process's umask narrows the 0666.
        const int descriptor =
            ::open(native(*temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// A regular file, or a new name, replaced whole: the old file stays until the new one is
// complete, and keeps its permissions and owner.
QString replaceWhole(const QString& path, const QString& target, const struct stat* existing,
                     const QByteArray& bytes)
{
    // Renaming needs rights to the folder only, so without this check a read-only file would be
    // replaced all the same.
    if (existing && ::access(native(target).constData(), W_OK) != 0)
        return cannotSave(path, errno == EACCES ? Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "soubor je jen pro čtení"))) : FileErrorCause(errno));
    const QFileInfo info(target);
    QString temporary;
    // The temporary file must lie in the target's own folder, because rename cannot move a file to
    // another file system.
    const int descriptor = createBeside(info.absolutePath(), &temporary);
    if (descriptor < 0) {
        // With O_CREAT a missing file is no error, so ENOENT here means that the folder is
        // missing.
        if (errno == ENOENT)
            return cannotSave(path, Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "taková složka není"))));
        if (errno == EACCES || errno == EPERM)
            return cannotSave(path, Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "do složky nelze zapisovat"))));
        return cannotSave(path, FileErrorCause(errno));
    }
    // The owner comes first because changing it can clear the set-ID bits of the mode. Failures
    // are ignored: an ordinary user may not give a file away, and the save is still worth
    // finishing.
    if (existing) {
        (void)::fchown(descriptor, existing->st_uid, existing->st_gid);
        (void)::fchmod(descriptor, existing->st_mode & 07777);
    }
    int error = WriteToDescriptor(descriptor, bytes);
    // The data must reach the disk before the rename, or a crash could leave the name on an
    // incomplete file. EINVAL and EROFS mean the descriptor does not support syncing, which is no
    // failed write.
    if (!error && ::fsync(descriptor) != 0 && errno != EINVAL && errno != EROFS)
        error = errno;
    const int closing = closeChecked(descriptor);
    if (!error)
        error = closing;
    // The step that makes the new content visible: whoever opens the name gets the whole old file
    // or the whole new one. It runs only when writing, syncing and closing all succeeded.
    if (!error && ::rename(native(temporary).constData(), native(target).constData()) != 0)
        error = errno;
    // The target is still untouched here, so only the temporary file has to go. The error was kept
    // in a variable because unlink may change errno.
    if (error) {
        ::unlink(native(temporary).constData());
        return cannotSave(path, FileErrorCause(error));
    }
    return {};
}

}  // namespace

QString QuotedFileName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // A path ending in a slash has no file name, so the whole path is shown: "/a/b.txt" gives
    // b.txt, "/a/b/" stays "/a/b/".
    return QStringLiteral("„%1“").arg(name.isEmpty() ? path : name);
}

QString FileErrorCause(int error)
{
    // The texts finish a sentence begun by cannotRead or cannotSave, so they start in lower case
    // and have no full stop. Callers that know more, such as replaceWhole on ENOENT, choose their
    // own text before coming here.
    switch (error) {
    case ENOENT:
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "takový soubor není")));
    case ENOTDIR:
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "část cesty není složka")));
    case ELOOP:
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "symbolické odkazy v cestě tvoří smyčku")));
    case EACCES:
    case EPERM:
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "chybí k tomu oprávnění")));
    case EROFS:
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "disk je jen pro čtení")));
    case ENOSPC:
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "na disku není místo")));
    case EDQUOT:
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "je vyčerpána kvóta disku")));
    case EISDIR:
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "je to složka")));
    case ENAMETOOLONG:
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "jméno je příliš dlouhé")));
    case EBADF:
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "není otevřený pro zápis")));
    case EPIPE:
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "nikdo z něj už nečte")));
    case ENXIO:
    case ENODEV:
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "zařízení není připojené")));
    case EIO:
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "chyba čtení nebo zápisu na zařízení")));
    case EFBIG:
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "soubor by byl příliš velký")));
    case EMFILE:
    case ENFILE:
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "je otevřeno příliš mnoho souborů")));
    case ETXTBSY:
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "soubor se právě používá")));
    default:
        // strerror answers in the encoding of the locale, hence the conversion.
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

FileReading ReadRegularFile(const QString& path, qint64 limit, const QString& limitReason)
{
    struct stat info;
    // stat follows symbolic links, so a link to a regular file is read like the file itself.
    if (::stat(native(path).constData(), &info) != 0)
        return {false, {}, cannotRead(path, FileErrorCause(errno))};
    if (S_ISDIR(info.st_mode))
        return {false, {}, cannotRead(path, FileErrorCause(EISDIR))};
    if (!S_ISREG(info.st_mode))
        return {false, {}, cannotRead(path, Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "není to soubor, ale %1"))).arg(kindOf(info.st_mode)))};
    const auto tooLarge = [&](qint64 size) {
        return FileReading{false, {},
                           cannotRead(path, Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "má %1 bajtů, víc než %2 bajtů, které může mít (%3)")))
                                                .arg(size)
                                                .arg(limit)
                                                .arg(limitReason))};
    };
    // Refuses by size before opening; a file of exactly the limit passes.
    if (info.st_size > limit)
        return tooLarge(info.st_size);
    // Without waiting: a FIFO put in the file's place meanwhile is opened and refused at once.
    const int descriptor = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return {false, {},
                cannotRead(path, errno == EACCES ? Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "chybí právo ho číst"))) : FileErrorCause(errno))};
    struct stat opened;
    FileReading reading{true, {}, {}};
    // The checks above were on the name, this one is on the open file, which can no longer be
    // exchanged.
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        reading = {false, {}, cannotRead(path, Translated(kChangedMeanwhile))};
    } else {
        // Reserves for the size seen now but never for much more than the limit; the file may
        // still grow, so the loop counts for itself.
        reading.bytes.reserve(qsizetype(std::min<qint64>(opened.st_size, limit)) + 1);
        char chunk[65536];
        for (;;) {
            const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0) {
                reading = {false, {}, cannotRead(path, FileErrorCause(errno))};
                break;
            }
            if (count == 0)
                break;
            // Tested before appending, so the bytes held never pass the limit. With a limit of
            // 100000, a first chunk of 65536 is kept and a second one makes 131072 and is refused.
            // The message then gives the bytes read so far, not the file's full size.
            if (reading.bytes.size() + count > limit) {  // it grew while being read
                reading = tooLarge(reading.bytes.size() + count);
                break;
            }
            reading.bytes.append(chunk, qsizetype(count));
        }
    }
    ::close(descriptor);
    return reading;
}

bool SameFile(const QString& first, const QString& second)
{
    struct stat a, b;
    // Inode numbers repeat between file systems, so the device must match too.
    return ::stat(native(first).constData(), &a) == 0 && ::stat(native(second).constData(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool SameFile(int descriptor, const QString& path)
{
    struct stat a, b;
    return ::fstat(descriptor, &a) == 0 && ::stat(native(path).constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

int NamedDescriptor(const QString& path)
{
    // At most nine digits, so the largest number, 999999999, still fits an int and toInt cannot
    // overflow.
    static const QRegularExpression numbered(QStringLiteral("^/(?:dev|proc/self)/fd/(\\d{1,9})$"));
    if (path == QLatin1String("/dev/stdin"))
        return 0;
    if (path == QLatin1String("/dev/stdout"))
        return 1;
    if (path == QLatin1String("/dev/stderr"))
        return 2;
    const auto match = numbered.match(path);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString WriteOutputFile(const QString& path, const QByteArray& bytes)
{
    // Must come before stat: when standard output is redirected to a file, /dev/stdout looks like
    // a regular file and would be replaced, while the descriptor went on pointing to the old one.
    // The descriptor stays open, as it was not opened here.
    if (const int descriptor = NamedDescriptor(path); descriptor >= 0) {
        const int error = WriteToDescriptor(descriptor, bytes);
        return error ? cannotSave(path, FileErrorCause(error)) : QString();
    }
    struct stat info;
    if (::stat(native(path).constData(), &info) == 0) {
        // The canonical path leads through symbolic links to the file itself, so the link stays
        // and the file behind it is replaced.
        if (S_ISREG(info.st_mode))
            return replaceWhole(path, QFileInfo(path).canonicalFilePath(), &info, bytes);
        if (S_ISDIR(info.st_mode))
            return cannotSave(path, FileErrorCause(EISDIR));
        if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))
            return writeInto(path, bytes, info.st_mode);
        return cannotSave(path, Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "je to %1, do kterého program nezapisuje"))).arg(kindOf(info.st_mode)));
    }
    // Only ENOENT may mean a new file; any other failure leaves unknown what the name holds.
    if (errno != ENOENT)
        return cannotSave(path, FileErrorCause(errno));
    struct stat link;
    // stat reports a link to a missing file as missing, while lstat sees the link. Going on would
    // put a regular file in place of the link.
    if (::lstat(native(path).constData(), &link) == 0 && S_ISLNK(link.st_mode))
        return cannotSave(path, Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "je to symbolický odkaz na soubor, který není"))));
    return replaceWhole(path, QFileInfo(path).absoluteFilePath(), nullptr, bytes);
}

int WriteToDescriptor(int descriptor, const QByteArray& bytes)
{
    // Needs a name: an unnamed object would be destroyed at once and SIGPIPE would be free again
    // during the loop.
    const HeldBrokenPipe held;
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        // A write may take less than it was offered: if 40 of 100 bytes go out, the next round
        // starts at byte 40 with 60 left. Empty input skips the loop and counts as written.
        const ssize_t count = ::write(descriptor, data, size_t(std::min<qint64>(left, 1 << 30)));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {  // a descriptor left non-blocking
            // Waits without a time limit until the descriptor can take more, instead of spinning.
            // A failed poll is not examined, since the next write reports the trouble.
            pollfd ready{descriptor, POLLOUT, 0};
            ::poll(&ready, 1, -1);
            continue;
        }
        if (count < 0)
            return errno;
        // Without this, a write that takes nothing and reports no error would repeat forever.
        if (count == 0)
            return EIO;
        data += count;
        left -= count;
    }
    return 0;
}
