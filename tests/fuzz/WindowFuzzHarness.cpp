/*
 * Turns the fuzzer's bytes into user actions on one window and aborts the process when a button
 * press leaves something the checks do not expect. Initialize has to come before Run, because Run
 * uses Form6 at once and builds widgets, which need the application. Run makes a new window for
 * each input and hands it to a Session, which takes its actions from Bytes. The Session remembers
 * what was typed, and after a press it compares that memory, the message boxes, the curves and the
 * result grids with what the pressed button may do. Form6, the decimal separator and the watchdog
 * thread outlive an input, so Run clears the curves before the actions and puts the separator back
 * after them.
 */
#include "WindowFuzzHarness.h"

#include "EdgeTexts.h"

#include "numbers/Errors.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TForm6.h"
#include "numbers/NumberRules.h"
#include "support/MessageCatcher.h"
#include "support/WindowMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QHash>
#include <QMap>
#include <QPushButton>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>

namespace {

constexpr int kPressSeconds = 20;
constexpr int kMaxChartPoints = 1000000;

// Reads the action bytes one at a time; past the end every byte is 0.
class Bytes {
public:
    // Keeps the pointer without copying, so the data must outlive this object.
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    // The position stays at the end once it is reached, so an action cut short by the end of the
    // input still completes, with zeros for its missing bytes.
    uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
    // Uses one byte, or none when count is 0. Act relies on the 0 it then returns: value(0) of an
    // empty list is null, and the action is skipped.
    int pick(int count) { return count > 0 ? next() % count : 0; }

    // A byte with its top bit set picks an edge text; otherwise its low four bits give the
    // length of a text over the alphabet below (seed.py writes texts the same way).
    QString text()
    {
        // Digits fill 25 of the 43 places, so most random texts come close to a number, while the
        // rest bring in separators, signs, exponents, blanks and letters.
        static const char alphabet[] = "0123456789012345678901234,,,..--+eeEE  \taxZ";
        const uint8_t head = next();
        if (head & 0x80)
            return EdgeTexts().at((head & 0x7f) % EdgeTexts().size());
        // A head of 0x13 gives 19 % 16 = 3, so three more bytes follow, one for each character. A
        // head of 0x10 gives the empty text.
        const int length = head % 16;
        QString result;
        // The size of the array counts its closing NUL, hence the - 1 that keeps the NUL out of
        // the texts.
        for (int i = 0; i < length; ++i)
            result += QLatin1Char(alphabet[pick(int(sizeof alphabet) - 1)]);
        return result;
    }

    // A 16-bit index, little-endian: with a zero high byte the low byte is taken modulo the
    // count, so short inputs stay inside the grid; otherwise the whole value, up to 65535.
    int index(int count)
    {
        const int low = next();
        const int high = next();
        // With 5 columns the bytes 7, 0 give column 2, and the bytes 7, 1 give 263, which tries a
        // place outside the grid. The max avoids a division by zero when the grid has no rows or
        // columns.
        return high == 0 ? low % std::max(1, count) : (high << 8 | low);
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
            // The lock must be released before the join, because watch needs the mutex to see
            // stop_ and return.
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
        // The watching thread prints this copy under the lock, so it never touches the button
        // itself, which belongs to the window's thread.
        button_ = button.toStdString();
        // The steady clock does not jump when the system time is changed, so a press cannot run
        // out of time by that.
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
                // Between presses there is no deadline to wait for. A wake-up, even one without
                // cause, goes back to the loop's tests of stop_ and pressing_.
                changed_.wait(lock);
                continue;
            }
            // A timeout alone proves nothing: before this thread gets the mutex back, end may have
            // closed the press, or a later begin may have moved the deadline. So the state and the
            // clock are read again under the lock.
            if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && pressing_ && !stop_ &&
                std::chrono::steady_clock::now() >= deadline_) {
                std::fprintf(stderr, "press of %s ran past %d seconds\n", button_.c_str(), kPressSeconds);
                // This runs on the watching thread while the press is still stuck on the other
                // one, which is how an endless loop in a button's code gets reported.
                std::abort();
            }
        }
    }

    // Guards the four members from stop_ to deadline_, which both threads use.
    std::mutex mutex_;
    std::condition_variable changed_;
    bool stop_ = false;
    bool pressing_ = false;
    std::string button_;
    std::chrono::steady_clock::time_point deadline_;
    // Declared last so that the mutex, the condition and the flags exist before watch starts to
    // use them.
    std::thread thread_;
};

// Gives the window's controls of one type at any depth, sorted by object name. A byte of the input
// then means the same control whatever order the window creates them in.
template <typename T>
QList<T*> byName(QWidget* window)
{
    QList<T*> found = window->findChildren<T*>();
    std::sort(found.begin(), found.end(), [](T* a, T* b) { return a->objectName() < b->objectName(); });
    return found;
}

std::string show(const QString& text)
{
    QString shown = text.left(200);
    // The message is printed as a C string, which would end at the first NUL, so each NUL is
    // written out as two visible characters.
    shown.replace(QChar(0), QStringLiteral("\\0"));
    if (text.size() > 200)
        shown += QStringLiteral("... (%1 characters)").arg(text.size());
    return shown.toStdString();
}

[[noreturn]] void fail(const QString& button, const QString& what)
{
    std::fprintf(stderr, "after the press of %s: %s\n", button.toUtf8().constData(), what.toUtf8().constData());
    std::abort();
}

// A grid a button writes into: its header row and label column, and one data column.
struct WrittenGrid {
    QString grid;
    // The -1 equals no real column, so such a grid has just its header row and label column
    // written.
    int dataColumn = -1;  // the b column that a layout button fills with the text of u
};

// What the buttons of a window write over the user's typing.
struct WindowButtons {
    QMap<QString, QList<WrittenGrid>> layouts;  // headers, labels and the b column
    QString clear;                              // every data cell of its grids
    QStringList cleared;
    QString compute;  // the result grids, MTab (which accepts typing) among them, and KritCas
};

// Names the buttons by role for two kinds of window. The match is exact, so "parallel_series" does
// not count as "parallel" and takes the second set.
WindowButtons buttonsOf(const QString& window)
{
    WindowButtons b;
    if (window == QLatin1String("series") || window == QLatin1String("parallel")) {
        b.layouts[QStringLiteral("Button2")] = {{QStringLiteral("tabulka"), 3}, {QStringLiteral("Tab2"), -1}};
        b.clear = QStringLiteral("Button4");
        b.cleared = QStringList{QStringLiteral("tabulka"), QStringLiteral("Tab2")};
        b.compute = QStringLiteral("Button3");
    } else {
        b.layouts[QStringLiteral("Button2")] = {{QStringLiteral("tabulkaRady"), -1}};
        b.layouts[QStringLiteral("Button3")] = {{QStringLiteral("TabIntenzity"), 2},
                                                {QStringLiteral("Tab2Intenzity"), -1}};
        b.clear = QStringLiteral("Button4");
        b.cleared = QStringList{QStringLiteral("TabIntenzity"), QStringLiteral("Tab2Intenzity")};
        b.compute = QStringLiteral("Button5");
    }
    return b;
}

// Tells whether a press may replace the text of a cell, in which case checkTyping stops expecting
// the typed one. In the series window Button2 may change tabulka at column 3, row 4, but a text
// typed at column 2, row 4 must survive it. A button without a role here may change nothing.
bool writes(const WindowButtons& buttons, const QString& button, const QString& grid, int column, int row)
{
    if (button == buttons.compute)
        return grid == QLatin1String("MTab");
    if (button == buttons.clear)
        return buttons.cleared.contains(grid) && column >= 1 && row >= 1;
    for (const WrittenGrid& written : buttons.layouts.value(button))
        if (written.grid == grid && (row == 0 || column == 0 || column == written.dataColumn))
            return true;
    return false;
}

// Messages after which the computation goes on to its end.
bool letsTheChainGoOn(const QString& text)
{
    // The texts are compared whole. Any other message makes checkBoxes return false, and the
    // results are then not checked.
    return text == kUnreachable || text == kNotFound || text == kCriticalNotPositive ||
           text == QLatin1String("Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v řadě!") ||
           text == QLatin1String("Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v podsystému!") ||
           text == QLatin1String("Součet podsystémů jednotlivých druhů neodpovídá celkovému počtu podsystémů!");
}

struct CellKey {
    QString grid;
    int column;
    int row;
    // QMap keeps its keys sorted and needs this order. Two keys are the same cell when neither is
    // less than the other, so all three parts must take part.
    bool operator<(const CellKey& other) const
    {
        return std::tie(grid, column, row) < std::tie(other.grid, other.column, other.row);
    }
};

// The series window with one kind of one element in the state-by-state form: the intensities
// and the time, as read at the press, give what Rn must show.
struct SingleElement {
    bool applies = false;
    QStringList intensities;  // of the states 1 ... z
    double time = 0;
};

// Holds the controls of one window and the memory of what was typed into them. It keeps plain
// pointers, so the window must outlive it; Run declares the window first for that reason.
class Session {
public:
    Session(const QString& window, QWidget* form)
        : window_(window), form_(form), buttons_(buttonsOf(window))
    {
        fields_ = byName<QLineEdit>(form);
        boxes_ = byName<QCheckBox>(form);
        for (StringGrid* grid : byName<StringGrid>(form)) {
            allGrids_ << grid;
            if (grid->gridModel()->editable())
                grids_ << grid;
        }
        pushButtons_ = byName<QPushButton>(form);
        // The sizes before the first action count too, since a press may shrink a grid.
        noteSizes();
    }

    void listControls() const
    {
        auto list = [](const char* kind, const auto& controls) {
            for (const auto* control : controls)
                std::printf("%s %s\n", kind, control->objectName().toUtf8().constData());
        };
        list("field", fields_);
        list("box", boxes_);
        list("grid", grids_);
        list("button", pushButtons_);
        // Run leaves through std::_Exit right after this call, which need not write out buffered
        // output.
        std::fflush(stdout);
    }

    void act(Bytes& bytes, PressWatchdog& watchdog)
    {
        // One byte picks the action, for example 11 % 8 = 3 for a press, and the action then reads
        // what it needs. The order of these reads is the format of the input, so changing it gives
        // stored inputs another meaning.
        switch (bytes.pick(8)) {
        case 0:
            if (QLineEdit* field = fields_.value(bytes.pick(int(fields_.size())))) {
                field->setText(bytes.text());
                // Remembers what the field holds rather than what was sent, as a field with a
                // maximum length cuts a longer text.
                typedFields_[field->objectName()] = field->text();
            }
            break;
        case 1:
            if (QCheckBox* box = boxes_.value(bytes.pick(int(boxes_.size()))))
                box->setChecked(bytes.next() & 1);
            break;
        case 2:
            if (StringGrid* grid = grids_.value(bytes.pick(int(grids_.size())))) {
                const int column = bytes.index(grid->colCount());
                const int row = bytes.index(grid->rowCount());
                type(grid, column, row, bytes.text());
            }
            break;
        case 3:
            if (QPushButton* button = pushButtons_.value(bytes.pick(int(pushButtons_.size()))))
                press(button, watchdog);
            break;
        case 4:
            if (StringGrid* grid = grids_.value(bytes.pick(int(grids_.size()))))
                fill(grid, bytes);
            break;
        case 5:
            // The separator is global and stays in force for the actions that follow, so a text
            // typed under one separator may be read under the other.
            SetDecimalSeparator(bytes.next() & 1 ? QLatin1Char('.') : QLatin1Char(','));
            break;
        case 6:
            switch (bytes.pick(3)) {
            case 0: form_->hide(); break;
            case 1: form_->show(); break;
            default: form_->close(); break;
            }
            break;
        default:
            switch (bytes.pick(3)) {
            case 0: Form6->hide(); break;
            case 1: Form6->show(); break;
            default: Form6->close(); break;
            }
            break;
        }
        noteSizes();
    }

private:
    void type(StringGrid* grid, int column, int row, const QString& text)
    {
        QAbstractItemModel* model = grid->model();
        const QModelIndex index = model->index(row, column);
        // The model takes the row first, the grid's cell the column first. A place outside the
        // model or a refused text leaves no record, and a taken text is remembered as the grid
        // gives it back.
        if (index.isValid() && model->setData(index, text, Qt::EditRole))
            typedCells_[{grid->objectName(), column, row}] = grid->cell(column, row);
    }

    // Types one text, or a numeric pattern that gets past the checks of the cells, into every data
    // cell of the grid: counts of 1 (or 2) under a "Počet" header, positive numbers elsewhere.
    void fill(StringGrid* grid, Bytes& bytes)
    {
        // The lowest bit chooses between one text for all cells (0) and the numeric pattern (1),
        // and the other seven bits are the pattern's number. Mode 7 means pattern 3, so the scale
        // is 1 and counts are 2.
        const int mode = bytes.next();
        const QString text = mode & 1 ? QString() : bytes.text();
        const int pattern = mode >> 1;
        for (int row = 1; row < grid->rowCount(); ++row)
            for (int column = 1; column < grid->colCount(); ++column) {
                if (!(mode & 1)) {
                    type(grid, column, row, text);
                    continue;
                }
                const bool count = grid->cell(column, 0).startsWith(QLatin1String("Počet"));
                const long double scale = pattern % 3 == 0 ? 1 : pattern % 3 == 1 ? 10 : 100;
                // The remainder plus 1 lies between 1 and 9, so the value is never zero. Pattern 3
                // at row 2, column 1 gives (14 + 3 + 3) % 9 + 1 = 3.
                const long double value = ((row * 7 + column * 3 + pattern) % 9 + 1) / scale;
                type(grid, column, row, count ? IntToStr(pattern % 4 == 3 ? 2 : 1) : FloatToStr(value));
            }
    }

    // Keeps the largest size each grid has had, so that windowHolds also searches the cells that a
    // grid which has shrunk no longer counts.
    void noteSizes()
    {
        for (StringGrid* grid : allGrids_) {
            int& columns = maxColumns_[grid];
            int& rows = maxRows_[grid];
            columns = std::max(columns, grid->colCount());
            rows = std::max(rows, grid->rowCount());
        }
        for (auto it = typedCells_.cbegin(); it != typedCells_.cend(); ++it)
            if (StringGrid* grid = gridNamed(it.key().grid)) {
                // The + 1 turns an index into a count: a text typed in column 4 needs five columns
                // searched.
                maxColumns_[grid] = std::max(maxColumns_[grid], it.key().column + 1);
                maxRows_[grid] = std::max(maxRows_[grid], it.key().row + 1);
            }
    }

    StringGrid* gridNamed(const QString& name) const
    {
        for (StringGrid* grid : allGrids_)
            if (grid->objectName() == name)
                return grid;
        return nullptr;
    }

    QString fieldText(const QString& name) const
    {
        for (QLineEdit* field : fields_)
            if (field->objectName() == name)
                return field->text();
        return QString();
    }

    bool ticked(const QString& name) const
    {
        for (QCheckBox* box : boxes_)
            if (box->objectName() == name)
                return box->isChecked();
        return false;
    }

    void press(QPushButton* button, PressWatchdog& watchdog)
    {
        const QString name = button->objectName();
        // Read before the click, because the expected result must come from what the button was
        // given, not from what it left.
        const SingleElement single = singleElement(name);
        // Drops the boxes of earlier presses, so the checks below judge this press alone.
        catcher_.clear();
        watchdog.begin(name);
        button->click();
        watchdog.end();
        checkTyping(name);
        const bool ranThrough = checkBoxes(name);
        checkChart(name);
        if (name == buttons_.compute && ranThrough) {
            checkResults(name);
            // Stricter than ranThrough: even a message that lets the computation go on rules out
            // the comparison with exact values.
            if (single.applies && catcher_.boxes().isEmpty())
                checkSingleElement(name, single);
        }
    }

    void checkTyping(const QString& button)
    {
        for (auto it = typedCells_.begin(); it != typedCells_.end();) {
            const CellKey& key = it.key();
            if (writes(buttons_, button, key.grid, key.column, key.row)) {
                // Erasing already gives the next entry, so this path must not advance the iterator
                // again. The overwritten text is forgotten for later presses as well.
                it = typedCells_.erase(it);
                continue;
            }
            const QString now = gridNamed(key.grid)->cell(key.column, key.row);
            if (now != it.value())
                fail(button, QStringLiteral("cell (%1, %2) of %3 was typed '%4' and now holds '%5'")
                                 .arg(key.column)
                                 .arg(key.row)
                                 .arg(key.grid, QString::fromStdString(show(it.value())),
                                      QString::fromStdString(show(now))));
            ++it;
        }
        for (auto it = typedFields_.begin(); it != typedFields_.end();) {
            if (button == buttons_.compute && it.key() == QLatin1String("KritCas")) {
                it = typedFields_.erase(it);
                continue;
            }
            const QString now = fieldText(it.key());
            if (now != it.value())
                fail(button, QStringLiteral("field %1 was typed '%2' and now holds '%3'")
                                 .arg(it.key(), QString::fromStdString(show(it.value())),
                                      QString::fromStdString(show(now))));
            ++it;
        }
    }

    // Whether some field or cell of the window holds exactly this text.
    bool windowHolds(const QString& text) const
    {
        for (QLineEdit* field : fields_)
            if (field->text() == text)
                return true;
        for (StringGrid* grid : allGrids_) {
            // The largest sizes seen are used, not the present ones, since the quoted text may
            // have been read before the press made the grid smaller.
            const int columns = maxColumns_.value(grid);
            const int rows = maxRows_.value(grid);
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column)
                    if (grid->cell(column, row) == text)
                        return true;
        }
        return false;
    }

    // Checks the boxes of the press; true when the computation, if it was one, ran to its end.
    bool checkBoxes(const QString& button)
    {
        bool ranThrough = true;
        const QStringList& own = WindowMessages::Of(window_);
        for (const MessageCatcher::Box& box : catcher_.boxes()) {
            if (!box.critical) {
                if (!own.contains(box.text))
                    fail(button, QStringLiteral("a box that is not a message of the window: '%1'")
                                     .arg(QString::fromStdString(show(box.text))));
                // Once false it stays false, so a later harmless message cannot hide an earlier
                // one that stopped the computation.
                ranThrough = ranThrough && letsTheChainGoOn(box.text);
                continue;
            }
            ranThrough = false;
            QString quoted;
            if (!WindowMessages::IsRuleErrorText(box.text, &quoted))
                fail(button, QStringLiteral("an error box that no number rule gives: '%1'")
                                 .arg(QString::fromStdString(show(box.text))));
            // A null text means the error quotes nothing, while an empty one is a quotation and
            // must be found like any other.
            if (!quoted.isNull() && !windowHolds(quoted))
                fail(button, QStringLiteral("an error box quotes '%1', which no field or cell holds")
                                 .arg(QString::fromStdString(show(quoted))));
        }
        return ranThrough;
    }

    void checkChart(const QString& button)
    {
        for (int number = 1; number <= 3; ++number) {
            const QList<QPointF> points = Form6->Series(number)->points();
            if (points.size() > kMaxChartPoints)
                fail(button, QStringLiteral("Series%1 holds %2 points").arg(number).arg(points.size()));
            // Each x must be greater than the one before. The negated test also fails on NaN, for
            // which every comparison is false. A curve of no points or one passes.
            for (int i = 1; i < points.size(); ++i)
                if (!(points[i].x() > points[i - 1].x()))
                    fail(button, QStringLiteral("Series%1: point %2 has x %3 after %4")
                                     .arg(number)
                                     .arg(i)
                                     .arg(points[i].x(), 0, 'g', 17)
                                     .arg(points[i - 1].x(), 0, 'g', 17));
        }
    }

    void expectNumber(const QString& button, const QString& control, int column, int row, const QString& text)
    {
        if (!IsFloat(text))
            fail(button, QStringLiteral("result (%1, %2) of %3 is '%4', not a number")
                             .arg(column)
                             .arg(row)
                             .arg(control, QString::fromStdString(show(text))));
    }

    void expectColumn(const QString& button, const QString& name, int column, int firstRow)
    {
        // A grid the window does not have, or one not on screen, passes. Qt also counts a grid as
        // not visible when its window is hidden.
        StringGrid* grid = gridNamed(name);
        if (!grid || !grid->isVisible())
            return;
        for (int row = firstRow; row < grid->rowCount(); ++row)
            expectNumber(button, name, column, row, grid->cell(column, row));
    }

    // The cells a computation that ran through writes with numbers: the state numbers and values
    // of Rn and LimRn, the normalised times of LimRn, the sojourn times, the risk and the critical
    // time (the last two only when the critical state was accepted and the search ended).
    void checkResults(const QString& button)
    {
        // An unreachable or non-positive critical state leaves neither a risk nor a critical time
        // to check. A search that found nothing still leaves the risk, so only the time is
        // skipped.
        bool critical = true;
        bool found = true;
        for (const MessageCatcher::Box& box : catcher_.boxes()) {
            if (box.text == kUnreachable || box.text == kCriticalNotPositive)
                critical = found = false;
            if (box.text == kNotFound)
                found = false;
        }
        for (int column : {0, 2}) {
            expectColumn(button, QStringLiteral("Rn"), column, 1);
            expectColumn(button, QStringLiteral("LimRn"), column, 1);
        }
        expectColumn(button, QStringLiteral("LimRn"), 3, 2);
        if (StringGrid* mtab = gridNamed(QStringLiteral("MTab")))
            for (int column = 1; column < mtab->colCount(); ++column)
                expectColumn(button, QStringLiteral("MTab"), column, 1);
        if (StringGrid* mstab = gridNamed(QStringLiteral("MSTab")); mstab && mstab->isVisible())
            for (int column = 0; column + 1 < mstab->colCount(); ++column)
                expectNumber(button, QStringLiteral("MSTab"), column, 1, mstab->cell(column, 1));
        if (StringGrid* risk = gridNamed(QStringLiteral("FunkceRizika")); critical && risk)
            expectNumber(button, QStringLiteral("FunkceRizika"), 1, 1, risk->cell(1, 1));
        // A field has no column or row, so -1 stands for both in the message.
        if (found)
            expectNumber(button, QStringLiteral("KritCas"), -1, -1, fieldText(QStringLiteral("KritCas")));
    }

    SingleElement singleElement(const QString& button) const
    {
        SingleElement single;
        if (window_ != QLatin1String("series") || button != buttons_.compute || ticked(QStringLiteral("VolbaIntenzit")))
            return single;
        StringGrid* tab2 = gridNamed(QStringLiteral("Tab2"));
        try {
            const int states = StrToInt(fieldText(QStringLiteral("u")));
            // The count of elements is in the column after the intensities: with u = 3, columns 1
            // and 2 hold intensities and column 3 must hold 1. The range test comes first, so the
            // cell is read just for 2 to 101 states.
            if (StrToInt(fieldText(QStringLiteral("PocetDruhu"))) != 1 ||
                StrToInt(fieldText(QStringLiteral("PocetPrvku"))) != 1 || states < 2 || states > 101 ||
                StrToInt(tab2->cell(states, 1)) != 1)
                return single;
            single.time = Store(StrToFloat(fieldText(QStringLiteral("cas"))));
            for (int state = 1; state < states; ++state)
                single.intensities << tab2->cell(state, 1);
        } catch (const std::exception&) {
            return single;
        }
        // Set last, so a text that fails to convert on the way leaves the check switched off.
        single.applies = true;
        return single;
    }

    // One element alone: Λ(s) is its intensity rounded to 4 decimals, and R(t, s) = exp(-Λ(s)·t)
    // rounded to 4 decimals, both written as the window writes numbers.
    void checkSingleElement(const QString& button, const SingleElement& single)
    {
        StringGrid* rn = gridNamed(QStringLiteral("Rn"));
        // State s is shown in row s + 1 of Rn, while its intensity has index s - 1 in the list.
        for (int state = 1; state <= single.intensities.size(); ++state) {
            QString formula;
            QString value;
            try {
                // The value is computed from the rounded intensity, not the typed one. An
                // intensity of 0,12346 becomes 0,1235, and with time 2 the value is exp(-0,247),
                // shown as 0,7811.
                const double intensity = RoundTo(Store(StrToFloat(single.intensities[state - 1])), -4);
                formula = QStringLiteral("exp(-") + FloatToStr(intensity) + QStringLiteral("*t)");
                value = FloatToStr(RoundTo(Store(Exp(-static_cast<long double>(intensity) * single.time)), -4));
            } catch (const std::exception&) {
                return;
            }
            if (rn->cell(1, state + 1) != formula || rn->cell(2, state + 1) != value)
                fail(button, QStringLiteral("state %1 of one element shows %2 | %3, not %4 | %5")
                                 .arg(state)
                                 .arg(rn->cell(1, state + 1), rn->cell(2, state + 1), formula, value));
        }
    }

    QString window_;
    QWidget* form_;
    WindowButtons buttons_;
    QList<QLineEdit*> fields_;
    QList<QCheckBox*> boxes_;
    QList<StringGrid*> grids_;     // the grids that accept typing
    QList<StringGrid*> allGrids_;  // and the result grids
    QList<QPushButton*> pushButtons_;
    QMap<CellKey, QString> typedCells_;
    QMap<QString, QString> typedFields_;
    // Both hold counts, not last indexes, and never go down.
    QHash<StringGrid*, int> maxColumns_;
    QHash<StringGrid*, int> maxRows_;
    MessageCatcher catcher_;
};

}  // namespace

namespace WindowFuzzHarness {

void Initialize(int* argc, char*** argv)
{
    // Qt chooses its platform when the application is constructed, so this must come first. The
    // offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the life of the process: destroying it at exit, after the fuzzer's own exit
    // handlers, would tear down windows whose thread storage is already gone.
    new QApplication(*argc, *argv);
    SetDecimalSeparator(QLatin1Char(','));
    if (!Form6)
        Form6 = new TForm6();
}

void Run(const char* window, const std::function<QWidget*()>& makeWindow, const uint8_t* data, size_t size)
{
    // One thread serves all inputs; it starts with the first call of Run.
    static PressWatchdog watchdog;
    // Each input starts from empty curves, whatever the last one drew.
    Form6->ClearCurves();
    std::unique_ptr<QWidget> form(makeWindow());
    Session session(QString::fromLatin1(window), form.get());

    // The seed generator (seed.py) addresses controls by their place in these sorted lists.
    static const bool listControls = !qEnvironmentVariableIsEmpty("VELMORA_FUZZ_CONTROLS");
    if (listControls) {
        session.listControls();
        std::_Exit(0);  // past the fuzzer's own exit handler, which reports an exit as a fault
    }

    Bytes bytes(data, size);
    // An action reads at least one byte, so the loop ends with the data or after 64 actions, and
    // bytes left over are ignored.
    for (int action = 0; action < 64 && !bytes.done(); ++action)
        session.act(bytes, watchdog);
    // An action may have switched the separator, and the next input must start with the comma, or
    // the same bytes would not repeat the same run.
    SetDecimalSeparator(QLatin1Char(','));
}

}  // namespace WindowFuzzHarness
