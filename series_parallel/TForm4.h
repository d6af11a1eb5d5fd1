#pragma once
#include "numbers/ModuleArrays.h"

#include <QWidget>

class KindProduct;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class StringGrid;

// The series-parallel window: k rows in parallel, each a series of l elements, the rows of n
// kinds and each row kind with its own element kinds. Three moves: the parameters and the table
// of row kinds, the intensity table, then "Počítej" with the whole chain of results and curves.
class TForm4 : public QWidget {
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

    // Module state of Unit4, kept until the program ends. The two totals are summed in 64 bits,
    // so a sum past the 32-bit range cannot wrap round onto the number it is compared with.
    bool IntensitiesReady = false;
    long long RowTotal = 0;
    long long ElementTotal = 0;
    RealArray RowFractions;
    CountArray ElementKindCounts;
    RealMatrix ElementFractions;
    RealMatrix Intensities;
    RealMatrix RowIntensities;
    RealArray StateReliability;
    RealMatrix ElementSojournTimes;
    RealArray SystemSojournTimes;

private:
    void buildControls();
    void layOutControls();
    void connectButtons();

    void runLayoutChecks();
    void runComputeChecks();
    void requireIntensityNumbers();
    void requirePositiveIntensities();

    // Readings made afresh by every step that needs them.
    int kinds() const;
    int states() const;
    CountArray elementKindCounts() const;
    long long pairRowCount() const;
    StringGrid* chosenIntensityTable() const;
    int elementCountColumn() const;

    // The shared pieces of the reliability computations.
    RealMatrix meanElementIntensities();
    KindProduct reliabilityProduct(const RealMatrix& rowIntensities);
    void sizeReliabilityArrays();
    void writeStateColumn(StringGrid* grid);
    void writePairLabels(StringGrid* grid, const QString& kindWord);
    void fitColumns(StringGrid* grid);
    void plotReliability(const KindProduct& product);
};
