#pragma once
#include "series/SeriesEngine.h"

#include "engine/SystemDescription.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ModelNotesView;
class StringGrid;

// The series system window: N elements of k kinds in series, each with the states 0 … z. The
// window holds the controls and their layout; what the buttons and steps compute is the series
// engine's, run over the window's widgets (TForm2Handlers.cpp).
class TForm2 : public QWidget, public SavedModuleState {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // Inputs.
    QLineEdit* PocetPrvku;      // N, number of elements
    QLineEdit* PocetDruhu;      // k, number of element kinds
    QLineEdit* u;               // number of states, z = u − 1
    QLineEdit* cas;             // t
    QLineEdit* KritStav;        // c, critical state
    QLineEdit* PovoleneRiziko;  // p, permitted risk
    QLineEdit* CasKresli;       // range of the time axis
    QLineEdit* StavKresli;      // s*, the plotted state
    QCheckBox* VolbaIntenzit;   // intensities typed as a^(u-b)
    StringGrid* tabulka;        // per kind: count, a, b
    StringGrid* Tab2;           // per kind: one intensity per transition, then the count

    // Results.
    StringGrid* Rn;
    StringGrid* LimRn;
    StringGrid* MTab;
    StringGrid* MSTab;
    StringGrid* FunkceRizika;
    QLineEdit* KritCas;
    ModelNotesView* Notes = nullptr;

    QPushButton* Button1;  // Zpět
    QPushButton* Button2;  // the table layout
    QPushButton* Button3;  // Počítej
    QPushButton* Button4;  // Vymaž intenzity

    // Captions: the title, the two input headings, the field labels and the result headings.
    QLabel* StaticText1;  // Sériový systém
    QLabel* Label1;       // Zadejte parametry systému
    QLabel* Label2;       // Počet prvků
    QLabel* Label3;       // Počet druhů prvků
    QLabel* Label4;       // Počet stavů
    QLabel* Label5;       // Čas
    QLabel* Label6;       // Kritický stav
    QLabel* Label7;       // Povolené riziko
    QLabel* Label8;       // Zadejte parametry pro vykreslení
    QLabel* Label9;       // Rozsah časové osy
    QLabel* Label10;      // Stav systému
    QLabel* Label11;      // Spolehlivostní funkce
    QLabel* Label12;      // Limitní spolehlivostní funkce
    QLabel* Label13;      // Střední doba setrvání prvku v jednotlivých stavech
    QLabel* Label14;      // Střední doba setrvání systému v jednotlivých stavech
    QLabel* Label15;      // Kritický čas
    QLabel* Label16;      // Funkce rizika

    // Handlers; each runs guarded, so calling one is the same as clicking its button.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

    // The steps of the computation chain, in the chain's order.
    void SpopocitejQ();
    void VytvorIntenzity();
    void SpolehlivostniFunkce();
    void LimitniSpolehlivostniFunkce();
    void StredniDobaPrvku();
    void StredniDobaSystemu();
    void Riziko();
    void Kresli();

    // The series module, kept by the window for as long as it lives.
    const SeriesState& State() const { return state_; }
    bool intensitiesReady() const override { return state_.IntensitiesReady; }
    void setIntensitiesReady(bool ready) override { state_.IntensitiesReady = ready; }

private:
    void createInputs();
    void createResults();
    void arrange();


    // Runs one engine operation over this window's widgets.
    // One engine step over this window's widgets (RunEngineStep).
    template <class... Params>
    void run(void (SeriesEngine::*step)(Params...), Params... args);

    SeriesState state_;
};

// The one series window, created at start-up and kept until the program ends.
extern TForm2* Form2;
