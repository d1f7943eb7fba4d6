// The workload's rows: the two builds into the row table (through the due-date index, and the
// course walk it is checked against) and the getters the list and the printout draw with.
#include "homework/ChargeDeTravail.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/TableauIndices.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "homework/TravailDonne.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/FichierBasePourTables.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/PlacesHoraires.h"

namespace tvl {

MesuresChargeDeTravail MesuresChargeCDT;

namespace {

using LCharge = LigneChargeDeTravail;

TTableStockage* tableCharge = nullptr;

LCharge& LigneCharge() { return EnregistrementCourant<LCharge>(tableCharge); }

void CreerTableCharge() {
    LibererTableChargeDeTravail();
    StockageCreerTable(tableCharge, 0, sizeof(LCharge), 2);
    const LCharge& b = LigneCharge();
    StockageDefinirIndex(tableCharge, kIndexAffichageCharge, 4, false);
    StockageDefinirPartieCle(tableCharge, kIndexAffichageCharge, 1, &b.PlaceEcheance, 4, ComparerCardinal);
    StockageDefinirPartieCle(tableCharge, kIndexAffichageCharge, 2, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(tableCharge, kIndexAffichageCharge, 3, &b.DateDonne, 8, ComparerReels);
    StockageDefinirPartieCle(tableCharge, kIndexAffichageCharge, 4, &b.EnteteDonne, 1, ComparerOctetInverse);
    StockageDefinirIndex(tableCharge, kIndexJourCharge, 2, false);
    StockageDefinirPartieCle(tableCharge, kIndexJourCharge, 1, &b.PlaceEcheance, 4, ComparerCardinal);
    StockageDefinirPartieCle(tableCharge, kIndexJourCharge, 2, &b.EnteteJour, 1, ComparerOctet);
}

void LibererSousTableCharge(TTableStockage* t) {
    if (!t) return;
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
        LongSetLiberer(EnregistrementCourant<TravailCharge>(t).Documents);
    StockageLibererTable(t);
}

bool DansPeriodeCharge(double date) {
    return date > 0 && date >= std::floor(PeriodeRecapCDT.Dates.Debut) && std::floor(date) <= std::floor(PeriodeRecapCDT.Dates.Fin);
}

void AjouterEnteteJourCharge(double echeance, uint32_t place) {
    LCharge& l = LigneCharge();
    std::memset(&l, 0, sizeof l);
    l.PlaceEcheance = place;
    l.EnteteJour = 1;
    if (StockageChercherCle(tableCharge, kIndexJourCharge) != 0 && LigneCharge().PlaceEcheance == place && LigneCharge().EnteteJour == 1) return;
    LCharge& n = LigneCharge();
    std::memset(&n, 0, sizeof n);
    n.Echeance = echeance;
    n.PlaceEcheance = place;
    n.EnteteJour = 1;
    n.Lignes = 1;
    StockageAjouterRecord(tableCharge);
}

// The table on the given header (entete 1) or the content row (0) of (place, subject, given day).
bool TrouverLigneCharge(uint32_t place, uint32_t matiere, double donne, uint8_t entete) {
    LCharge& l = LigneCharge();
    std::memset(&l, 0, sizeof l);
    l.PlaceEcheance = place;
    l.Matiere = matiere;
    l.DateDonne = donne;
    l.EnteteDonne = entete;
    if (StockageChercherCle(tableCharge, kIndexAffichageCharge) == 0) return false;
    const LCharge& t = LigneCharge();
    return t.PlaceEcheance == place && t.Matiere == matiere && t.DateDonne == donne && t.EnteteDonne == entete && t.EnteteJour == 0;
}

void AjouterProfesseursCharge(double echeance, uint32_t place, uint32_t matiere, double donne, uint32_t cours) {
    LongSet profs;
    LongSetInitialiser(profs);
    for (uint32_t p : ListerProfesseursDuCours(cours)) LongSetAjouter(p, profs);
    if (TrouverLigneCharge(place, matiere, donne, 1)) {
        LongSetReunir(profs, LigneCharge().Professeurs);
        LongSetLiberer(profs);
        StockageModifierRecord(tableCharge);
        return;
    }
    LCharge& n = LigneCharge();
    std::memset(&n, 0, sizeof n);
    n.Echeance = echeance;
    n.DateDonne = donne;
    n.Matiere = matiere;
    n.PlaceEcheance = place;
    n.EnteteDonne = 1;
    n.Lignes = 1;
    n.Professeurs = profs;
    if (!StockageAjouterRecord(tableCharge)) LongSetLiberer(profs);
}

TTableStockage* NouvelleSousTableCharge() {
    TTableStockage* t = nullptr;
    StockageCreerTable(t, 0, sizeof(TravailCharge), 0);
    return t;
}

void AjouterAuContenuCharge(const TravailAFaire& t, uint32_t travail, double echeance, uint32_t place, uint32_t matiere, double donne) {
    // The work's record first: reading documents and texts moves other tables, not this one.
    TravailCharge w{};
    w.Travail = travail;
    LongSetInitialiser(w.Documents);
    TTableauIndices documents;
    TravailAFaireListerDocuments(travail, documents, 0);
    for (int32_t i = 1; i <= documents.NombreElements(); ++i) {
        LongSetAjouterEnFin(documents[i], w.Documents);
        ++(DocumentJointEstFichier(documents[i]) ? w.Fichiers : w.Sites);
    }
    w.LignesTexte = CompterLignesTexteRecap(t.Libelle.Texte(), MesuresChargeCDT.LargeurDescription - MesuresChargeCDT.LargeurEntete, false);
    w.Lignes = std::max({w.LignesTexte, w.Fichiers, w.Sites});
    const bool apprendre = t.Genre == kTravailAApprendre;

    if (!TrouverLigneCharge(place, matiere, donne, 0)) {
        LCharge& n = LigneCharge();
        std::memset(&n, 0, sizeof n);
        n.Echeance = echeance;
        n.DateDonne = donne;
        n.Matiere = matiere;
        n.PlaceEcheance = place;
        n.AApprendre = NouvelleSousTableCharge();
        n.AFaire = NouvelleSousTableCharge();
        StockageAjouterRecord(tableCharge);
    }
    LCharge& l = LigneCharge();
    TTableStockage* sous = apprendre ? l.AApprendre : l.AFaire;
    EnregistrementCourant<TravailCharge>(sous) = w;
    if (!StockageAjouterRecord(sous)) {
        LongSetLiberer(w.Documents);
        return;
    }
    (apprendre ? l.LignesApprendre : l.LignesFaire) += w.Lignes;
    l.Lignes = l.LignesApprendre + l.LignesFaire;
    StockageModifierRecord(tableCharge);
}

// One work of a course of the class, its entry and the course read.
void AjouterTravailCharge(const TravailAFaire& t, uint32_t travail, uint32_t cahier, const Cours& cours, uint32_t numeroCours) {
    const double echeance = t.DateEcheance;
    const uint32_t place = ConvertirDateEnPlace(echeance);
    const double donne = DateDonneCahier(cahier);
    AjouterEnteteJourCharge(echeance, place);
    AjouterProfesseursCharge(echeance, place, cours.Matiere, donne, numeroCours);
    AjouterAuContenuCharge(t, travail, echeance, place, cours.Matiere, donne);
}

// The class's courses of the year in the walk's order (study courses left out), with their rank.
std::vector<std::pair<uint32_t, Cours>> CoursDeLAnneeCharge(uint32_t classe) {
    std::vector<std::pair<uint32_t, Cours>> v;
    const CalendrierBase annee = LireCalendrier();
    ParcourirCoursDeClasseEtGroupes(
        classe,
        [&] {
            if (CoursCourant().Statut != kCoursPermanence) v.emplace_back(CoursNumeroCourant(), CoursCourant());
            return false;
        },
        false, annee.PremierJour, annee.DernierJour);
    return v;
}

} // namespace

TTableStockage* TableChargeDeTravail() { return tableCharge; }

void LibererTableChargeDeTravail() {
    if (!tableCharge) return;
    for (bool ok = StockageAllerAuPremier(tableCharge, 0); ok; ok = StockageAllerAuSuivant(tableCharge, 0)) {
        LCharge& l = LigneCharge();
        LongSetLiberer(l.Professeurs);
        LibererSousTableCharge(l.AApprendre);
        LibererSousTableCharge(l.AFaire);
    }
    StockageLibererTable(tableCharge);
    tableCharge = nullptr;
}

uint32_t NombreLignesChargeDeTravail() { return tableCharge ? StockageNombreRecords(tableCharge) : 0; }

bool AllerALigneChargeDeTravail(uint32_t position) {
    return tableCharge && StockageAllerALaPosition(tableCharge, kIndexAffichageCharge, position);
}

const LigneChargeDeTravail& LigneChargeCourante() { return LigneCharge(); }

std::vector<TravailCharge> TravauxLigneCharge(bool aApprendre) {
    std::vector<TravailCharge> v;
    if (!tableCharge || StockageNumeroRecordCourant(tableCharge) == 0) return v;
    TTableStockage* t = aApprendre ? LigneCharge().AApprendre : LigneCharge().AFaire;
    if (!t) return v;
    TPositionSauvee position(t);
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) v.push_back(EnregistrementCourant<TravailCharge>(t));
    return v;
}

void ConstruireChargeDeTravailParCours(uint32_t classe) {
    CreerTableCharge();
    if (classe == 0) return;
    for (const auto& [numero, cours] : CoursDeLAnneeCharge(classe))
        for (uint32_t cahier : CahiersDeTexteDuCours(numero))
            for (uint32_t travail : CahierDeTexteListerTravaux(cahier)) {
                const auto t = LireEnregistrement<TravailAFaire>(travail);
                if (t && DansPeriodeCharge(t->DateEcheance)) AjouterTravailCharge(*t, travail, cahier, cours, numero);
            }
}

void ConstruireChargeDeTravail(uint32_t classe) {
    CreerTableCharge();
    if (classe == 0) return;
    const std::vector<std::pair<uint32_t, Cours>> cours = CoursDeLAnneeCharge(classe);
    std::unordered_map<uint32_t, uint32_t> rangCours;
    for (uint32_t i = 0; i < cours.size(); ++i) rangCours.emplace(cours[i].first, i);

    // The works due in the period whose entry's course is the class's, then put in the order the
    // course walk meets them: course, entry within the course, work within the entry.
    struct TrouveCharge {
        uint32_t Rang, Cahier, Travail;
    };
    struct CollecteCharge {
        const std::unordered_map<uint32_t, uint32_t>* Rangs;
        std::vector<TrouveCharge> Travaux;
    } collecte{&rangCours, {}};
    ParcourirTravauxAFaireEntreDates(
        [](void* p) {
            auto& c = *static_cast<CollecteCharge*>(p);
            const TravailAFaire& t = TravailAFaireCourant();
            const auto e = LireEnregistrement<CahierDeTexte>(t.CahierDeTexte);
            if (!e) return false;
            const auto r = c.Rangs->find(e->Cours);
            if (r != c.Rangs->end()) c.Travaux.push_back({r->second, t.CahierDeTexte, StockageNumeroRecordCourant(UniteTravauxAFaire().Table())});
            return false;
        },
        PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin, &collecte);
    if (collecte.Travaux.empty()) return;

    std::unordered_map<uint32_t, uint32_t> rangCahier, rangTravail;
    std::unordered_map<uint32_t, bool> coursVus;
    for (const TrouveCharge& f : collecte.Travaux) {
        const uint32_t numeroCours = cours[f.Rang].first;
        if (coursVus.emplace(numeroCours, true).second) {
            uint32_t i = 0;
            for (uint32_t cahier : CahiersDeTexteDuCours(numeroCours)) rangCahier.emplace(cahier, i++);
        }
        if (!rangTravail.count(f.Travail)) {
            uint32_t i = 0;
            for (uint32_t travail : CahierDeTexteListerTravaux(f.Cahier)) rangTravail.emplace(travail, i++);
        }
    }
    auto cle = [&](const TrouveCharge& f) { return std::tuple(f.Rang, rangCahier[f.Cahier], rangTravail[f.Travail]); };
    std::sort(collecte.Travaux.begin(), collecte.Travaux.end(), [&](const TrouveCharge& a, const TrouveCharge& b) { return cle(a) < cle(b); });
    for (const TrouveCharge& f : collecte.Travaux) {
        const auto t = LireEnregistrement<TravailAFaire>(f.Travail);
        if (t) AjouterTravailCharge(*t, f.Travail, f.Cahier, cours[f.Rang].second, cours[f.Rang].first);
    }
}

// ---------------------------------------------------------------- getters

std::string LireTitreJourCharge() {
    if (!tableCharge || StockageNumeroRecordCourant(tableCharge) == 0) return {};
    return TraduireCle("TvlAffChargeDeTravailDesClassesPourLe") + " " + FormaterDateHeure("dddd d mmmm", LigneCharge().Echeance);
}

std::string LireTitreLigneCharge(const std::string& precedent) {
    if (!tableCharge || StockageNumeroRecordCourant(tableCharge) == 0 || LigneCharge().EnteteJour != 1) return precedent;
    return LireTitreJourCharge();
}

std::string LireMatiereLigneCharge() {
    if (!tableCharge || StockageNumeroRecordCourant(tableCharge) == 0) return {};
    return LireLibelleMatiere(LigneCharge().Matiere);
}

std::string LireDonneLeLigneCharge() {
    if (!tableCharge || StockageNumeroRecordCourant(tableCharge) == 0) return {};
    return TraduireCle("TvlAffChargeDeTravailDesClassesDonnele") + " " + FormaterDateHeure("dd/mm", LigneCharge().DateDonne);
}

std::string LireProfesseursLigneCharge() {
    if (!tableCharge || StockageNumeroRecordCourant(tableCharge) == 0) return {};
    const LongSet& p = LigneCharge().Professeurs;
    if (p.Nombre == 0) return {};
    std::string r = TraduireCle("TvlAffChargeDeTravailDesClassesPar") + " ";
    for (uint32_t i = 1; i <= p.Nombre; ++i) {
        if (i > 1) r += ", ";
        r += FormaterNomProfesseur(p[i], true, 5);
    }
    return r;
}

void AjouterGenreAApprendreCharge(std::string& texte) { texte += TraduireCle("TvlTravailAFaireGenreAApprendre") + " : "; }

void AjouterGenreAFaireCharge(std::string& texte) { texte += TraduireCle("TvlTravailAFaireGenreAFaire") + " : "; }

void InitialiserChargeDeTravail() {}

void FinaliserChargeDeTravail() { LibererTableChargeDeTravail(); }

} // namespace tvl
