#pragma once
#include "series_parallel/SeriesParallelEngine.h"

#include "engine/SystemDescription.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ModelNotesView;
class StringGrid;

// The series-parallel window: k rows in parallel, each a series of l elements, the rows of n
// kinds and each row kind with its own element kinds. Three moves: the parameters and the table
// of row kinds, the intensity table, then "Počítej" with the whole chain of results and curves.
// The window holds the controls and their layout; what the buttons and steps compute is the
// series-parallel engine's, run over the window's widgets (TForm4Handlers.cpp).
class TForm4 : public QWidget, public SavedModuleState {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    // The buttons. Each runs guarded, so a call from code behaves like a click.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

    // The steps of the chain of "Počítej", in the order it runs them.
    void SpocitejQ();
    void SpocitejP();
    void VytvorIntenzity();
    void LimitniSpolehlivostniFunkce(double t);
    void StredniDobaPrvku();
    void StredniDobaSystemu();
    void SpolehlivostniFunkce(double t);
    void SpolFce(double t);
    void Riziko();
    void Kresli();

    // Inputs.
    QLineEdit* PocetRad;
    QLineEdit* PocetPrvkuVRade;
    QLineEdit* u;
    QLineEdit* cas;
    QLineEdit* KritStav;
    QLineEdit* PovoleneRiziko;
    QLineEdit* DobaProvozu;
    QLineEdit* PocetDruhuRad;
    QCheckBox* MalaSerie;
    QCheckBox* VelkaSerie;
    QCheckBox* VolbaIntenzit;
    QPushButton* Button2;
    StringGrid* tabulkaRady;
    QPushButton* Button3;
    QPushButton* Button4;
    StringGrid* TabIntenzity;
    StringGrid* Tab2Intenzity;
    QLineEdit* CasKresli;
    QLineEdit* StavKresli;
    QPushButton* Button5;
    QPushButton* Button1;

    // Results and their captions.
    QLabel* Label4;
    StringGrid* Rn;
    QLabel* Label5;
    StringGrid* LimRn;
    QLabel* Label15;
    StringGrid* MTab;
    QLabel* Label17;
    StringGrid* MSTab;
    QLabel* Label19;
    StringGrid* FunkceRizika;
    QLabel* Label18;
    QLineEdit* KritCas;
    ModelNotesView* Notes = nullptr;

    // The series-parallel module, kept by the window until the program ends.
    const SeriesParallelState& State() const { return state_; }
    bool intensitiesReady() const override { return state_.IntensitiesReady; }
    void setIntensitiesReady(bool ready) override { state_.IntensitiesReady = ready; }
    // The flag alone may be set from outside, as the intensity layout or a finished chain sets
    // it: tests and the timing program start a press from a given flag.
    void SetIntensitiesReady(bool ready) { state_.IntensitiesReady = ready; }

private:
    void buildControls();
    void layOutControls();
    void connectButtons();

    // Runs one engine operation over this window's widgets.
    // One engine step over this window's widgets (RunEngineStep).
    template <class... Params>
    void run(void (SeriesParallelEngine::*step)(Params...), Params... args);

    SeriesParallelState state_;
};

// The one series-parallel window, created at start-up and kept until the program ends.
extern TForm4* Form4;
