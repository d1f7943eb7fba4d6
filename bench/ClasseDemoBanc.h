#pragma once
// The school-life benches' start: the program's modules up to the school-life screens, as the
// program starts them, the boxes nobody answers here answered, and a copy of the demonstration base
// whose first class with a timetable is brought to the number of pupils the bench marks.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Application.h"
#include "BaseDemoBanc.h"
#include "platform/Modules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl::bench {

struct ClasseDemoBanc {
    bool pret = false; // the base opened and the class holds its pupils
    uint32_t classe = 0;
    std::vector<uint32_t> eleves;
    QTemporaryDir dossier;
};

// Once per process: the settings folders, the application named after the bench, the modules; then
// the base and the class of `nombre` pupils, those added named `prefixe` and a number.
inline void PreparerClasseDemoBanc(ClasseDemoBanc& b, const char* banc, size_t nombre, const std::string& prefixe) {
    static QTemporaryDir reglages;
    if (!std::getenv("TAVELIN_CONFIG_DIR")) setenv("TAVELIN_CONFIG_DIR", (reglages.path() + "/config").toUtf8().constData(), 1);
    if (!std::getenv("TAVELIN_DATA_DIR")) setenv("TAVELIN_DATA_DIR", (reglages.path() + "/donnees").toUtf8().constData(), 1);
    ApplicationBanc(banc);
    InitialiserModulesDesCouches();
    ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
    // a pupil late on a day is told by a box nobody answers here
    ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
#ifdef TVL_BASE_DEMO
    if (!OuvrirCopieBaseDemo(TVL_BASE_DEMO, b.dossier)) return;
    ParcourirCoursDeStatut(kCoursNormal, [&] {
        if (b.classe == 0 && CoursCourant().Classe != 0) b.classe = CoursCourant().Classe;
        return b.classe != 0;
    });
    if (b.classe == 0) return;
    const double debut = 0, fin = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(0, 52));
    b.eleves = ElevesDeClasseEntreDates(b.classe, debut, fin);
    for (size_t i = b.eleves.size(); i < nombre; ++i) CreerEleve(prefixe + std::to_string(i), "Essai", b.classe, 40000);
    b.eleves = ElevesDeClasseEntreDates(b.classe, debut, fin);
    b.eleves.resize(std::min(b.eleves.size(), nombre));
    b.pret = b.eleves.size() == nombre;
#else
    (void)nombre;
    (void)prefixe;
#endif
}

// The class of the bench, prepared at the first call.
inline ClasseDemoBanc& ClasseDemoDuBanc(const char* banc, size_t nombre, const std::string& prefixe) {
    static ClasseDemoBanc b;
    static const bool fait = (PreparerClasseDemoBanc(b, banc, nombre, prefixe), true);
    (void)fait;
    return b;
}

// The class of an absence-grid bench: the grid shows its pupils with no reason chosen. Null, the bench
// told why it is skipped, when the base or the class is missing.
inline ClasseDemoBanc* ClasseDemoPourGrille(benchmark::State& etat, const char* banc, size_t nombre, const std::string& prefixe) {
    ClasseDemoBanc& b = ClasseDemoDuBanc(banc, nombre, prefixe);
    if (!b.pret) {
        etat.SkipWithError("demonstration base missing or without a class of 30 pupils");
        return nullptr;
    }
    GrilleAbsenceDefinirEleves(GrilleEcranAbsences(), b.eleves);
    MotifAbsenceChoisiGrille() = 0;
    return &b;
}

// The record numbers of a table, in its record order.
inline std::vector<uint32_t> NumerosBanc(TUniteTable& u) {
    std::vector<uint32_t> v;
    if (u.Table())
        ParcourirNumeros(u.Table(), [&] {
            v.push_back(StockageNumeroRecordCourant(u.Table()));
            return false;
        });
    return v;
}

} // namespace tvl::bench
