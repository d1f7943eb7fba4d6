#include "results/history/HistoriqueResultats.h"

#include "dialogs/ImportDonnees.h"
#include "objectdb/Traduction.h"
#include "print/dialogs/PatienterImpression.h"
#include "tables/EtatBase.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/UniteTable.h"
#include "tables/notes/ArchivageHistorique.h"

namespace tvl {

namespace {

constexpr uint32_t kBleuJaugeHistorique = 0x00FF0000;

// The wait window's gauge over the source's classes, one step a class; the import cannot be
// interrupted.
void PreparerJaugeHistorique(int source) {
    if (!PatienterImp || !PatienterImp->Jauge) return;
    TJauge* j = PatienterImp->Jauge;
    j->SetDepart(0);
    j->SetProgress(0);
    j->SetArrive(HistoriqueNombreClassesSource(source));
    j->SetCouleurGauche(kBleuJaugeHistorique);
    PatienterImp->LabelGeneration->SetCaption(" " + TraduireCle("TvlHistoriqueImportationEnCours"));
    PatienterImp->Interrompre->SetEnabled(false);
    PatienterImp->Repaint();
}

void AvancerJaugeHistorique() {
    if (!PatienterImp || !PatienterImp->Jauge) return;
    TJauge* j = PatienterImp->Jauge;
    j->SetProgress(j->Progress() + 1);
    j->repaint();
}

// The source slot archived into the history of the base the user works in, in one bracket, under
// the wait window with its gauge.
void ImporterHistoriqueDepuis(int source) {
    const int utilisateur = NumeroBaseCourante;
    ExecuterAvecFenetrePatienter(
        "",
        [&] {
            PreparerJaugeHistorique(source);
            TCrochetTable crochet;
            HistoriqueImporterBase(source, utilisateur, AvancerJaugeHistorique);
        },
        true, false);
}

void ArchiverAnneeCourante() {
    const int base = NumeroBaseCourante;
    TCrochetTable crochet;
    HistoriqueImporterBase(base, base);
}

} // namespace

void InitialiserHistoriqueResultats() {
    ResultatsDonnees.ImportHistoriqueOffert = [] { return true; };
    ResultatsDonnees.ImporterHistorique = ImporterHistoriqueDepuis;
    ResultatsDonnees.ArchiverMoyennesAnnee = ArchiverAnneeCourante;
    // the previous year's transfer is offered once its copy is there
    InscrireCommandeImporterAnneePrecedente();
}

void FinaliserHistoriqueResultats() {
    const ResultatsPourDonnees defaut;
    ResultatsDonnees.ImportHistoriqueOffert = defaut.ImportHistoriqueOffert;
    ResultatsDonnees.ImporterHistorique = defaut.ImporterHistorique;
    ResultatsDonnees.ArchiverMoyennesAnnee = defaut.ArchiverMoyennesAnnee;
}

} // namespace tvl
