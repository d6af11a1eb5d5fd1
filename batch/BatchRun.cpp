/*
 * Computes a saved system without showing a window and returns the results as JSON, CSV or PDF
 * bytes with an exit status. RunCommandLine prepares the application, separator and language,
 * RunBatch checks the options, and run reads the file into a PlainWindow, where computeFrom types
 * the overrides and presses the buttons. A BatchResult carries status, output and messages back
 * up, and RunCommandLine writes them out. The decimal separator is shared by the whole program, so
 * reading, computing and formatting all have to happen while run holds it.
 */
#include "batch/BatchRun.h"

#include "engine/JsonLines.h"
#include "engine/Language.h"
#include "engine/ModelNotes.h"
#include "engine/ReportContent.h"
#include "engine/PlainWindow.h"
#include "batch/Systems.h"
#include "engine/ResultTables.h"
#include "engine/SafeFiles.h"
#include "engine/SavedSystem.h"
#include "batch/Sweep.h"
#include "batch/TerminalOutput.h"
#include "numbers/NumberRules.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

#ifndef VELMORA_VERSION
// Stands in when the build defines no version.
#define VELMORA_VERSION "unknown"
#endif

namespace {

// A run that stops with no results: empty output and a single message.
BatchResult unreadable(const QString& message) { return {kUnreadable, {}, {message}}; }

// A --set of one field or one cell, typed into the opened window; empty when typed, else what is
// wrong with it. A cell must lie within its grid as the window has it.
QString applyOverride(const QString& setting, PlainWindow& plain, const QString& option = QStringLiteral("--set"))
{
    // The dot also matches line breaks, so a text of several lines is taken whole. Only the first
    // "=" separates: "A=b=c" types "b=c" into A.
    static const QRegularExpression cellSetting(QStringLiteral("^(\\w+)\\[(\\d+),(\\d+)\\]=(.*)$"),
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression fieldSetting(QStringLiteral("^(\\w+)=(.*)$"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    const SystemDescription& window = plain.description();
    DataSystemIO& io = plain.io();
    // The two forms cannot be confused, since a field name is made of word characters and admits
    // no bracket.
    if (const auto cell = cellSetting.match(setting); cell.hasMatch()) {
        const QString grid = cell.captured(1);
        if (!window.grids.contains(grid))
            return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Volba %1 %2: okno nemá tabulku %3."))).arg(option, setting, grid);
        // Handled apart from the range check below, whose message would otherwise give the last
        // column or row as -1.
        if (io.columnCount(grid) == 0 || io.rowCount(grid) == 0)
            return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Volba %1 %2: tabulka %3 nemá v souboru žádnou buňku."))).arg(option, setting, grid);
        // An index past the integers is past every grid too, never the cell 0.
        bool columnRead = false, rowRead = false;
        // The pattern admits digits alone, so a negative index fails to match and gets the message
        // about the form of the setting.
        const int column = cell.captured(2).toInt(&columnRead);
        const int row = cell.captured(3).toInt(&rowRead);
        if (!columnRead || !rowRead || column >= io.columnCount(grid) || row >= io.rowCount(grid))
            return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Volba %1 %2: buňka leží mimo tabulku %3, která má v souboru sloupce 0 až %4 a "
                                  "řádky 0 až %5.")))
                .arg(option, setting, grid)
                .arg(io.columnCount(grid) - 1)
                .arg(io.rowCount(grid) - 1);
        // The text goes in as typed, with no check that it is a number; an empty one is accepted
        // too.
        io.typeCell(grid, column, row, cell.captured(4));
        return {};
    }
    if (const auto field = fieldSetting.match(setting); field.hasMatch()) {
        if (!window.fields.contains(field.captured(1)))
            return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Volba %1 %2: okno nemá pole %3."))).arg(option, setting, field.captured(1));
        io.type(field.captured(1), field.captured(2));
        return {};
    }
    return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Volba %1 %2 musí mít tvar POLE=TEXT nebo TABULKA[sloupec,řádek]=TEXT."))).arg(option, setting);
}

// A cell --set of a grid the window has but the file leaves out is refused: the file says nothing
// of that grid to type into. Empty when the file holds the grid or the setting is no cell.
QString gridInFile(const QString& setting, const SystemDescription& window, const SavedSystem& system)
{
    static const QRegularExpression cellSetting(QStringLiteral("^(\\w+)\\[\\d+,\\d+\\]="));
    // For a field setting the match fails and the capture is empty, so it passes here. A grid the
    // window lacks passes as well, because applyOverride has its own message for that.
    const QString grid = cellSetting.match(setting).captured(1);
    if (grid.isEmpty() || !window.grids.contains(grid) || system.grids.contains(grid))
        return {};
    return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Volba --set %1: soubor tabulku %2 neobsahuje."))).arg(setting, grid);
}

QByteArray textsLine(const QStringList& texts)
{
    // The list stays on one line: two texts give ["a", "b"], none gives [].
    QList<QByteArray> items;
    for (const QString& text : texts)
        items << JsonText(text);
    return "[" + items.join(", ") + "]";
}

// RunBatch fills this by position, so the order of the fields is part of its use; two neighbouring
// texts swapped here would still compile there.
struct Request {
    QString file;
    QString format;
    QString output;
    QStringList settings;
    QString separator;  // empty: the file's own
    bool layout = false;
    QString sweep;
    QStringList picks;
};

// What every output repeats of its run: the file, the overrides and the decimal separator.
JsonMembers echoMembers(const Request& request)
{
    QList<QByteArray> settings;
    for (const QString& setting : request.settings)
        settings << JsonText(setting);
    // The separator is the one in force for the run, not necessarily the file's, since
    // --decimal-separator may replace it.
    return {{QStringLiteral("file"), JsonText(request.file)},
            {QStringLiteral("decimalSeparator"), JsonText(QString(DecimalSeparator()))},
            {QStringLiteral("overrides"), "[" + settings.join(", ") + "]"}};
}

QString criticalTimeOf(const PlainWindow& window)
{
    // A null text means the field is hidden, an empty one that it is visible but blank. Callers
    // must test isNull to tell them apart.
    const QString critical = window.description().criticalTime;
    return window.io().visible(critical) ? window.io().fieldText(critical) : QString();
}

QByteArray criticalTimeJson(const PlainWindow& window)
{
    const QString critical = criticalTimeOf(window);
    // A hidden critical time is written as null, a blank one as an empty text.
    return critical.isNull() ? QByteArray("null") : JsonText(critical);
}

QList<ShownTable> shownTables(const PlainWindow& window)
{
    // Visibility is asked of the window itself, so result tables it has not revealed stay out of
    // the output.
    return ShownResultTables(window.description(), window.io(),
                             [&](const QString& grid) { return window.io().visible(grid); });
}

QByteArray notesJson(const QList<ModelNote>& notes)
{
    QList<QByteArray> items;
    for (const ModelNote& note : notes) {
        QList<QByteArray> cells;
        // A cell is written as grid, column, row, the same order as in --set.
        for (const NotedCell& cell : note.cells)
            cells << "[" + JsonText(cell.grid) + ", " + JsonText(cell.column) + ", " + JsonText(cell.row) + "]";
        items << JsonObjectLines({{QStringLiteral("text"), JsonText(note.text)},
                                  {QStringLiteral("cells"), JsonArrayLines(cells, "            ")}},
                                 "        ");
    }
    return JsonArrayLines(items, "    ");
}

// One line a table row and one line a curve point.
QByteArray resultsJson(const PlainWindow& window, const Request& request)
{
    QList<QByteArray> tablesJson;
    for (const ShownTable& table : shownTables(window)) {
        QList<QByteArray> rows;
        // Row 0 is the header and is written separately, so the data start at 1.
        for (int row = 1; row < table.rows.size(); ++row)
            rows << textsLine(table.rows[row]);
        // value(0) gives an empty list for a table without rows, where indexing would run past the
        // end.
        tablesJson << JsonObjectLines({{QStringLiteral("grid"), JsonText(table.grid)},
                                       {QStringLiteral("heading"), JsonText(table.heading)},
                                       {QStringLiteral("header"), textsLine(table.rows.value(0))},
                                       {QStringLiteral("rows"), JsonArrayLines(rows, "            ")}},
                                      "        ");
    }
    JsonMembers curves;
    // All three curves are listed even when one has no points; it then appears as an empty array.
    for (int curve = 1; curve <= 3; ++curve) {
        QList<QByteArray> points;
        for (const QPointF& point : window.io().points(curve))
            points << "[" + JsonText(point.x()) + ", " + JsonText(point.y()) + "]";
        curves.append({QStringLiteral("Series%1").arg(curve), JsonArrayLines(points, "        ")});
    }
    // The members come out in the order given here. The key of the critical time is the field's
    // own name, taken from the window's description.
    return JsonObjectLines(JsonMembers{{QStringLiteral("window"), JsonText(window.description().window)}} +
                               echoMembers(request) +
                               JsonMembers{{QStringLiteral("tables"), JsonArrayLines(tablesJson, "    ")},
                                           {window.description().criticalTime, criticalTimeJson(window)},
                                           {QStringLiteral("curves"), JsonObjectLines(curves, "    ")},
                                           {QStringLiteral("notes"), notesJson(PlainWindowNotes(window))}},
                           "") +
           "\n";
}

QByteArray resultsCsv(const PlainWindow& window)
{
    // Uses the same tables, critical time and notes as the JSON output, so the formats agree on
    // what the window shows.
    return ResultsCsv(window.description(), window.io(), shownTables(window), criticalTimeOf(window),
                      NoteTexts(PlainWindowNotes(window)));
}

QByteArray resultsPdf(const PlainWindow& window, const Request& request, const ReportWriter& report)
{
    const DataSystemIO& io = window.io();
    // The report names the file without its directory and carries the current time, so two runs
    // over one file can differ in their bytes.
    return report(CollectReport(window.description(), io, [&io](const QString& grid) { return io.visible(grid); },
                                {io.points(1), io.points(2), io.points(3)}, QFileInfo(request.file).fileName(),
                                QDateTime::currentDateTime()));
}

QByteArray formatted(const PlainWindow& window, const Request& request, const ReportWriter& report)
{
    // RunBatch has already limited the format to three values, so whatever is neither csv nor pdf
    // is json.
    if (request.format == QLatin1String("csv"))
        return resultsCsv(window);
    if (request.format == QLatin1String("pdf"))
        return resultsPdf(window, request, report);
    return resultsJson(window, request);
}

int statusOf(const PressOutcome& press)
{
    // Finished, refused, and everything else as a number error, which become the exit statuses 0,
    // 1 and 2 listed in the help text.
    return press.kind == PressOutcome::Finished ? kComputed
           : press.kind == PressOutcome::Refused ? kRefused
                                                 : kNumberError;
}

// The numbers of a run are read and written with its decimal separator; the one before comes back.
class SeparatorOfRun {
public:
    // The old separator is saved in the initialiser, before the body replaces it.
    explicit SeparatorOfRun(QChar separator) : before_(DecimalSeparator()) { SetDecimalSeparator(separator); }
    // Runs on each return path out of run, so an early refusal restores the separator too.
    ~SeparatorOfRun() { SetDecimalSeparator(before_); }
    // A copy would set the old separator back when it was destroyed, possibly in the middle of the
    // run.
    SeparatorOfRun(const SeparatorOfRun&) = delete;
    SeparatorOfRun& operator=(const SeparatorOfRun&) = delete;

private:
    QChar before_;
};

// One computation from the opened window: the overrides typed, the layouts pressed when asked
// for, then "Počítej". A version 1 file whose layout refused on opening ends there, unless the
// layouts are pressed anew. Returns the status, or kUnreadable with `problem` for an override.
int computeFrom(PlainWindow& plain, const QStringList& settings, bool layout, QString& problem,
                const QString& swept = {})
{
    // Settings are typed in the order given, so the last one wins when two name the same field.
    // The first that cannot be applied ends the computation.
    for (const QString& setting : settings) {
        problem = applyOverride(setting, plain);
        if (!problem.isEmpty())
            return kUnreadable;
    }
    // The swept value is typed after the settings and so replaces a --set of the same target.
    if (!swept.isEmpty()) {
        problem = applyOverride(swept, plain, QStringLiteral("--sweep"));
        if (!problem.isEmpty())
            return kUnreadable;
    }
    if (plain.lastPress().kind != PressOutcome::Finished && !layout)
        return statusOf(plain.lastPress());
    if (layout)
        for (const LayoutStep& step : plain.description().layout)
            if (!plain.press(step.button))
                return statusOf(plain.lastPress());
    // The result of the press is not needed here, as lastPress holds the outcome that becomes the
    // status.
    plain.press(plain.description().computeButton);
    return statusOf(plain.lastPress());
}

QJsonArray tablesValue(const PlainWindow& window)
{
    // Holds the same members as the tables in resultsJson, but as JSON values, because each sweep
    // record is written compactly on one line.
    QJsonArray tables;
    for (const ShownTable& table : shownTables(window)) {
        QJsonArray rows;
        for (int row = 1; row < table.rows.size(); ++row)
            rows.append(QJsonArray::fromStringList(table.rows[row]));
        tables.append(QJsonObject{{"grid", table.grid},
                                  {"heading", table.heading},
                                  {"header", QJsonArray::fromStringList(table.rows.value(0))},
                                  {"rows", rows}});
    }
    return tables;
}

QString pickedText(const PlainWindow& window, const PickedCell& pick)
{
    const DataSystemIO& io = window.io();
    // Whatever is not an input grid of the window counts as a result grid. Results must be visible
    // to be picked, while an input grid is read whether visible or not.
    const bool result = !window.description().grids.contains(pick.grid);
    // The sizes are checked for each value anew, and a cell beyond them gives an empty text where
    // an error would end the sweep.
    if ((result && !io.visible(pick.grid)) || pick.column >= io.columnCount(pick.grid) ||
        pick.row >= io.rowCount(pick.grid))
        return {};
    return io.cellText(pick.grid, pick.column, pick.row);
}

// Every value of the sweep computed from one opening: a JSON line or a CSV row each.
BatchResult sweepFrom(const PlainWindow& opened, const Request& request, const Sweep& sweep,
                      const QList<PickedCell>& picks)
{
    BatchResult result;
    const bool csv = request.format == QLatin1String("csv");
    QString table;
    if (csv) {
        // These columns must stay in step with the row built for each value below; the picks
        // follow in the same order in both.
        QStringList header = {QStringLiteral("Soubor"), QStringLiteral("Přepsáno"), QStringLiteral("Desetinný oddělovač"),
                              sweep.target, QStringLiteral("Návratový kód"), QStringLiteral("Hlášení"),
                              opened.description().criticalTime};
        for (const PickedCell& pick : picks)
            header << pick.name;
        table = CsvLine(header);
    }
    QJsonArray overrides = QJsonArray::fromStringList(request.settings);
    for (const QString& value : sweep.values) {
        // Every value starts from its own copy of the opened window, so that it does not build on
        // what the previous value typed or computed.
        PlainWindow plain(opened);
        QString problem;
        const int status =
            computeFrom(plain, request.settings, request.layout, problem, sweep.target + QLatin1Char('=') + value);
        // An override that cannot be typed ends the whole sweep and drops the lines gathered so
        // far. A refusal or a number error is instead recorded in its own line and the sweep goes
        // on.
        if (status == kUnreadable)
            return unreadable(problem);
        // The worst status wins: values ending with 0, 2 and 1 give 2. This relies on the status
        // constants rising with severity.
        result.status = std::max(result.status, status);
        // The messages go into the record or row of their value. result.messages is left empty, so
        // they are not repeated on standard error.
        const QStringList messages = plain.messages();
        const QString critical = criticalTimeOf(plain);
        if (csv) {
            QStringList row = {request.file, request.settings.join(QLatin1Char(' ')), QString(DecimalSeparator()),
                               value, QString::number(status), messages.join(QStringLiteral(" | ")), critical};
            for (const PickedCell& pick : picks)
                row << pickedText(plain, pick);
            table += CsvLine(row);
            continue;
        }
        // QJsonObject keeps its keys sorted, so the members do not appear in the order written
        // here.
        QJsonObject record{{"file", request.file},
                           {"decimalSeparator", QString(DecimalSeparator())},
                           {"overrides", overrides},
                           {"sweep", sweep.target},
                           {"value", value},
                           {"status", status},
                           {"messages", QJsonArray::fromStringList(messages)},
                           {plain.description().criticalTime, critical.isNull() ? QJsonValue() : QJsonValue(critical)},
                           {"tables", tablesValue(plain)}};
        // The member "picked" is present just when --pick was given.
        if (!picks.isEmpty()) {
            QJsonObject picked;
            for (const PickedCell& pick : picks)
                picked.insert(pick.name, pickedText(plain, pick));
            record.insert("picked", picked);
        }
        // Compact JSON has no line breaks, as those inside texts are escaped, which keeps one
        // record to a line.
        result.output += QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
    }
    if (csv)
        result.output = CsvFile(table);
    return result;
}

// The input is never an output: not by its name, a link or a descriptor.
bool writesOverInput(const Request& request)
{
    // With no --output the results go to standard output, which the shell may have redirected to
    // the input itself; hence the comparison by descriptor.
    if (request.output.isEmpty())
        return SameFile(STDOUT_FILENO, request.file);
    // An output name may stand for an open descriptor. A negative result means it does not, and
    // then the two files are compared by name.
    const int descriptor = NamedDescriptor(request.output);
    return descriptor >= 0 ? SameFile(descriptor, request.file) : SameFile(request.output, request.file);
}

BatchResult run(const Request& request, const ReportWriter& report)
{
    // Checked first, before anything is read or computed, and given in both languages at once.
    if (writesOverInput(request))
        return unreadable(QStringLiteral("Výstup %1 je vstupní soubor %2, ten se nepřepisuje. / The output %1 is the "
                                         "input file %2, which is never overwritten.")
                              .arg(request.output.isEmpty() ? QStringLiteral("(standardní výstup / standard output)")
                                                            : request.output,
                                   request.file));
    SavedSystemReading reading = ReadSavedSystem(request.file);
    if (!reading.ok)
        return unreadable(reading.error);
    const QString name = QFileInfo(request.file).fileName();
    // FindSystem gives null for a window the program does not have, so the pointer must be tested
    // before the checks that dereference it.
    const SystemDescription* window = FindSystem(reading.system.window);
    if (!window)
        return unreadable(Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Soubor „%1“ patří oknu, které program nemá (%2).")))
                              .arg(name, reading.system.window));
    // This and the following checks all come before the window is opened, so a file or option that
    // does not fit stops the run before any text is typed.
    if (const QString problem = CheckSavedSystemFits(reading.system, *window, name); !problem.isEmpty())
        return unreadable(problem);
    for (const QString& setting : request.settings)
        if (const QString problem = gridInFile(setting, *window, reading.system); !problem.isEmpty())
            return unreadable(problem);
    QList<PickedCell> picks;
    // ParsePicks reports a problem through its result and fills the list through its last
    // argument. Without --sweep the list stays empty, since RunBatch refuses a lone --pick.
    if (const QString problem = ParsePicks(request.picks, *window, picks); !problem.isEmpty())
        return unreadable(problem);

    // The file's texts read as they read in the window that saved them, unless asked otherwise.
    const SeparatorOfRun separator(request.separator.isEmpty() ? reading.system.decimalSeparator
                                                               : request.separator.at(0));
    // Has to follow the change of separator: the file's texts are converted to the one now in
    // force, and the computation and output below use it as well.
    PlainWindow opened(*window);
    opened.open(TypedWith(reading.system, DecimalSeparator()));

    BatchResult result;
    if (!request.sweep.isEmpty()) {
        const Sweep sweep = ParseSweep(request.sweep);
        if (!sweep.error.isEmpty())
            return unreadable(sweep.error);
        result = sweepFrom(opened, request, sweep, picks);
        // The message is already in this result, so it is returned as it stands and the output
        // file is not touched.
        if (result.status == kUnreadable)
            return result;
    } else {
        QString problem;
        result.status = computeFrom(opened, request.settings, request.layout, problem);
        // Only an override that could not be typed ends here. After a refusal or a number error
        // the output is still formatted and written, and the status tells them apart.
        if (result.status == kUnreadable)
            return unreadable(problem);
        result.messages = opened.messages();
        result.output = formatted(opened, request, report);
    }
    if (!request.output.isEmpty()) {
        // When the file cannot be written, the failure replaces the result, along with the
        // window's messages and the computed status.
        if (const QString problem = WriteWholeFile(request.output, result.output); !problem.isEmpty())
            return unreadable(problem);
        // Emptied because the results are in the file now; otherwise RunCommandLine would write
        // them to standard output as well.
        result.output.clear();
    }
    return result;
}

// Every option of the command line, once: the parser knows these, those given once at the most
// are checked from here, and --help describes them in this order, which is that of OptionId.
enum OptionId { kBatch, kFormat, kOutput, kSet, kLayout, kSeparator, kSweep, kPick, kHelp, kVersion, kLanguage, kOptions };

// An option's lines in --help: the option with its value as the reader writes it ("SOUBOR"), and
// what it does, a line each.
struct OptionHelp {
    // Empty for an option that takes no value.
    QString value;
    QString lines;
};

struct CommandOption {
    QCommandLineOption option;
    bool once;  // given twice, the run is refused
    // One entry for each way of writing the option: --set has two, for a field and for a cell.
    std::vector<OptionHelp> help;
};

const std::vector<CommandOption>& Options()
{
    // Built on the first call and kept, so the references handed out by Option stay valid.
    static const std::vector<CommandOption> options{
        {QCommandLineOption(QStringLiteral("batch"), {}, QStringLiteral("file")), true,
         {{QStringLiteral("SOUBOR"),
           QStringLiteral("Spočítá uložené zadání bez oken, stejně jako jeho okno po otevření souboru\n"
                          "a stisku „Počítej“.\n"
                          "Computes a saved system with no window, as its window does after opening\n"
                          "the file and pressing \"Počítej\".")}}},
        {QCommandLineOption(QStringLiteral("format"), {}, QStringLiteral("format"), QStringLiteral("json")), true,
         {{QStringLiteral("json|csv|pdf"),
           QStringLiteral("json (výchozí): soubor, přepsání, oddělovač, výsledkové tabulky, jak je okno\n"
                          "ukazuje, KritCas, tři křivky a poznámky k modelu; csv: zadání, tabulky, KritCas\n"
                          "a poznámky jako export okna; pdf: zpráva okna.\n"
                          "json (default): the file, the overrides, the separator, the result tables as\n"
                          "the window shows them, KritCas, the three curves and the notes on the model;\n"
                          "csv: the inputs, the tables, KritCas and the notes as the window's export\n"
                          "writes them; pdf: the window's report.")}}},
        {QCommandLineOption(QStringLiteral("output"), {}, QStringLiteral("file")), true,
         {{QStringLiteral("SOUBOR"),
           QStringLiteral("Zapíše výsledky do souboru místo na standardní výstup.\n"
                          "Writes the results to a file instead of standard output.")}}},
        {QCommandLineOption(QStringLiteral("set"), {}, QStringLiteral("setting")), false,
         {{QStringLiteral("POLE=TEXT"),
           QStringLiteral("Po otevření souboru napíše text do pole, jako by ho napsal uživatel\n"
                          "(lze opakovat).\n"
                          "After opening the file, types the text into a field as a user would\n"
                          "(repeatable).")},
          {QStringLiteral("TABULKA[sloupec,řádek]=TEXT"),
           QStringLiteral("Napíše text do buňky vstupní tabulky. / Types into a cell of an input grid.")}}},
        {QCommandLineOption(QStringLiteral("layout")), false,
         {{QString(),
           QStringLiteral("Po přepsání stiskne tlačítka rozvržení tabulek s jejich kontrolami.\n"
                          "Presses the layout buttons after the overrides, with their checks.")}}},
        {QCommandLineOption(QStringLiteral("decimal-separator"), {}, QStringLiteral("separator")), true,
         {{QStringLiteral(",|."),
           QStringLiteral("Desetinný oddělovač výpočtu; výchozí je oddělovač, se kterým byl soubor\n"
                          "uložen. Texty souboru se převedou.\n"
                          "The decimal separator of the run; by default the one the file was saved\n"
                          "with. The file's texts are converted.")}}},
        // Given twice, a sweep is refused by a message of its own, after the other options' checks.
        {QCommandLineOption(QStringLiteral("sweep"), {}, QStringLiteral("sweep")), false,
         {{QStringLiteral("POLE=OD:DO:KROK | POLE=A;B;C"),
           QStringLiteral("Spočítá výsledek pro každou hodnotu pole nebo buňky: json po řádcích\n"
                          "(JSON Lines), nebo csv s řádkem na hodnotu.\n"
                          "Computes one result per value of a field or cell: JSON Lines, or CSV\n"
                          "with one row per value.")}}},
        {QCommandLineOption(QStringLiteral("pick"), {}, QStringLiteral("cell")), false,
         {{QStringLiteral("TABULKA[sloupec,řádek]"),
           QStringLiteral("Buňka výsledku, kterou řádek sweepu uvede (lze opakovat).\n"
                          "A result cell each row of a sweep gives (repeatable).")}}},
        {QCommandLineOption(QStringList{QStringLiteral("help"), QStringLiteral("h")}), false,
         {{QString(), QStringLiteral("Vypíše tuto nápovědu. / Prints this help.")}}},
        {QCommandLineOption(QStringList{QStringLiteral("version"), QStringLiteral("v")}), false,
         {{QString(), QStringLiteral("Vypíše verzi programu. / Prints the program's version.")}}},
        // The language was chosen by the start already (RunCommandLine).
        {QCommandLineOption(QStringLiteral("language"), {}, QStringLiteral("language")), false,
         {{QStringLiteral("cs|en"),
           QStringLiteral("Jazyk hlášení a oken; jinak ten zvolený naposledy v menu Nápověda › Jazyk,\n"
                          "nebo jazyk místního nastavení (anglické en_*, jinak čeština).\n"
                          "The language of the messages and windows; else the one chosen last in\n"
                          "Nápověda › Jazyk, or that of the regional settings (English for en_*,\n"
                          "Czech otherwise).")}}},
    };
    // Compares the count alone, and only in builds with assertions on. A new option needs the same
    // position in the enum and in this list, or Option returns a different one.
    Q_ASSERT(options.size() == kOptions);
    return options;
}

const QCommandLineOption& Option(OptionId id) { return Options()[size_t(id)].option; }

// "  --batch SOUBOR     Spočítá ...": the option and its names, then its lines from the column
// where every description starts, on a line of their own when the option reaches that far.
QString helpLines(const QCommandLineOption& option, const OptionHelp& help)
{
    // Counts the two leading spaces, the option and the padding after it.
    constexpr int kDescriptionColumn = 21;
    const QString indent(kDescriptionColumn, QLatin1Char(' '));
    QString head = QStringLiteral("  ");
    // A size above 2 means a name already follows the two leading spaces, so a comma is due: "
    // --help, -h". One-letter names take a single dash.
    for (const QString& name : option.names())
        head += (head.size() > 2 ? QStringLiteral(", ") : QString()) + (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    if (!help.value.isEmpty())
        head += QLatin1Char(' ') + help.value;
    // At least two spaces must remain before the description. "  --batch SOUBOR" is 16 long and 18
    // fits in 21, so it is padded; "  --format json|csv|pdf" is 23 long and its description moves
    // to the next line.
    QString text = head.size() + 2 <= kDescriptionColumn ? head.leftJustified(kDescriptionColumn) : head + QLatin1Char('\n') + indent;
    const QStringList lines = help.lines.split(QLatin1Char('\n'));
    // The first line continues the head, which already ends at the column; the others need the
    // indent.
    for (int i = 0; i < lines.size(); ++i)
        text += (i > 0 ? indent : QString()) + lines[i] + QLatin1Char('\n');
    return text;
}

// The parser's complaint in both languages.
QString optionError(const QCommandLineParser& parser)
{
    // An unknown option is reported ahead of a missing value, and only the first one is named.
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString option = parser.unknownOptionNames().first();
        const QString dashes = option.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
        return QStringLiteral("Neznámá volba %1%2. / Unknown option %1%2. (velmora --help)").arg(dashes, option);
    }
    // Recognises the parser's English wording to name the option in both languages. Any other
    // wording falls through and is passed on as the parser gave it.
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.?$"));
    if (const auto match = missing.match(parser.errorText()); match.hasMatch())
        return QStringLiteral("Volbě %1 chybí hodnota. / Missing value after %1. (velmora --help)").arg(match.captured(1));
    return parser.errorText() + QStringLiteral(" (velmora --help)");
}

}  // namespace

QString VelmoraVersion() { return QStringLiteral(VELMORA_VERSION); }

QString BatchHelpText()
{
    QString text = QStringLiteral(
        "Použití / Usage: velmora [--language cs|en] [--batch SOUBOR.velmora.json [--format json|csv|pdf] [--output SOUBOR]\n"
        "                 [--set POLE=TEXT]... [--layout] [--decimal-separator ,|.]\n"
        "                 [--sweep POLE=OD:DO:KROK [--pick TABULKA[sloupec,řádek]]...]]\n"
        "\n"
        "Bez argumentů otevře okna programu.\n"
        "Without arguments, opens the program's windows.\n"
        "\n");
    // Generated from the same list the parser uses, so an option added there appears here too.
    for (const CommandOption& entry : Options())
        for (const OptionHelp& help : entry.help)
            text += helpLines(entry.option, help);
    return text + QStringLiteral(
        "\n"
        "Čísla se čtou a píší s desetinným oddělovačem souboru (nebo --decimal-separator), takže výstup\n"
        "je na každém počítači stejný jako v okně, které soubor uložilo.\n"
        "Numbers are read and written with the file's decimal separator (or --decimal-separator), so the\n"
        "output is the same on any machine as in the window that saved the file.\n"
        "Každé hlášení okna jde na standardní chybový výstup, jedno na řádek.\n"
        "Every message the window would show goes to standard error, one line each.\n"
        "\n"
        "Návratový kód / Exit status (sweep: the highest of its values):\n"
        "  0  spočítáno / computed\n"
        "  1  odmítnuto kontrolou okna / refused by a check of the window\n"
        "  2  chyba čtení čísla nebo výpočtu / a number-rule error\n"
        "  3  soubor nebo volbu nelze přečíst / the file or an option cannot be read\n");
}

BatchResult RunBatch(const QStringList& arguments, const ReportWriter& report)
{
    QCommandLineParser parser;
    for (const CommandOption& entry : Options())
        parser.addOption(entry.option);
    // parse leaves the failure to the caller, whereas QCommandLineParser::process would print it
    // and exit the program.
    if (!parser.parse(arguments))
        return unreadable(optionError(parser));
    // For an option left out, values gives its default, so a missing --format yields one value,
    // "json", and passes.
    for (const CommandOption& entry : Options())
        if (entry.once && parser.values(entry.option).size() > 1)
            return unreadable(QStringLiteral("Volba --%1 je zadána víckrát. / Option --%1 is given more than once.")
                                  .arg(entry.option.names().first()));
    const QCommandLineOption& batch = Option(kBatch);
    const QCommandLineOption& sweep = Option(kSweep);
    const QCommandLineOption& separator = Option(kSeparator);
    // The order of the checks matters from here on: help comes before the complaint about a
    // missing --batch, but after the parser's errors and the repeated options.
    if (parser.isSet(Option(kHelp)))
        return {kComputed, BatchHelpText().toUtf8(), {}};
    if (parser.isSet(Option(kVersion)) && parser.isSet(batch))
        return unreadable(QStringLiteral("Volbu --version (-v) nelze spojit s --batch, nic se nespočítalo. / --version "
                                         "(-v) cannot be combined with --batch: nothing was computed."));
    // Reached without --batch, because the pair was refused just above.
    if (parser.isSet(Option(kVersion)))
        return {kComputed, QStringLiteral("velmora %1\n").arg(VelmoraVersion()).toUtf8(), {}};
    if (!parser.isSet(batch))
        return unreadable(QStringLiteral("Chybí volba --batch SOUBOR. / Missing --batch FILE. (velmora --help)"));
    const QString chosenFormat = parser.value(Option(kFormat));
    // The report writer is optional. A caller that passes none gets this message, so resultsPdf is
    // not reached without a writer.
    if (chosenFormat == QLatin1String("pdf") && !report)
        return unreadable(QStringLiteral("Formát pdf tento běh programu neumí. / This run cannot write pdf."));
    if (chosenFormat != QLatin1String("json") && chosenFormat != QLatin1String("csv") &&
        chosenFormat != QLatin1String("pdf"))
        return unreadable(
            QStringLiteral("Neznámý formát %1, lze json, csv nebo pdf. / Unknown format %1: json, csv or pdf.")
                .arg(chosenFormat));
    if (chosenFormat == QLatin1String("pdf") && parser.isSet(sweep))
        return unreadable(QStringLiteral("Volba --sweep neumí formát pdf. / --sweep cannot write pdf."));
    const QString chosenSeparator = parser.value(separator);
    // An option given with an empty value is refused here too. That is why run may take an empty
    // separator as "not given" and read the first character of any other.
    if (parser.isSet(separator) && chosenSeparator != QLatin1String(",") && chosenSeparator != QLatin1String("."))
        return unreadable(QStringLiteral("Desetinný oddělovač %1 není čárka ani tečka. / The decimal separator %1 is "
                                         "neither a comma nor a point.")
                              .arg(chosenSeparator));
    if (parser.values(sweep).size() > 1)
        return unreadable(QStringLiteral("Volbu --sweep lze zadat jen jednou. / Only one --sweep is allowed."));
    if (parser.isSet(Option(kPick)) && !parser.isSet(sweep))
        return unreadable(QStringLiteral("Volba --pick patří k volbě --sweep. / --pick goes with --sweep."));
    if (!parser.positionalArguments().isEmpty())
        return unreadable(QStringLiteral("Nečekaný argument %1. / Unexpected argument %1. (velmora --help)")
                              .arg(parser.positionalArguments().first()));
    // The values must follow the order of Request's fields. The sweep text is empty when the
    // option is missing, and run takes that as a single computation.
    return run({parser.value(batch), chosenFormat, parser.value(Option(kOutput)), parser.values(Option(kSet)),
                chosenSeparator, parser.isSet(Option(kLayout)), parser.value(sweep), parser.values(Option(kPick))},
               report);
}

// Only a start with no arguments at all opens the windows; anything else is the command line's.
bool IsCommandLineRun(int argc, char* argv[])
{
    // --language alone chooses the language of the windows.
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // Skips the language's value, so "--language en" still opens the windows. A last
        // "--language" with no value fails this test and goes on to the command line.
        if (argument == "--language" && i + 1 < argc)
            ++i;
        else if (!argument.startsWith("--language="))
            return true;
    }
    // Reached with no arguments, or with nothing but the language.
    return false;
}

bool AsksForReport(int argc, char* argv[])
{
    // Looks at the raw arguments because main needs the answer before it creates an application.
    // It decides the kind of application and whether a report writer is passed; RunBatch still
    // checks the format.
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--format=pdf") || argument == QLatin1String("-format=pdf"))
            return true;
        // The value may also be the next argument, as in "--format pdf", so the last argument
        // cannot match here.
        if ((argument == QLatin1String("--format") || argument == QLatin1String("-format")) && i + 1 < argc &&
            QString::fromLocal8Bit(argv[i + 1]) == QLatin1String("pdf"))
            return true;
    }
    return false;
}

int RunCommandLine(int argc, char* argv[], const ReportWriter& report)
{
    HoldClosedStandardDescriptors();
    // Qt allows one application object at a time, and a report run comes with its own. The
    // optional keeps the one made here alive until the function returns.
    std::optional<QCoreApplication> own;
    if (!QCoreApplication::instance())
        own.emplace(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    QCoreApplication::setApplicationVersion(VelmoraVersion());
    // Numbers are read and written as the window reads and writes them.
    TakeSystemDecimalSeparator();
    QString error;
    // Set before RunBatch, because the messages made there are translated as they are built.
    SetLanguage(StartLanguage(QCoreApplication::arguments(), &error));
    // An error in choosing the language ends the run with its message, before the options are
    // parsed.
    BatchResult result =
        error.isEmpty() ? RunBatch(QCoreApplication::arguments(), report) : BatchResult{kUnreadable, {}, {error}};
    // Written ahead of the messages so that a failure can join them. It also replaces the computed
    // status, since the results did not arrive.
    if (const QString failure = WriteStandardOutput(result.output); !failure.isEmpty()) {
        result.messages << failure;
        result.status = kUnreadable;
    }
    // Messages go out whatever the status is, in the order they arose, with a failure of the
    // output last.
    for (const QString& message : result.messages)
        WriteToDescriptor(STDERR_FILENO, MessageLine(Translated(message)));  // the window's messages too
    return result.status;
}
