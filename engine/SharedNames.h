#pragma once
// The names of the controls that more than one system window has, each written here once. The
// engines address controls by these names, and the windows give their controls the same names as
// objectNames; a window's <System>Names reaches the groups it has with a using-directive.
#include <QString>

// Every system window.
namespace SharedNames {
inline const QString u = QStringLiteral("u");
inline const QString cas = QStringLiteral("cas");
inline const QString KritStav = QStringLiteral("KritStav");
inline const QString PovoleneRiziko = QStringLiteral("PovoleneRiziko");
inline const QString CasKresli = QStringLiteral("CasKresli");
inline const QString StavKresli = QStringLiteral("StavKresli");
inline const QString VolbaIntenzit = QStringLiteral("VolbaIntenzit");
inline const QString Rn = QStringLiteral("Rn");
inline const QString LimRn = QStringLiteral("LimRn");
inline const QString MTab = QStringLiteral("MTab");
inline const QString MSTab = QStringLiteral("MSTab");
inline const QString FunkceRizika = QStringLiteral("FunkceRizika");
inline const QString KritCas = QStringLiteral("KritCas");
}  // namespace SharedNames

// The series and the parallel window: the counts of elements and kinds, the kinds' table and the
// state-by-state intensities.
namespace ElementKindsNames {
inline const QString PocetPrvku = QStringLiteral("PocetPrvku");
inline const QString PocetDruhu = QStringLiteral("PocetDruhu");
inline const QString tabulka = QStringLiteral("tabulka");
inline const QString Tab2 = QStringLiteral("Tab2");
}  // namespace ElementKindsNames

// The parallel, series-parallel and parallel-series windows: the operation time, and the headings
// shown with the results (Rn, LimRn, MTab, MSTab, FunkceRizika, KritCas in this order).
namespace OperationTimeNames {
inline const QString DobaProvozu = QStringLiteral("DobaProvozu");
inline const QString Label4 = QStringLiteral("Label4");
inline const QString Label5 = QStringLiteral("Label5");
inline const QString Label15 = QStringLiteral("Label15");
inline const QString Label17 = QStringLiteral("Label17");
inline const QString Label19 = QStringLiteral("Label19");
inline const QString Label18 = QStringLiteral("Label18");
}  // namespace OperationTimeNames

// The series-parallel and parallel-series windows: the limit case and the three grids of the
// kinds of rows.
namespace SubsystemKindsNames {
inline const QString MalaSerie = QStringLiteral("MalaSerie");
inline const QString VelkaSerie = QStringLiteral("VelkaSerie");
inline const QString tabulkaRady = QStringLiteral("tabulkaRady");
inline const QString TabIntenzity = QStringLiteral("TabIntenzity");
inline const QString Tab2Intenzity = QStringLiteral("Tab2Intenzity");
}  // namespace SubsystemKindsNames
