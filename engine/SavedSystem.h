#pragma once
// A system as the user left it in its window, saved to a small JSON file (".velmora.json"): the
// window it belongs to, every input field's text, every check box, every cell of the input grids
// with the grids' sizes and visibility, what the layout buttons left in the window's module
// (IntensitiesReady) and the decimal separator the texts were typed with. Texts are kept exactly
// as typed, so opening a saved system and saving it again gives the same file.
//
// Version 1 files hold no module and no separator: their texts were typed with the decimal comma,
// the only separator the program's messages speak of, and opening lays their grids out anew.
#include "engine/SystemDescription.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The version written; a file of a later version is refused rather than half understood.
inline constexpr int kSavedSystemVersion = 2;
inline const QString kSavedSystemSuffix = QStringLiteral(".velmora.json");

struct SavedGrid {
    int columns = 0;
    int rows = 0;
    bool shown = false;
    QList<QStringList> cells;  // rows × columns texts, row 0 the header row
};

struct SavedSystem {
    int version = kSavedSystemVersion;  // as read; a file is always written in the latest version
    QString window;
    QChar decimalSeparator = QLatin1Char(',');
    bool intensitiesReady = false;
    QMap<QString, QString> fields;
    QMap<QString, bool> checks;
    QMap<QString, SavedGrid> grids;
};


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

// The system with every text as it reads where numbers are typed with `separator`: where the
// file's separator differs, the two characters swap places in every field and every typed cell
// (the labels the layouts write in row 0 and column 0 are no numbers and stay). A text that was
// refused stays refused.
SavedSystem TypedWith(const SavedSystem& system, QChar separator);

// The window's name as the messages give it ("sériový systém").
QString WindowTitleInMessages(const QString& window);
