// Files and the command line tried as a careless or hostile user would: outputs onto devices,
// FIFOs, folders and the input itself, inputs that never end or never come, standard output that
// cannot be written, overflowing --set indices, texts past a widget's limit, control characters
// in messages, and the messages that name each cause. Every device is a node made in a temporary
// folder (the null, zero, full and random devices of the kernel), never one of the machine's.
#include "batch/BatchRun.h"
#include "engine/SavedSystem.h"
#include "series/SeriesDescription.h"
#include "series/TForm2.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemFileMenu.h"
#include "toolkit/TForm6.h"
#include "toolkit/TForm6Explore.h"
#include "support/Files.h"
#include "support/MessageCatcher.h"
#include "support/WindowDriver.h"

#include <QAbstractItemModel>
#include <QChartView>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString kExample = QStringLiteral(VELMORA_SOURCE_DIR "/docs/examples/series.velmora.json");

struct Node {
    const char* name;
    int minor;  // of the kernel's memory devices, major 1
};

class FileSafety : public testing::Test {
protected:
    static void SetUpTestSuite() { WindowDriver::EnsureChartWindow(); }
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray native(const QString& name) const { return QFile::encodeName(path(name)); }

    // A character device node in the temporary folder; false where nodes cannot be made.
    bool makeDevice(const QString& name, int minor) const
    {
        return ::mknod(native(name).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0;
    }
    void makeFifo(const QString& name) const { ASSERT_EQ(::mkfifo(native(name).constData(), 0666), 0); }
    mode_t type(const QString& name) const
    {
        struct stat info;
        return ::lstat(native(name).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
    }
    ino_t inode(const QString& name) const
    {
        struct stat info;
        return ::stat(native(name).constData(), &info) == 0 ? info.st_ino : 0;
    }
    QString copyExample(const QString& name) const
    {
        QFile::copy(kExample, path(name));
        return path(name);
    }

    QTemporaryDir dir;
};

// While it lives, opens the FIFO for writing whenever a reader waits on it and closes it at once,
// so that a reading that waits for a writer ends (with nothing read) instead of hanging the test.
class FifoRescuer {
public:
    explicit FifoRescuer(const QByteArray& fifo)
        : thread_([this, fifo] {
              while (!done_) {
                  const int descriptor = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
                  if (descriptor >= 0)
                      ::close(descriptor);
                  ::usleep(10000);
              }
          })
    {
    }
    ~FifoRescuer()
    {
        done_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

struct ProgramRun {
    int status = -1;
    QByteArray output;
    QByteArray errors;
};

// The program itself through the shell, so that its descriptors can be closed or redirected.
ProgramRun RunShell(const QString& command, const QString& locale = QStringLiteral("cs_CZ.UTF-8"))
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    environment.insert("LC_ALL", locale);
    environment.insert("V", VELMORA_EXECUTABLE);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start("/bin/sh", {"-c", command});
    EXPECT_TRUE(process.waitForFinished(60000)) << command.toStdString();
    ProgramRun run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

// An output that is no regular file is written into where it can take bytes, and is never
// replaced by a file; one that cannot is refused with its cause.
TEST_F(FileSafety, OutputsThatAreNoRegularFileAreNeverReplaced)
{
    if (!makeDevice("mynull", 3) || !makeDevice("myfull", 7))
        GTEST_SKIP() << "device nodes cannot be made here";
    const BatchResult toNull = RunBatch({"velmora", "--batch", kExample, "--output", path("mynull")});
    EXPECT_EQ(toNull.status, kComputed);
    EXPECT_EQ(toNull.messages, QStringList());
    EXPECT_EQ(type("mynull"), mode_t(S_IFCHR));

    const BatchResult toFull = RunBatch({"velmora", "--batch", kExample, "--output", path("myfull")});
    EXPECT_EQ(toFull.status, kUnreadable);
    EXPECT_EQ(toFull.messages, QStringList{"Soubor „myfull“ nelze uložit: na disku není místo."});
    EXPECT_EQ(type("myfull"), mode_t(S_IFCHR));

    // A FIFO with a reader gets the results; one nobody reads is refused rather than waited on.
    makeFifo("pipe");
    const int reader = ::open(native("pipe").constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const BatchResult toPipe = RunBatch({"velmora", "--batch", kExample, "--output", path("pipe")});
    QByteArray received(1 << 16, '\0');
    const ssize_t count = ::read(reader, received.data(), size_t(received.size()));
    ::close(reader);
    EXPECT_EQ(toPipe.status, kComputed);
    EXPECT_EQ(received.left(int(std::max<ssize_t>(count, 0))), RunBatch({"velmora", "--batch", kExample}).output);
    EXPECT_EQ(type("pipe"), mode_t(S_IFIFO));
    const BatchResult unread = RunBatch({"velmora", "--batch", kExample, "--output", path("pipe")});
    EXPECT_EQ(unread.messages, QStringList{"Soubor „pipe“ nelze uložit: je to roura (FIFO), ze které nikdo nečte."});
    EXPECT_EQ(type("pipe"), mode_t(S_IFIFO));

    // A socket and a folder.
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, native("socket").constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    QDir(dir.path()).mkdir("folder");
    const struct {
        const char* name;
        QString message;
    } refused[] = {
        {"socket", "Soubor „socket“ nelze uložit: je to soket, do kterého program nezapisuje."},
        {"folder", "Soubor „folder“ nelze uložit: je to složka."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const mode_t before = type(c.name);
        const BatchResult result = RunBatch({"velmora", "--batch", kExample, "--output", path(c.name)});
        EXPECT_EQ(result.status, kUnreadable);
        EXPECT_EQ(result.messages, QStringList{c.message});
        EXPECT_EQ(type(c.name), before);
    }
    ::close(listening);
}

// The window's save and export follow the same rules, and never wait on a FIFO.
TEST_F(FileSafety, TheWindowSavesByTheSameRules)
{
    if (!makeDevice("mynull", 3))
        GTEST_SKIP() << "device nodes cannot be made here";
    makeFifo("pipe");
    TForm2 window;
    ASSERT_TRUE(OpenSystemFile(&window, SeriesDescription(), kExample));
    MessageCatcher catcher;
    EXPECT_TRUE(SaveSystemFile(&window, SeriesDescription(), path("mynull")));
    EXPECT_EQ(type("mynull"), mode_t(S_IFCHR));
    EXPECT_FALSE(SaveSystemFile(&window, SeriesDescription(), path("pipe")));
    EXPECT_EQ(type("pipe"), mode_t(S_IFIFO));
    WindowDriver(&window).press(SeriesDescription().computeButton);
    catcher.clear();
    EXPECT_FALSE(ExportResultsFile(&window, SeriesDescription(), path("pipe")));
    EXPECT_EQ(type("pipe"), mode_t(S_IFIFO));
    EXPECT_EQ(catcher.texts(), QStringList{"Soubor „pipe“ nelze uložit: je to roura (FIFO), ze které nikdo nečte."});
}

// A regular file is replaced whole: a hard link to the old one keeps the old bytes, and the new
// file keeps the old one's permissions.
TEST_F(FileSafety, RegularFilesAreReplacedWhole)
{
    Write(path("out.json"), "old results\n");
    ASSERT_EQ(::chmod(native("out.json").constData(), 0640), 0);
    ASSERT_EQ(::link(native("out.json").constData(), native("kept.json").constData()), 0);
    const BatchResult result = RunBatch({"velmora", "--batch", kExample, "--output", path("out.json")});
    EXPECT_EQ(result.status, kComputed);
    EXPECT_EQ(ReadAll(path("out.json")), RunBatch({"velmora", "--batch", kExample}).output);
    EXPECT_EQ(ReadAll(path("kept.json")), "old results\n");
    struct stat info;
    ASSERT_EQ(::stat(native("out.json").constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file is left";
}

// The input is never an output, whatever name the output is given.
TEST_F(FileSafety, TheInputIsNeverAnOutput)
{
    const QString input = copyExample("s.velmora.json");
    const QByteArray saved = ReadAll(input);
    ASSERT_EQ(::symlink("s.velmora.json", native("link.json").constData()), 0);
    ASSERT_EQ(::link(native("s.velmora.json").constData(), native("hard.json").constData()), 0);
    for (const QString& output : {input, path("link.json"), path("hard.json"), dir.path() + "/./s.velmora.json"}) {
        SCOPED_TRACE(output.toStdString());
        const BatchResult result = RunBatch({"velmora", "--batch", input, "--output", output});
        EXPECT_EQ(result.status, kUnreadable);
        EXPECT_EQ(result.messages,
                  QStringList{QStringLiteral("Výstup %1 je vstupní soubor %2, ten se nepřepisuje. / The output %1 is "
                                             "the input file %2, which is never overwritten.")
                                  .arg(output, input)});
        EXPECT_EQ(ReadAll(input), saved);
    }
    // Standard output appended to the input, through the program itself.
    const ProgramRun appended = RunShell(QStringLiteral("\"$V\" --batch '%1' >> '%1'").arg(input));
    EXPECT_EQ(appended.status, 3);
    EXPECT_EQ(ReadAll(input), saved);
}

// Only a regular file is read, without waiting on it and within its size limit.
TEST_F(FileSafety, OnlyRegularFilesAreRead)
{
    if (!makeDevice("zero.velmora.json", 5) || !makeDevice("random.velmora.json", 9))
        GTEST_SKIP() << "device nodes cannot be made here";
    makeFifo("x.velmora.json");
    QDir(dir.path()).mkdir("folder.velmora.json");
    ASSERT_EQ(::symlink("loop-b", native("loop-a").constData()), 0);
    ASSERT_EQ(::symlink("loop-a", native("loop-b").constData()), 0);
    // A sparse file one byte past the limit takes no room on the disk.
    {
        QFile big(path("big.velmora.json"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(19795777));
    }
    const struct {
        const char* name;
        QString message;
    } cases[] = {
        {"zero.velmora.json", "Soubor „zero.velmora.json“ nelze přečíst: není to soubor, ale znakové zařízení."},
        {"random.velmora.json", "Soubor „random.velmora.json“ nelze přečíst: není to soubor, ale znakové zařízení."},
        {"x.velmora.json", "Soubor „x.velmora.json“ nelze přečíst: není to soubor, ale roura (FIFO)."},
        {"folder.velmora.json", "Soubor „folder.velmora.json“ nelze přečíst: je to složka."},
        {"loop-a", "Soubor „loop-a“ nelze přečíst: symbolické odkazy v cestě tvoří smyčku."},
        {"big.velmora.json",
         "Soubor „big.velmora.json“ nelze přečíst: má 19795777 bajtů, víc než 19795776 bajtů, které může mít "
         "(uložené zadání největšího systému, jaký program dovolí, s velkou rezervou)."},
    };
    FifoRescuer rescuer(native("x.velmora.json"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchResult result = RunBatch({"velmora", "--batch", path(c.name)});
        EXPECT_EQ(result.status, kUnreadable);
        EXPECT_EQ(result.messages, QStringList{c.message});
    }
    // The window's "Otevřít zadání…" refuses the FIFO the same way, without waiting for a writer.
    TForm2 window;
    MessageCatcher catcher;
    EXPECT_FALSE(OpenSystemFile(&window, SeriesDescription(), path("x.velmora.json")));
    EXPECT_EQ(catcher.texts(), QStringList{cases[2].message});
}

// A file within the size limit whose JSON holds far more arrays or values than the largest system
// is refused before it is parsed (4,000,000 empty rows once took 1.3 GB to refuse).
TEST_F(FileSafety, JsonPastTheLargestSystemIsRefusedUnparsed)
{
    QByteArray file = ReadAll(kExample);
    const QByteArray manyRows = "[" + QByteArray("[],").repeated(1000000) + "[]]";
    const QByteArray manyTexts = "[[" + QByteArray("\"\",").repeated(1000000) + "\"\"]]";
    const int cells = int(file.indexOf("\"cells\"", file.indexOf("\"tabulka\"")));
    const int end = int(file.indexOf("]\n        }", cells)) + 1;
    for (const auto& [name, cellsJson, detail] :
         {std::tuple{"rows", manyRows, QStringLiteral("má 1000012 polí a objektů, největší systém, jaký program "
                                                      "dovolí, jich má nejvýše 16048")},
          std::tuple{"texts", manyTexts, QStringLiteral("má 1000068 hodnot, největší systém, jaký program dovolí, jich "
                                                        "má nejvýše 628618")}}) {
        SCOPED_TRACE(name);
        QByteArray hostile = file;
        hostile.replace(cells, end - cells, "\"cells\": " + cellsJson);
        Write(path("hostile.velmora.json"), hostile);
        const BatchResult result = RunBatch({"velmora", "--batch", path("hostile.velmora.json")});
        EXPECT_EQ(result.status, kUnreadable);
        EXPECT_EQ(result.messages,
                  QStringList{"Soubor „hostile.velmora.json“ je poškozený nebo to není uložené zadání systému (" +
                              detail + ")."});
    }
}

// Standard output that cannot be written ends the run with status 3 and says why.
TEST_F(FileSafety, FailedWritesOfStandardOutputEndWithStatusThree)
{
    if (!makeDevice("myfull", 7))
        GTEST_SKIP() << "device nodes cannot be made here";
    const struct {
        const char* redirection;
        QByteArray message;
    } cases[] = {
        {">&-", "Výsledky nelze zapsat na standardní výstup: není otevřený pro zápis. / Cannot write the results to "
                "standard output: Bad file descriptor.\n"},
        {"> myfull", "Výsledky nelze zapsat na standardní výstup: na disku není místo. / Cannot write the results "
                     "to standard output: No space left on device.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.redirection);
        const ProgramRun run = RunShell(QStringLiteral("cd '%1' && \"$V\" --batch '%2' %3").arg(dir.path(), kExample,
                                                                                          c.redirection),
                                 QStringLiteral("C"));
        EXPECT_EQ(run.status, 3);
        EXPECT_TRUE(run.errors.endsWith(c.message)) << run.errors.toStdString();
    }
    EXPECT_EQ(type("myfull"), mode_t(S_IFCHR));
    // An output named as the program's own descriptor is written there.
    const ProgramRun named = RunShell(QStringLiteral("\"$V\" --batch '%1' --output /dev/stdout").arg(kExample));
    EXPECT_EQ(named.status, 0);
    EXPECT_EQ(named.output, RunBatch({"velmora", "--batch", kExample}).output);
}

// A --set index past the integers lies outside every grid; a grid the file leaves out says so.
TEST_F(FileSafety, SetIndicesAreCheckedForOverflow)
{
    QByteArray noGrids = ReadAll(kExample);
    noGrids = noGrids.left(noGrids.indexOf("\"grids\"")) + "\"grids\": {}\n}\n";
    Write(path("nogrids.velmora.json"), noGrids);
    const QString outside = "buňka leží mimo tabulku Tab2, která má v souboru sloupce 0 až 3 a řádky 0 až 2.";
    const struct {
        QString file;
        QString setting;
        QString message;
    } cases[] = {
        {kExample, "Tab2[4294967296,1]=x", "Volba --set Tab2[4294967296,1]=x: " + outside},
        {kExample, "Tab2[1,4294967297]=x", "Volba --set Tab2[1,4294967297]=x: " + outside},
        {kExample, "Tab2[99999999999999999999,0]=x", "Volba --set Tab2[99999999999999999999,0]=x: " + outside},
        {path("nogrids.velmora.json"), "Tab2[1,1]=x", "Volba --set Tab2[1,1]=x: soubor tabulku Tab2 neobsahuje."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting.toStdString());
        const BatchResult result = RunBatch({"velmora", "--batch", c.file, "--set", c.setting});
        EXPECT_EQ(result.status, kUnreadable);
        EXPECT_EQ(result.messages, QStringList{c.message});
    }
}

// The window holds a field or a cell as long as the file holds it, past a line edit's 32,767.
TEST_F(FileSafety, LongTextsAreNeverCut)
{
    const QString longText = "0," + QString(39999, '1');
    QByteArray file = ReadAll(kExample);
    file.replace("\"cas\": \"2\"", "\"cas\": \"" + longText.toUtf8() + "\"");
    file.replace("\"0,05\"", "\"" + longText.toUtf8() + "\"");
    Write(path("long.velmora.json"), file);
    TForm2 window;
    window.show();
    ASSERT_TRUE(OpenSystemFile(&window, SeriesDescription(), path("long.velmora.json")));
    EXPECT_EQ(window.findChild<QLineEdit*>("cas")->text().size(), 40001);
    ASSERT_TRUE(SaveSystemFile(&window, SeriesDescription(), path("again.velmora.json")));
    // Saved in the window's own format, and that file opens and saves as it was.
    const QByteArray again = ReadAll(path("again.velmora.json"));
    EXPECT_TRUE(again.contains("\"cas\": \"" + longText.toUtf8() + "\""));
    EXPECT_TRUE(again.contains("\"" + longText.toUtf8() + "\", \"0,3\""));
    TForm2 reopened;
    ASSERT_TRUE(OpenSystemFile(&reopened, SeriesDescription(), path("again.velmora.json")));
    ASSERT_TRUE(SaveSystemFile(&reopened, SeriesDescription(), path("third.velmora.json")));
    EXPECT_EQ(ReadAll(path("third.velmora.json")), again);
    // A cell edited in place keeps its whole text too.
    auto* grid = window.findChild<StringGrid*>("Tab2");
    const QModelIndex cell = grid->model()->index(2, 1);
    grid->setCurrentIndex(cell);
    static_cast<QAbstractItemView*>(grid)->edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text().size(), 40001);
    editor->setText(editor->text() + "2");
    emit grid->itemDelegate()->commitData(editor);
    EXPECT_EQ(grid->model()->index(2, 1).data().toString(), longText + "2");
}

// Control characters of a file's text are written escaped in the messages on the terminal.
TEST_F(FileSafety, ControlCharactersInMessagesAreEscaped)
{
    QByteArray file = ReadAll(kExample);
    file.replace("\"window\": \"series\"", "\"window\": \"\\u001b[2J\\r\\u0000\\u009b\\u007f\\tx\\ny\"");
    Write(path("escape.velmora.json"), file);
    const ProgramRun run = RunShell(QStringLiteral("\"$V\" --batch '%1'").arg(path("escape.velmora.json")));
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(QString::fromUtf8(run.errors),
              "Soubor „escape.velmora.json“ patří oknu, které program nemá (\\x1b[2J\\r\\0\\x9b\\x7f\\tx y).\n");
}

// Every message names the real cause.
TEST_F(FileSafety, MessagesNameTheRealCause)
{
    QDir(dir.path()).mkdir("folder");
    ASSERT_EQ(::symlink("loop-b", native("loop-a").constData()), 0);
    ASSERT_EQ(::symlink("loop-a", native("loop-b").constData()), 0);
    // Each version in a file of its own name, all of them called v.velmora.json in the messages.
    const auto withVersion = [&](const char* version) {
        QByteArray file = ReadAll(kExample);
        file.replace("\"version\": 1", QByteArray("\"version\": ") + version);
        QDir(dir.path()).mkpath(version);
        const QString named = dir.filePath(QString(version) + "/v.velmora.json");
        Write(named, file);
        return named;
    };
    const QString newer = "Soubor „v.velmora.json“ byl uložen novější verzí programu (formát verze %1), tato verze "
                          "umí otevřít formát nejvýše verze 2.";
    const QString damaged = "Soubor „v.velmora.json“ je poškozený nebo to není uložené zadání systému (%1).";
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{"--batch", withVersion("2147483648")}, newer.arg("2147483648")},
        {{"--batch", withVersion("1e30")}, newer.arg("1e+30")},
        {{"--batch", withVersion("1.5")}, damaged.arg("neplatná verze formátu 1.5")},
        {{"--batch", withVersion("0")}, damaged.arg("neplatná verze formátu 0")},
        {{"--batch", kExample, "--output", path("folder")}, "Soubor „folder“ nelze uložit: je to složka."},
        {{"--batch", kExample, "--output", path("missing/out.json")},
         "Soubor „out.json“ nelze uložit: taková složka není."},
        {{"--batch", kExample, "--output", path("loop-a")},
         "Soubor „loop-a“ nelze uložit: symbolické odkazy v cestě tvoří smyčku."},
        {{"--batch", path("loop-a")}, "Soubor „loop-a“ nelze přečíst: symbolické odkazy v cestě tvoří smyčku."},
        {{"--batch", kExample, "-v"},
         "Volbu --version (-v) nelze spojit s --batch, nic se nespočítalo. / --version (-v) cannot be combined with "
         "--batch: nothing was computed."},
        {{"--batch", kExample, "--batch", kExample},
         "Volba --batch je zadána víckrát. / Option --batch is given more than once."},
        {{"--batch", kExample, "--format", "csv", "--format", "json"},
         "Volba --format je zadána víckrát. / Option --format is given more than once."},
        {{"--batch", kExample, "--output", path("a"), "--output", path("b")},
         "Volba --output je zadána víckrát. / Option --output is given more than once."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const BatchResult result = RunBatch(QStringList{"velmora"} + c.arguments);
        EXPECT_EQ(result.status, kUnreadable);
        EXPECT_EQ(result.messages, QStringList{c.message});
        EXPECT_TRUE(result.output.isEmpty());
    }
}

// "Uložit graf…" replaces the file whole and says why a write failed.
TEST_F(FileSafety, ChartsAreSavedWholeAndChecked)
{
    if (!makeDevice("myfull", 7))
        GTEST_SKIP() << "device nodes cannot be made here";
    auto* view = qobject_cast<ExploredChartView*>(Form6->findChild<QChartView*>("Chart1"));
    ASSERT_NE(view, nullptr);
    Write(path("graf.png"), "old chart");
    ASSERT_EQ(::link(native("graf.png").constData(), native("kept.png").constData()), 0);
    EXPECT_EQ(SaveChartImage(view, path("graf.png")), QString());
    EXPECT_TRUE(ReadAll(path("graf.png")).startsWith("\x89PNG"));
    EXPECT_EQ(ReadAll(path("kept.png")), "old chart");
    EXPECT_EQ(SaveChartImage(view, path("myfull")), "Soubor „myfull“ nelze uložit: na disku není místo.");
    EXPECT_EQ(type("myfull"), mode_t(S_IFCHR));
}

}  // namespace
