/*
 * Turns numbered letter fields into text, reading whatever record is current in the table
 * concerned. One entry point moves a table's cursor to an event, the other sends a field number to
 * its table by range: 0 to 8 absences, 9 to 11 lateness, 12 to 73 punishments, 74 to 83 sanctions.
 * Nothing but those cursors links the two, so the event must be reached before its fields are
 * read, and nothing may move the cursor between them.
 */
#include "tables/viescolaire/ElementsBlocsCourrier.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

namespace {

// Indexes the absences and lateness of a block are positions in.
constexpr uint32_t kIndexOrdreEvenements = 2;

std::string DateCourte(double date) { return DateEnTexteCourt(date); }

std::string LibelleDebut(int32_t place) {
    std::string t;
    RecupererLibelleHeureDebut(place, t);
    return t;
}

// The slot of a place inside its day.
int32_t CreneauDuJour(uint32_t place) { return int32_t(place % uint32_t(PlacesParJourGrille())); }

std::string MotifInconnu() { return TraduireCle("EcnLancementPublipostageMotifInconnu"); }

// ---- absences

std::string DebutAbsence(const Absence& a) {
    // A place counts slots from the start of the grid, so it gives both the day and, by remainder,
    // the slot: with 20 places a day, place 45 is slot 5 of the third day. Byte E0 is the accented
    // "a" in 1252.
    return DateCourte(ConvertirPlaceEnDate(a.PlaceDebut)) + " \xE0 " + LibelleDebut(CreneauDuJour(a.PlaceDebut));
}

std::string TexteFinAbsence(const Absence& a) {
    // An absence still open has no end to show: today stands in for it, without an hour, but never
    // later than the 365th day of the grid.
    if (a.PlaceFin == kPlaceOuverte) {
        // The replaceable clock is used when one is set. Truncating drops the time of day, so the
        // comparison is between whole days.
        const double aujourdhui = std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant());
        const double dernierJour = OrigineGrille() + 364;
        return DateCourte(std::min(aujourdhui, dernierJour));
    }
    // PlaceFin is the last place missed, so the absence ends when the next slot starts: slot 5
    // shows the start of slot 6. The 1 is added after the remainder, so the last slot of a day
    // asks for the place just past it instead of wrapping to the morning.
    return DateCourte(ConvertirPlaceEnDate(a.PlaceFin)) + " \xE0 " + LibelleDebut(CreneauDuJour(a.PlaceFin) + 1);
}

std::string TexteMotifAbsence(const Absence& a) {
    const std::optional<MotifAbsence> m = LireEnregistrement<MotifAbsence>(a.Motif);
    return m ? m->Libelle.Texte() : MotifInconnu();
}

std::string DemiJournees(int32_t centiemes) {
    // A negative value means none is stored, and the count is computed from the current absence.
    // Values are in hundredths: 150 gives 1, the separator, then 50; 5 gives 0 and 05, the padding
    // keeping it from reading as 50.
    if (centiemes < 0) centiemes = AbsenceDJBulletin();
    char t[32];
    std::snprintf(t, sizeof t, "%d%c%02d", centiemes / 100, Reglages().SeparateurDecimal, centiemes % 100);
    return t;
}

// The follow-ups of the current absence, walked with their cursor kept.
std::vector<Suivi> SuivisAbsence() {
    // The follow-ups are copied out during the walk, so callers can sort and reread them without
    // depending on the follow-up cursor. Returning false keeps the walk going to the end.
    std::vector<Suivi> suivis;
    AbsenceParcourirSuivis(
        [](void* d) {
            static_cast<std::vector<Suivi>*>(d)->push_back(SuiviCourant());
            return false;
        },
        &suivis);
    // the order of the sending dates' index
    std::stable_sort(suivis.begin(), suivis.end(), [](const Suivi& a, const Suivi& b) { return a.DateEnvoi < b.DateEnvoi; });
    return suivis;
}

std::string DateDernierCourrierDe(const std::vector<Suivi>& suivis) {
    std::optional<Suivi> dernier;
    for (const Suivi& s : suivis) {
        // A follow-up counts as a letter if it has a letter type or still carries the name of an
        // old letter.
        if (s.LettreType == 0 && s.AncienneLettre.Texte().empty()) continue;
        // On equal dates the later one in the list wins.
        if (!dernier || s.DateEnvoi >= dernier->DateEnvoi) dernier = s;
    }
    // The latest letter alone decides: if it is an old one without a type, the text is empty, even
    // when a typed letter was sent before it.
    if (!dernier || dernier->LettreType == 0 || dernier->DateEnvoi <= 0) return {};
    return DateCourte(dernier->DateEnvoi);
}

// The guardian's name as a follow-up keeps it: at most as long as its recipient field.
std::string CoupeInterlocuteur(std::string nom) {
    // The name must be cut as the field cuts it, or a long name would never equal its stored form
    // and its letters would be left out.
    constexpr size_t kLongueur = sizeof(Suivi::InterlocuteurEnvoi) - 1;
    if (nom.size() > kLongueur) nom.resize(kLongueur);
    return nom;
}

std::string DatesCourriers(const Absence& a, uint32_t rangDestinataire) {
    // Ranks other than 1 are read as the second guardian, 0 included.
    const uint32_t rang = rangDestinataire == 1 ? 1 : 2;
    std::string avecCivilite, sansCivilite;
    if (TTableStockage* eleves = UniteEleves().Table()) {
        TPositionSauvee position(eleves);
        if (a.Eleve != 0 && StockageAllerAuRecord(eleves, a.Eleve)) {
            // The name is built both with and without the title, since a follow-up may hold either
            // form. Both calls read the current pupil, hence the move just above and the saved
            // position.
            LireNomResponsableEleveCourant(rang, avecCivilite);
            FormaterNomResponsableEleveCourant(false, rang, true, sansCivilite, true);
        }
    }
    // With no guardian name there is nothing to match recipients against.
    if (avecCivilite.empty() && sansCivilite.empty()) return {};
    std::string dates;
    for (const Suivi& s : SuivisAbsence()) {
        if (s.LettreType == 0) continue;
        const std::string destinataire = s.InterlocuteurEnvoi.Texte();
        if (destinataire.empty()) continue;
        if (destinataire != CoupeInterlocuteur(avecCivilite) && destinataire != CoupeInterlocuteur(sansCivilite)) continue;
        if (!dates.empty()) dates += ", ";
        dates += DateCourte(s.DateEnvoi);
    }
    return dates;
}

std::string DetailsMatieresManquees() {
    // The bounds take in the whole range of places, so the count covers the entire current
    // absence.
    std::vector<std::pair<uint32_t, uint32_t>> parMatiere = AbsenceCompterPlacesParMatiere(0, kPlaceOuverte);
    TTableStockage* matieres = UniteMatieres().Table();
    // Subjects are listed by their position in the index, not by record number; the number is only
    // the fallback without a subjects table.
    auto rang = [matieres](uint32_t m) { return matieres ? StockagePositionDuRecord(matieres, m, kIndexOrdreEvenements) : m; };
    std::stable_sort(parMatiere.begin(), parMatiere.end(), [&](const auto& a, const auto& b) { return rang(a.first) < rang(b.first); });
    std::string t;
    for (const auto& [matiere, places] : parMatiere) {
        if (places == 0) continue;
        // A subject whose record is gone keeps its line, with an empty label before the duration,
        // so the missed time is still told.
        const std::optional<Matiere> m = LireEnregistrement<Matiere>(matiere);
        std::string duree;
        FormaterDureeDeMinutes(ConvertirPlacesEnMinutes(int32_t(places)), duree);
        t += (m ? m->Libelle.Texte() : std::string()) + " (" + duree + ")\n\r";
    }
    return t;
}

std::string ValeurAbsence(int champ, uint32_t rangDestinataire) {
    if (!UniteAbsences().Table() || StockageNumeroRecordCourant(UniteAbsences().Table()) == 0) return {};
    // This is a copy, but several cases below (duration, follow-ups, subjects) read the current
    // record itself, so the cursor must stay on this absence.
    const Absence a = AbsenceCourante();
    switch (champ) {
    case 0: return DebutAbsence(a);
    case 1: return TexteFinAbsence(a);
    case 2: return TexteMotifAbsence(a);
    case 3: return a.Recevable ? "recevable" : "non recevable";
    case 4: {
        std::string t;
        FormaterDureeDePlaces(int32_t(AbsenceCompterPlacesCoursManquees()), t);
        return t;
    }
    case 5: return DemiJournees(a.DJBulletin);
    case 6: return DateDernierCourrierDe(SuivisAbsence());
    case 7: return DatesCourriers(a, rangDestinataire);
    case 8: return DetailsMatieresManquees();
    default: return {};
    }
}

// ---- lateness

std::string ValeurRetard(int champ) {
    if (!UniteRetards().Table() || StockageNumeroRecordCourant(UniteRetards().Table()) == 0) return {};
    const Retard r = RetardCourant();
    switch (champ) {
    case 9:
        return FormaterDateHeure("dddd dd/mm", ConvertirPlaceEnDate(r.Place)) + "-" + LibelleDebut(CreneauDuJour(r.Place));
    case 10: {
        const std::optional<MotifRetard> m = LireEnregistrement<MotifRetard>(r.Motif);
        return m ? m->Libelle.Texte() : MotifInconnu();
    }
    case 11: return RetardDonnerDureeTexte();
    default: return {};
    }
}

// ---- punishments

enum class GenreValeur {
    Aucune, DateNotif, FonctionDemandeur, CivDemandeur, NomDemandeur, Motif, Circonstance, Duree, DateProg, HeureProg,
    TravailAFaire, DateRealisation, Commentaire, FonctionSurveillant, CivSurveillant, NomSurveillant, Salle,
    HeureExcl, DureeExcl, MatiereExcl
};

// Each punishment block numbers its own fields, and this brings them back to one meaning: 12, 28,
// 38, 54 and 64 all give DateNotif.
GenreValeur GenreDuChampPunition(int champ) {
    using G = GenreValeur;
    struct Paire {
        G Genre;
        std::initializer_list<int> Champs;
    };
    // Fields 12 to 73 appear here exactly once each. The blocks do not share one order (24 is the
    // supervisor's function and 25 the title, but 48 is the title and 49 the function), so a fixed
    // offset between blocks cannot replace the table.
    static const Paire kTable[] = {
        {G::DateNotif, {12, 28, 38, 54, 64}},    {G::FonctionDemandeur, {13, 29, 39, 55, 65}},
        {G::CivDemandeur, {14, 30, 40, 56, 66}}, {G::NomDemandeur, {15, 31, 41, 57, 67}},
        {G::Motif, {16, 35, 43, 58, 68}},        {G::Circonstance, {17, 36, 44, 59, 69}},
        {G::Duree, {18, 42}},                    {G::DateProg, {19, 46, 60, 70}},
        {G::HeureProg, {20, 47}},                {G::TravailAFaire, {21, 37, 45, 61, 71}},
        {G::DateRealisation, {22, 52, 62, 72}},  {G::Commentaire, {23, 53, 63, 73}},
        {G::FonctionSurveillant, {24, 49}},      {G::CivSurveillant, {25, 48}},
        {G::NomSurveillant, {26, 50}},           {G::Salle, {27, 51}},
        {G::HeureExcl, {32}},                    {G::DureeExcl, {33}},
        {G::MatiereExcl, {34}},
    };
    for (const Paire& p : kTable)
        if (std::find(p.Champs.begin(), p.Champs.end(), champ) != p.Champs.end()) return p.Genre;
    return G::Aucune;
}

std::string ValeurPunition(int champ) {
    TTableStockage* t = UnitePunitions().Table();
    const uint32_t n = t ? StockageNumeroRecordCourant(t) : 0;
    if (n == 0) return {};
    using G = GenreValeur;
    // One reader per meaning. Some names differ from what is read: Motif takes the object's label,
    // TravailAFaire the comment of the request, DateRealisation the postponed date. Aucune has no
    // reader, so an unknown field stays empty.
    static const std::pair<G, void (*)(uint32_t, std::string&)> kLecteurs[] = {
        {G::DateNotif, PunitionDonnerDateDemande},
        {G::FonctionDemandeur, PunitionDonnerFonctionDemandeur},
        {G::CivDemandeur, PunitionDonnerCiviliteDemandeur},
        {G::NomDemandeur, PunitionDonnerNomDemandeur},
        {G::Motif, PunitionDonnerLibelleObjet},
        {G::Circonstance, PunitionDonnerCirconstance},
        {G::Duree, PunitionDonnerDureeTexte},
        {G::DateProg, PunitionDonnerDateExecution},
        {G::HeureProg, PunitionDonnerHeureExecution},
        {G::TravailAFaire, PunitionDonnerCommentaireDemande},
        {G::DateRealisation, PunitionDonnerDateReport},
        {G::Commentaire, PunitionDonnerCommentaire},
        {G::FonctionSurveillant, PunitionDonnerFonctionSurveillant},
        {G::CivSurveillant, PunitionDonnerCiviliteSurveillant},
        {G::NomSurveillant, PunitionDonnerNomSurveillant},
        {G::Salle, PunitionDonnerLieu},
        {G::HeureExcl, PunitionDonnerHeureExclusion},
        {G::DureeExcl, PunitionDonnerDureeExclusion},
        {G::MatiereExcl, PunitionDonnerMatiereExclusion},
    };
    const G genre = GenreDuChampPunition(champ);
    std::string texte;
    for (const auto& [g, lire] : kLecteurs)
        if (g == genre) lire(n, texte);
    return texte;
}

// ---- sanctions

std::string ValeurSanction(int champ) {
    TTableStockage* t = UniteSanctions().Table();
    const uint32_t n = t ? StockageNumeroRecordCourant(t) : 0;
    if (n == 0) return {};
    // The order is that of fields 74 to 83: moving an entry changes what existing letters print.
    static void (*const kLecteurs[])(uint32_t, std::string&) = {
        SanctionTexteDate, SanctionTextePeriode, SanctionTexteDebut, SanctionTexteFin,
        SanctionTexteDuree, SanctionTexteFonctionDemandeur, SanctionTexteCiviliteDemandeur, SanctionTexteNomDemandeur,
        SanctionTexteObjet, SanctionTexteCommentaire,
    };
    std::string texte;
    // The index is not checked here and relies on the caller's range test: field 78 gives index 4,
    // the duration.
    kLecteurs[champ - 74](n, texte);
    return texte;
}

} // namespace

bool AllerElementBlocCourrier(int genre, uint32_t valeur) {
    switch (genre) {
    // For absences and lateness the value is a position in the index, which shifts when records
    // are added or removed; for the other kinds it is a record number.
    case 0: return StockageAllerALaPosition(UniteAbsences().Table(), kIndexOrdreEvenements, valeur);
    case 1: return StockageAllerALaPosition(UniteRetards().Table(), kIndexOrdreEvenements, valeur);
    case 2: case 3: case 4: case 5: case 6: return StockageAllerAuRecord(UnitePunitions().Table(), valeur);
    case 7: return StockageAllerAuRecord(UniteSanctions().Table(), valeur);
    default: return false;
    }
}

std::string TexteSousRubriqueCourrier(int champ, uint32_t rangDestinataire) {
    // This bound also protects the sanction readers, whose array has ten entries: a field of 84
    // would read past its end.
    if (champ < 0 || champ > 83) return {};
    if (champ <= 8) return ValeurAbsence(champ, rangDestinataire);
    if (champ <= 11) return ValeurRetard(champ);
    if (champ <= 73) return ValeurPunition(champ);
    return ValeurSanction(champ);
}

} // namespace tvl
