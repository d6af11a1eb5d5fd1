#pragma once
#include <QAbstractTableModel>
#include <QHash>
#include <QString>

#include <functional>
#include <vector>

// The cells of a string grid. The model has exactly the grid's current row and column counts,
// but it keeps the text of every cell it was ever given, so cells outside the current size
// come back when the grid grows again.
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit StringGridModel(int columns, int rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    void setSize(int columns, int rows);
    // Empties the data cells (1 ... lastColumn, 1 ... lastRow), shown or kept out of sight.
    void clearCells(long long lastColumn, long long lastRow);
    // Empties every cell, labels and cells out of sight included, as in a grid just made.
    void forgetCells();
    int rows() const { return rows_; }
    int columns() const { return columns_; }

    void setFixed(int fixedColumns, int fixedRows);
    bool isFixed(int column, int row) const;
    void setEditable(bool editable) { editable_ = editable; }
    bool editable() const { return editable_; }
    // The columns before this one hold labels the program writes, so the user types in none of
    // them, fixed or not.
    void setFirstTypedColumn(int column) { firstTypedColumn_ = column; }
    int firstTypedColumn() const { return firstTypedColumn_; }
    bool isTyped(int column, int row) const;

    // Between the two calls the cells change silently and then announce themselves in one
    // dataChanged over the rectangle they span, so a pasted block of a hundred thousand cells
    // costs one repaint and one fit of the columns. Calls nest.
    void beginBatch();
    void endBatch();

    // A cell a note on the model is about: drawn in its own colour, the note in its tooltip.
    // Marks are kept by cell until they are cleared.
    void markCell(int column, int row, const QString& note);
    void clearMarks();
    QString mark(int column, int row) const { return marks_.value(key(column, row)); }

    // Visits every cell within the current size that holds text; empty cells cost nothing.
    void forEachShownText(const std::function<void(int column, int row, const QString& text)>& visit) const;
    // Visits every text the model keeps for cells outside its current size.
    void forEachKeptText(const std::function<void(int column, int row, const QString& text)>& visit) const;

private:
    static quint64 key(int column, int row) { return (quint64(quint32(column)) << 32) | quint32(row); }
    bool inside(long long column, long long row) const
    {
        return column >= 0 && column < columns_ && row >= 0 && row < rows_;
    }
    size_t at(int column, int row) const { return size_t(row) * size_t(columns_) + size_t(column); }

    // The cells within the current size, row after row, so that a handler reading or writing a
    // table goes through memory in order; the texts of cells outside it wait in kept_.
    std::vector<QString> shown_;
    QHash<quint64, QString> kept_;
    QHash<quint64, QString> marks_;
    int columns_;
    int rows_;
    int fixedColumns_ = 0;
    int fixedRows_ = 1;
    bool editable_ = false;
    int firstTypedColumn_ = 0;
    int batchDepth_ = 0;
    int batchLeft_ = 0, batchTop_ = 0, batchRight_ = -1, batchBottom_ = -1;  // empty while right < left
};

// A batch of the model's changes for the length of a scope.
class StringGridBatch {
public:
    explicit StringGridBatch(StringGridModel* model) : model_(model) { model_->beginBatch(); }
    ~StringGridBatch() { model_->endBatch(); }
    StringGridBatch(const StringGridBatch&) = delete;
    StringGridBatch& operator=(const StringGridBatch&) = delete;

private:
    StringGridModel* model_;
};
