/*
 * Converts a SavedSystem to JSON and back, and checks what it reads. Reading passes through stages
 * that each stop at the first problem: the bytes within a size limit, the count of values, the
 * JSON syntax, the format and version, the contents, and for ReadSavedSystemFor the match with the
 * window. A failed reading carries a message and an empty system, never a half-filled one. Writing
 * builds the whole text in memory and then hands it to WriteOutputFile. TypedWith stands apart and
 * changes the decimal separator of a system already in memory.
 */
#include "engine/SavedSystem.h"

#include "engine/Bounds.h"
#include "engine/JsonLines.h"
#include "engine/SavedFileBounds.h"
#include "engine/SafeFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

namespace {

// Written by SavedSystemJson and demanded by ParseSavedSystem: with another text here, files
// already saved would be refused.
const QString kFormatName = QStringLiteral("velmora-system");
// The writer and the reader share this key and the next, so the two cannot drift apart.
const QString kDecimalSeparator = QStringLiteral("decimalSeparator");
const QString kIntensitiesReady = QStringLiteral("IntensitiesReady");

// Quotes the name just as given; unlike QuotedFileName it cuts off no folder, so the readers below
// pass a bare file name.
QString quoted(const QString& name) { return QStringLiteral("„%1“").arg(name); }

QString damaged(const QString& name, const QString& detail)
{
    return QStringLiteral("Soubor %1 je poškozený nebo to není uložené zadání systému (%2).").arg(quoted(name), detail);
}

// One line a grid row, so that the file reads as the window shows the grid.
QByteArray gridJson(const SavedGrid& grid)
{
    QList<QByteArray> rows;
    for (const QStringList& row : grid.cells) {
        QList<QByteArray> texts;
        for (const QString& cell : row)
            texts << JsonText(cell);
        rows << "[" + texts.join(", ") + "]";
    }
    // The counts are written as the grid states them, not taken from the cells. They must agree,
    // because readGrid refuses a file where they differ.
    return JsonObjectLines({{QStringLiteral("columns"), QByteArray::number(grid.columns)},
                            {QStringLiteral("rows"), QByteArray::number(grid.rows)},
                            {QStringLiteral("shown"), grid.shown ? "true" : "false"},
                            {QStringLiteral("cells"), JsonArrayLines(rows, "            ")}},
                           "        ");
}

// No window lays a grid out larger than its largest table, a header row and column included.
bool isCount(const QJsonValue& value, int largest)
{
    // The range is tested before the cast, since casting a double too large for int is undefined.
    // 3 passes; 3.5 becomes 3 in the cast, differs and fails.
    return value.isDouble() && value.toDouble() >= 0 && value.toDouble() <= largest &&
           value.toDouble() == static_cast<int>(value.toDouble());
}

// Empty when the grid is well formed, else what is wrong with it.
QString readGrid(const QString& name, const QJsonValue& value, SavedGrid& grid)
{
    const QJsonObject object = value.toObject();
    if (!value.isObject() || !object.value(QStringLiteral("cells")).isArray())
        return QStringLiteral("tabulka %1 nemá velikost a buňky").arg(name);
    // The limits allow for the label column, the count column and the header row: 101 states give
    // 103 columns and 1000 rows give 1001. Checking here also makes the toInt calls below exact.
    if (!isCount(object.value(QStringLiteral("columns")), kMaxStates + 2) ||
        !isCount(object.value(QStringLiteral("rows")), kMaxTableRows + 1))
        return QStringLiteral("tabulka %1 nemá platnou velikost, nejvýše %2 sloupců a %3 řádků")
            .arg(name)
            .arg(kMaxStates + 2)
            .arg(kMaxTableRows + 1);
    const QJsonValue shown = object.value(QStringLiteral("shown"));
    // A missing flag is accepted and reads as false; a value of another type is refused.
    if (!shown.isUndefined() && !shown.isBool())
        return QStringLiteral("u tabulky %1 chybí, zda je vidět").arg(name);
    grid.shown = shown.toBool();
    grid.columns = object.value(QStringLiteral("columns")).toInt();
    grid.rows = object.value(QStringLiteral("rows")).toInt();
    const QJsonArray rows = object.value(QStringLiteral("cells")).toArray();
    // The stated size must match the cells, so later code can rely on rows and columns when it
    // walks through them.
    if (rows.size() != grid.rows)
        return QStringLiteral("tabulka %1 má jiný počet řádků, než udává").arg(name);
    for (const QJsonValue& rowValue : rows) {
        const QJsonArray row = rowValue.toArray();
        // A value that is no array turns into an empty one, which would pass for a row in a grid
        // of 0 columns; hence the separate type test.
        if (!rowValue.isArray() || row.size() != grid.columns)
            return QStringLiteral("tabulka %1 má jiný počet sloupců, než udává").arg(name);
        QStringList texts;
        for (const QJsonValue& cell : row) {
            // Cells stay the text that was typed, so 1,50 keeps its comma and its last zero; a
            // JSON number is refused.
            if (!cell.isString())
                return QStringLiteral("buňka tabulky %1 není text").arg(name);
            texts << cell.toString();
        }
        grid.cells << texts;
    }
    return {};
}

// Fills the system as it goes and returns at the first problem, so after a failure it may be half
// filled; ParseSavedSystem then throws it away. Names are not compared with a window here, that is
// left to CheckSavedSystemFits.
QString readContents(const QJsonObject& root, SavedSystem& system)
{
    const QJsonValue fields = root.value(QStringLiteral("fields"));
    const QJsonValue checks = root.value(QStringLiteral("checks"));
    const QJsonValue grids = root.value(QStringLiteral("grids"));
    if (!root.value(QStringLiteral("window")).isString() || !fields.isObject() || !checks.isObject() ||
        !grids.isObject())
        return QStringLiteral("chybí okno, pole, zaškrtávací políčka nebo tabulky");
    system.window = root.value(QStringLiteral("window")).toString();
    const QJsonObject fieldObject = fields.toObject();
    for (auto it = fieldObject.begin(); it != fieldObject.end(); ++it) {
        if (!it.value().isString())
            return QStringLiteral("pole %1 není text").arg(it.key());
        system.fields.insert(it.key(), it.value().toString());
    }
    const QJsonObject checkObject = checks.toObject();
    for (auto it = checkObject.begin(); it != checkObject.end(); ++it) {
        if (!it.value().isBool())
            return QStringLiteral("zaškrtávací políčko %1 není ano/ne").arg(it.key());
        system.checks.insert(it.key(), it.value().toBool());
    }
    const QJsonObject gridObject = grids.toObject();
    for (auto it = gridObject.begin(); it != gridObject.end(); ++it) {
        // A fresh grid each time, because readGrid appends rows to whatever the grid already
        // holds.
        SavedGrid grid;
        const QString problem = readGrid(it.key(), it.value(), grid);
        if (!problem.isEmpty())
            return problem;
        system.grids.insert(it.key(), grid);
    }
    return {};
}

// What a version 2 file adds to the texts: the separator they were typed with and the module.
QString readWindowState(const QJsonObject& root, SavedSystem& system)
{
    // A missing key or another type gives an empty text, which fails the test below. After the
    // test the text has exactly one character, so at(0) is valid.
    const QString separator = root.value(kDecimalSeparator).toString();
    if (separator != QLatin1String(",") && separator != QLatin1String("."))
        return QStringLiteral("chybí desetinný oddělovač, čárka nebo tečka");
    system.decimalSeparator = separator.at(0);
    // A missing module gives an empty object and then an undefined value, so this one type test
    // covers all those cases.
    const QJsonValue ready = root.value(QStringLiteral("module")).toObject().value(kIntensitiesReady);
    if (!ready.isBool())
        return QStringLiteral("chybí stav modulu okna %1").arg(kIntensitiesReady);
    system.intensitiesReady = ready.toBool();
    return {};
}

QString swapped(QString text, QChar from, QChar to)
{
    // Exchanges both characters in one pass: with a comma and a point, 1.234,5 becomes 1,234.5.
    // Two replacements in a row would turn the freshly written points back into commas and give
    // 1,234,5.
    for (QChar& character : text) {
        if (character == from)
            character = to;
        else if (character == to)
            character = from;
    }
    return text;
}

}  // namespace

// Returns the system with its numbers rewritten for another decimal separator; the one passed in
// stays as it was. Since the characters are exchanged and not just replaced, converting back from
// a comma to a point and again to a comma restores the texts.
SavedSystem TypedWith(const SavedSystem& system, QChar separator)
{
    SavedSystem typed = system;
    typed.decimalSeparator = separator;
    if (separator == system.decimalSeparator)
        return typed;
    for (QString& text : typed.fields)
        text = swapped(text, system.decimalSeparator, separator);
    // Starts at 1 in both directions: row 0 is the header and column 0 holds the labels, whose
    // commas and points are not decimal separators.
    for (SavedGrid& grid : typed.grids)
        for (int row = 1; row < grid.cells.size(); ++row)
            for (int column = 1; column < grid.cells[row].size(); ++column)
                grid.cells[row][column] = swapped(grid.cells[row][column], system.decimalSeparator, separator);
    return typed;
}

QString WindowTitleInMessages(const QString& window)
{
    if (window == QLatin1String("series"))
        return QStringLiteral("sériový systém");
    if (window == QLatin1String("parallel"))
        return QStringLiteral("paralelní systém");
    if (window == QLatin1String("series-parallel"))
        return QStringLiteral("sériově - paralelní systém");
    if (window == QLatin1String("parallel-series"))
        return QStringLiteral("paralelně - sériový systém");
    // A file can name any window, so an unknown name is quoted in the message instead of being
    // treated as an error here.
    return QStringLiteral("neznámé okno %1").arg(quoted(window));
}

QByteArray SavedSystemJson(const SavedSystem& system)
{
    JsonMembers fields;
    for (auto it = system.fields.begin(); it != system.fields.end(); ++it)
        fields.append({it.key(), JsonText(it.value())});
    JsonMembers checks;
    for (auto it = system.checks.begin(); it != system.checks.end(); ++it)
        checks.append({it.key(), it.value() ? "true" : "false"});
    JsonMembers grids;
    for (auto it = system.grids.begin(); it != system.grids.end(); ++it)
        grids.append({it.key(), gridJson(it.value())});
    const JsonMembers module = {{kIntensitiesReady, system.intensitiesReady ? "true" : "false"}};
    // The version written is the current one, whatever system.version says, so a system read from
    // an older file is saved in the current format. The separator and the module state must
    // therefore be written each time, as readWindowState insists on them.
    return JsonObjectLines({{QStringLiteral("format"), JsonText(kFormatName)},
                            {QStringLiteral("version"), QByteArray::number(kSavedSystemVersion)},
                            {QStringLiteral("window"), JsonText(system.window)},
                            {kDecimalSeparator, JsonText(QString(system.decimalSeparator))},
                            {QStringLiteral("module"), JsonObjectLines(module, "    ")},
                            {QStringLiteral("fields"), JsonObjectLines(fields, "    ")},
                            {QStringLiteral("checks"), JsonObjectLines(checks, "    ")},
                            {QStringLiteral("grids"), JsonObjectLines(grids, "    ")}},
                           "") +
           "\n";
}

SavedSystemReading ParseSavedSystem(const QByteArray& json, const QString& name)
{
    // Comes before the parser because it counts values without building them, so an oversized file
    // is turned away before the parse takes memory for it.
    if (const QString shape = SavedShapeProblem(json); !shape.isEmpty())
        return {false, {}, damaged(name, shape)};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // The parser counts from 0 and the message from 1.
    if (parseError.error != QJsonParseError::NoError)
        return {false, {}, damaged(name, QStringLiteral("chyba zápisu JSON na znaku %1").arg(parseError.offset + 1))};
    const QJsonObject root = document.object();
    // The format is checked before the version, so a foreign JSON file is called damaged and not
    // saved by a newer program.
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != kFormatName ||
        !root.value(QStringLiteral("version")).isDouble())
        return {false, {}, damaged(name, QStringLiteral("chybí označení formátu a jeho verze"))};
    // A version is a whole number; any other is named as the file gives it, not as 0.
    const double given = root.value(QStringLiteral("version")).toDouble();
    // Turns away 0, negative numbers and fractions; 2.5 appears in the message as 2.5.
    if (given != std::floor(given) || given < 1)
        return {false, {}, damaged(name, QStringLiteral("neplatná verze formátu %1").arg(QString::number(given, 'g', QLocale::FloatingPointShortest)))};
    // A newer file is not damaged, so it gets its own message. From here on the version lies
    // between 1 and kSavedSystemVersion, and the cast to int below loses nothing.
    if (given > kSavedSystemVersion)
        return {false, {},
                QStringLiteral("Soubor %1 byl uložen novější verzí programu (formát verze %2), tato verze umí "
                               "otevřít formát nejvýše verze %3.")
                    .arg(quoted(name))
                    .arg(QString::number(given, 'g', QLocale::FloatingPointShortest))
                    .arg(kSavedSystemVersion)};
    SavedSystemReading reading{true, {}, {}};
    reading.system.version = static_cast<int>(given);
    QString problem = readContents(root, reading.system);
    // Version 1 files hold neither the separator nor the module state, so those two members keep
    // their defaults and their absence is no fault.
    if (problem.isEmpty() && reading.system.version >= 2)
        problem = readWindowState(root, reading.system);
    if (!problem.isEmpty())
        return {false, {}, damaged(name, problem)};
    return reading;
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes) { return WriteOutputFile(path, bytes); }

SavedSystemReading ReadSavedSystem(const QString& path)
{
    const FileReading file = ReadSavedFileBytes(path);
    // The message already names the file and the cause, so it is passed on without the wording for
    // damaged files.
    if (!file.ok)
        return {false, {}, file.error};
    return ParseSavedSystem(file.bytes, QFileInfo(path).fileName());
}

// Empty when the system belongs to this window. The window is compared first, because with the
// wrong one the unknown fields would wrongly be blamed on damage.
QString CheckSavedSystemFits(const SavedSystem& system, const SystemDescription& window, const QString& name)
{
    if (system.window != window.window)
        return QStringLiteral("Soubor %1 obsahuje zadání jiného okna (%2), do okna %3 ho nelze otevřít.")
            .arg(quoted(name), WindowTitleInMessages(system.window), WindowTitleInMessages(window.window));
    // Goes one way only: each name in the file must exist in the window, while a name that only
    // the window has is not reported.
    for (const QString& field : system.fields.keys())
        if (!window.fields.contains(field))
            return damaged(name, QStringLiteral("okno nemá pole %1").arg(field));
    for (const QString& box : system.checks.keys())
        if (!window.checks.contains(box))
            return damaged(name, QStringLiteral("okno nemá zaškrtávací políčko %1").arg(box));
    for (const QString& grid : system.grids.keys())
        if (!window.grids.contains(grid))
            return damaged(name, QStringLiteral("okno nemá tabulku %1").arg(grid));
    return {};
}

SavedSystemReading ReadSavedSystemFor(const QString& path, const SystemDescription& window)
{
    SavedSystemReading reading = ReadSavedSystem(path);
    if (!reading.ok)
        return reading;
    const QString problem = CheckSavedSystemFits(reading.system, window, QFileInfo(path).fileName());
    // The system was read without trouble but does not fit, so it is dropped and the caller gets
    // only the message.
    if (!problem.isEmpty())
        return {false, {}, problem};
    return reading;
}

// The JSON is complete before the file is touched. Returns an empty text on success, else the
// message for the user.
QString WriteSavedSystem(const QString& path, const SavedSystem& system)
{
    return WriteWholeFile(path, SavedSystemJson(system));
}
