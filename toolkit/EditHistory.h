#pragma once
// The undo history of a system window: every change of its input fields, check boxes and input
// grids (cells, size, whether a grid is shown) is kept as a step that "Zpět" takes back and
// "Znovu" does again. What one action of the user changes is one step, however many cells it
// touches: a typed cell, a pasted block, the cells Delete empties, a layout button that fills a
// table, "Počítej" where it rewrites cells, a file opened. Typing on in one field is one step
// until the field is left or something else changes. The results are not inputs and have no
// steps; the window's module state (whether the layout has run) is left as it is.
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <vector>

class QCheckBox;
class QLineEdit;
class QUndoStack;
class QWidget;
class StringGrid;
struct SystemDescription;

class EditHistory : public QObject {
    Q_OBJECT
public:
    // The history of the window's inputs as the description names them, from what they hold now.
    EditHistory(QWidget* window, const SystemDescription& description);
    ~EditHistory() override;

    // The history a window was given, or nullptr.
    static EditHistory* Of(const QWidget* window);

    QUndoStack* stack() const { return stack_; }
    // What has changed since the last step becomes a step now; it otherwise waits for the action
    // that made it (a handler, a paste, a keystroke) to end.
    void commit();
    void undo();
    void redo();

    // The state of one grid, every text it holds, shown or out of sight, by position.
    struct GridTexts {
        int columns = 0;
        int rows = 0;
        bool shown = false;
        std::vector<QString> cells;  // within the size, row after row
        QHash<quint64, QString> kept;
        QString text(int column, int row) const;
    };
    struct CellChange {
        int column, row;
        QString before, after;
    };
    struct GridChange {
        QString grid;
        int beforeColumns, beforeRows, afterColumns, afterRows;
        bool beforeShown, afterShown;
        std::vector<CellChange> cells;
    };
    struct FieldChange {
        QString field;
        QString before, after;
    };
    struct BoxChange {
        QString box;
        bool before, after;
    };
    struct Step {
        std::vector<FieldChange> fields;
        std::vector<BoxChange> boxes;
        std::vector<GridChange> grids;
        bool empty() const { return fields.empty() && boxes.empty() && grids.empty(); }
    };

    // Puts the window's inputs back as they were before the step (or as it left them).
    void apply(const Step& step, bool before);
    // Whether a step of one field may join the typing step before it.
    bool typingGoesOn(const QString& field) const { return !typingField_.isEmpty() && typingField_ == field; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void touched(const QString& name);
    void schedule();
    GridTexts capture(const StringGrid* grid) const;

    QWidget* window_;
    QUndoStack* stack_;
    QHash<QString, QLineEdit*> fields_;
    QHash<QString, QCheckBox*> boxes_;
    QHash<QString, StringGrid*> grids_;
    // What the inputs held at the last step.
    QHash<QString, QString> fieldTexts_;
    QHash<QString, bool> boxStates_;
    QHash<QString, GridTexts> gridTexts_;
    QStringList touched_;
    QString typingField_;  // the field the last step typed into, while typing in it goes on
    bool applying_ = false;
    bool waits_ = false;  // for the end of the running handler
    QTimer timer_;
};
