#pragma once
// The parallel-series window: k subsystems in series, each of n elements in parallel, the
// subsystems in a kinds and the elements of each kind in element kinds of their own.
//
// The user lays out the table of subsystem kinds, then the intensity table, and computes. The
// window holds the controls and their layout; what the buttons and steps compute is the
// parallel-series engine's, run over the window's widgets (TForm5Handlers.cpp).
#include "parallel_series/ParallelSeriesEngine.h"

#include "engine/SystemDescription.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ModelNotesView;
class StringGrid;

class TForm5 : public QWidget, public SavedModuleState {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    // Handlers; each runs guarded, so a direct call behaves like a click.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

    // The steps of "Počítej", in the order it runs them.
    void SpocitejQ();
    void SpocitejP();
    void VytvorIntenzity();
    void LimitniSpolehlivostniFunkce(double t);
    void StredniDobaPrvku();
    void StredniDobaSystemu();
    void SpolehlivostniFunkce(double t);
    void Riziko();
    void Kresli();
    void SpolFce(double t);

    // The system the module arrays describe, with the counts read from the fields now.
    ParallelSeriesSystem CurrentSystem() const;

    // The parallel-series module, kept by the window for as long as it lives.
    const ParallelSeriesState& State() const { return state_; }
    bool intensitiesReady() const override { return state_.IntensitiesReady; }
    void setIntensitiesReady(bool ready) override { state_.IntensitiesReady = ready; }

    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLineEdit* PocetPodsystemu;
    QLineEdit* PocetPrvkuVPodsystemu;
    QLineEdit* u;
    QLineEdit* cas;
    QLineEdit* KritStav;
    QLineEdit* PovoleneRiziko;
    QLineEdit* DobaProvozu;
    QLineEdit* PocetDruhuPodsystemu;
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

private:
    void createControls();
    void arrange();

    // Runs one engine operation over this window's widgets.
    // One engine step over this window's widgets (RunEngineStep).
    template <class... Params>
    void run(void (ParallelSeriesEngine::*step)(Params...), Params... args);

    ParallelSeriesState state_;
};

// The one parallel-series window, created at start-up and kept until the program ends.
extern TForm5* Form5;
