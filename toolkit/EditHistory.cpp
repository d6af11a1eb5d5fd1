/*
 * Turns changes of a window's inputs into undo steps by comparing what the inputs hold with what
 * they held at the last step. Signals and the event filter mark an input as touched, and a timer
 * of zero length lets the running action end before commit compares the touched inputs and pushes
 * one EditStep. Undo and redo commit first; the stack then has the step call apply, which writes
 * the values back without recording them and renews the remembered state.
 */
#include "toolkit/EditHistory.h"

#include "engine/SystemDescription.h"
#include "toolkit/LongComputation.h"
#include "toolkit/StringGrid.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVariant>

#include <algorithm>

namespace {

// Enough for a morning's work; each step keeps only the cells it changed.
constexpr int kStepsKept = 200;
const char* const kHistoryProperty = "velmoraEditHistory";

// Column in the upper 32 bits, row in the lower: column 2, row 3 gives 0x200000003. The cast
// through quint32 keeps a negative row from spreading its sign over the column.
quint64 CellKey(int column, int row) { return (quint64(quint32(column)) << 32) | quint32(row); }

std::vector<EditHistory::CellChange> ChangedCells(const EditHistory::GridTexts& before, const EditHistory::GridTexts& after)
{
    std::vector<EditHistory::CellChange> changes;
    const auto compare = [&](int column, int row) {
        const QString was = before.text(column, row), is = after.text(column, row);
        if (was != is)
            changes.push_back({column, row, was, is});
    };
    const int columns = std::max(before.columns, after.columns), rows = std::max(before.rows, after.rows);
    // With equal sizes the cells line up by index: of 3 columns, index 7 is column 1, row 2. With
    // no columns there are no cells, so the division by zero is not reached.
    if (before.columns == after.columns && before.rows == after.rows) {
        for (size_t at = 0; at < before.cells.size(); ++at)
            if (before.cells[at] != after.cells[at])
                changes.push_back({int(at % size_t(before.columns)), int(at / size_t(before.columns)), before.cells[at],
                                   after.cells[at]});
    } else {
        // With different sizes an index means different cells, so positions are compared. A cell
        // cut off by shrinking counts as unchanged while the grid still keeps its text out of
        // sight.
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                compare(column, row);
    }
    // Texts kept out of sight, past both sizes (those within either were compared above).
    const auto outside = [&](quint64 key) {
        const int column = qint32(key >> 32), row = qint32(key & 0xffffffffu);
        return column >= columns || row >= rows || column < 0 || row < 0;
    };
    // Sorted and made unique, so a position kept on both sides is compared once and the order does
    // not hang on the hash.
    QList<quint64> keys = before.kept.keys() + after.kept.keys();
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (quint64 key : keys)
        if (outside(key))
            compare(qint32(key >> 32), qint32(key & 0xffffffffu));
    return changes;
}

class EditStep : public QUndoCommand {
public:
    EditStep(EditHistory* history, EditHistory::Step step) : history_(history), step_(std::move(step)) {}

    void undo() override { history_->apply(step_, true); }
    void redo() override
    {
        // QUndoStack::push calls redo at once, so the first call must write nothing.
        if (done_)
            history_->apply(step_, false);
        done_ = true;  // the first time the window has made the change itself
    }
    // The stack tries to merge only steps of equal id, and -1 rules merging out. Equal ids also
    // mean that the cast in mergeWith meets another EditStep.
    int id() const override { return singleField() ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const EditStep*>(other);
        if (!singleField() || !next->singleField() || next->step_.fields[0].field != step_.fields[0].field ||
            !history_->typingGoesOn(step_.fields[0].field))
            return false;
        step_.fields[0].after = next->step_.fields[0].after;
        // Typing "a" to "ab" and back to "a" merges into a step that changes nothing; marked
        // obsolete, it is dropped by the stack.
        setObsolete(step_.fields[0].after == step_.fields[0].before);
        return true;
    }

private:
    bool singleField() const { return step_.fields.size() == 1 && step_.boxes.empty() && step_.grids.empty(); }

    EditHistory* history_;
    EditHistory::Step step_;
    bool done_ = false;
};

}  // namespace

// A position outside the size is looked up among the kept texts; where there is none the result is
// a null string, which compares equal to an empty one.
QString EditHistory::GridTexts::text(int column, int row) const
{
    if (column >= 0 && column < columns && row >= 0 && row < rows)
        return cells[size_t(row) * size_t(columns) + size_t(column)];
    return kept.value(CellKey(column, row));
}

EditHistory::EditHistory(QWidget* window, const SystemDescription& description)
    : QObject(window), window_(window), stack_(new QUndoStack(this))
{
    stack_->setUndoLimit(kStepsKept);
    window->setProperty(kHistoryProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The timer can fire while a long computation is still running. The commit then waits for
        // its end, and waits_ keeps a second callback from being registered and schedule from
        // starting the timer again.
        if (!LongComputation::Running()) {
            commit();
        } else if (!waits_) {
            waits_ = true;
            LongComputation::WhenEnded(this, [this] {
                waits_ = false;
                commit();
            });
        }
    });
    for (const QString& name : description.fields) {
        auto* field = window->findChild<QLineEdit*>(name);
        if (!field)
            continue;
        fields_.insert(name, field);
        // The starting state for the first comparison; what the field already holds is not a step.
        fieldTexts_.insert(name, field->text());
        connect(field, &QLineEdit::textChanged, this, [this, name] { touched(name); });
        // Leaving a field ends the typing step, and Ctrl+Z in it takes back the window's step.
        connect(field, &QLineEdit::editingFinished, this, [this, name] {
            if (typingField_ == name) {
                // Committed before typingField_ is cleared, so that the last characters still join
                // the typing step.
                commit();
                typingField_.clear();
            }
        });
        field->installEventFilter(this);
    }
    for (const QString& name : description.checks) {
        auto* box = window->findChild<QCheckBox*>(name);
        if (!box)
            continue;
        boxes_.insert(name, box);
        boxStates_.insert(name, box->isChecked());
        connect(box, &QCheckBox::toggled, this, [this, name] { touched(name); });
    }
    for (const QString& name : description.grids) {
        auto* grid = window->findChild<StringGrid*>(name);
        if (!grid)
            continue;
        grids_.insert(name, grid);
        gridTexts_.insert(name, capture(grid));
        connect(grid->gridModel(), &QAbstractItemModel::dataChanged, this, [this, name] { touched(name); });
        connect(grid->gridModel(), &QAbstractItemModel::modelReset, this, [this, name] { touched(name); });
        grid->installEventFilter(this);
    }
}

EditHistory::~EditHistory() = default;

// A null window, or one without the property, gives nullptr.
EditHistory* EditHistory::Of(const QWidget* window)
{
    return window ? qobject_cast<EditHistory*>(window->property(kHistoryProperty).value<QObject*>()) : nullptr;
}

bool EditHistory::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // These events tell of the grid's own showing and hiding, not of its window's, in line with
    // isHidden in capture.
    if ((type == QEvent::ShowToParent || type == QEvent::HideToParent) && grids_.value(watched->objectName()) == watched)
        touched(watched->objectName());
    if (type == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        // Ctrl+Y and Ctrl+Shift+Z are tested by name too, since the platform's standard redo keys
        // need not include both.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            pressed == QKeySequence(Qt::CTRL | Qt::Key_Y) || pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)) {
            event->ignore();  // not the field's own undo: the window's shortcut takes it
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

EditHistory::GridTexts EditHistory::capture(const StringGrid* grid) const
{
    GridTexts texts;
    texts.columns = std::max(0, grid->colCount());
    texts.rows = std::max(0, grid->rowCount());
    // isVisible would also be false while only the window around the grid is hidden.
    texts.shown = !grid->isHidden();
    texts.cells.reserve(size_t(texts.columns) * size_t(texts.rows));
    for (int row = 0; row < texts.rows; ++row)
        for (int column = 0; column < texts.columns; ++column)
            texts.cells.push_back(grid->cell(column, row));
    grid->gridModel()->forEachKeptText(
        [&texts](int column, int row, const QString& text) { texts.kept.insert(CellKey(column, row), text); });
    return texts;
}

void EditHistory::touched(const QString& name)
{
    // The writes of apply set off the same signals as the user's; recorded, an undo would become a
    // new step.
    if (applying_)
        return;
    if (!touched_.contains(name))
        touched_ << name;
    schedule();
}

void EditHistory::schedule()
{
    if (!timer_.isActive() && !waits_)
        timer_.start();
}

void EditHistory::commit()
{
    timer_.stop();
    if (touched_.isEmpty())
        return;
    Step step;
    const QStringList names = std::exchange(touched_, {});
    for (const QString& name : names) {
        if (QLineEdit* field = fields_.value(name)) {
            const QString before = fieldTexts_.value(name);
            if (field->text() != before)
                step.fields.push_back({name, before, field->text()});
            fieldTexts_[name] = field->text();
        } else if (QCheckBox* box = boxes_.value(name)) {
            const bool before = boxStates_.value(name);
            if (box->isChecked() != before)
                step.boxes.push_back({name, before, box->isChecked()});
            boxStates_[name] = box->isChecked();
        } else if (StringGrid* grid = grids_.value(name)) {
            GridTexts now = capture(grid);
            const GridTexts& before = gridTexts_[name];
            // `before` refers into gridTexts_, so the change must be complete before the entry is
            // overwritten below.
            GridChange change{name, before.columns, before.rows, now.columns, now.rows, before.shown, now.shown,
                              ChangedCells(before, now)};
            if (!change.cells.empty() || change.beforeColumns != change.afterColumns ||
                change.beforeRows != change.afterRows || change.beforeShown != change.afterShown)
                step.grids.push_back(std::move(change));
            gridTexts_[name] = std::move(now);
        }
    }
    // An input changed and changed back before the commit leaves nothing to undo.
    if (step.empty())
        return;
    const bool typing = step.fields.size() == 1 && step.boxes.empty() && step.grids.empty();
    const QString field = typing ? step.fields[0].field : QString();
    // mergeWith asks typingGoesOn during the push, so typingField_ must still tell of the previous
    // step there and takes the new field only afterwards. Typing in a field again after leaving it
    // finds it empty and starts a new step.
    if (field != typingField_)
        typingField_.clear();
    stack_->push(new EditStep(this, std::move(step)));
    typingField_ = field;
}

void EditHistory::undo()
{
    // A change still waiting becomes a step first, and is then the one taken back.
    commit();
    typingField_.clear();
    stack_->undo();
}

void EditHistory::redo()
{
    // If a waiting change becomes a step here, the push discards the undone steps and there is
    // nothing left to redo.
    commit();
    typingField_.clear();
    stack_->redo();
}

void EditHistory::apply(const Step& step, bool before)
{
    applying_ = true;
    for (const FieldChange& change : step.fields) {
        fields_.value(change.field)->setText(before ? change.before : change.after);
        // Read back from the field, so the next comparison starts from what it really holds.
        fieldTexts_[change.field] = fields_.value(change.field)->text();
    }
    for (const BoxChange& change : step.boxes) {
        boxes_.value(change.box)->setChecked(before ? change.before : change.after);
        boxStates_[change.box] = boxes_.value(change.box)->isChecked();
    }
    for (const GridChange& change : step.grids) {
        StringGrid* grid = grids_.value(change.grid);
        StringGridModel* model = grid->gridModel();
        // The size is restored before the texts, so the cells are written into a grid of the size
        // they belong to.
        model->setSize(before ? change.beforeColumns : change.afterColumns, before ? change.beforeRows : change.afterRows);
        {
            // The inner block ends the batch before the grid is captured and while applying_ is
            // still set.
            StringGridBatch batch(model);
            for (const CellChange& cell : change.cells)
                model->setCell(cell.column, cell.row, before ? cell.before : cell.after);
        }
        grid->setVisible(before ? change.beforeShown : change.afterShown);
        gridTexts_[change.grid] = capture(grid);
    }
    applying_ = false;
}
