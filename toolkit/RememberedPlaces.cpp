/*
 * Keeps the recent files, the last folder of each dialog and the window geometries in one settings
 * store. Nothing is read or written until Enable(true) is called: before that, queries return
 * empty or false and changes are ignored. Each write is followed by a sync, so other runs of the
 * program can see it at once.
 */
#include "toolkit/RememberedPlaces.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace RememberedPlaces {

namespace {

bool enabled_ = false;

const QString kRecent = QStringLiteral("recentFiles");

// ~/.config/velmora/velmora.conf (or $XDG_CONFIG_HOME/velmora/velmora.conf).
QSettings& Store()
{
    static QSettings settings(QStringLiteral("velmora"), QStringLiteral("velmora"));
    return settings;
}

// Gives one file one spelling, so duplicates are found by comparing strings: in /home,
// "a/../b.txt" becomes "/home/b.txt". Symbolic links are not resolved.
QString Absolute(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

void WriteRecent(const QStringList& files)
{
    Store().setValue(kRecent, files);
    Store().sync();
}

}  // namespace

void Enable(bool enabled) { enabled_ = enabled; }

bool Enabled() { return enabled_; }

QStringList RecentFiles()
{
    if (!enabled_)
        return {};
    Store().sync();  // another window of another run may have changed the list
    QStringList files = Store().value(kRecent).toStringList();
    // Empty entries go before the cut, so they take no place in the list.
    files.removeAll(QString());
    return files.mid(0, kMostRecent);
}

void AddRecentFile(const QString& path)
{
    if (!enabled_ || path.isEmpty())
        return;
    const QString file = Absolute(path);
    QStringList files = RecentFiles();
    // Removing before prepending moves a known file to the front: adding B to A, B, C gives B, A,
    // C. The cut then drops the oldest entry if the list is too long.
    files.removeAll(file);
    files.prepend(file);
    WriteRecent(files.mid(0, kMostRecent));
}

void ForgetRecentFile(const QString& path)
{
    if (!enabled_)
        return;
    QStringList files = RecentFiles();
    files.removeAll(Absolute(path));
    WriteRecent(files);
}

void ForgetAllRecentFiles()
{
    if (enabled_)
        WriteRecent({});
}

QString LastFolder(const QString& dialog)
{
    if (!enabled_)
        return {};
    const QString folder = Store().value(QStringLiteral("folders/") + dialog).toString();
    // A folder that has since been deleted, or was never stored, gives an empty string.
    return QFileInfo(folder).isDir() ? folder : QString();
}

void KeepFolderOf(const QString& dialog, const QString& path)
{
    if (!enabled_ || path.isEmpty())
        return;
    // Stores the folder that contains the path: "/data/x/model.txt" leaves "/data/x".
    Store().setValue(QStringLiteral("folders/") + dialog, QFileInfo(Absolute(path)).absolutePath());
    Store().sync();
}

bool RestoreGeometry(QWidget* window)
{
    if (!enabled_)
        return false;
    // The object name is the key, so windows need distinct names to keep separate geometries.
    // False tells the caller that nothing was restored.
    const QByteArray kept = Store().value(QStringLiteral("geometry/") + window->objectName()).toByteArray();
    // restoreGeometry moves a window back onto a screen that has shrunk or gone.
    return !kept.isEmpty() && window->restoreGeometry(kept);
}

void KeepGeometry(const QWidget* window)
{
    if (!enabled_)
        return;
    Store().setValue(QStringLiteral("geometry/") + window->objectName(), window->saveGeometry());
    Store().sync();
}

}  // namespace RememberedPlaces
