/*
 * Fills the shared pupil event table for the pupils and display choice given, then turns its rows
 * into what a recap shows: cell texts, totals, missed time per subject and sorted lists. A caller
 * fills first, sorts each kind next and reads its rows last, because a fill makes the table anew
 * and a sort changes the order the reads return. Cell functions work on a row passed by the
 * caller, while several totals and details move a table to a record and count from there. The
 * fills, the half-day totals and the subject detail therefore hold a saved position on the table
 * they move. Totals and subject detail use the places of the period currently shown, so they match
 * the rows only if the period has not changed since the fill.
 */
#include "schoollife/pupil/RecapAbsRet.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "dialogs/PanelEleves.h"
#include "foundation/DateHeure.h"
#include "foundation/Times.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/services/TvlMatieres.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

uint8_t ChoixAffichageAbsRet = 0;
uint8_t ModeDemiJourneesRecapAbsRet = 0;

namespace {

// The rank of each record of a table in a walk's order, from 1.
template <class Parcours>
std::map<uint32_t, uint32_t> RangsRecap(TTableStockage* table, Parcours parcourir) {
    // The walk takes a plain callback with an untyped pointer, so the table and the map travel
    // together in this structure rather than in a capture.
    struct Etat {
        TTableStockage* t;
        std::map<uint32_t, uint32_t> rangs;
    } e{table, {}};
    if (!table) return e.rangs;
    TPositionSauvee garde(table);
    parcourir(
        [](void* d) {
            auto& s = *static_cast<Etat*>(d);
            const uint32_t n = StockageNumeroRecordCourant(s.t);
            // The size is read before the insertion, so the first record gets 1. A record met
            // twice keeps its first rank and uses up no number.
            s.rangs.emplace(n, uint32_t(s.rangs.size() + 1));
            return false;
        },
        &e);
    return e.rangs;
}

// A number without a rank gives 0, so rows with no reason or subject sort ahead of rank 1.
uint32_t RangRecap(const std::map<uint32_t, uint32_t>& rangs, int32_t numero) {
    const auto i = rangs.find(uint32_t(numero));
    return i == rangs.end() ? 0 : i->second;
}

// The reasons' ranks in their label order.
std::map<uint32_t, uint32_t> RangsMotifsRecap(const std::vector<uint32_t>& numeros) {
    // Ranks follow the position in the list, and a repeated number keeps its first: 7, 3, 7, 9
    // gives 7 rank 1, 3 rank 2 and 9 rank 4. The gap does no harm, as ranks are only compared.
    std::map<uint32_t, uint32_t> rangs;
    for (size_t i = 0; i < numeros.size(); ++i) rangs.emplace(numeros[i], uint32_t(i + 1));
    return rangs;
}

// Negative, zero or positive like a string comparison. Both the duplicate test and the final order
// of the subject detail use it, so labels differing only in case count as equal in both.
int ComparerLibellesRecap(const std::string& a, const std::string& b) {
    return QString::localeAwareCompare(QString::fromStdString(a).toLower(), QString::fromStdString(b).toLower());
}

} // namespace

uint8_t ModeDJRecapAbsRet() {
    return ModeDemiJourneesRecapAbsRet >= kDJRecapBrutes && ModeDemiJourneesRecapAbsRet <= kDJRecapBulletin ? ModeDemiJourneesRecapAbsRet
                                                                                                           : kDJRecapBrutes;
}

PeriodeRecapAbsRet PeriodeRecapAbsRetAffichee() {
    const PeriodeEvenements p = PeriodeEvenementsAffichee();
    PeriodeRecapAbsRet r;
    // Outside the week source the bounds are dates that may carry a time; flooring them leaves
    // whole days, which the place conversions below rely on.
    if (p.Source != SourcePeriodeEvenements::Semaines) {
        r.De = std::floor(p.De);
        r.A = std::floor(p.A);
        return r;
    }
    // With no week set, both bounds stay 0.
    if (p.Semaines.EstVide()) return r;
    const double origine = std::floor(OrigineGrille());
    // Weeks count from 1 and the last day is included. With the grid starting on day 100 and weeks
    // 3 to 4 set, De is 100 + 14 = 114 and A is 100 + 28 - 1 = 127, fourteen days. Only the first
    // and last weeks matter, so an unset week between them is still covered.
    r.De = origine + 7.0 * (TMethodesDomaine::PremiereSemaine(p.Semaines) - 1);
    r.A = origine + 7.0 * TMethodesDomaine::DerniereSemaine(p.Semaines) - 1;
    return r;
}

uint32_t PremierePlacePeriodeRecap(const PeriodeRecapAbsRet& p) { return ConvertirDateEnPlace(p.De); }
uint32_t DernierePlacePeriodeRecap(const PeriodeRecapAbsRet& p) {
    // The last day's first place plus a day's places less one: if that day starts at place 240
    // with 24 places a day, the result is 263. This holds only while A is a whole day.
    return ConvertirDateEnPlace(p.A) + uint32_t(PlacesParJourGrille()) - 1;
}

// ---------------------------------------------------------------- rows

void RemplirRecapAbsRet(uint8_t choix) { RemplirRecapAbsRetEleves(ElevesCourants(), choix); }

// The table is made anew before anything can fail, so rows of an earlier fill never remain. Rows
// are added for the pupil the pupil table stands on, hence the move before each addition; a zero
// or unknown number is skipped and the others still go in.
void RemplirRecapAbsRetEleves(const std::vector<uint32_t>& eleves, uint8_t choix) {
    LignesEvenementsCreerTable();
    TTableStockage* te = UniteEleves().Table();
    if (!te) return;
    TPositionSauvee garde(te);
    for (const uint32_t eleve : eleves)
        if (eleve && StockageAllerAuRecord(te, eleve)) LignesEvenementsAjouterGenres(choix);
}

// On False the row table has already been emptied, except that nothing of the previous pupil can
// be read back from it.
bool RemplirRecapAbsRetEleve(uint32_t eleve, uint8_t choix) {
    LignesEvenementsCreerTable();
    TTableStockage* te = UniteEleves().Table();
    if (!te || eleve == 0) return false;
    TPositionSauvee garde(te);
    if (!StockageAllerAuRecord(te, eleve)) return false;
    LignesEvenementsAjouterGenres(choix);
    return true;
}

uint32_t RecapAbsRetNombreLignes(uint8_t genre) { return LignesEvenementsCompterGenre(genre); }

// Returns copies, so a caller can keep them while the shared table is refilled for another pupil.
std::vector<LigneEvenementEleve> LignesRecapAbsRet(uint8_t genre) {
    std::vector<LigneEvenementEleve> lignes;
    for (const LigneEvenementEleve* l : LignesEvenementsDuGenre(genre)) lignes.push_back(*l);
    return lignes;
}

// Hands on the list's own pointer, not a copy, so use it before the next fill. Each call fetches
// the kind's whole list; a loop over ranks is better served by LignesRecapAbsRet.
const LigneEvenementEleve* LigneRecapAbsRet(uint8_t genre, uint32_t rang) {
    const std::vector<const LigneEvenementEleve*> lignes = LignesEvenementsDuGenre(genre);
    return rang >= 1 && rang <= lignes.size() ? lignes[rang - 1] : nullptr;
}

bool RecapAbsRetAllerALaLigne(uint8_t genre, uint32_t rang) {
    const LigneEvenementEleve* ligne = LigneRecapAbsRet(genre, rang);
    // The rank is turned into a position in the index by kind, and the row table is left standing
    // on that row for the functions that read the current one.
    return ligne && LignesEvenementsAllerALaPosition(kIndexEvenementsGenre, PositionDeLaLigneEvenement(kIndexEvenementsGenre, *ligne));
}

// ---------------------------------------------------------------- cells

std::string TexteDatesAbsenceRecap(const LigneEvenementEleve& l) {
    return l.Genre == kEvenementAbsence ? TexteDatesLigneAbsRet(l, false) : std::string();
}

// Absence and lateness reasons live in separate tables, so the row's kind decides where its number
// is looked up. Other kinds, a number of 0 or less and a record not found all give the default:
// white, with empty texts.
MotifLigneRecap MotifDeLaLigneRecap(const LigneEvenementEleve& l) {
    MotifLigneRecap m;
    if (l.Motif <= 0) return m;
    if (l.Genre == kEvenementAbsence) {
        if (const auto r = LireEnregistrement<MotifAbsence>(uint32_t(l.Motif))) m = {true, r->Code.Texte(), r->Libelle.Texte(), r->Couleur};
    } else if (l.Genre == kEvenementRetard) {
        if (const auto r = LireEnregistrement<MotifRetard>(uint32_t(l.Motif))) m = {true, r->Code.Texte(), r->Libelle.Texte(), r->Couleur};
    }
    return m;
}

std::string TexteInfoMotifRecap(const LigneEvenementEleve& l) {
    const MotifLigneRecap m = MotifDeLaLigneRecap(l);
    // Tests the texts rather than Existe, so a reason recorded with neither code nor label gets
    // the same wording as no reason.
    if (m.Code.empty() && m.Libelle.empty()) return TraduireCle("EcnAffGrilleAbsRetEleveMotifNonEncoreConne");
    return m.Code + " " + m.Libelle;
}

namespace {
// Course places as the absence lists show them: the base's minutes per place.
std::string TexteDureePlacesRecap(int32_t places) {
    if (places <= 0) return "-";
    std::string texte;
    FormaterDureeDePlaces(places, texte);
    return texte;
}
} // namespace

std::string TexteHeuresCoursAbsenceRecap(const LigneEvenementEleve& l) { return TexteDureePlacesRecap(l.PlacesCours); }

std::string TexteCentiemesRecap(int32_t centiemes) {
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%.2f", centiemes / 100.0);
    std::string texte = tampon;
    // 1250 is printed as 12.50, then the point becomes the user's separator, or a comma when none
    // is set.
    std::replace(texte.begin(), texte.end(), '.', SeparateurDecimal ? SeparateurDecimal : ',');
    return texte;
}

std::string TexteDemiJourneesAbsenceRecap(const LigneEvenementEleve& l, uint8_t mode) {
    // Raw counts are whole half-days while the two others are hundredths, so a value of 150 reads
    // as 150 raw but as 1.50 otherwise. Any unknown mode is treated as raw.
    const int32_t valeur = mode == kDJRecapCalculees  ? l.DemiJourneesCalculees
                           : mode == kDJRecapBulletin ? l.DemiJourneesBulletin
                                                      : l.DemiJourneesBrutes;
    if (valeur == 0) return "-";
    return mode == kDJRecapCalculees || mode == kDJRecapBulletin ? TexteCentiemesRecap(valeur) : std::to_string(valeur);
}

std::string TexteOuiNonRecap(bool oui) { return TraduireCle(oui ? "EcnAffGrilleAbsenceEleveOui" : "EcnAffGrilleAbsenceEleveNon"); }

std::string TexteDateRetardRecap(const LigneEvenementEleve& l) { return TexteJourEtDateAbsRet(ConvertirPlaceEnDate(l.Place)); }

std::string TexteDateRepasRecap(const LigneEvenementEleve& l) {
    std::string texte = TexteJourEtDateAbsRet(l.DateRepas);
    // Repas is a bit mask, 1 for midday and 2 for evening, so 3 adds both names.
    if (l.Repas & 1) texte += " " + TraduireCle("TvlAbsenceRepasMidi");
    if (l.Repas & 2) texte += " " + TraduireCle("TvlAbsenceRepasSoir") + " ";
    return texte;
}

std::string TexteHeureDebutRetardRecap(const LigneEvenementEleve& l) { return AbsenceTexteHeureDebutDePlace(l.Place); }

std::string TexteDureeRetardRecap(const LigneEvenementEleve& l) {
    // The row does not supply the duration; it is read from the lateness record the row came from,
    // and the text is empty when that record is gone.
    if (l.Genre != kEvenementRetard || l.Source <= 0) return {};
    const std::optional<Retard> r = LireEnregistrement<Retard>(uint32_t(l.Source));
    return r ? RetardTexteDuree(r->Duree) : std::string();
}

std::string TexteMatiereRetardRecap(const LigneEvenementEleve& l) { return l.Matiere > 0 ? LireLibelleMatiere(uint32_t(l.Matiere)) : std::string(); }

// The row last reached's, as the screen tests read the table.
std::string TexteHeuresCoursAbsenceRecap() { return TexteHeuresCoursAbsenceRecap(LigneEvenementCourante()); }

// ---------------------------------------------------------------- totals

std::string TexteTotalHeuresCoursRecap(const std::vector<LigneEvenementEleve>& absences) {
    int32_t places = 0;
    // Places are summed before formatting, so minutes are converted once for the total. The kind
    // is not checked: pass absence rows only.
    for (const LigneEvenementEleve& l : absences) places += l.PlacesCours;
    return TexteDureePlacesRecap(places);
}

std::string TexteTotalDemiJourneesRecap(uint32_t eleve, uint8_t mode, const std::vector<LigneEvenementEleve>& absences) {
    // Only the computed mode uses the rows passed in; raw and report card count from the pupil's
    // own record over the period, and so need a valid pupil number.
    if (mode == kDJRecapCalculees) {
        int32_t centiemes = 0;
        for (const LigneEvenementEleve& l : absences) centiemes += l.DemiJourneesCalculees;
        return centiemes ? TexteCentiemesRecap(centiemes) : "-";
    }
    TTableStockage* te = UniteEleves().Table();
    if (!te || eleve == 0) return "-";
    TPositionSauvee garde(te);
    if (!StockageAllerAuRecord(te, eleve)) return "-";
    const PeriodeRecapAbsRet p = PeriodeRecapAbsRetAffichee();
    const uint32_t de = PremierePlacePeriodeRecap(p), a = DernierePlacePeriodeRecap(p);
    if (mode == kDJRecapBulletin) {
        // Rounded to hundredths before the zero test, so 2.5 becomes 250, while a count under
        // 0.005 shows as a dash.
        const int32_t centiemes = int32_t(std::lround(double(EleveCompterDJBulletin(de, a)) * 100));
        return centiemes ? TexteCentiemesRecap(centiemes) : "-";
    }
    const uint32_t brutes = EleveCompterDJBrutes(de, a);
    return brutes ? std::to_string(brutes) : "-";
}

std::string TexteMinutesRecap(int32_t minutes) {
    if (minutes <= 0) return "-";
    std::string texte;
    FormaterDureeDeMinutes(minutes, texte);
    return texte;
}

// ---------------------------------------------------------------- subject detail

std::vector<DetailMatiereRecap> CalculerDetailParMatiere(const std::vector<LigneEvenementEleve>& absences, const LigneEvenementEleve* choisie) {
    std::vector<DetailMatiereRecap> detail;
    TTableStockage* ta = UniteAbsences().Table();
    if (!ta) return detail;
    TPositionSauvee gardeAbsences(ta);
    const PeriodeRecapAbsRet p = PeriodeRecapAbsRetAffichee();
    const uint32_t de = PremierePlacePeriodeRecap(p), a = DernierePlacePeriodeRecap(p);

    std::map<uint32_t, uint32_t> total;
    for (const LigneEvenementEleve& l : absences) {
        // The count works on the absence the table stands on, so each row must first reach its
        // source; a row whose source cannot be reached adds nothing.
        if (l.Genre != kEvenementAbsence || !EvenementAllerALaSource(l)) continue;
        for (const auto& [matiere, places] : AbsenceCompterPlacesParMatiere(de, a)) total[matiere] += places;
    }

    std::map<uint32_t, uint32_t> selection;
    if (choisie && choisie->Genre == kEvenementAbsence && EvenementAllerALaSource(*choisie)) {
        // The chosen absence is counted from place 0, not clipped to the period as the totals are.
        // One missing 120 minutes of a subject, 60 of them in the period, shows 120 against a
        // total of 60. An open absence has no end of its own, so it stops at the last day's first
        // place.
        const uint32_t fin = AbsenceCourante().PlaceFin == kPlaceOuverte ? PremierePlacePeriodeRecap({p.A, p.A}) : kPlaceOuverte;
        for (const auto& [matiere, places] : AbsenceCompterPlacesParMatiere(0, fin)) selection[matiere] += places;
    }

    for (const auto& [matiere, places] : total) {
        if (places == 0) continue;
        DetailMatiereRecap d;
        // Subject number 0 stands for courses without a subject and has no record to read a label
        // from.
        d.Libelle = matiere ? LireLibelleMatiere(matiere) : TraduireCle("TvlAbsenceProfesseurPermanence");
        d.MinutesTotal = ConvertirPlacesEnMinutes(int32_t(places));
        const auto s = selection.find(matiere);
        d.MinutesSelection = s == selection.end() ? 0 : ConvertirPlacesEnMinutes(int32_t(s->second));
        d.Gras = d.MinutesSelection != 0;
        // A label met twice (two subjects alike but for case) is listed once.
        const bool deja = std::any_of(detail.begin(), detail.end(), [&](const DetailMatiereRecap& x) { return ComparerLibellesRecap(x.Libelle, d.Libelle) == 0; });
        if (!deja) detail.push_back(d);
    }
    std::stable_sort(detail.begin(), detail.end(),
                     [](const DetailMatiereRecap& x, const DetailMatiereRecap& y) { return ComparerLibellesRecap(x.Libelle, y.Libelle) < 0; });
    return detail;
}

// ---------------------------------------------------------------- sorts

void TrierAffichageDesAbsences(int colonne, uint8_t mode) {
    // Ranks are worked out once, before the sort, so the key function only has to look them up.
    const auto motifs = RangsMotifsRecap(MotifsAbsenceNumeros());
    LignesEvenementsTrierGenre(kEvenementAbsence, [&](const LigneEvenementEleve& l) -> uint32_t {
        switch (colonne) {
        case 2: return RangRecap(motifs, l.Motif);
        // Keys sort upwards, so inverting the bits puts the largest first: 5 becomes 4294967290
        // and 2 becomes 4294967293, which places 5 ahead. Zero becomes the highest key and goes
        // last.
        case 3: return ~uint32_t(l.PlacesCours);
        case 4: {
            const int32_t v = mode == kDJRecapCalculees ? l.DemiJourneesCalculees : mode == kDJRecapBulletin ? l.DemiJourneesBulletin : l.DemiJourneesBrutes;
            return ~uint32_t(v);
        }
        case 5: return l.Recevable;
        case 6: return l.HorsEtablissement;
        case 7: return l.Sante;
        // Settled rows get key 0 and the others 1, which puts settled ones first.
        case 8: return 1u - (l.Regle ? 1u : 0u);
        default: return l.Place;
        }
    });
}

void TrierAffichageDesRetards(int colonne) {
    const auto motifs = RangsMotifsRecap(MotifsRetardNumeros());
    // Ranking subjects walks their whole table, so it is done only when sorting on that column.
    const auto matieres = colonne == 4 ? RangsRecap(UniteMatieres().Table(), [](RappelMatiere r, void* d) { return MatieresParcourirParLibelle(r, d); })
                                       : std::map<uint32_t, uint32_t>{};
    // Both are kept at 1 or more because they serve as divisors below.
    const uint32_t pps = uint32_t(std::max(1, PlacesParSemaineGrille())), ppj = uint32_t(std::max(1, PlacesParJourGrille()));
    LignesEvenementsTrierGenre(kEvenementRetard, [&](const LigneEvenementEleve& l) -> uint32_t {
        switch (colonne) {
        // Reduces the place to its slot within the day, so equal hours on different days meet.
        // With 120 places a week and 24 a day, place 175 gives 55, then 7.
        case 2: return l.Place % pps % ppj;
        case 3: {
            uint32_t minutes = 0;
            // A lateness whose record cannot be reached keeps 0 and sorts with the shortest; a
            // negative duration is raised to 0, as it would otherwise wrap to a huge key.
            if (EvenementAllerALaSource(l)) minutes = uint32_t(std::max(0, RetardCourant().Duree));
            return minutes;
        }
        case 4: return RangRecap(matieres, l.Matiere);
        case 5: return RangRecap(motifs, l.Motif);
        case 6: return 1u - (l.Regle ? 1u : 0u);
        default: return l.Place;
        }
    });
}

void TrierAffichageDesAbsencesRepas(int colonne) {
    LignesEvenementsTrierGenre(kEvenementRepas, [&](const LigneEvenementEleve& l) -> uint32_t {
        if (colonne == 2) return 1u - (l.Regle ? 1u : 0u);
        // The day alone is the key, so midday and evening meals of one date are equal. Negative
        // dates are raised to 0 first, since converting a negative double to unsigned is
        // undefined.
        return uint32_t(std::max(0.0, std::floor(l.DateRepas)));
    });
}

void TrierAffichageDesInfirmeries(int colonne) {
    // These columns have no sort, and returning here keeps the order already in force.
    if (colonne == 4 || colonne == 5) return;
    LignesEvenementsTrierGenre(kEvenementPassage, [&](const LigneEvenementEleve& l) -> uint32_t {
        // The key is the row's position in the accompanying-pupil index, so the list takes that
        // index's order. Columns 1 and 2 both fall through to the place.
        if (colonne == 3) return PositionDeLaLigneEvenement(kIndexEvenementsAccompagnateur, l);
        return l.Place;
    });
}

} // namespace tvl
