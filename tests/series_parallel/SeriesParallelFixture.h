#pragma once
#include "series_parallel/TForm4.h"
#include "support/WindowDriver.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

// The parameters of the first move, as typed.
struct Parameters {
    QString rows = "3";        // PocetRad, k
    QString elements = "2";    // PocetPrvkuVRade, l
    QString states = "3";      // u, U
    QString time = "1";        // cas
    QString critical = "1";    // KritStav
    QString risk = "0,5";      // PovoleneRiziko
    QString operation = "10";  // DobaProvozu
    QString kinds = "1";       // PocetDruhuRad
};

// A system to compute: the three moves' inputs.
struct System {
    Parameters parameters;
    QList<QStringList> rowKinds{{"3", "1"}};  // tabulkaRady: rows of the kind, element kinds
    bool powerForm = false;                     // VolbaIntenzit
    QList<QStringList> intensities{{"0,3", "0,5", "2"}};
    bool smallSeries = false;  // MalaSerie, else VelkaSerie
    QString plotRange = "1";
    QString plotState = "1";
};

// A fresh series-parallel window with the chart window beside it, driven through its widgets.
class SeriesParallelTest : public ::testing::Test {
public:  // the case tables of the tests drive the window through these
    void SetUp() override;
    void TearDown() override;

    void typeParameters(const Parameters& parameters);
    // The three moves up to "Počítej": each layout press must open no box.
    void layOut(const System& system);
    // All three moves; the boxes "Počítej" opened.
    QStringList compute(const System& system);

    QString intensityTable() const;

    std::unique_ptr<TForm4> window;
    std::unique_ptr<WindowDriver> driver;
};
