// The work given per teacher's rows: the build into the row table and the getters the list and the
// printout draw the current row with.
#include "homework/TravailDonne.h"

#include <cmath>
#include <cstring>
#include <optional>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "recordstore/Stockage.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/services/TvlMatieres.h"
#include "tables/viescolaire/PlacesHoraires.h"

namespace tvl {

int LargeurDescriptionTravailDonne = 370;

namespace {

using LTravailDonne = LigneTravailDonne;

TTableStockage* tableTravail = nullptr;

LTravailDonne& LigneTD() { return EnregistrementCourant<LTravailDonne>(tableTravail); }

void CreerTableTravailDonne() {
    LibererTableRecapTravailDonne();
    StockageCreerTable(tableTravail, 0, sizeof(LTravailDonne), 3);
    const LTravailDonne& b = LigneTD();
    StockageDefinirIndex(tableTravail, kIndexAffichageTravailDonne, 2, false);
    StockageDefinirPartieCle(tableTravail, kIndexAffichageTravailDonne, 1, &b.Place, 4, ComparerCardinal);
    StockageDefinirPartieCle(tableTravail, kIndexAffichageTravailDonne, 2, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirIndex(tableTravail, kIndexTravailTravailDonne, 2, false);
    StockageDefinirPartieCle(tableTravail, kIndexTravailTravailDonne, 1, &b.Travail, 4, ComparerCardinal);
    StockageDefinirPartieCle(tableTravail, kIndexTravailTravailDonne, 2, &b.Cahier, 4, ComparerCardinal);
    StockageDefinirIndex(tableTravail, kIndexEnteteTravailDonne, 4, false);
    StockageDefinirPartieCle(tableTravail, kIndexEnteteTravailDonne, 1, &b.Echeance, 8, ComparerReels);
    StockageDefinirPartieCle(tableTravail, kIndexEnteteTravailDonne, 2, &b.EnteteJour, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(tableTravail, kIndexEnteteTravailDonne, 3, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(tableTravail, kIndexEnteteTravailDonne, 4, &b.EnteteMatiere, 1, ComparerOctetInverse);
}

// A header of the due date (subject 0: the day's) is there already.
bool EnteteExisteTravailDonne(double echeance, uint32_t matiere) {
    LTravailDonne& l = LigneTD();
    std::memset(&l, 0, sizeof l);
    l.Echeance = echeance;
    l.Matiere = matiere;
    l.EnteteJour = matiere == 0 ? 1 : 0;
    l.EnteteMatiere = matiere == 0 ? 0 : 1;
    if (StockageChercherCle(tableTravail, kIndexEnteteTravailDonne) == 0) return false;
    const LTravailDonne& t = LigneTD();
    return t.Echeance == echeance && t.Matiere == matiere && t.EnteteJour == (matiere == 0 ? 1 : 0) &&
           t.EnteteMatiere == (matiere == 0 ? 0 : 1);
}

void AjouterEnteteTravailDonne(double echeance, uint32_t place, uint32_t matiere) {
    if (EnteteExisteTravailDonne(echeance, matiere)) return;
    LTravailDonne& l = LigneTD();
    std::memset(&l, 0, sizeof l);
    l.Echeance = echeance;
    l.Place = place;
    l.Matiere = matiere;
    l.EnteteJour = matiere == 0 ? 1 : 0;
    l.EnteteMatiere = matiere == 0 ? 0 : 1;
    l.Lignes = 1;
    StockageAjouterRecord(tableTravail);
}

bool TravailPresentTravailDonne(uint32_t travail, uint32_t cahier) {
    LTravailDonne& l = LigneTD();
    std::memset(&l, 0, sizeof l);
    l.Travail = travail;
    l.Cahier = cahier;
    return StockageChercherCle(tableTravail, kIndexTravailTravailDonne) != 0 && LigneTD().Travail == travail && LigneTD().Cahier == cahier;
}

bool DansPeriodeTravailDonne(double date) {
    return date >= std::floor(PeriodeRecapCDT.Dates.Debut) && std::floor(date) <= std::floor(PeriodeRecapCDT.Dates.Fin);
}

void AjouterTravailTravailDonne(const TravailAFaire& t, uint32_t travail, uint32_t cahier, uint32_t matiere, bool plusieurs) {
    const uint32_t place = ConvertirDateEnPlace(t.DateEcheance);
    AjouterEnteteTravailDonne(t.DateEcheance, place, 0);
    if (plusieurs) AjouterEnteteTravailDonne(t.DateEcheance, place, matiere);
    if (TravailPresentTravailDonne(travail, cahier)) return;
    // Counted and listed first: the reads move other tables only, not this buffer once filled.
    const int32_t lignes = CompterLignesTexteRecap(t.Libelle.Texte(), LargeurDescriptionTravailDonne, false);
    LongSet fichiers, sites;
    LongSetInitialiser(fichiers);
    LongSetInitialiser(sites);
    TTableauIndices documents;
    TravailAFaireListerDocuments(travail, documents, 0);
    for (int32_t i = 1; i <= documents.NombreElements(); ++i)
        LongSetAjouter(documents[i], DocumentJointEstFichier(documents[i]) ? fichiers : sites);
    LTravailDonne& l = LigneTD();
    std::memset(&l, 0, sizeof l);
    l.Echeance = t.DateEcheance;
    l.Travail = travail;
    l.Cahier = cahier;
    l.Place = place;
    l.Matiere = matiere;
    l.Lignes = lignes;
    l.Fichiers = fichiers;
    l.Sites = sites;
    if (!StockageAjouterRecord(tableTravail)) {
        LongSetLiberer(fichiers);
        LongSetLiberer(sites);
    }
}

const LTravailDonne* LigneOuNulTravailDonne() { return tableTravail && StockageNumeroRecordCourant(tableTravail) != 0 ? &LigneTD() : nullptr; }

std::string LibellesTravailDonne(const LongSet& documents) {
    std::string r;
    for (uint32_t i = 1; i <= documents.Nombre; ++i) {
        const auto d = LireEnregistrement<DocumentJoint>(documents[i]);
        if (!d) continue;
        if (!r.empty()) r += ", ";
        r += d->Libelle.Texte();
    }
    return r;
}

} // namespace

TTableStockage* TableRecapTravailDonne() { return tableTravail; }

void LibererTableRecapTravailDonne() {
    if (!tableTravail) return;
    for (bool ok = StockageAllerAuPremier(tableTravail, 0); ok; ok = StockageAllerAuSuivant(tableTravail, 0)) {
        LongSetLiberer(LigneTD().Fichiers);
        LongSetLiberer(LigneTD().Sites);
    }
    StockageLibererTable(tableTravail);
    tableTravail = nullptr;
}

uint32_t NombreLignesTravailDonne() { return tableTravail ? StockageNombreRecords(tableTravail) : 0; }

bool AllerALigneTravailDonne(uint32_t position) {
    return tableTravail && StockageAllerALaPosition(tableTravail, kIndexAffichageTravailDonne, position);
}

const LigneTravailDonne& LigneTravailDonneCourante() { return LigneTD(); }

double DateDonneCahier(uint32_t cahier) {
    const auto e = cahier ? LireEnregistrement<CahierDeTexte>(cahier) : std::nullopt;
    if (!e) return 0;
    const auto c = LireEnregistrement<Cours>(e->Cours);
    const int32_t w = TMethodesDomaine::PremiereSemaine(e->Semaines);
    if (!c || w < 1) return 0;
    return ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(c->Place), w));
}

std::vector<uint32_t> ListerMatieresTravailDonne(const CibleTravailDonne& c, double debut, double fin) {
    if (c.Numero == 0 || c.Professeur == 0) return {};
    return ListerMatieresProfesseur(c.Professeur, c.Groupes ? 0 : c.Numero, c.Groupes ? c.Numero : 0, debut, fin);
}

void ConstruireRecapTravailDonne(const CibleTravailDonne& c, const std::vector<uint32_t>& matieres) {
    const bool plusieurs = matieres.size() > 1;
    CreerTableTravailDonne();
    const uint32_t professeur = c.Professeur;
    if (c.Numero == 0 || professeur == 0) return;
    const ActionCours action = [&] {
        const uint32_t cours = CoursNumeroCourant();
        if (!EstProfesseurDuCoursDonne(professeur, cours)) return false;
        const uint32_t matiere = CoursCourant().Matiere;
        for (uint32_t cahier : CahiersDeTexteDuCours(cours))
            for (uint32_t travail : CahierDeTexteListerTravaux(cahier)) {
                const auto t = LireEnregistrement<TravailAFaire>(travail);
                if (t && t->DateEcheance > 0 && DansPeriodeTravailDonne(t->DateEcheance)) AjouterTravailTravailDonne(*t, travail, cahier, matiere, plusieurs);
            }
        return false;
    };
    if (c.Groupes) ParcourirCoursDeGroupe(c.Numero, action);
    else ParcourirCoursDeClasse(c.Numero, action);
}

// ---------------------------------------------------------------- getters

std::string LireTitreJourLigneTravail() {
    const LTravailDonne* l = LigneOuNulTravailDonne();
    return l ? " " + TraduireCle("EcnAffRecapitulatifCahierTextePourLe") + " " + FormaterDateHeure("dddd d mmmm", l->Echeance) : std::string();
}

std::string LireTitreMatiereLigneTravail() {
    const LTravailDonne* l = LigneOuNulTravailDonne();
    return l ? "  " + LireLibelleMatiere(l->Matiere) : std::string();
}

std::string LireTexteLigneTravail() {
    const LTravailDonne* l = LigneOuNulTravailDonne();
    return l && l->Travail ? LireLibelleTravailAFaire(l->Travail) : std::string();
}

double DonnerDateCahierLigneTravail() {
    const LTravailDonne* l = LigneOuNulTravailDonne();
    return l ? DateDonneCahier(l->Cahier) : 0;
}

std::string LireDateCahierLigneTravail() {
    const double d = DonnerDateCahierLigneTravail();
    return d > 0 ? DateEnTexteCourt(d) : std::string();
}

std::string LireDocumentsLigneTravail() {
    const LTravailDonne* l = LigneOuNulTravailDonne();
    return l ? LibellesTravailDonne(l->Fichiers) : std::string();
}

std::string LireSitesLigneTravail() {
    const LTravailDonne* l = LigneOuNulTravailDonne();
    return l ? LibellesTravailDonne(l->Sites) : std::string();
}

void InitialiserTravailDonne() {}

void FinaliserTravailDonne() { LibererTableRecapTravailDonne(); }

} // namespace tvl
