#include "schoollife/absence/LignesAbsRet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "controls/EtatFenetre.h"
#include "dialogs/NomsColonnesListes.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "tables/ShortString.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/LibellesHeures.h"
#include "tables/viescolaire/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceInternat.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

namespace {
namespace lignesabsret {

// The name indexes of the tables whose positions the rows keep and sort by.
constexpr uint32_t kIndexNomAbsRet = 2;

enum : uint32_t {
    kIndexEleveDebutGenreAbsRet = 1, // unique: a pupil met through two classes gives each record once
    kIndexAffichageAbsRet = 2,
    kIndexEleveAbsRet = 3,
    kIndexClasseAbsRet = 4,
    kIndexGenreSourceAbsRet = 5,
    kIndexAccompagnateurAbsRet = 6,
};

constexpr uint32_t kSansCleAbsRet = 0xFFFFFFFFu;
constexpr int32_t kFinOuverteAbsRet = -1;

// One row as the store holds it, zero-filled before it is written.
struct EnregistrementAbsRet {
    uint8_t Genre;
    uint32_t Source;
    uint32_t RangEleve;
    uint32_t RangClasse;
    double Debut, Fin;
    uint32_t Motif;
    uint32_t Matiere;
    int32_t PlaceDebut, PlaceFin;
    uint8_t Recevable, HorsEtablissement, Sante, Regle;
    uint32_t Heures;
    uint32_t DJBrutes, DJCalculees, DJBulletin;
    ShortString<255> Accompagnateur, Commentaire;
    uint32_t Cle1, Cle2;
    uint32_t Eleve;
    uint8_t GenreRepas;
};

TTableStockage* tableAbsRet = nullptr;

EnregistrementAbsRet& LigneStockeeAbsRet() { return EnregistrementCourant<EnregistrementAbsRet>(tableAbsRet); }

std::array<std::pair<std::string, std::string>, 6>& ColonnesTriMemorisees() {
    static std::array<std::pair<std::string, std::string>, 6> paires;
    return paires;
}

uint32_t PositionNomAbsRet(TTableStockage* t, uint32_t numero) {
    return t && numero ? StockagePositionDuRecord(t, numero, kIndexNomAbsRet) : 0;
}

LigneListeAbsRet CopieAbsRet(const EnregistrementAbsRet& e, uint32_t numero) {
    LigneListeAbsRet l;
    l.Numero = numero;
    l.Genre = e.Genre;
    l.Source = e.Source;
    l.Eleve = e.Eleve;
    l.RangEleve = e.RangEleve;
    l.RangClasse = e.RangClasse;
    l.Debut = e.Debut;
    l.Fin = e.Fin;
    l.Motif = e.Motif;
    l.Matiere = e.Matiere;
    l.PlaceDebut = e.PlaceDebut;
    l.PlaceFin = e.PlaceFin;
    l.Recevable = e.Recevable;
    l.HorsEtablissement = e.HorsEtablissement;
    l.Sante = e.Sante;
    l.Regle = e.Regle;
    l.Heures = e.Heures;
    l.DJBrutes = e.DJBrutes;
    l.DJCalculees = e.DJCalculees;
    l.DJBulletin = e.DJBulletin;
    l.GenreRepas = e.GenreRepas;
    l.Accompagnateur = e.Accompagnateur.Texte();
    l.Commentaire = e.Commentaire.Texte();
    l.Cle1 = e.Cle1;
    l.Cle2 = e.Cle2;
    return l;
}

// The row under the cursor, none when the cursor is on none.
std::optional<LigneListeAbsRet> LigneCouranteAbsRet() {
    const uint32_t numero = tableAbsRet ? StockageNumeroRecordCourant(tableAbsRet) : 0;
    if (numero == 0) return std::nullopt;
    return CopieAbsRet(LigneStockeeAbsRet(), numero);
}

// What the pupil's rows share, read once per pupil.
struct EleveEnCoursAbsRet {
    uint32_t Eleve = 0;
    uint32_t Rang = 0;
};

EnregistrementAbsRet& NouvelleAbsRet(const EleveEnCoursAbsRet& p, uint8_t genre, uint32_t source, double debut) {
    EnregistrementAbsRet& e = LigneStockeeAbsRet();
    std::memset(static_cast<void*>(&e), 0, sizeof e);
    e.Genre = genre;
    e.Source = source;
    e.Eleve = p.Eleve;
    e.RangEleve = p.Rang;
    e.Debut = debut;
    e.RangClasse = PositionNomAbsRet(UniteClasses().Table(), LireClasseEleveALaDate(p.Eleve, std::floor(debut)));
    return e;
}

// A refused row (index 1 already holds the record through another class) is simply not listed.
void InsererAbsRet() { StockageAjouterRecord(tableAbsRet); }

bool DansDatesAbsRet(double premier, double dernier) { return EstDansDatesVieScolaire(VieScolaire, std::floor(premier), std::floor(dernier)); }

bool AjouterAbsenceAbsRet(void* p) {
    const auto& eleve = *static_cast<const EleveEnCoursAbsRet*>(p);
    const Absence a = AbsenceCourante();
    const uint32_t fin = AbsenceDonnerPlaceFin();
    // An open absence that began after the last worked place before now still reaches its first day.
    const uint32_t dernier = a.PlaceFin == kPlaceOuverte ? std::max(fin, a.PlaceDebut) : fin;
    if (!DansDatesAbsRet(ConvertirPlaceEnDate(a.PlaceDebut), ConvertirPlaceEnDate(dernier))) return false;
    const uint32_t places = AbsenceCompterPlacesCoursManquees();
    const uint32_t brutes = AbsenceCompterDJBrutesEntre(a.PlaceDebut, fin);
    const int32_t calculees = AbsenceCompterDJCalculees();
    const int32_t bulletin = AbsenceDJBulletin();
    EnregistrementAbsRet& e = NouvelleAbsRet(eleve, kLigneAbsRetAbsence, StockageNumeroRecordCourant(UniteAbsences().Table()),
                                 ConvertirPlaceEnDateHeure(a.PlaceDebut, false));
    e.PlaceDebut = int32_t(a.PlaceDebut);
    e.PlaceFin = a.PlaceFin == kPlaceOuverte ? kFinOuverteAbsRet : int32_t(a.PlaceFin);
    e.Motif = a.Motif;
    e.Recevable = a.Recevable;
    e.HorsEtablissement = a.HorsEtablissement;
    e.Sante = a.CauseSante;
    e.Regle = a.Regle;
    e.Heures = places;
    e.DJBrutes = brutes;
    e.DJCalculees = uint32_t(std::max(0, calculees));
    e.DJBulletin = uint32_t(std::max(0, bulletin));
    InsererAbsRet();
    return false;
}

bool AjouterRetardAbsRet(void* p) {
    const auto& eleve = *static_cast<const EleveEnCoursAbsRet*>(p);
    const Retard r = RetardCourant();
    const double jour = ConvertirPlaceEnDate(r.Place);
    if (!DansDatesAbsRet(jour, jour)) return false;
    const uint32_t matiere = MatiereDuCoursEleve(eleve.Eleve, r.Place);
    EnregistrementAbsRet& e = NouvelleAbsRet(eleve, kLigneAbsRetRetard, StockageNumeroRecordCourant(UniteRetards().Table()),
                                 ConvertirPlaceEnDateHeure(r.Place, false));
    e.PlaceDebut = int32_t(r.Place);
    e.Motif = r.Motif;
    e.Matiere = matiere;
    e.Regle = r.Regle;
    e.Heures = uint32_t(std::max(0, r.Duree));
    InsererAbsRet();
    return false;
}

int AjouterRepasAbsRet(void* p) {
    const auto& eleve = *static_cast<const EleveEnCoursAbsRet*>(p);
    const AbsenceRepas r = AbsenceRepasCourante();
    if (!DansDatesAbsRet(r.Date, r.Date)) return 0;
    EnregistrementAbsRet& e = NouvelleAbsRet(eleve, kLigneAbsRetRepas, StockageNumeroRecordCourant(UniteAbsencesRepas().Table()), r.Date);
    e.PlaceDebut = int32_t(ConvertirDateEnPlace(r.Date));
    e.Regle = r.Regle;
    e.GenreRepas = r.Repas;
    InsererAbsRet();
    return 0;
}

int AjouterPassageAbsRet(void* p) {
    const auto& eleve = *static_cast<const EleveEnCoursAbsRet*>(p);
    const PassageInfirmerie r = PassageInfirmerieCourant();
    if (!DansDatesAbsRet(r.HeureDepart, r.HeureDepart)) return 0;
    std::string accompagnateur;
    if (r.Accompagnateur) {
        TPositionSauvee garde(UniteEleves().Table());
        FormaterNomEleve(r.Accompagnateur, 3, accompagnateur);
    }
    uint32_t matiere = 0;
    {
        TPositionSauvee garde(UnitePassagesInfirmerie().Table());
        matiere = PassageInfirmerieMatiere();
    }
    EnregistrementAbsRet& e = NouvelleAbsRet(eleve, kLigneAbsRetInfirmerie, PassageInfirmerieNumeroCourant(), r.HeureDepart);
    e.Fin = r.HeureRetour;
    e.PlaceDebut = int32_t(ConvertirDateEnPlace(std::floor(r.HeureDepart)));
    e.Matiere = matiere;
    e.Accompagnateur.Affecter(accompagnateur);
    e.Commentaire.Affecter(r.Commentaire.Texte());
    InsererAbsRet();
    return 0;
}

int AjouterInternatAbsRet(void* p) {
    const auto& eleve = *static_cast<const EleveEnCoursAbsRet*>(p);
    const AbsenceInternat r = AbsenceInternatCourante();
    if (!DansDatesAbsRet(r.Date, r.Date)) return 0;
    EnregistrementAbsRet& e = NouvelleAbsRet(eleve, kLigneAbsRetInternat, AbsenceInternatNumeroCourant(), r.Date);
    e.PlaceDebut = int32_t(ConvertirDateEnPlace(r.Date));
    e.Motif = r.Motif;
    InsererAbsRet();
    return 0;
}

// A connected teacher sees only the pupils he teaches over the range.
bool EleveDuProfesseurConnecteAbsRet() {
    TTableStockage* profs = UniteProfesseurs().Table();
    if (!profs) return false;
    TPositionSauvee garde(profs);
    return StockageAllerAuRecord(profs, ProfesseurConnecte) && EleveAProfesseurEntreDates(VieScolaire.DateDebut, VieScolaire.DateFin);
}

bool AjouterEleveDeLaClasseAbsRet(void*) {
    LignesAbsRetAjouterLignesEleve();
    return false;
}

void ConstruireSurAbsRet(const std::vector<uint32_t>& classes) {
    LignesAbsRetCreerTable();
    TTableStockage* tc = UniteClasses().Table();
    if (!tableAbsRet || !tc || !UniteEleves().Table()) return;
    TPositionSauvee gardeClasses(tc);
    TPositionSauvee gardeEleves(UniteEleves().Table());
    for (const uint32_t classe : classes) {
        if (!StockageAllerAuRecord(tc, classe)) continue;
        ClasseParcourirEleves(AjouterEleveDeLaClasseAbsRet, nullptr, false, VieScolaire.DateDebut, VieScolaire.DateFin);
    }
}

// The key of a row's record in index n: its display-independent rank there.
uint32_t RangDansIndexAbsRet(uint32_t numero, uint32_t index) { return tableAbsRet && numero ? StockagePositionDuRecord(tableAbsRet, numero, index) : kSansCleAbsRet; }

uint32_t RangMotifAbsRet(const LigneListeAbsRet& l) {
    switch (l.Genre) {
    case kLigneAbsRetAbsence:
    case kLigneAbsRetInternat: return PositionNomAbsRet(UniteMotifsAbsence().Table(), l.Motif);
    case kLigneAbsRetRetard: return PositionNomAbsRet(UniteMotifsRetard().Table(), l.Motif) * 1000u;
    default: return kSansCleAbsRet;
    }
}

uint32_t RegimeDeLEleveAbsRet(uint32_t eleve) {
    const auto e = LireEnregistrement<Eleve>(eleve);
    return e ? e->AnneeCourante.Regime : 0;
}

std::string TraduitAbsRet(const char* cle) { return cle ? TraduireCle(cle) : std::string(); }

std::string TexteOuiNonAbsRet(bool oui) { return TraduireCle(oui ? "TvlConstOui" : "TvlConstNon"); }

// The three columns of each heading group, in their catalogue order.
constexpr std::array<std::array<const char*, 3>, 2> kGroupesAbsRet{{
    {"ColAbsenceEleveDJBrute", "ColAbsenceEleveDJCalc", "ColAbsenceEleveDJBull"},
    {"ColAbsenceEleveRece", "ColAbsenceEleveHorsEtab", "ColAbsenceEleveSante"},
}};

// Codes of the arrangements: the six orders of three members (0, 1, 2 their catalogue ranks) in
// lexicographic order, then the six ordered pairs.
constexpr std::array<std::array<int, 3>, 6> kOrdresTroisAbsRet{{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
constexpr std::array<std::array<int, 2>, 6> kOrdresDeuxAbsRet{{{0, 1}, {1, 0}, {0, 2}, {2, 0}, {1, 2}, {2, 1}}};

} // namespace lignesabsret
} // namespace

using namespace lignesabsret;

std::vector<uint32_t>& RegimesChoisisAbsRet() {
    static std::vector<uint32_t> regimes;
    return regimes;
}

void LignesAbsRetCreerTable() {
    LignesAbsRetLiberer();
    if (!StockageCreerTable(tableAbsRet, 0, sizeof(EnregistrementAbsRet), 6)) return;
    EnregistrementAbsRet& b = LigneStockeeAbsRet();
    StockageDefinirIndex(tableAbsRet, kIndexEleveDebutGenreAbsRet, 3, true);
    StockageDefinirPartieCle(tableAbsRet, kIndexEleveDebutGenreAbsRet, 1, &b.RangEleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(tableAbsRet, kIndexEleveDebutGenreAbsRet, 2, &b.Debut, 8, ComparerReels);
    StockageDefinirPartieCle(tableAbsRet, kIndexEleveDebutGenreAbsRet, 3, &b.Genre, 1, ComparerOctets);
    StockageDefinirIndex(tableAbsRet, kIndexAffichageAbsRet, 2, false);
    StockageDefinirPartieCle(tableAbsRet, kIndexAffichageAbsRet, 1, &b.Cle1, 4, ComparerCardinal);
    StockageDefinirPartieCle(tableAbsRet, kIndexAffichageAbsRet, 2, &b.Cle2, 4, ComparerCardinal);
    StockageDefinirIndex(tableAbsRet, kIndexEleveAbsRet, 1, false);
    StockageDefinirPartieCle(tableAbsRet, kIndexEleveAbsRet, 1, &b.RangEleve, 4, ComparerCardinal);
    StockageDefinirIndex(tableAbsRet, kIndexClasseAbsRet, 1, false);
    StockageDefinirPartieCle(tableAbsRet, kIndexClasseAbsRet, 1, &b.RangClasse, 4, ComparerCardinal);
    StockageDefinirIndex(tableAbsRet, kIndexGenreSourceAbsRet, 2, false);
    StockageDefinirPartieCle(tableAbsRet, kIndexGenreSourceAbsRet, 1, &b.Genre, 1, ComparerOctets);
    StockageDefinirPartieCle(tableAbsRet, kIndexGenreSourceAbsRet, 2, &b.Source, 4, ComparerCardinal);
    StockageDefinirIndex(tableAbsRet, kIndexAccompagnateurAbsRet, 1, false);
    StockageDefinirPartieCle(tableAbsRet, kIndexAccompagnateurAbsRet, 1, &b.Accompagnateur, sizeof b.Accompagnateur, ComparerChaineCourte);
}

void LignesAbsRetLiberer() {
    if (!tableAbsRet) return;
    StockageLibererTable(tableAbsRet);
    tableAbsRet = nullptr;
}


void LignesAbsRetConstruire() {
    const LongSet& choisies = SelectionRessources[kVueRessourceClasses].Ensemble();
    std::vector<uint32_t> classes;
    for (uint32_t i = 1; i <= choisies.Nombre; ++i) classes.push_back(choisies[i]);
    ConstruireSurAbsRet(classes);
}

void LignesAbsRetConstruireClasses(const std::vector<uint32_t>& classes) { ConstruireSurAbsRet(classes); }

void LignesAbsRetAjouterLignesEleve() {
    TTableStockage* te = UniteEleves().Table();
    if (!tableAbsRet || !te) return;
    EleveEnCoursAbsRet eleve;
    eleve.Eleve = StockageNumeroRecordCourant(te);
    if (eleve.Eleve == 0) return;
    if (ModeEnseignant() && !EleveDuProfesseurConnecteAbsRet()) return;
    const auto& regimes = RegimesChoisisAbsRet();
    if (std::find(regimes.begin(), regimes.end(), EleveCourant().AnneeCourante.Regime) == regimes.end()) return;
    eleve.Rang = PositionNomAbsRet(te, eleve.Eleve);
    switch (VieScolaire.GenreEvenement) {
    case 0:
        EleveParcourirAbsences(AjouterAbsenceAbsRet, &eleve);
        ParcourirAbsencesRepasEleve(AjouterRepasAbsRet, &eleve);
        EleveParcourirRetards(AjouterRetardAbsRet, &eleve);
        break;
    case 1: EleveParcourirAbsences(AjouterAbsenceAbsRet, &eleve); break;
    case 2: EleveParcourirRetards(AjouterRetardAbsRet, &eleve); break;
    case 3: ParcourirAbsencesRepasEleve(AjouterRepasAbsRet, &eleve); break;
    case 4: EleveParcourirPassagesInfirmerie(AjouterPassageAbsRet, &eleve); break;
    case 5: EleveParcourirAbsencesInternat(AjouterInternatAbsRet, &eleve); break;
    default: break;
    }
}

uint32_t LignesAbsRetNombre() { return tableAbsRet ? StockageNombreRecords(tableAbsRet) : 0; }

uint32_t LignesAbsRetCompterGenre(uint8_t genre) {
    if (!tableAbsRet) return 0;
    TPositionSauvee garde(tableAbsRet);
    uint32_t n = 0;
    for (bool ok = StockageAllerAuPremier(tableAbsRet, kIndexGenreSourceAbsRet); ok; ok = StockageAllerAuSuivant(tableAbsRet, kIndexGenreSourceAbsRet))
        if (LigneStockeeAbsRet().Genre == genre) ++n;
    return n;
}

std::optional<LigneListeAbsRet> LigneAbsRetALaPosition(uint32_t position) {
    if (!tableAbsRet || position == 0) return std::nullopt;
    TPositionSauvee garde(tableAbsRet);
    if (!StockageAllerALaPosition(tableAbsRet, kIndexAffichageAbsRet, position)) return std::nullopt;
    return LigneCouranteAbsRet();
}

uint32_t PositionLigneAbsRet(uint8_t genre, uint32_t source) {
    if (!tableAbsRet) return 0;
    TPositionSauvee garde(tableAbsRet);
    // the kind-and-record index finds the row at once: a reselection asks this for every kept row
    EnregistrementAbsRet& cle = LigneStockeeAbsRet();
    cle.Genre = genre;
    cle.Source = source;
    if (StockageChercherCle(tableAbsRet, kIndexGenreSourceAbsRet) == 0) return 0;
    const EnregistrementAbsRet& e = LigneStockeeAbsRet();
    if (e.Genre != genre || e.Source != source) return 0;
    return StockagePositionCourante(tableAbsRet, kIndexAffichageAbsRet);
}

uint32_t PremierePositionEleveAbsRet(uint32_t eleve) {
    if (!tableAbsRet || eleve == 0) return 0;
    TPositionSauvee garde(tableAbsRet);
    uint32_t premiere = 0;
    for (bool ok = StockageAllerAuPremier(tableAbsRet, kIndexEleveAbsRet); ok; ok = StockageAllerAuSuivant(tableAbsRet, kIndexEleveAbsRet)) {
        if (LigneStockeeAbsRet().Eleve != eleve) continue;
        const uint32_t p = StockagePositionCourante(tableAbsRet, kIndexAffichageAbsRet);
        if (premiere == 0 || p < premiere) premiere = p;
    }
    return premiere;
}

uint32_t LignesAbsRetCleTri(const LigneListeAbsRet& l, const std::string& colonne) {
    if (colonne == "ColAbsenceEleveAouR") return RangDansIndexAbsRet(l.Numero, kIndexGenreSourceAbsRet);
    if (colonne == "ColAbsenceEleveNomEleve" || colonne == "ColAbsenceEleveCommentaire") return l.RangEleve;
    if (colonne == "ColAbsenceEleveClasseEleve") return l.RangClasse;
    if (colonne == "ColAbsenceEleveRegimeEleve") return PositionNomAbsRet(UniteRegimesEleve().Table(), RegimeDeLEleveAbsRet(l.Eleve));
    if (colonne == "ColAbsenceEleveDateAbsence") return uint32_t(std::max(0.0, std::floor(l.Debut)));
    if (colonne == "ColAbsenceEleveMotif") return RangMotifAbsRet(l);
    if (colonne == "ColAbsenceEleveHeures") return ~l.Heures;
    if (colonne == "ColAbsenceEleveMatiere") return PositionNomAbsRet(UniteMatieres().Table(), l.Matiere);
    if (colonne == "ColAbsenceEleveOuverture") return l.Genre == kLigneAbsRetAbsence && l.PlaceFin == kFinOuverteAbsRet ? 0u : 1u;
    if (colonne == "ColAbsenceEleveDJBrute") return ~l.DJBrutes;
    if (colonne == "ColAbsenceEleveDJCalc") return ~l.DJCalculees;
    if (colonne == "ColAbsenceEleveDJBull") return ~l.DJBulletin;
    if (colonne == "ColAbsenceEleveRece") return l.Recevable;
    if (colonne == "ColAbsenceEleveHorsEtab") return l.HorsEtablissement;
    if (colonne == "ColAbsenceEleveSante") return l.Sante;
    if (colonne == "ColAbsenceEleveRegle") return l.Regle ? 0u : 1u;
    if (colonne == "ColAbsenceEleveDuree")
        return l.Fin == 0 ? 0u : uint32_t(std::max(0.0, std::trunc(l.Fin * 2000 - l.Debut * 2000)));
    if (colonne == "ColAbsenceEleveAccompagnateur") return RangDansIndexAbsRet(l.Numero, kIndexAccompagnateurAbsRet);
    return kSansCleAbsRet;
}

void LignesAbsRetTrier(const std::string& colonne1, const std::string& colonne2, bool garder) {
    if (tableAbsRet) {
        TPositionSauvee garde(tableAbsRet);
        // The numbers first: a re-keyed row moves in the display index, not in the numbers' order.
        std::vector<uint32_t> numeros;
        for (bool ok = StockageAllerAuPremier(tableAbsRet, 0); ok; ok = StockageAllerAuSuivant(tableAbsRet, 0))
            numeros.push_back(StockageNumeroRecordCourant(tableAbsRet));
        for (const uint32_t numero : numeros) {
            if (!StockageAllerAuRecord(tableAbsRet, numero)) continue;
            const LigneListeAbsRet l = CopieAbsRet(LigneStockeeAbsRet(), numero);
            const uint32_t cle1 = LignesAbsRetCleTri(l, colonne1), cle2 = LignesAbsRetCleTri(l, colonne2);
            if (!StockageAllerAuRecord(tableAbsRet, numero)) continue;
            LigneStockeeAbsRet().Cle1 = cle1;
            LigneStockeeAbsRet().Cle2 = cle2;
            StockageModifierRecord(tableAbsRet);
        }
    }
    if (garder) return;
    const size_t choix = VieScolaire.GenreEvenement;
    if (choix < ColonnesTriMemorisees().size()) ColonnesTriMemorisees()[choix] = {colonne1.substr(0, 30), colonne2.substr(0, 30)};
}

std::pair<std::string, std::string> ColonnesTriAbsRet(int choix) {
    if (choix < 0 || size_t(choix) >= ColonnesTriMemorisees().size()) return {};
    return ColonnesTriMemorisees()[size_t(choix)];
}

// ---------------------------------------------------------------- cell texts

std::string LignesAbsRetTexteDateDebut(const LigneListeAbsRet& l) { return FormaterDateHeure("dd/mm", l.Debut); }

std::string LignesAbsRetTexteHeureDebut(const LigneListeAbsRet& l) { return AbsenceTexteHeureDebutDePlace(uint32_t(l.PlaceDebut)); }

std::string LignesAbsRetTexteDateFin(const LigneListeAbsRet& l) {
    if (l.Genre != kLigneAbsRetAbsence || l.PlaceFin == kFinOuverteAbsRet) return {};
    return AbsenceTexteDateDePlace(uint32_t(l.PlaceFin));
}

std::string LignesAbsRetTexteHeureFin(const LigneListeAbsRet& l) {
    if (l.Genre != kLigneAbsRetAbsence || l.PlaceFin == kFinOuverteAbsRet) return {};
    return AbsenceTexteHeureFinDePlace(uint32_t(l.PlaceFin));
}

std::string LignesAbsRetTexteDate(const LigneListeAbsRet& l, int classeTaille) {
    switch (l.Genre & 0x7F) {
    case kLigneAbsRetAbsence: {
        // An open absence has no end day: it always reads as running from its start.
        const bool ouverte = l.PlaceFin == kFinOuverteAbsRet;
        const bool prefixe = classeTaille > 3;
        std::string t = AbsenceTextePeriodeDePlaces(uint32_t(l.PlaceDebut), ouverte ? kPlaceOuverte : uint32_t(l.PlaceFin),
                                                    prefixe ? TraduireCle("EcnAffGrilleAbsRetEleveLeMaj") + " " : std::string(),
                                                    prefixe ? TraduireCle("EcnAffGrilleAbsRetEleveDuMaj") + " " : std::string());
        if (ouverte) t += " " + TraduireCle("EcnAffGrilleAbsRetEleveOuverteParentheses");
        return t;
    }
    case kLigneAbsRetRetard: return TexteDateRetardDePlace(uint32_t(l.PlaceDebut));
    case kLigneAbsRetRepas: {
        std::string t = TexteJourEtDateAbsRet(l.Debut);
        if (l.GenreRepas & 1) t += " " + TraduireCle("TvlAbsenceRepasMidi");
        if (l.GenreRepas & 2) t += " " + TraduireCle("TvlAbsenceRepasSoir") + " ";
        return t;
    }
    case kLigneAbsRetInfirmerie: return TexteJourEtDateAbsRet(l.Debut) + PassageInfirmerieTexteHoraires(l.Debut, l.Fin);
    case kLigneAbsRetInternat: return TraduireCle("EcnAffGrilleAbsRetEleveLe") + " " + TexteJourEtDateAbsRet(l.Debut);
    default: return {};
    }
}

std::string LignesAbsRetTexteHeures(const LigneListeAbsRet& l) { return TexteHeuresCoursAbsRet(int32_t(l.Heures)); }
std::string LignesAbsRetTexteDJBrutes(const LigneListeAbsRet& l) { return TexteNombreAbsRet(int32_t(l.DJBrutes)); }
std::string LignesAbsRetTexteDJCalculees(const LigneListeAbsRet& l) { return TexteCentiemesOuTiretAbsRet(int32_t(l.DJCalculees)); }
std::string LignesAbsRetTexteDJBulletin(const LigneListeAbsRet& l) { return TexteCentiemesOuTiretAbsRet(int32_t(l.DJBulletin)); }

std::string LignesAbsRetTexteCellule(const LigneListeAbsRet& l, const std::string& colonne, int classeTaille) {
    const bool absence = l.Genre == kLigneAbsRetAbsence;
    std::string t;
    if (colonne == "ColAbsenceEleveAouR") {
        switch (l.Genre) {
        case kLigneAbsRetAbsence: return TraduireCle("EcnAffListeAbsRetEleveA");
        case kLigneAbsRetRetard: return TraduireCle("EcnAffListeAbsRetEleveR");
        case kLigneAbsRetRepas: return TraduireCle("EcnAffListeAbsRetEleveAR");
        case kLigneAbsRetInternat: return TraduireCle("EcnAffListeAbsRetEleveAI");
        default: return {};
        }
    }
    if (colonne == "ColAbsenceEleveNomEleve") {
        if (l.Eleve) {
            TPositionSauvee garde(UniteEleves().Table());
            LireNomPrenomEleve(l.Eleve, t);
        }
        return t;
    }
    if (colonne == "ColAbsenceEleveClasseEleve") {
        if (l.RangClasse) LireNomClasseALaPosition(l.RangClasse, t);
        return t;
    }
    if (colonne == "ColAbsenceEleveRegimeEleve") {
        const auto r = LireEnregistrement<RegimeEleve>(RegimeDeLEleveAbsRet(l.Eleve));
        return r ? r->Libelle.Texte() : std::string();
    }
    if (colonne == "ColAbsenceEleveDateAbsence") return LignesAbsRetTexteDate(l, classeTaille);
    if (colonne == "ColAbsenceEleveMotif") {
        if (absence || l.Genre == kLigneAbsRetInternat) {
            if (const auto m = LireEnregistrement<MotifAbsence>(l.Motif)) t = m->Libelle.Texte();
        } else if (l.Genre == kLigneAbsRetRetard) {
            if (const auto m = LireEnregistrement<MotifRetard>(l.Motif)) t = m->Libelle.Texte();
        }
        return t;
    }
    if (colonne == "ColAbsenceEleveHeures") {
        if (absence) return LignesAbsRetTexteHeures(l);
        return l.Genre == kLigneAbsRetRetard ? RetardTexteDuree(int32_t(l.Heures)) : std::string();
    }
    if (colonne == "ColAbsenceEleveMatiere")
        return (l.Genre == kLigneAbsRetRetard || l.Genre == kLigneAbsRetInfirmerie) && l.Matiere ? LireLibelleMatiere(l.Matiere) : std::string();
    if (colonne == "ColAbsenceEleveOuverture") return absence && l.PlaceFin == kFinOuverteAbsRet ? TraduireCle("EcnAffGrilleAbsRetEleveO") : std::string();
    if (!absence && (colonne == "ColAbsenceEleveDJBrute" || colonne == "ColAbsenceEleveDJCalc" || colonne == "ColAbsenceEleveDJBull" ||
                     colonne == "ColAbsenceEleveRece" || colonne == "ColAbsenceEleveHorsEtab" || colonne == "ColAbsenceEleveSante"))
        return {};
    if (colonne == "ColAbsenceEleveDJBrute") return LignesAbsRetTexteDJBrutes(l);
    if (colonne == "ColAbsenceEleveDJCalc") return LignesAbsRetTexteDJCalculees(l);
    if (colonne == "ColAbsenceEleveDJBull") return LignesAbsRetTexteDJBulletin(l);
    if (colonne == "ColAbsenceEleveRece") return TexteOuiNonAbsRet(l.Recevable);
    if (colonne == "ColAbsenceEleveHorsEtab") return TexteOuiNonAbsRet(l.HorsEtablissement);
    if (colonne == "ColAbsenceEleveSante") return TexteOuiNonAbsRet(l.Sante);
    if (colonne == "ColAbsenceEleveDuree")
        return l.Genre == kLigneAbsRetInfirmerie ? PassageInfirmerieTexteDureeEntre(l.Debut, l.Fin) : std::string();
    if (colonne == "ColAbsenceEleveAccompagnateur") return l.Accompagnateur;
    if (colonne == "ColAbsenceEleveCommentaire") return l.Commentaire;
    return {};
}

// ---------------------------------------------------------------- titles

std::string LignesAbsRetTitreColonne(const std::string& colonne) {
    if (colonne == "ColAbsenceEleveHeures") return TraduireCle("TvlConstHeures") + " " + TraduireCle("TvlConstCours");
    const ColonneDefinie* c = ColonneParNom(colonne);
    return c ? TraduitAbsRet(c->Long) : std::string();
}

std::string LignesAbsRetTitreGroupeDemiJournees(int colonnes) {
    return TraduireCle(colonnes >= 3 ? "EcnAffGrilleAbsenceEleveNDemiJournee" : "EcnAffGrilleAbsenceEleveNbDJ");
}

std::string LignesAbsRetTitreGroupeStatuts() { return TraduireCle("EcnAffGrilleAbsenceEleveStatuts"); }

GroupeTitreAbsRet LignesAbsRetGroupeTitre(int groupe, const std::vector<std::string>& colonnesAffichees) {
    GroupeTitreAbsRet g;
    if (groupe < 0 || size_t(groupe) >= kGroupesAbsRet.size()) return g;
    const auto& membres = kGroupesAbsRet[size_t(groupe)];
    const auto membre = [&](size_t i) {
        for (size_t m = 0; m < membres.size(); ++m)
            if (colonnesAffichees[i] == membres[m]) return int(m);
        return -1;
    };
    // The longest run of members side by side; two runs of two or more would need four members.
    for (size_t i = 0; i < colonnesAffichees.size();) {
        if (membre(i) < 0) {
            ++i;
            continue;
        }
        std::vector<int> suite;
        const size_t premier = i;
        for (; i < colonnesAffichees.size() && membre(i) >= 0; ++i) suite.push_back(membre(i));
        if (suite.size() < 2 || int(suite.size()) <= g.Nombre) continue;
        g.Premier = int(premier);
        g.Nombre = int(suite.size());
        g.Code = 0;
        if (suite.size() == 3) {
            for (size_t k = 0; k < kOrdresTroisAbsRet.size(); ++k)
                if (std::equal(suite.begin(), suite.end(), kOrdresTroisAbsRet[k].begin())) g.Code = int(k) + 1;
        } else {
            for (size_t k = 0; k < kOrdresDeuxAbsRet.size(); ++k)
                if (std::equal(suite.begin(), suite.end(), kOrdresDeuxAbsRet[k].begin())) g.Code = int(k) + 7;
        }
    }
    return g;
}

std::string TexteDateRetardDePlace(uint32_t place) {
    const double date = ConvertirPlaceEnDate(place);
    return FormaterDateHeure("ddd", date) + " " + FormaterDateHeure("dd/mm", date) + "-" + AbsenceTexteHeureDebutDePlace(place);
}

std::string TexteDatesAbsenceCouranteCourte(bool grandEcran) {
    std::string texte = grandEcran ? TraduireCle("EcnAffGrilleAbsRetEleveDu") + " " : std::string();
    texte += AbsenceTexteDateDebut();
    if (AbsenceEstOuverte()) texte += " " + TraduireCle("EcnAffGrilleAbsRetEleveOuverte");
    else texte += " " + TraduireCle("EcnAffGrilleAbsRetEleveAu") + " " + AbsenceTexteDateFin();
    return texte;
}

} // namespace tvl
