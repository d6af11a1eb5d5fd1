#pragma once
// What the program remembers between runs, in the user's configuration folder: the files opened
// or saved last, the folder each file dialog was in, and where each window was on the screen.
// None of it is an input: a fresh window holds what it always holds, wherever it opens.
//
// Nothing is read or written until the program's own start enables it, so a test or another
// program that builds the windows on its own application never meets what a user left behind.
#include <QString>
#include <QStringList>

class QWidget;

namespace RememberedPlaces {

// main() calls this once; until then every query gives nothing and every change is dropped.
void Enable(bool enabled = true);
bool Enabled();

// The files most recently opened or saved, newest first, at most kMostRecent.
constexpr int kMostRecent = 8;
QStringList RecentFiles();
void AddRecentFile(const QString& path);
void ForgetRecentFile(const QString& path);
void ForgetAllRecentFiles();

// The folder a file dialog of this kind ("open", "save", "export", "chart") was last left in;
// empty before the first time.
QString LastFolder(const QString& dialog);
void KeepFolderOf(const QString& dialog, const QString& path);

// A window takes back the size and place it had when it was last hidden, as far as its screen
// still holds them; false when nothing is remembered (the window keeps its own opening place).
bool RestoreGeometry(QWidget* window);
void KeepGeometry(const QWidget* window);

}  // namespace RememberedPlaces
