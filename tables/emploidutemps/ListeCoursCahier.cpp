#include "tables/emploidutemps/ListeCoursCahier.h"

#include <algorithm>
#include <cstdio>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "recordstore/TablesPourDonnees.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

namespace {

// The record of the store, fields in the listing's order.
struct EnregistrementListeCahier {
    uint32_t Cours;
    double Date;
    double Debut;
    double Fin;
    uint32_t Cahier;
    LongSet Travaux;
    uint32_t Place;
    uint8_t Jour;
};

constexpr uint32_t kIndexPlaceListeCahier = 1, kIndexDateListeCahier = 2, kIndexCoursListeCahier = 3;

TypeDomaineHebdomadaire semaineListeCahier{};
TTableStockage* tableListeCahier = nullptr;

EnregistrementListeCahier& TamponListeCahier() { return EnregistrementCourant<EnregistrementListeCahier>(tableListeCahier); }

std::string RognerListeCahier(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return s.substr(a, b - a);
}

// "08h30".
std::string HeureListeCahier(double heure) {
    int32_t h = 0, m = 0, s = 0, ms = 0;
    DecoderHeure(heure, h, m, s, ms);
    char t[16];
    std::snprintf(t, sizeof t, "%02dh%02d", int(h), int(m));
    return t;
}

std::string NomClasseListeCahier(uint32_t classe) {
    std::string t;
    if (classe) LireNomClasse(classe, t);
    return RognerListeCahier(t);
}

std::string NomGroupeListeCahier(uint32_t groupe) {
    std::string t;
    if (groupe) GroupeDonnerNomDe(groupe, t);
    return RognerListeCahier(t);
}

// The line's work of the genre, in their order, as values.
std::vector<TravailAFaire> TravauxDuGenreListeCahier(const LigneListeCoursCahier& l, uint8_t genre) {
    std::vector<TravailAFaire> v;
    for (uint32_t t : l.Travaux)
        if (const auto r = LireEnregistrement<TravailAFaire>(t); r && r->Genre == genre) v.push_back(*r);
    return v;
}

std::string DatesDuGenreListeCahier(const LigneListeCoursCahier& l, uint8_t genre) {
    std::vector<std::string> dates;
    for (const TravailAFaire& t : TravauxDuGenreListeCahier(l, genre)) {
        const std::string d = DateEnTexteCourt(t.DateEcheance);
        if (std::find(dates.begin(), dates.end(), d) == dates.end()) dates.push_back(d);
    }
    std::string s;
    for (const std::string& d : dates) s += (s.empty() ? "" : ", ") + d;
    return s;
}

std::string TravauxEnLignesListeCahier(const LigneListeCoursCahier& l, uint8_t genre) {
    std::string s;
    for (const TravailAFaire& t : TravauxDuGenreListeCahier(l, genre)) {
        if (!s.empty()) s += "\r\n";
        s += TraduireCle("EcnAffCahierTexteListeTitrePourle") + " " + DateEnTexteCourt(t.DateEcheance) + " - " + t.Libelle.Texte();
    }
    return s;
}

void AjouterTravailListeCahier(uint32_t travail, LongSet& ensemble) { LongSetAjouterEnFin(travail, ensemble); }

} // namespace

const TypeDomaineHebdomadaire& SemaineListeCoursCahier() { return semaineListeCahier; }
void DefinirSemaineListeCoursCahier(const TypeDomaineHebdomadaire& semaines) { semaineListeCahier = semaines; }
// today's week through the port the school-life tables fill, a room above this one
void ListeCoursCahierInitialiserSemaine() { semaineListeCahier = TablesDonnees.SemaineDuJour(); }

void ListeCoursCahierLiberer() {
    if (!tableListeCahier) return;
    for (bool ok = StockageAllerAuPremier(tableListeCahier, kIndexPlaceListeCahier); ok; ok = StockageAllerAuSuivant(tableListeCahier, kIndexPlaceListeCahier))
        if (TamponListeCahier().Travaux.Valeurs) LongSetLiberer(TamponListeCahier().Travaux);
    StockageLibererTable(tableListeCahier);
    tableListeCahier = nullptr;
}

void ListeCoursCahierCreer() {
    ListeCoursCahierLiberer();
    StockageCreerTable(tableListeCahier, 0, sizeof(EnregistrementListeCahier), 3);
    EnregistrementListeCahier& b = TamponListeCahier();
    StockageDefinirIndex(tableListeCahier, kIndexPlaceListeCahier, 1, false);
    StockageDefinirPartieCle(tableListeCahier, kIndexPlaceListeCahier, 1, &b.Place, 4, ComparerCardinal);
    StockageDefinirIndex(tableListeCahier, kIndexDateListeCahier, 2, false);
    StockageDefinirPartieCle(tableListeCahier, kIndexDateListeCahier, 1, &b.Date, 8, ComparerReels);
    StockageDefinirPartieCle(tableListeCahier, kIndexDateListeCahier, 2, &b.Debut, 8, ComparerReels);
    StockageDefinirIndex(tableListeCahier, kIndexCoursListeCahier, 2, false);
    StockageDefinirPartieCle(tableListeCahier, kIndexCoursListeCahier, 1, &b.Cours, 4, ComparerCardinal);
    StockageDefinirPartieCle(tableListeCahier, kIndexCoursListeCahier, 2, &b.Cahier, 4, ComparerCardinal);
}

bool ListeCoursCahierExiste() { return tableListeCahier != nullptr; }
uint32_t ListeCoursCahierNombre() { return tableListeCahier ? StockageNombreRecords(tableListeCahier) : 0; }

void ListeCoursCahierDatesSemaines(const TypeDomaineHebdomadaire& semaines, double& premier, double& dernier) {
    // an empty set gives a first day after the last: nothing is listed
    SemainesDonnerDates(TMethodesDomaine::PremiereSemaine(semaines), TMethodesDomaine::DerniereSemaine(semaines), premier, dernier);
}

bool ListeCoursCahierAjouterCours(const JourOuvreListeCahier& jourOuvre) {
    if (!tableListeCahier) return false;
    const int32_t w = TMethodesDomaine::PremiereSemaine(semaineListeCahier);
    if (w <= 0) return false;
    const uint32_t numero = CoursNumeroCourant();
    const Cours c = CoursCourant();
    if (c.Statut == kCoursPermanence || EstSeanceAnnuleeOuRemplacee(numero, w)) return false;
    const uint32_t place = ConvertirPlaceSemaineEnPlace(int32_t(c.Place), w);
    const double date = ConvertirPlaceEnDate(place);
    if (jourOuvre && !jourOuvre(date)) return false;

    TPositionSauvee garde(tableListeCahier);
    EnregistrementListeCahier& b = TamponListeCahier();
    b = EnregistrementListeCahier{};
    b.Date = date;
    b.Debut = 0;
    StockageChercherCle(tableListeCahier, kIndexDateListeCahier);
    if (StockageStatut != 1) {
        b = EnregistrementListeCahier{};
        b.Date = date;
        b.Jour = 1;
        b.Place = ConvertirDateEnPlace(date);
        StockageAjouterRecord(tableListeCahier);
    }

    EnregistrementListeCahier l{};
    l.Cours = numero;
    l.Date = date;
    std::string debut, fin;
    RecupererLibelleHeureDebutAbsolue(int32_t(c.Place), debut);
    RecupererLibelleHeureFin(int32_t(c.Place + c.Duree), fin);
    l.Debut = ConvertirLibelleHeureEnHeure(debut);
    l.Fin = ConvertirLibelleHeureEnHeure(fin);
    l.Place = place;
    LongSetInitialiser(l.Travaux);
    if (TTableStockage* cahiers = UniteCahiersDeTexte().Table()) {
        TPositionSauvee position(cahiers);
        if (CahierDeTexteExiste(numero, semaineListeCahier)) {
            l.Cahier = CahierDeTexteNumeroCourant();
            for (uint32_t t : TravauxDuCahier(l.Cahier)) AjouterTravailListeCahier(t, l.Travaux);
        }
    }
    TamponListeCahier() = l;
    if (!StockageAjouterRecord(tableListeCahier)) LongSetLiberer(l.Travaux);
    return false;
}

void ListeCoursCahierAjouterRessource(int genre, uint32_t ressource, double premier, double dernier,
                                      const JourOuvreListeCahier& jourOuvre) {
    if (!tableListeCahier || ressource == 0 || premier > dernier) return;
    const ActionCours ajouter = [&jourOuvre] { return ListeCoursCahierAjouterCours(jourOuvre); };
    switch (genre) {
    case kListeCahierClasse: ParcourirCoursDeClasseEtGroupes(ressource, ajouter, true, premier, dernier); break;
    case kListeCahierGroupe: ParcourirCoursDeGroupeEntreDates(ressource, ajouter, true, premier, dernier); break;
    case kListeCahierProfesseur: {
        uint32_t placeFin = ConvertirDateEnPlace(dernier + 1);
        placeFin = placeFin > 0 ? placeFin - 1 : 0;
        ParcourirSeancesProfesseur(
            ressource, [&jourOuvre](int32_t) { return ListeCoursCahierAjouterCours(jourOuvre); }, ConvertirDateEnPlace(premier),
            placeFin, true);
        break;
    }
    default: break;
    }
}

void ListeCoursCahierConstruire(int genre, uint32_t ressource, const JourOuvreListeCahier& jourOuvre) {
    ListeCoursCahierCreer();
    double premier = 0, dernier = 0;
    ListeCoursCahierDatesSemaines(semaineListeCahier, premier, dernier);
    ListeCoursCahierAjouterRessource(genre, ressource, premier, dernier, jourOuvre);
}

std::vector<LigneListeCoursCahier> ListeCoursCahierLignes() {
    std::vector<LigneListeCoursCahier> v;
    if (!tableListeCahier) return v;
    TPositionSauvee garde(tableListeCahier);
    for (bool ok = StockageAllerAuPremier(tableListeCahier, kIndexPlaceListeCahier); ok; ok = StockageAllerAuSuivant(tableListeCahier, kIndexPlaceListeCahier)) {
        const EnregistrementListeCahier& r = TamponListeCahier();
        LigneListeCoursCahier l;
        l.Cours = r.Cours;
        l.Date = r.Date;
        l.Debut = r.Debut;
        l.Fin = r.Fin;
        l.Cahier = r.Cahier;
        for (uint32_t i = 1; r.Travaux.Valeurs && i <= r.Travaux.Nombre; ++i) l.Travaux.push_back(r.Travaux[i]);
        l.Place = r.Place;
        l.Jour = r.Jour != 0;
        v.push_back(std::move(l));
    }
    return v;
}

std::string ListeCoursCahierLibelleSemaine() {
    const double origine = ConvertirPlaceEnDate(0) - ConvertirJourOuvreEnDecalage(0);
    const int32_t dernier = ConvertirJourOuvreEnDecalage(std::max(1, NombreJoursOuvres()) - 1);
    return TMethodesDomaine::LibelleDates(semaineListeCahier, ConvertirJourOuvreEnDecalage(0), origine, dernier, "duau dd mmmm yyyy");
}

std::string ListeCoursCahierTitre(int genre, uint32_t ressource) {
    const char* cle = genre == kListeCahierProfesseur ? "EcnAffCahierTexteTitrePourProf"
                      : genre == kListeCahierClasse   ? "EcnAffCahierTexteTitrePourClasse"
                                                      : "EcnAffCahierTexteTitrePourGroupe";
    const std::string nom = genre == kListeCahierProfesseur ? RognerListeCahier(FormaterNomProfesseur(ressource, false, 2))
                            : genre == kListeCahierClasse   ? NomClasseListeCahier(ressource)
                                                            : NomGroupeListeCahier(ressource);
    return TraduireCle(cle) + " " + nom + " - " + TraduireCle("EcnAffCahierTexteTitrePourSemaine") + " " + ListeCoursCahierLibelleSemaine();
}

std::string ListeCoursCahierLibelleJour(const LigneListeCoursCahier& l) {
    return TraduireCle("EcnListeCoursCahierLe") + " " + FormaterDateHeure("dddd d mmmm yyyy", l.Date);
}

std::string ListeCoursCahierLibelleHoraire(const LigneListeCoursCahier& l) {
    return TraduireCle("EcnListeCoursCahierDe") + " " + HeureListeCahier(l.Debut) + " " + TraduireCle("EcnListeCoursCahierA") + " " + HeureListeCahier(l.Fin);
}

std::string ListeCoursCahierLibelleMatiere(const LigneListeCoursCahier& l) {
    const auto c = LireEnregistrement<Cours>(l.Cours);
    return c && c->Matiere ? RognerListeCahier(LireLibelleMatiere(c->Matiere)) : std::string();
}

std::string ListeCoursCahierLibelleProfesseurs(const LigneListeCoursCahier& l) {
    std::string s;
    for (uint32_t p : ListerProfesseursDuCours(l.Cours)) {
        const std::string nom = RognerListeCahier(FormaterNomProfesseur(p, false, 0));
        if (nom.empty()) continue;
        s += (s.empty() ? "" : ", ") + nom;
    }
    return s;
}

std::string ListeCoursCahierLibelleClasseGroupe(const LigneListeCoursCahier& l) {
    const auto c = LireEnregistrement<Cours>(l.Cours);
    if (!c) return {};
    return c->Classe ? NomClasseListeCahier(c->Classe) : NomGroupeListeCahier(c->Groupe);
}

std::string ListeCoursCahierLibelleClasse(const LigneListeCoursCahier& l) {
    const auto c = LireEnregistrement<Cours>(l.Cours);
    return c ? NomClasseListeCahier(c->Classe) : std::string();
}

std::string ListeCoursCahierLibelleGroupe(const LigneListeCoursCahier& l) {
    const auto c = LireEnregistrement<Cours>(l.Cours);
    return c ? NomGroupeListeCahier(c->Groupe) : std::string();
}

std::string ListeCoursCahierContenu(const LigneListeCoursCahier& l) {
    const auto cahier = l.Cahier ? LireEnregistrement<CahierDeTexte>(l.Cahier) : std::nullopt;
    std::string t;
    if (cahier && cahier->Contenu) RecupererTexteChaine(cahier->Contenu, t);
    std::replace(t.begin(), t.end(), '\t', ' ');
    return t;
}

std::string ListeCoursCahierDatesAApprendre(const LigneListeCoursCahier& l) { return DatesDuGenreListeCahier(l, kTravailAApprendre); }
std::string ListeCoursCahierDatesAFaire(const LigneListeCoursCahier& l) { return DatesDuGenreListeCahier(l, kTravailAFaire); }
std::string ListeCoursCahierTravauxAApprendre(const LigneListeCoursCahier& l) { return TravauxEnLignesListeCahier(l, kTravailAApprendre); }
std::string ListeCoursCahierTravauxAFaire(const LigneListeCoursCahier& l) { return TravauxEnLignesListeCahier(l, kTravailAFaire); }

void InitialiserListeCoursCahier() { semaineListeCahier = TypeDomaineHebdomadaire{}; }

void FinaliserListeCoursCahier() {
    ListeCoursCahierLiberer();
    semaineListeCahier = TypeDomaineHebdomadaire{};
}

} // namespace tvl
