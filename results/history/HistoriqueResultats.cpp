#include "results/history/HistoriqueResultats.h"

#include "tables/EtatBase.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/UniteTable.h"
#include "tables/notes/ArchivageHistorique.h"

namespace tvl {

namespace {

// The source slot archived into the history of the base the user works in, in one bracket.
void ImporterHistoriqueDepuis(int source) {
    const int utilisateur = NumeroBaseCourante;
    TCrochetTable crochet;
    HistoriqueImporterBase(source, utilisateur);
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
}

void FinaliserHistoriqueResultats() {
    const ResultatsPourDonnees defaut;
    ResultatsDonnees.ImportHistoriqueOffert = defaut.ImportHistoriqueOffert;
    ResultatsDonnees.ImporterHistorique = defaut.ImporterHistorique;
    ResultatsDonnees.ArchiverMoyennesAnnee = defaut.ArchiverMoyennesAnnee;
}

} // namespace tvl
