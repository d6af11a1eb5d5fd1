#pragma once
// The notes on the model under a window's results: a short list in Czech, hidden while there is
// none, and the cells each note is about marked in their grids with the note in their tooltip.
// The notes follow every press of the window's compute button and every opening of a file.
#include "engine/ModelNotes.h"
#include "engine/SystemDescription.h"

#include <QWidget>

class QAbstractButton;
class QLabel;
class QListWidget;

class ModelNotesView : public QWidget {
    Q_OBJECT
public:
    ModelNotesView(QWidget* window, const SystemDescription& description);

    // Refreshes the notes after each click of the button, once its handler has ended; connect it
    // after the button's handler.
    void follow(QAbstractButton* compute);
    void refresh();

    const QList<ModelNote>& notes() const { return notes_; }
    QListWidget* list() const { return list_; }

private:
    QWidget* window_;
    const SystemDescription& description_;
    QLabel* caption_;
    QListWidget* list_;
    QList<ModelNote> notes_;
};

// The points the chart window shows now, curve by curve, where they are the window's own: the
// chart window is shared, and its subject lines name the system that drew it.
CurvePoints ShownCurves(QWidget* window);

// Whether a control of the window is shown, as the user sees the window laid out.
bool ControlShown(QWidget* window, const QString& name);

// The notes on what the window shows now, as its view would list them.
QList<ModelNote> WindowNotes(QWidget* window, const SystemDescription& description);

// Refreshes the window's notes, where it has them.
void RefreshModelNotes(QWidget* window);
