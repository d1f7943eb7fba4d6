#include "schoollife/followup/LignesSuivis.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "basefile/EnteteBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

EtatLignesSuivis EtatSuivis{};

namespace {

// The other tables' orders the keys read: pupils and classes by name, reasons by label.
constexpr uint32_t kIndexNomElevesLignesSuivis = 2, kIndexNomClassesLignesSuivis = 2, kIndexLibelleMotifsLignesSuivis = 2;
// Lateness rows keep their own band of settlement keys.
constexpr uint32_t kReglementRetardLignesSuivis = 0x7FFFFFFF;

TTableStockage* tableLignesSuivis = nullptr;
// The period of the last build, which the class criterion reads.
PeriodeSuivis periodeLignesSuivis{};

LigneSuivi& LigneCouranteSuivis() { return EnregistrementCourant<LigneSuivi>(tableLignesSuivis); }

// What the rows need of one absence, lateness or meal absence.
struct FaitSuivi {
    uint8_t Genre = 0;
    uint32_t Numero = 0;
    uint32_t Eleve = 0;
    double Debut = 0;   // date and time of its start
    double JourFin = 0; // its last day
    uint32_t Place = 0; // its start place; 0 for a meal
    uint32_t Motif = 0;
    bool Regle = false;
};

std::optional<FaitSuivi> LireFaitSuivi(uint8_t genre, uint32_t numero) {
    FaitSuivi f;
    f.Genre = genre;
    f.Numero = numero;
    if (genre == kSuiviAbsence) {
        TTableStockage* t = UniteAbsences().Table();
        if (!t) return std::nullopt;
        TPositionSauvee garde(t);
        if (!StockageAllerAuRecord(t, numero)) return std::nullopt;
        const Absence a = AbsenceCourante();
        f.Eleve = a.Eleve;
        f.Place = a.PlaceDebut;
        f.Debut = ConvertirPlaceEnDateHeure(a.PlaceDebut, false);
        f.JourFin = std::floor(ConvertirPlaceEnDate(AbsenceDonnerPlaceFin()));
        f.Motif = a.Motif;
        f.Regle = a.Regle != 0;
    } else if (genre == kSuiviRetard) {
        const auto r = LireEnregistrement<Retard>(numero);
        if (!r) return std::nullopt;
        f.Eleve = r->Eleve;
        f.Place = r->Place;
        f.Debut = ConvertirPlaceEnDateHeure(r->Place, false);
        f.JourFin = std::floor(f.Debut);
        f.Motif = r->Motif;
        f.Regle = r->Regle != 0;
    } else if (genre == kSuiviAbsenceRepas) {
        const auto r = LireEnregistrement<AbsenceRepas>(numero);
        if (!r) return std::nullopt;
        f.Eleve = r->Eleve;
        f.Debut = r->Date;
        f.JourFin = std::floor(r->Date);
        f.Regle = r->Regle != 0;
    } else {
        return std::nullopt;
    }
    return f;
}

bool DansPeriodeSuivis(const FaitSuivi& f, PeriodeSuivis p) {
    if (p.Debut <= 0) return true;
    return std::floor(f.Debut) <= std::floor(p.Fin) && f.JourFin >= std::floor(p.Debut);
}

uint32_t PositionDansLignesSuivis(TUniteTable& unite, uint32_t numero, uint32_t index) {
    TTableStockage* t = unite.Table();
    return t && numero ? StockagePositionDuRecord(t, numero, index) : 0;
}

uint32_t JourSuivis(double date) { return uint32_t(std::max(0.0, std::floor(date))); }

bool AccesModificationSuivis() { return !AdministrationEcrans.AccesConsultation() && AdministrationEcrans.AccesModification(); }

// The settled follow-ups of a fact are hidden: a printout without "show everything", or on screen a
// collapsed fact for a user who works on it (consultation, or no absence right, shows them all).
bool MasquerTraitesSuivis(uint8_t genre, bool deploye) {
    if (EtatSuivis.ImpressionParEleve || EtatSuivis.ImpressionNonRegles) return !EtatSuivis.ImpressionToutDeployer;
    if (deploye || !AccesModificationSuivis()) return false;
    if (genre == kSuiviAbsence || genre == kSuiviRetard) return AdministrationEcrans.AutoriseSaisieAbsences();
    return true;
}

void RemplirLigneSuivi(LigneSuivi& l, const FaitSuivi& f, uint32_t numero, const Suivi& r, uint32_t premier) {
    l = LigneSuivi{};
    l.NumeroSuivi = numero;
    l.IdentSuivi = r.Ident;
    l.Genre = f.Genre;
    l.NumeroFait = f.Numero;
    l.Eleve = f.Eleve;
    l.PositionEleve = PositionDansLignesSuivis(UniteEleves(), f.Eleve, kIndexNomElevesLignesSuivis);
    l.PremierSuivi = premier;
    l.NonRegle = SuiviEstTraite(r) ? 0 : 1;
    if (l.NonRegle) {
        l.Date = l.DateTri = f.Debut;
    } else {
        l.Date = r.DateEnvoi;
        l.DateReponse = r.DateReception;
        l.DateTri = r.DateEnvoi != 0 ? r.DateEnvoi : r.DateReception;
    }
    l.Action = r.ActionEnvoi;
    l.Agent = r.AgentEnvoi;
    l.ActionReponse = r.ActionReception;
    l.AgentReponse = r.AgentReception;
    l.LettreType = r.LettreType;
    l.SMSType = r.SMSType;
    l.Interlocuteur = r.InterlocuteurEnvoi;
    l.InterlocuteurReponse = r.InterlocuteurReception;
    l.Commentaire = r.Commentaire;
    l.Deploye = r.Deploye;
    l.CleTri1 = l.PositionEleve;
    l.CleTri2 = JourSuivis(f.Debut);
    // two facts of one kind on one day stay apart, in the day's order
    l.CleTri3 = f.Place;
    const bool retard = f.Genre == kSuiviRetard;
    l.CleReglement = l.NonRegle ? (retard ? kReglementRetardLignesSuivis : 0) : (retard ? kReglementRetardLignesSuivis + 1 : 1);
}

bool AllerALigneSuivis(uint32_t numeroSuivi, uint32_t sousLigne) {
    if (!tableLignesSuivis) return false;
    LigneCouranteSuivis().NumeroSuivi = numeroSuivi;
    LigneCouranteSuivis().NumeroSousLigne = sousLigne;
    StockageChercherCle(tableLignesSuivis, kIndexLignesSuivisNumero);
    return StockageStatut > 0 && LigneCouranteSuivis().NumeroSuivi == numeroSuivi &&
           LigneCouranteSuivis().NumeroSousLigne == sousLigne;
}

bool AjouterLigneDeSuivi(const FaitSuivi& f, uint32_t numero, uint32_t premier) {
    const auto r = LireEnregistrement<Suivi>(numero);
    if (!r || AllerALigneSuivis(numero, 0)) return false;
    LigneSuivi l;
    RemplirLigneSuivi(l, f, numero, *r, premier);
    LigneCouranteSuivis() = l;
    return StockageAjouterRecord(tableLignesSuivis);
}

// The rows of one fact's follow-ups. Its head (its first follow-up) always has a row: a fact whose
// first follow-up carries an action (older bases) would otherwise vanish from the lists when collapsed.
void AjouterLignesFaitSuivis(const FaitSuivi& f, bool avecRegles) {
    if (EtatSuivis.Vue == kVueSuivisNonRegles && f.Regle && !avecRegles) return;
    const std::vector<uint32_t> suivis = SuivisDuFait(f.Genre, f.Numero);
    if (suivis.empty()) return;
    const uint32_t premier = suivis.front();
    const auto tete = LireEnregistrement<Suivi>(premier);
    const bool masquer = MasquerTraitesSuivis(f.Genre, tete && tete->Deploye != 0);
    for (uint32_t s : suivis) {
        const auto r = LireEnregistrement<Suivi>(s);
        if (!r) continue;
        if (s != premier && SuiviEstTraite(*r) && masquer) continue;
        AjouterLigneDeSuivi(f, s, premier);
    }
}

bool GenreMontreSuivis(uint8_t genre) {
    switch (EtatSuivis.GenreFiltre) {
    case 0: return true;
    case 1: return genre == kSuiviAbsence;
    case 2: return genre == kSuiviRetard;
    case 3: return genre == kSuiviAbsenceRepas;
    default: return false;
    }
}

// Every fact of the pupil that passes the kind and the period, absences, meal absences, lateness.
std::vector<FaitSuivi> FaitsEleveSuivis(uint32_t eleve, PeriodeSuivis periode) {
    std::vector<FaitSuivi> faits;
    TTableStockage* te = UniteEleves().Table();
    if (!te) return faits;
    TPositionSauvee garde(te);
    if (!StockageAllerAuRecord(te, eleve)) return faits;
    std::vector<std::pair<uint8_t, uint32_t>> numeros;
    if (GenreMontreSuivis(kSuiviAbsence) && UniteAbsences().Table())
        EleveParcourirAbsences(
            [](void* d) {
                static_cast<decltype(numeros)*>(d)->emplace_back(kSuiviAbsence, StockageNumeroRecordCourant(UniteAbsences().Table()));
                return false;
            },
            &numeros);
    if (GenreMontreSuivis(kSuiviAbsenceRepas) && UniteAbsencesRepas().Table())
        ParcourirAbsencesRepasEleve(
            [](void* d) {
                static_cast<decltype(numeros)*>(d)->emplace_back(kSuiviAbsenceRepas,
                                                                  StockageNumeroRecordCourant(UniteAbsencesRepas().Table()));
                return 0;
            },
            &numeros);
    if (GenreMontreSuivis(kSuiviRetard) && UniteRetards().Table())
        EleveParcourirRetards(
            [](void* d) {
                static_cast<decltype(numeros)*>(d)->emplace_back(kSuiviRetard, StockageNumeroRecordCourant(UniteRetards().Table()));
                return false;
            },
            &numeros);
    for (const auto& [genre, numero] : numeros)
        if (const auto f = LireFaitSuivi(genre, numero); f && DansPeriodeSuivis(*f, periode)) faits.push_back(*f);
    return faits;
}

uint32_t CleCritereSuivis(uint8_t critere, bool premier, const LigneSuivi& l, uint32_t positionDate) {
    switch (critere) {
    case kTriSuivisEleve: return l.PositionEleve;
    case kTriSuivisClasse: {
        const double de = periodeLignesSuivis.Debut > 0 ? periodeLignesSuivis.Debut : 0;
        const double a = periodeLignesSuivis.Debut > 0 ? periodeLignesSuivis.Fin : 1e6;
        return PositionDansLignesSuivis(UniteClasses(), LireClasseEleveEntreDates(l.Eleve, de, a), kIndexNomClassesLignesSuivis);
    }
    case kTriSuivisJour:
        // no pupil event reaches these rows: their category is not read
        if (l.Genre == kSuiviEvenement) return 2;
        if (premier) return ~JourSuivis(l.Date);
        return l.Genre == kSuiviAbsence ? 1 : l.Genre == kSuiviRetard ? 2 : 0;
    case kTriSuivisDate: return positionDate;
    case kTriSuivisMotif: {
        const auto f = LireFaitSuivi(l.Genre, l.NumeroFait);
        if (!f) return 0;
        if (l.Genre == kSuiviAbsence) return PositionDansLignesSuivis(UniteMotifsAbsence(), f->Motif, kIndexLibelleMotifsLignesSuivis);
        if (l.Genre == kSuiviRetard) return PositionDansLignesSuivis(UniteMotifsRetard(), f->Motif, kIndexLibelleMotifsLignesSuivis);
        return 0;
    }
    default: return premier ? l.CleTri1 : l.CleTri2;
    }
}

} // namespace

TTableStockage* LignesSuivis() { return tableLignesSuivis; }

void LibererLignesSuivis() {
    if (!tableLignesSuivis) return;
    StockageLibererTable(tableLignesSuivis);
    tableLignesSuivis = nullptr;
}

void CreerLignesSuivis() {
    LibererLignesSuivis();
    StockageCreerTable(tableLignesSuivis, 0, sizeof(LigneSuivi), 6);
    TTableStockage* t = tableLignesSuivis;
    const LigneSuivi& b = LigneCouranteSuivis();
    StockageDefinirIndex(t, kIndexLignesSuivisTri, 7, false);
    StockageDefinirPartieCle(t, kIndexLignesSuivisTri, 1, &b.CleGroupe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexLignesSuivisTri, 2, &b.CleTri1, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexLignesSuivisTri, 3, &b.CleTri2, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexLignesSuivisTri, 4, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexLignesSuivisTri, 5, &b.CleTri3, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexLignesSuivisTri, 6, &b.CleReglement, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexLignesSuivisTri, 7, &b.DateTri, 8, ComparerReelsDecroissants);
    StockageDefinirIndex(t, kIndexLignesSuivisEleve, 1, false);
    StockageDefinirPartieCle(t, kIndexLignesSuivisEleve, 1, &b.PositionEleve, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexLignesSuivisDate, 1, false);
    StockageDefinirPartieCle(t, kIndexLignesSuivisDate, 1, &b.Date, 8, ComparerReelsDecroissants);
    StockageDefinirIndex(t, kIndexLignesSuivisNumero, 2, true);
    StockageDefinirPartieCle(t, kIndexLignesSuivisNumero, 1, &b.NumeroSuivi, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexLignesSuivisNumero, 2, &b.NumeroSousLigne, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexLignesSuivisReglement, 2, false);
    StockageDefinirPartieCle(t, kIndexLignesSuivisReglement, 1, &b.NonRegle, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexLignesSuivisReglement, 2, &b.NumeroSuivi, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexLignesSuivisGroupe, 1, false);
    StockageDefinirPartieCle(t, kIndexLignesSuivisGroupe, 1, &b.CleGroupe, 4, ComparerCardinal);
}

void ConstruireLignesSuivisEleves(const std::vector<uint32_t>& eleves, PeriodeSuivis periode) {
    CreerLignesSuivis();
    periodeLignesSuivis = periode;
    if (!UniteSuivis().Table()) return;
    for (uint32_t eleve : eleves)
        for (const FaitSuivi& f : FaitsEleveSuivis(eleve, periode)) AjouterLignesFaitSuivis(f, true);
}

void ConstruireLignesSuivisClasses(const std::vector<uint32_t>& classes, PeriodeSuivis periode) {
    CreerLignesSuivis();
    periodeLignesSuivis = periode;
    if (!UniteSuivis().Table()) return;
    const double de = periode.Debut > 0 ? periode.Debut : 0;
    const double a = periode.Debut > 0 ? periode.Fin : 1e6;
    for (uint32_t classe : classes)
        for (uint32_t eleve : ElevesDeClasseEntreDates(classe, de, a))
            for (const FaitSuivi& f : FaitsEleveSuivis(eleve, periode)) AjouterLignesFaitSuivis(f, false);
}

uint32_t LignesSuivisNombre() { return tableLignesSuivis ? StockageNombreRecords(tableLignesSuivis) : 0; }

std::optional<LigneSuivi> LigneSuiviALaPosition(uint32_t position) {
    if (!tableLignesSuivis || position == 0) return std::nullopt;
    TPositionSauvee garde(tableLignesSuivis);
    if (!StockageAllerALaPosition(tableLignesSuivis, kIndexLignesSuivisTri, position)) return std::nullopt;
    return LigneCouranteSuivis();
}

std::vector<LigneSuivi> LignesSuivisDansLOrdre() {
    std::vector<LigneSuivi> v;
    if (!tableLignesSuivis) return v;
    TPositionSauvee garde(tableLignesSuivis);
    for (bool ok = StockageAllerAuPremier(tableLignesSuivis, kIndexLignesSuivisTri); ok;
         ok = StockageAllerAuSuivant(tableLignesSuivis, kIndexLignesSuivisTri))
        v.push_back(LigneCouranteSuivis());
    return v;
}

uint32_t PositionLigneSuivi(uint32_t numeroSuivi, uint32_t sousLigne) {
    if (!tableLignesSuivis) return 0;
    TPositionSauvee garde(tableLignesSuivis);
    return AllerALigneSuivis(numeroSuivi, sousLigne) ? StockagePositionCourante(tableLignesSuivis, kIndexLignesSuivisTri) : 0;
}

void TrierLignesSuivis(uint8_t critere1, uint8_t critere2) {
    TTableStockage* t = tableLignesSuivis;
    if (!t) return;
    TPositionSauvee garde(t);
    std::vector<uint32_t> numeros;
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) numeros.push_back(StockageNumeroRecordCourant(t));
    struct Cles {
        uint32_t Cle1 = 0, Cle2 = 0, Cle3 = 0;
    };
    // every key from the orders as they stand, before the first row moves in index 1
    std::vector<Cles> propres(numeros.size());
    std::vector<LigneSuivi> lignes(numeros.size());
    std::map<uint32_t, size_t> tetes;
    for (size_t i = 0; i < numeros.size(); ++i) {
        if (!StockageAllerAuRecord(t, numeros[i])) continue;
        lignes[i] = LigneCouranteSuivis();
        const uint32_t positionDate = StockagePositionCourante(t, kIndexLignesSuivisDate);
        propres[i] = {CleCritereSuivis(critere1, true, lignes[i], positionDate), CleCritereSuivis(critere2, false, lignes[i], positionDate),
                      positionDate};
        if (lignes[i].NumeroSuivi != 0 && lignes[i].NumeroSuivi == lignes[i].PremierSuivi) tetes[lignes[i].NumeroSuivi] = i;
    }
    for (size_t i = 0; i < numeros.size(); ++i) {
        const auto tete = tetes.find(lignes[i].PremierSuivi);
        const Cles& c = tete != tetes.end() ? propres[tete->second] : propres[i];
        if (!StockageAllerAuRecord(t, numeros[i])) continue;
        LigneCouranteSuivis().CleTri1 = c.Cle1;
        LigneCouranteSuivis().CleTri2 = c.Cle2;
        LigneCouranteSuivis().CleTri3 = c.Cle3;
        StockageModifierRecord(t);
    }
}

bool BasculerDeploiementLigne(uint32_t position) {
    const std::optional<LigneSuivi> ligne = LigneSuiviALaPosition(position);
    if (!ligne || ligne->Genre == kSuiviEvenement || ligne->PremierSuivi == 0) return false;
    TTableStockage* ts = UniteSuivis().Table();
    if (!ts) return false;
    TPositionSauvee gardeSuivis(ts);
    if (!StockageAllerAuRecord(ts, ligne->PremierSuivi)) return false;
    const bool deploye = SuiviCourant().Deploye == 0;
    if (!ModifierDeploiementSuivi(deploye)) return false;
    const auto fait = LireFaitSuivi(ligne->Genre, ligne->NumeroFait);
    TPositionSauvee garde(tableLignesSuivis);
    if (AllerALigneSuivis(ligne->PremierSuivi, 0)) {
        LigneCouranteSuivis().Deploye = deploye ? 1 : 0;
        StockageModifierRecord(tableLignesSuivis);
    }
    for (uint32_t s : SuivisDuFait(ligne->Genre, ligne->NumeroFait)) {
        if (s == ligne->PremierSuivi) continue;
        if (deploye) {
            if (fait) AjouterLigneDeSuivi(*fait, s, ligne->PremierSuivi);
        } else if (const auto r = LireEnregistrement<Suivi>(s); r && SuiviEstTraite(*r) && AllerALigneSuivis(s, 0)) {
            StockageSupprimerRecord(tableLignesSuivis);
        }
    }
    return true;
}

uint32_t AjouterLigneNouveauSuivi(uint32_t position, uint32_t sousLigne) {
    const std::optional<LigneSuivi> ligne = LigneSuiviALaPosition(position);
    if (!ligne) return 0;
    LigneSuivi l = *ligne;
    l.NumeroSuivi = 0;
    l.NumeroSousLigne = sousLigne;
    l.CleReglement = ligne->CleReglement + 1;
    l.NonRegle = 0;
    l.Deploye = 0;
    l.Action = l.Agent = l.ActionReponse = l.AgentReponse = l.LettreType = l.SMSType = 0;
    l.Interlocuteur.Affecter("");
    l.InterlocuteurReponse.Affecter("");
    l.Commentaire.Affecter("");
    l.Date = l.DateReponse = l.DateTri = double(Maintenant());
    {
        TPositionSauvee garde(tableLignesSuivis);
        if (AllerALigneSuivis(0, sousLigne)) return 0;
        LigneCouranteSuivis() = l;
        if (!StockageAjouterRecord(tableLignesSuivis)) return 0;
    }
    return PositionLigneSuivi(0, sousLigne);
}

bool SupprimerLigneSuivi(uint32_t numeroSuivi, uint32_t sousLigne) {
    if (!tableLignesSuivis) return false;
    TPositionSauvee garde(tableLignesSuivis);
    return AllerALigneSuivis(numeroSuivi, sousLigne) && StockageSupprimerRecord(tableLignesSuivis);
}

bool ActualiserLigneSuivi(uint32_t numeroSuivi) {
    if (!tableLignesSuivis || numeroSuivi == 0) return false;
    TPositionSauvee garde(tableLignesSuivis);
    if (!AllerALigneSuivis(numeroSuivi, 0)) return false;
    const LigneSuivi avant = LigneCouranteSuivis();
    const auto r = LireEnregistrement<Suivi>(numeroSuivi);
    const auto f = LireFaitSuivi(avant.Genre, avant.NumeroFait);
    if (!r || !f) return false;
    LigneSuivi l;
    RemplirLigneSuivi(l, *f, numeroSuivi, *r, avant.PremierSuivi);
    l.CleGroupe = avant.CleGroupe;
    l.CleTri1 = avant.CleTri1;
    l.CleTri2 = avant.CleTri2;
    l.CleTri3 = avant.CleTri3;
    l.NumeroSousLigne = avant.NumeroSousLigne;
    LigneCouranteSuivis() = l;
    return StockageModifierRecord(tableLignesSuivis);
}

bool LigneFaitRegle(const LigneSuivi& ligne) {
    const auto f = LireFaitSuivi(ligne.Genre, ligne.NumeroFait);
    return f && f->Regle;
}

bool LigneFaitAUnSeulSuivi(const LigneSuivi& ligne) { return SuivisDuFait(ligne.Genre, ligne.NumeroFait).size() == 1; }

bool PeutModifierSuivis() {
    return AccesModificationSuivis() && !Entete.BaseProfesseur &&
           (AdministrationEcrans.AutoriseModifSuiviAdministratif() || AdministrationEcrans.AutoriseSaisieAbsences());
}

std::string TexteCelluleSuivi(const LigneSuivi& l, const std::string& colonne) {
    const bool envoi = colonne == "ColDate" || colonne == "ColAction" || colonne == "ColAgent" || colonne == "ColInterlocuteur";
    auto date = [](double d) { return d > 0 ? DateEnTexteCourt(TDateTime(d)) : std::string(); };
    auto action = [](uint32_t a) {
        const auto r = a ? LireEnregistrement<ActionDeSuivi>(a) : std::nullopt;
        return r ? r->Libelle.Texte() : std::string();
    };
    auto agent = [](uint32_t a) {
        std::string texte;
        if (a && AgentExiste(a)) FormaterNomAgent(a, 2, false, true, texte);
        return texte;
    };
    if (colonne == "ColDate" || colonne == "ColDateReponse") return date(envoi ? l.Date : l.DateReponse);
    if (colonne == "ColAction" || colonne == "ColActionReponse") return action(envoi ? l.Action : l.ActionReponse);
    if (colonne == "ColAgent" || colonne == "ColAgentReponse") return agent(envoi ? l.Agent : l.AgentReponse);
    if (colonne == "ColInterlocuteur") return l.Interlocuteur.Texte();
    if (colonne == "ColInterlocuteurReponse") return l.InterlocuteurReponse.Texte();
    if (colonne == "ColCommentaire") return l.Commentaire.Texte();
    if (colonne == "ColLettre") {
        if (l.NumeroSuivi == 0) return {};
        // the letter templates' table is not part of the base yet: only an SMS template has a name
        if (l.SMSType != 0 && l.Action != 0 && l.Action == ActionDeSuiviSMS())
            if (const auto s = LireEnregistrement<SMSType>(l.SMSType)) return s->Libelle.Texte();
        return {};
    }
    return {};
}

void InitialiserLignesSuivis() { EtatSuivis = {}; }

void FinaliserLignesSuivis() {
    LibererLignesSuivis();
    EtatSuivis = {};
    periodeLignesSuivis = {};
}

} // namespace tvl
