#include "tables/viescolaire/SelectionsAbsences.h"

#include <cmath>
#include <cstddef>
#include <span>

#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/LibellesHeures.h"
#include "tables/viescolaire/PlacesHoraires.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlMatieres.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace {

SelectionsSuivies Suivies_{};
// The followed records, none before the screens give theirs.
std::span<CriteresRecapAbsRet> BlocsSuivis() {
    if (!Suivies_.Criteres) return {};
    return std::span<CriteresRecapAbsRet>(*Suivies_.Criteres);
}

constexpr const char* kAbonneSelectionsAbsences = "SelectionsAbsences";
size_t RangCreationProfesseurSelectionsAbsences = SIZE_MAX, RangHomonymeProfesseurSelectionsAbsences = SIZE_MAX;

using EnsembleSelectionsAbsences = LongSet CriteresRecapAbsRet::*;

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

void AjouterSelectionsAbsences(EnsembleSelectionsAbsences e, uint32_t n) {
    for (auto& b : BlocsSuivis())
        if (b.Construits) LongSetAjouter(n, b.*e);
}
void RetirerSelectionsAbsences(EnsembleSelectionsAbsences e, uint32_t n) {
    for (auto& b : BlocsSuivis()) LongSetSupprimer(n, b.*e);
}

constexpr EnsembleSelectionsAbsences kEnsemblesSelectionsAbsences[] = {&CriteresRecapAbsRet::Classes,     &CriteresRecapAbsRet::MotifsAbsence,
                                   &CriteresRecapAbsRet::MotifsRetard, &CriteresRecapAbsRet::Regimes,
                                   &CriteresRecapAbsRet::Professeurs, &CriteresRecapAbsRet::Matieres,
                                   &CriteresRecapAbsRet::Jours,       &CriteresRecapAbsRet::Creneaux};

void RemplirJoursSelectionsAbsences(CriteresRecapAbsRet& b) {
    LongSetVider(b.Jours);
    for (int32_t i = 0; i < 7; ++i)
        if (EstJourOuvre(i)) LongSetAjouter(uint32_t(i), b.Jours);
}

void RemplirCreneauxSelectionsAbsences(CriteresRecapAbsRet& b) {
    LongSetVider(b.Creneaux);
    // The places the hour pick list offers, each hour's first: a set chosen there and the default
    // then hold the same kind of members.
    const GrilleLibelles g = GrilleCourante();
    if (g.PlacesParHeure <= 0) return;
    for (int32_t c = 0; c < g.PlacesParJour; ++c)
        if (c % g.PlacesParHeure == 0) LongSetAjouter(uint32_t(c), b.Creneaux);
}

} // namespace

void SelectionsAbsencesLiberer() {
    for (auto& b : BlocsSuivis()) {
        for (EnsembleSelectionsAbsences e : kEnsemblesSelectionsAbsences) LongSetLiberer(b.*e);
        b.Construits = false;
    }
}

void SelectionsAbsencesInitialiser() {
    SelectionsAbsencesLiberer();
    for (auto& b : BlocsSuivis()) {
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
        RemplirJoursSelectionsAbsences(b);
        RemplirCreneauxSelectionsAbsences(b);
        b.Construits = true;
    }
    if (Suivies_.Reinitialisees) Suivies_.Reinitialisees();
}

void SelectionsAbsencesReinitialiser(EtatVieScolaire& e) {
    InitialiserDatesVieScolaire(e);
    SelectionsAbsencesInitialiser();
}

// Blocks not built yet are built with the days and slots of their time.
void SelectionsAbsencesRemplirJours() {
    for (auto& b : BlocsSuivis())
        if (b.Construits) RemplirJoursSelectionsAbsences(b);
}
void SelectionsAbsencesRemplirCreneaux() {
    for (auto& b : BlocsSuivis())
        if (b.Construits) RemplirCreneauxSelectionsAbsences(b);
}

void SelectionsAjouterMotifAbsence(uint32_t n) { AjouterSelectionsAbsences(&CriteresRecapAbsRet::MotifsAbsence, n); }
void SelectionsAjouterMotifRetard(uint32_t n) { AjouterSelectionsAbsences(&CriteresRecapAbsRet::MotifsRetard, n); }
void SelectionsAjouterClasse(uint32_t n) { AjouterSelectionsAbsences(&CriteresRecapAbsRet::Classes, n); }
void SelectionsAjouterRegime(uint32_t n) { AjouterSelectionsAbsences(&CriteresRecapAbsRet::Regimes, n); }
void SelectionsAjouterProfesseur(uint32_t n) { AjouterSelectionsAbsences(&CriteresRecapAbsRet::Professeurs, n); }
void SelectionsAjouterMatiere(uint32_t n) { AjouterSelectionsAbsences(&CriteresRecapAbsRet::Matieres, n); }
void SelectionsRetirerMotifAbsence(uint32_t n) { RetirerSelectionsAbsences(&CriteresRecapAbsRet::MotifsAbsence, n); }
void SelectionsRetirerMotifRetard(uint32_t n) { RetirerSelectionsAbsences(&CriteresRecapAbsRet::MotifsRetard, n); }
void SelectionsRetirerClasse(uint32_t n) { RetirerSelectionsAbsences(&CriteresRecapAbsRet::Classes, n); }
void SelectionsRetirerRegime(uint32_t n) { RetirerSelectionsAbsences(&CriteresRecapAbsRet::Regimes, n); }
void SelectionsRetirerProfesseur(uint32_t n) { RetirerSelectionsAbsences(&CriteresRecapAbsRet::Professeurs, n); }
void SelectionsRetirerMatiere(uint32_t n) { RetirerSelectionsAbsences(&CriteresRecapAbsRet::Matieres, n); }

SelectionsSuivies SuivreSelectionsAbsences(SelectionsSuivies suivies) {
    const SelectionsSuivies avant = Suivies_;
    Suivies_ = suivies;
    return avant;
}

void BornerDatesRecapitulatifsAbsences(double debut, double fin) {
    if (!Suivies_.Dates) return;
    Suivies_.Dates->Debut = debut;
    Suivies_.Dates->Fin = fin;
}

uint32_t ConvertirDateHeureEnPlaceUniforme(double dateHeure) {
    const double v = std::trunc((dateHeure - OrigineGrille()) * PlacesParJourGrille());
    return v <= 0 ? 0 : uint32_t(v);
}

uint32_t ConvertirDateEnDernierePlace(double date) {
    const double v = std::trunc((date - OrigineGrille() + 1) * PlacesParJourGrille()) - 1;
    return v <= 0 ? 0 : uint32_t(v);
}

void InitialiserSelectionsAbsences() {
    const auto suivre = [](const char* tag, void (*ajouter)(uint32_t), void (*retirer)(uint32_t)) {
        EvenementsTable& e = EvenementsDe(tag);
        e.AbonnerCreation(kAbonneSelectionsAbsences, ajouter);
        e.AbonnerSuppression(kAbonneSelectionsAbsences, retirer);
    };
    suivre(".MOS", SelectionsAjouterMotifAbsence, SelectionsRetirerMotifAbsence);
    suivre(".MOR", SelectionsAjouterMotifRetard, SelectionsRetirerMotifRetard);
    suivre(".CLA", SelectionsAjouterClasse, SelectionsRetirerClasse);
    suivre(".RGM", SelectionsAjouterRegime, SelectionsRetirerRegime);
    suivre(".MAT", SelectionsAjouterMatiere, SelectionsRetirerMatiere);
    EvenementsDe(".PRO").AbonnerSuppression(kAbonneSelectionsAbsences, SelectionsRetirerProfesseur);
    RangCreationProfesseurSelectionsAbsences = TablesProfesseurs.Creation.size();
    TablesProfesseurs.Creation.push_back(SelectionsAjouterProfesseur);
    // A teacher brought back from the archive is selected again.
    RangHomonymeProfesseurSelectionsAbsences = TablesProfesseurs.Homonyme.size();
    TablesProfesseurs.Homonyme.push_back([](uint32_t p, bool ramene) {
        if (ramene) SelectionsAjouterProfesseur(p);
    });
}

void FinaliserSelectionsAbsences() {
    EvenementsEnregistrements.Desabonner(kAbonneSelectionsAbsences);
    if (RangHomonymeProfesseurSelectionsAbsences < TablesProfesseurs.Homonyme.size())
        TablesProfesseurs.Homonyme.erase(TablesProfesseurs.Homonyme.begin() + std::ptrdiff_t(RangHomonymeProfesseurSelectionsAbsences));
    if (RangCreationProfesseurSelectionsAbsences < TablesProfesseurs.Creation.size())
        TablesProfesseurs.Creation.erase(TablesProfesseurs.Creation.begin() + std::ptrdiff_t(RangCreationProfesseurSelectionsAbsences));
    RangCreationProfesseurSelectionsAbsences = RangHomonymeProfesseurSelectionsAbsences = SIZE_MAX;
    SelectionsAbsencesLiberer();
}

} // namespace tvl
