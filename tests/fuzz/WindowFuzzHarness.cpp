#include "WindowFuzzHarness.h"

#include "toolkit/Forms.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TForm6.h"
#include "numbers/NumberRules.h"
#include "support/MessageCatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

namespace {

constexpr int kPressSeconds = 20;

// Reads the action bytes one at a time; past the end every byte is 0.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
    int pick(int count) { return count > 0 ? next() % count : 0; }

    // A short text from digits, the comma, the minus, E, blanks and a letter.
    QString text()
    {
        static const char alphabet[] = "0123456789012345,,--E  ax.";
        const int length = pick(6);
        QString result;
        for (int i = 0; i < length; ++i)
            result += QLatin1Char(alphabet[pick(int(sizeof alphabet) - 1)]);
        return result;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// Aborts the process when one press runs past its time bound.
class PressWatchdog {
public:
    PressWatchdog()
        : thread_([this] { watch(); })
    {
    }
    ~PressWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    void begin(const QString& button)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pressing_ = true;
        button_ = button.toStdString();
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(kPressSeconds);
        changed_.notify_all();
    }
    void end()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pressing_ = false;
        changed_.notify_all();
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stop_) {
            if (!pressing_) {
                changed_.wait(lock);
                continue;
            }
            if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && pressing_ && !stop_ &&
                std::chrono::steady_clock::now() >= deadline_) {
                std::fprintf(stderr, "press of %s ran past %d seconds\n", button_.c_str(), kPressSeconds);
                std::abort();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool stop_ = false;
    bool pressing_ = false;
    std::string button_;
    std::chrono::steady_clock::time_point deadline_;
    std::thread thread_;
};

template <typename T>
QList<T*> byName(QWidget* window)
{
    QList<T*> found = window->findChildren<T*>();
    std::sort(found.begin(), found.end(), [](T* a, T* b) { return a->objectName() < b->objectName(); });
    return found;
}

bool isRuleError(const QString& text)
{
    static const QRegularExpression conversion(
        QStringLiteral("^'.*' is not a valid (floating point|integer) value\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    return conversion.match(text).hasMatch() || text == QLatin1String("Floating point division by zero.") ||
           text == QLatin1String("Invalid floating point operation.") ||
           text == QLatin1String("Floating point overflow.");
}

void checkBoxes(const MessageCatcher& catcher, const QString& button)
{
    for (const MessageCatcher::Box& box : catcher.boxes()) {
        if (box.text.isEmpty() || (box.critical && !isRuleError(box.text))) {
            std::fprintf(stderr, "press of %s showed an unexpected box: %s\n", button.toUtf8().constData(),
                         box.text.toUtf8().constData());
            std::abort();
        }
    }
}

}  // namespace

namespace WindowFuzzHarness {

void Initialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the life of the process: destroying it at exit, after the fuzzer's own exit
    // handlers, would tear down windows whose thread storage is already gone.
    new QApplication(*argc, *argv);
    SetDecimalSeparator(QLatin1Char(','));
    if (!Form6)
        Form6 = new TForm6();
}

void Run(const std::function<QWidget*()>& makeWindow, const uint8_t* data, size_t size)
{
    static PressWatchdog watchdog;
    std::unique_ptr<QWidget> window(makeWindow());
    const QList<QLineEdit*> fields = byName<QLineEdit>(window.get());
    const QList<QCheckBox*> boxes = byName<QCheckBox>(window.get());
    QList<StringGrid*> grids;
    for (StringGrid* grid : byName<StringGrid>(window.get()))
        if (grid->gridModel()->editable())
            grids << grid;
    const QList<QPushButton*> buttons = byName<QPushButton>(window.get());

    // The seed generator (seed.py) addresses controls by their place in these sorted lists.
    static const bool listControls = !qEnvironmentVariableIsEmpty("VELMORA_FUZZ_CONTROLS");
    if (listControls) {
        auto list = [](const char* kind, const auto& controls) {
            for (const auto* control : controls)
                std::printf("%s %s\n", kind, control->objectName().toUtf8().constData());
        };
        list("field", fields);
        list("box", boxes);
        list("grid", grids);
        list("button", buttons);
        std::fflush(stdout);
        std::_Exit(0);  // past the fuzzer's own exit handler, which reports an exit as a fault
    }

    Bytes bytes(data, size);
    MessageCatcher catcher;
    for (int action = 0; action < 64 && !bytes.done(); ++action) {
        switch (bytes.pick(4)) {
        case 0: {
            QLineEdit* field = fields.value(bytes.pick(int(fields.size())));
            if (field)
                field->setText(bytes.text());
            break;
        }
        case 1:
            if (QCheckBox* box = boxes.value(bytes.pick(int(boxes.size()))))
                box->setChecked(bytes.next() & 1);
            break;
        case 2:
            if (StringGrid* grid = grids.value(bytes.pick(int(grids.size())))) {
                const int column = bytes.pick(std::max(1, grid->colCount()));
                const int row = bytes.pick(std::max(1, grid->rowCount()));
                QAbstractItemModel* model = grid->model();
                model->setData(model->index(row, column), bytes.text(), Qt::EditRole);
            }
            break;
        default:
            if (QPushButton* button = buttons.value(bytes.pick(int(buttons.size())))) {
                catcher.clear();
                watchdog.begin(button->objectName());
                button->click();
                watchdog.end();
                checkBoxes(catcher, button->objectName());
            }
            break;
        }
    }
}

}  // namespace WindowFuzzHarness
