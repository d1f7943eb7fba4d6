/*
 * Keeps the recap criteria records, their date range and the two column flags in globals, and
 * keeps them current through callbacks registered under one subscriber name.
 * InitialiserSelectionsRecapitulatifs does the registering: the base subscription resets the
 * records, table events add or remove a number in the matching set, and the selection tracking
 * refills days and slots, moves the dates or frees the records. FinaliserSelectionsRecapitulatifs
 * withdraws that name before it frees the records.
 */
#include "schoollife/recap/SelectionsRecapitulatifs.h"

#include <cstdint>
#include <utility>

#include "tables/EvenementsEnregistrements.h"
#include "tables/viescolaire/ModulesVieScolaire.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"

namespace tvl {

BlocsCriteresRecapAbsRet SelectionsAbsences;
DatesRecapitulatifs DatesRecapitulatifsAbsences{};
bool AfficherAbsencesRecap = true, AfficherRetardsRecap = true;

namespace {

constexpr const char* kAbonneSelectionsRecapitulatifs = "SelectionsRecapitulatifs";

using EnsembleRecap = LongSet CriteresRecapAbsRet::*;

// A record built after the item's creation holds it already; one not built yet takes none.
void Ajouter(EnsembleRecap e, uint32_t n) {
    for (auto& b : SelectionsAbsences)
        if (b.Construits) LongSetAjouter(n, b.*e);
}
// Unlike Ajouter, this does not test Construits: a deleted number must leave each record, whatever
// its state.
void Retirer(EnsembleRecap e, uint32_t n) {
    for (auto& b : SelectionsAbsences) LongSetSupprimer(n, b.*e);
}

void LibererCriteres() {
    for (auto& b : SelectionsAbsences) CriteresRecapAbsRetLiberer(b);
}

} // namespace

void CalculerAffichageMotifsRecap() {
    const CriteresRecapAbsRet& c = CriteresRecapitulatifs();
    // Only the recaps' own record counts here; the two statistics records have no effect on the
    // flags.
    AfficherAbsencesRecap = CompterMotifsAbsenceUtilisesDe(c.MotifsAbsence) > 0;
    AfficherRetardsRecap = CompterMotifsRetardUtilisesDe(c.MotifsRetard) > 0;
}

void ReinitialiserSelectionsRecapitulatifs() {
    for (auto& b : SelectionsAbsences) CriteresRecapAbsRetInitialiser(b);
    // Both columns show until CalculerAffichageMotifsRecap next counts the reasons.
    AfficherAbsencesRecap = AfficherRetardsRecap = true;
}

void InitialiserSelectionsRecapitulatifs() {
    AbonnerBaseVieScolaire(kAbonneSelectionsRecapitulatifs, ReinitialiserSelectionsRecapitulatifs);
    const auto suivre = [](const char* tag, EnsembleRecap e) {
        EvenementsTable& t = EvenementsDe(tag);
        // The member pointer is captured by value because the callback outlives this call of
        // suivre; a reference to e would dangle.
        t.AbonnerCreation(kAbonneSelectionsRecapitulatifs, [e](uint32_t n) { Ajouter(e, n); });
        t.AbonnerSuppression(kAbonneSelectionsRecapitulatifs, [e](uint32_t n) { Retirer(e, n); });
    };
    suivre(".MOS", &CriteresRecapAbsRet::MotifsAbsence);
    suivre(".MOR", &CriteresRecapAbsRet::MotifsRetard);
    suivre(".CLA", &CriteresRecapAbsRet::Classes);
    suivre(".RGM", &CriteresRecapAbsRet::Regimes);
    suivre(".MAT", &CriteresRecapAbsRet::Matieres);
    // a teacher brought back from the archive is announced as created: selected again
    suivre(".PRO", &CriteresRecapAbsRet::Professeurs);

    SuiviSelectionsAbsences suivi;
    suivi.Jours = [] {
        for (auto& b : SelectionsAbsences)
            if (b.Construits) CriteresRecapAbsRetRemplirJours(b);
    };
    suivi.Creneaux = [] {
        for (auto& b : SelectionsAbsences)
            if (b.Construits) CriteresRecapAbsRetRemplirCreneaux(b);
    };
    suivi.Dates = [](double debut, double fin) {
        DatesRecapitulatifsAbsences.Debut = debut;
        DatesRecapitulatifsAbsences.Fin = fin;
    };
    suivi.Liberation = LibererCriteres;
    AbonnerSelectionsAbsences(kAbonneSelectionsRecapitulatifs, std::move(suivi));
}

void FinaliserSelectionsRecapitulatifs() {
    EvenementsEnregistrements.Desabonner(kAbonneSelectionsRecapitulatifs);
    DesabonnerBaseVieScolaire(kAbonneSelectionsRecapitulatifs);
    DesabonnerSelectionsAbsences(kAbonneSelectionsRecapitulatifs);
    // Freed after the subscriptions are withdrawn, so that no callback registered here refills a
    // record already released.
    LibererCriteres();
    AfficherAbsencesRecap = AfficherRetardsRecap = true;
}

} // namespace tvl
