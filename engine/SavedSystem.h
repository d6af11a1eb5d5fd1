#pragma once
// A system as the user typed it, saved to a small JSON file (".velmora.json"): the window it
// belongs to, every input field's text, every check box and every cell of the input grids with
// the grids' sizes. Texts are kept exactly as typed, so opening a saved system and saving it
// again gives the same file.
#include "engine/SystemDescription.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct SavedGrid {
    int columns = 0;
    int rows = 0;
    bool shown = false;
    QList<QStringList> cells;  // rows × columns texts, row 0 the header row
};

struct SavedSystem {
    QString window;
    QMap<QString, QString> fields;
    QMap<QString, bool> checks;
    QMap<QString, SavedGrid> grids;
};

// The version written; a file of a later version is refused rather than half understood.
inline constexpr int kSavedSystemVersion = 1;
inline const QString kSavedSystemSuffix = QStringLiteral(".velmora.json");

// A reading either holds the system or says, in the user's words, what is wrong with the file.
struct SavedSystemReading {
    bool ok = false;
    SavedSystem system;
    QString error;
};

QByteArray SavedSystemJson(const SavedSystem& system);
// `name` is how the messages call the file.
SavedSystemReading ParseSavedSystem(const QByteArray& json, const QString& name);
// Any window's file.
SavedSystemReading ReadSavedSystem(const QString& path);
// Only a file of the described window, naming nothing the window lacks.
SavedSystemReading ReadSavedSystemFor(const QString& path, const SystemDescription& window);
QString CheckSavedSystemFits(const SavedSystem& system, const SystemDescription& window, const QString& name);

// Each returns the empty text when written, else what went wrong.
QString WriteSavedSystem(const QString& path, const SavedSystem& system);
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

// The window's name as the messages give it ("sériový systém").
QString WindowTitleInMessages(const QString& window);
