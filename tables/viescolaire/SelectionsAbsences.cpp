#include "tables/viescolaire/SelectionsAbsences.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlMatieres.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace {

std::vector<std::pair<std::string, SuiviSelectionsAbsences>>& AbonnesSelectionsAbsences() {
    static std::vector<std::pair<std::string, SuiviSelectionsAbsences>> abonnes;
    return abonnes;
}

template <class Appel>
void DireAuxAbonnes(Appel appel) {
    // a copy: a subscriber may withdraw while told
    const auto abonnes = AbonnesSelectionsAbsences();
    for (const auto& [abonne, suivi] : abonnes) appel(suivi);
}

// Every record of the table that the filter keeps, current in turn.
template <class Garder>
void RemplirSelectionsAbsences(TUniteTable& u, LongSet& s, Garder garder) {
    TTableStockage* t = u.Table();
    if (!t) return;
    TPositionSauvee p(t);
    ParcourirNumeros(t, [&] {
        if (garder()) LongSetAjouter(StockageNumeroRecordCourant(t), s);
        return false;
    });
}

using EnsembleSelectionsAbsences = LongSet CriteresRecapAbsRet::*;
constexpr EnsembleSelectionsAbsences kEnsemblesSelectionsAbsences[] = {&CriteresRecapAbsRet::Classes,     &CriteresRecapAbsRet::MotifsAbsence,
                                   &CriteresRecapAbsRet::MotifsRetard, &CriteresRecapAbsRet::Regimes,
                                   &CriteresRecapAbsRet::Professeurs, &CriteresRecapAbsRet::Matieres,
                                   &CriteresRecapAbsRet::Jours,       &CriteresRecapAbsRet::Creneaux};

} // namespace

void CriteresRecapAbsRetRemplirJours(CriteresRecapAbsRet& b) {
    LongSetVider(b.Jours);
    for (int32_t i = 0; i < 7; ++i)
        if (EstJourOuvre(i)) LongSetAjouter(uint32_t(i), b.Jours);
}

void CriteresRecapAbsRetRemplirCreneaux(CriteresRecapAbsRet& b) {
    LongSetVider(b.Creneaux);
    // The places the hour pick list offers, each hour's first: a set chosen there and the default
    // then hold the same kind of members.
    const GrilleLibelles g = GrilleCourante();
    if (g.PlacesParHeure <= 0) return;
    for (int32_t c = 0; c < g.PlacesParJour; ++c)
        if (c % g.PlacesParHeure == 0) LongSetAjouter(uint32_t(c), b.Creneaux);
}

void CriteresRecapAbsRetLiberer(CriteresRecapAbsRet& b) {
    for (EnsembleSelectionsAbsences e : kEnsemblesSelectionsAbsences) LongSetLiberer(b.*e);
    b.Construits = false;
}

void CriteresRecapAbsRetInitialiser(CriteresRecapAbsRet& b) {
    CriteresRecapAbsRetLiberer(b);
    // every option to its default, the sets (freed above) filled below
    b = CriteresRecapAbsRet{};
    // The unnamed class holds the pupils without a class: left out, they would be counted nowhere.
    RemplirSelectionsAbsences(UniteClasses(), b.Classes, [] {
        const Classe& c = ClasseCourante();
        return c.Active && !c.Historique;
    });
    LongSetAjouter(0, b.MotifsAbsence);
    RemplirSelectionsAbsences(UniteMotifsAbsence(), b.MotifsAbsence, [] { return true; });
    LongSetAjouter(0, b.MotifsRetard);
    RemplirSelectionsAbsences(UniteMotifsRetard(), b.MotifsRetard, [] { return true; });
    LongSetAjouter(0, b.Regimes);
    RemplirSelectionsAbsences(UniteRegimesEleve(), b.Regimes, [] { return true; });
    // What the teacher and subject pick lists offer: the extraction of subjects is a display
    // choice, not a reason to leave a subject out.
    RemplirSelectionsAbsences(UniteProfesseurs(), b.Professeurs,
                              [] { return ProfesseurCourant().Historique == 0 && !ProfesseurCourant().Nom.Texte().empty(); });
    RemplirSelectionsAbsences(UniteMatieres(), b.Matieres, [] { return !MatiereCourante().Libelle.Texte().empty(); });
    CriteresRecapAbsRetRemplirJours(b);
    CriteresRecapAbsRetRemplirCreneaux(b);
    b.Construits = true;
}

void AbonnerSelectionsAbsences(const std::string& abonne, SuiviSelectionsAbsences suivi) {
    DesabonnerSelectionsAbsences(abonne);
    AbonnesSelectionsAbsences().emplace_back(abonne, std::move(suivi));
}

void DesabonnerSelectionsAbsences(const std::string& abonne) {
    std::erase_if(AbonnesSelectionsAbsences(), [&](const auto& a) { return a.first == abonne; });
}

void SelectionsAbsencesRemplirJours() {
    DireAuxAbonnes([](const SuiviSelectionsAbsences& s) {
        if (s.Jours) s.Jours();
    });
}

void SelectionsAbsencesRemplirCreneaux() {
    DireAuxAbonnes([](const SuiviSelectionsAbsences& s) {
        if (s.Creneaux) s.Creneaux();
    });
}

void BornerDatesRecapitulatifsAbsences(double debut, double fin) {
    DireAuxAbonnes([&](const SuiviSelectionsAbsences& s) {
        if (s.Dates) s.Dates(debut, fin);
    });
}

void SelectionsAbsencesLiberer() {
    DireAuxAbonnes([](const SuiviSelectionsAbsences& s) {
        if (s.Liberation) s.Liberation();
    });
}

uint32_t ConvertirDateHeureEnPlaceUniforme(double dateHeure) {
    const double v = std::trunc((dateHeure - OrigineGrille()) * PlacesParJourGrille());
    return v <= 0 ? 0 : uint32_t(v);
}

uint32_t ConvertirDateEnDernierePlace(double date) {
    const double v = std::trunc((date - OrigineGrille() + 1) * PlacesParJourGrille()) - 1;
    return v <= 0 ? 0 : uint32_t(v);
}

} // namespace tvl
