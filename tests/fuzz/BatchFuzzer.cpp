// Arbitrary saved files and --set lines through the command line's run (RunBatch), as a careless
// or hostile user would hand them over. The input is the file's bytes, optionally followed by a
// line "#set" and then one --set setting a line; a line "#csv" among them asks for CSV.
// Every run must end within its time bound with one of the four statuses; a run that cannot start
// (status 3) writes nothing and says why in one message, and any other writes the results: JSON
// that parses, names the file's window and holds at most a million points a curve, or CSV with its
// byte-order mark. Anything else aborts, so the fuzzer reports it.
#include "batch/BatchRun.h"
#include "numbers/NumberRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

namespace {

constexpr int kRunSeconds = 20;
constexpr int kMaxCurvePoints = 1000000;

[[noreturn]] void fail(const QString& what)
{
    std::fprintf(stderr, "batch run: %s\n", what.toUtf8().constData());
    std::abort();
}

// Aborts the process when one run goes past its time bound.
class RunWatchdog {
public:
    RunWatchdog() : thread_([this] { watch(); }) {}
    ~RunWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    void begin()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = true;
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(kRunSeconds);
        changed_.notify_all();
    }
    void end()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = false;
        changed_.notify_all();
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stop_) {
            if (!running_) {
                changed_.wait(lock);
                continue;
            }
            if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && running_ && !stop_ &&
                std::chrono::steady_clock::now() >= deadline_) {
                std::fprintf(stderr, "a batch run went past %d seconds\n", kRunSeconds);
                std::abort();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool stop_ = false;
    bool running_ = false;
    std::chrono::steady_clock::time_point deadline_;
    std::thread thread_;
};

QTemporaryDir* folder = nullptr;
RunWatchdog* watchdog = nullptr;

void checkJson(const QByteArray& output, const QByteArray& file)
{
    QJsonParseError error;
    const QJsonObject results = QJsonDocument::fromJson(output, &error).object();
    if (error.error != QJsonParseError::NoError)
        fail(QStringLiteral("the results are no JSON: %1").arg(error.errorString()));
    const QString window = QJsonDocument::fromJson(file).object().value(QStringLiteral("window")).toString();
    if (results.value(QStringLiteral("window")).toString() != window)
        fail(QStringLiteral("the results name the window %1, the file %2")
                 .arg(results.value(QStringLiteral("window")).toString(), window));
    if (!results.value(QStringLiteral("tables")).isArray())
        fail(QStringLiteral("the results hold no tables"));
    const QJsonObject curves = results.value(QStringLiteral("curves")).toObject();
    for (const char* series : {"Series1", "Series2", "Series3"})
        if (!curves.value(QLatin1String(series)).isArray() ||
            curves.value(QLatin1String(series)).toArray().size() > kMaxCurvePoints)
            fail(QStringLiteral("curve %1 is missing or too long").arg(QLatin1String(series)));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    SetDecimalSeparator(',');
    folder = new QTemporaryDir();
    watchdog = new RunWatchdog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype marker = input.indexOf("\n#set\n");
    const QByteArray file = marker < 0 ? input : input.left(marker);
    QStringList arguments{QStringLiteral("velmora"), QStringLiteral("--batch"), folder->filePath("fuzz.velmora.json")};
    bool csv = false;
    if (marker >= 0)
        for (const QByteArray& line : input.mid(marker + 6).split('\n')) {
            if (line == "#csv")
                csv = true;
            else
                arguments << QStringLiteral("--set") << QString::fromUtf8(line);
        }
    if (csv)
        arguments << QStringLiteral("--format") << QStringLiteral("csv");
    {
        QFile saved(folder->filePath("fuzz.velmora.json"));
        if (!saved.open(QIODevice::WriteOnly) || saved.write(file) != file.size())
            fail(QStringLiteral("the input cannot be written to a file"));
    }
    watchdog->begin();
    const BatchResult result = RunBatch(arguments);
    watchdog->end();

    if (result.status < kComputed || result.status > kUnreadable)
        fail(QStringLiteral("status %1").arg(result.status));
    if (result.status == kUnreadable) {
        if (!result.output.isEmpty() || result.messages.size() != 1)
            fail(QStringLiteral("a run that cannot start wrote %1 bytes and %2 messages")
                     .arg(result.output.size())
                     .arg(result.messages.size()));
        return 0;
    }
    if (result.status != kComputed && result.messages.isEmpty())
        fail(QStringLiteral("status %1 without a message").arg(result.status));
    if (csv) {
        if (!result.output.startsWith("\xEF\xBB\xBF"))
            fail(QStringLiteral("the CSV has no byte-order mark"));
    } else {
        checkJson(result.output, file);
    }
    return 0;
}
