/*
 * Works out which dates and periods the user's current selection covers, and whether a period or
 * an assignment falls inside it. The display state holds a selection genre, a displayed scheme and
 * a position per scheme; RecalculerSelection turns them into a SelectionPeriode with concrete
 * dates, which the tests and comparisons then read. Dates come from the calendar's boundaries, the
 * period records or, for a class, its period links. Dialogs and assignments are reached through
 * replaceable calls, and code that moves in the period table saves and restores its current
 * record.
 */
#include "tables/structure/SelectionPeriodes.h"

#include <algorithm>
#include <cmath>

#include "foundation/DateHeure.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/DialoguesPourDonnees.h"

namespace tvl {

EtatAffichagePeriodes AffichagePeriodes;
DevoirsPourSelectionPeriodes DevoirsSelectionPeriodes;
// When null, the system clock gives today's date; setting it lets a caller impose another day.
double (*AujourdhuiPeriodes)() = nullptr;

namespace {

// Truncated to a whole day, so that comparisons with calendar dates ignore the time.
double AujourdhuiSelectionPeriodes() { return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant()); }

int Onglet() { return DialoguesDonnees.OngletCourant(); }

// The chooser takes the scheme when it shows another, and its list is rebuilt.
void SuivreChoix(uint8_t genre, bool toujoursRemplir) {
    const auto& c = DialoguesDonnees;
    const bool autre = c.GenreChoix() != genre;
    if (autre) c.FixerGenreChoix(genre);
    if (autre || toujoursRemplir) c.RemplirChoix();
}

// Both bounds are inclusive: the first and the last day of the month holding the date.
void DebutEtFinDuMois(double date, double& debut, double& fin) {
    int32_t a, m, j;
    DecoderDate(date, a, m, j);
    debut = EncoderDate(a, m, 1);
    fin = EncoderDate(a, m, JoursDuMois(a, m));
}

// The end date of period p for a class: its period-class link's for a standard period, its own for
// a free one.
double FinPourClasse(uint32_t classe, uint32_t periode) {
    // Records 1 to 6 are the standard periods: 1 to 3 for genre 1, 4 and 5 for genre 2, 6 for
    // genre 3. Higher numbers are free periods, and a missing one gives 0.
    if (periode > 6) {
        TTableStockage* t = UnitePeriodes().Table();
        if (!t) return 0;
        TPositionSauvee position(t);
        return StockageAllerAuRecord(t, periode) ? PeriodeCourante().DateFin : 0;
    }
    return DevoirsSelectionPeriodes.FinPeriodeClasse(classe, periode);
}

} // namespace

// Fills s from a period record. Period 0, a closed table or a missing record gives the whole year,
// with Genre 1 and no period. A standard period gets Genre 2 and a free one Genre 4.
void CalculerSelectionPeriode(uint32_t periode, SelectionPeriode& s) {
    s = SelectionPeriode{};
    const CalendrierBase c = LireCalendrier();
    TTableStockage* t = UnitePeriodes().Table();
    auto anneeEntiere = [&] {
        s.Genre = 1;
        s.DateDebut = c.PremierJour;
        s.DateFin = c.DernierJour;
    };
    if (!t || periode == 0) return anneeEntiere();
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, periode)) return anneeEntiere();
    const Periode& p = PeriodeCourante();
    s.Genre = p.Libre ? 4 : 2;
    s.Periode = periode;
    s.MotGenre = MotGenre(p.Genre, p.Rang);
    if (p.Libre) {
        // A date of 0 means the free period has no bound on that side, so the year's own date
        // stands in.
        s.DateDebut = p.DateDebut > 0 ? p.DateDebut : c.PremierJour;
        s.DateFin = p.DateFin > 0 ? p.DateFin : c.DernierJour;
        return;
    }
    // A boundary between two periods is the first day of the later one, hence the - 1 on the
    // earlier end. With a year from 1000 to 1300 and boundaries 1075 and 1150, the three periods
    // are 1000 to 1074, 1075 to 1149 and 1150 to 1300. The closing boundaries b[2] and b[4] are
    // last days and are taken as they are.
    const auto& b = c.Bornes;
    if (p.Genre == 1) {
        if (p.Rang == 0) s.DateDebut = c.PremierJour, s.DateFin = b[0] - 1;
        else if (p.Rang == 1) s.DateDebut = b[0], s.DateFin = b[1] - 1;
        else s.DateDebut = b[1], s.DateFin = b[2];
    } else if (p.Genre == 2) {
        if (p.Rang == 0) s.DateDebut = c.PremierJour, s.DateFin = b[3] - 1;
        else s.DateDebut = b[3], s.DateFin = b[4];
    } else if (p.Genre == 3) {
        s.DateDebut = c.PremierJour, s.DateFin = c.DernierJour;
    }
}

void ConstruireSelectionPeriode(uint8_t genre, uint32_t periode, SelectionPeriode& s, double debut, double fin) {
    switch (genre) {
    case 0:
    case 1:
        CalculerSelectionPeriode(0, s);
        s.Genre = genre;
        break;
    case 2:
    case 4:
        CalculerSelectionPeriode(periode, s);
        break;
    case 3:
        s = SelectionPeriode{};
        s.Genre = 3;
        s.DateDebut = debut;
        s.DateFin = fin;
        break;
    default:
        s.Genre = genre;
        break;
    }
}

// The marking range serves as the dates of genre 3, so a recalculated date range is always that
// one.
void CalculerDatesPeriodeAffichee(const EtatAffichagePeriodes& e, SelectionPeriode& s) {
    const CalendrierBase c = LireCalendrier();
    ConstruireSelectionPeriode(e.GenreSelection, e.PeriodeAffichee, s, c.NotationDebut, c.NotationFin);
}
void CalculerDatesPeriodeAffichee(SelectionPeriode& s) { CalculerDatesPeriodeAffichee(AffichagePeriodes, s); }

void RecalculerSelection(EtatAffichagePeriodes& e) { CalculerDatesPeriodeAffichee(e, e.Selection); }
void RecalculerSelection() { RecalculerSelection(AffichagePeriodes); }

// Outside genre 2, a period already displayed is kept whatever scheme is asked for. Otherwise the
// scheme's position becomes a record number: position 3 gives record 2 in genre 1 and record 5 in
// genre 2. A result below zero becomes 0, meaning no period.
uint32_t PeriodeCouranteDuGenre(const EtatAffichagePeriodes& e, uint8_t genre) {
    if (e.GenreSelection != 2 && e.PeriodeAffichee != 0) return e.PeriodeAffichee;
    const int32_t position = e.Position(genre);
    switch (genre) {
    case 1: return uint32_t(std::max(position - 1, 0));
    case 2: return uint32_t(std::max(position + 2, 0));
    case 3: return 6;
    default: return 0;
    }
}

uint32_t RecupererPremierePeriodeDuGenre(uint8_t genre) { return genre == 2 ? 4 : genre == 3 ? 6 : 1; }

// Orders selections by genre first, then by what identifies them within it: scheme and rank, start
// then end date, or record number. Selections of genre 0 or 1 are equal among themselves, since
// they have nothing more to compare.
int ComparerSelectionsPeriode(const SelectionPeriode& a, const SelectionPeriode& b) {
    if (a.Genre != b.Genre) return a.Genre < b.Genre ? -1 : 1;
    auto signe = [](auto x, auto y) { return x < y ? -1 : x > y ? 1 : 0; };
    switch (a.Genre) {
    case 2: {
        const uint8_t ga = GenreDuMot(a.MotGenre), gb = GenreDuMot(b.MotGenre);
        // Rank matters only in genres 1 and 2; two selections of another same genre count as
        // equal.
        if (ga == gb && ga != 1 && ga != 2) return 0;
        if (ga != gb) return signe(ga, gb);
        return signe(RangDuMot(a.MotGenre), RangDuMot(b.MotGenre));
    }
    case 3:
        if (const int d = signe(a.DateDebut, b.DateDebut)) return d;
        return signe(a.DateFin, b.DateFin);
    case 4:
        return signe(a.Periode, b.Periode);
    default:
        return 0;
    }
}

// Tells whether a period belongs to the selection held in e. A zero or missing period never does.
// With strict, a standard selection accepts only periods of its own scheme.
bool TesterPeriodeDansSelection(const EtatAffichagePeriodes& e, uint32_t periode, bool strict) {
    if (periode == 0) return false;
    TTableStockage* t = UnitePeriodes().Table();
    if (!t) return false;
    uint8_t genre, rang;
    {
        // The inner scope gives the table its current record back before the tests below, so genre
        // and rank are copied out first.
        TPositionSauvee position(t);
        if (!StockageAllerAuRecord(t, periode)) return false;
        genre = PeriodeCourante().Genre;
        rang = PeriodeCourante().Rang;
    }
    const SelectionPeriode& s = e.Selection;
    switch (s.Genre) {
    case 0: return true;
    case 1: return genre != 0;
    case 2: {
        const uint8_t genreSelection = GenreDuMot(s.MotGenre);
        if (genre == genreSelection) {
            if (genre == 1 || genre == 2) return rang == RangDuMot(s.MotGenre);
            return genre == 3 && s.Periode == 6;
        }
        if (strict) return false;
        // A period of the other scheme is matched by rank with the displayed scheme's position,
        // where position 2 stands for rank 0. At position 3, the period of rank 1 is accepted.
        if (genre == 1 || genre == 2) return rang == e.Position(e.GenreAffiche) - 2;
        return genre == 3 && e.PeriodeAffichee == 6;
    }
    case 3: {
        // For a date range the period itself does not decide: the date of the current assignment
        // does, both bounds included.
        const double date = DevoirsSelectionPeriodes.DateDevoir();
        return s.DateDebut <= date && date <= s.DateFin;
    }
    case 4: return periode == s.Periode;
    default: return false;
    }
}

namespace {
// One suitable link is enough. A null classe applies neither the class filter nor the check for
// pupils; a pointer to 0 accepts links of every class but still checks for pupils.
bool DevoirDansSelection(const EtatAffichagePeriodes& e, const uint32_t* classe, bool strict) {
    const auto& d = DevoirsSelectionPeriodes;
    const double date = d.DateDevoir();
    for (const LienDevoir& l : d.LiensDevoir()) {
        if (l.Exclu) continue;
        // A group service without a class counts for every pupil of the group, whatever his class.
        if (classe && *classe != 0 && l.Classe != *classe && !(l.Classe == 0 && l.Groupe != 0)) continue;
        // The main or the secondary period may match; the link is dropped only when neither does.
        if (!TesterPeriodeDansSelection(e, l.PeriodePrincipale, strict) &&
            !TesterPeriodeDansSelection(e, l.PeriodeSecondaire, strict))
            continue;
        if (classe) {
            // With no particular class asked for, the link's own class is the one checked. Pupils
            // are looked up at the assignment's date, within the group when the link has one.
            const uint32_t c = *classe != 0 ? *classe : l.Classe;
            const bool eleves = l.Groupe != 0 ? d.ElevesDeClasseDansGroupe(c, l.Groupe, date) : d.ClasseAEleves(c, date);
            if (!eleves) continue;
        }
        return true;
    }
    return false;
}
} // namespace

bool TesterDevoirDansPeriodeSelectionnee(const EtatAffichagePeriodes& affichage, const uint32_t* classe) {
    return DevoirDansSelection(affichage, classe, false);
}
bool TesterDevoirDansPeriodeSelectionneeStricte(const EtatAffichagePeriodes& affichage, const uint32_t* classe) {
    return DevoirDansSelection(affichage, classe, true);
}

// Gives the genre and rank, packed in one word, of the scheme's period at that date. A date before
// the year's first day, or on or after its last, gives 0. A genre other than 1 and 2 gets rank 0.
uint16_t GenreEtRangDeDate(uint8_t genre, double date) {
    const CalendrierBase c = LireCalendrier();
    if (date < c.PremierJour || date >= c.DernierJour) return 0;
    if (genre == 1) return MotGenre(1, date <= c.Bornes[0] ? 0 : date <= c.Bornes[1] ? 1 : 2);
    if (genre == 2) return MotGenre(2, date <= c.Bornes[3] ? 0 : 1);
    return MotGenre(genre, 0);
}

// Replaces a period by its counterpart in another scheme, chosen by date when one is given and by
// rank otherwise. On failure it returns false and periode keeps its value.
bool ConvertirPeriodeVersGenre(uint32_t& periode, uint8_t genre, double date) {
    TTableStockage* t = UnitePeriodes().Table();
    if (!t) return false;
    TPositionSauvee position(t);
    uint16_t mot;
    if (date > 0) {
        mot = GenreEtRangDeDate(genre, date);
    } else {
        const uint16_t donne = GenrePeriode(periode);
        uint8_t rang = 0;
        // Without a date, the last period of one scheme answers to the last of the other, and
        // everything else goes to rank 0. Record 3 converted to genre 2 thus aims at record 5, and
        // record 2 at record 4.
        if (GenreDuMot(donne) == 1 && RangDuMot(donne) == 2 && genre == 2) rang = 1;
        else if (GenreDuMot(donne) == 2 && RangDuMot(donne) == 1 && genre == 1) rang = 2;
        mot = MotGenre(genre, rang);
    }
    // The search key is built in the current record's fields, so they must be filled before the
    // search. The saved position puts the former record back on leaving.
    PeriodeCourante().Genre = GenreDuMot(mot);
    PeriodeCourante().Rang = RangDuMot(mot);
    StockageChercherCle(t, 4);
    // The genre reached is checked as well as the status: a date outside the year puts genre 0 in
    // the key, and a record found that way is refused for schemes 1 to 3.
    if (StockageStatut <= 0 || PeriodeCourante().Genre != genre) return false;
    periode = StockageNumeroRecordCourant(t);
    return true;
}

void ChoisirGenrePeriodes(uint8_t s) { ChoisirGenrePeriodes(AffichagePeriodes, s); }

// Switches the displayed scheme. Schemes 0 and 4 can open a temporary display that sets the
// current selection genre aside in GenreSauve; a later choice of scheme 1, 2 or 3 brings it back.
// For example, from selection genre 2, choosing 0 on tab 2 saves 2 and selects 0, then choosing 1
// restores 2 and shows the period at that scheme's position.
void ChoisirGenrePeriodes(EtatAffichagePeriodes& e, uint8_t s) {
    const bool parDefaut = s == 0 || s == 4;
    const int onglet = Onglet();
    if (parDefaut && onglet != 3 &&
        (e.GenreSelection == 1 || e.GenreSelection == 2 || (e.Bascule && e.GenreSelection == 0))) {
        if (!e.Bascule) {
            e.Bascule = true;
            e.GenreSauve = e.GenreSelection;
            // Scheme 4 leaves a whole-year selection as it is; the other cases go to genre 0.
            if (!(s == 4 && e.GenreSelection == 1)) e.GenreSelection = 0;
        } else if (onglet == 1) {
            // On tab 1, asking again while the temporary display is on saves the present genre and
            // moves to genre 2. On other tabs the request changes nothing.
            e.GenreSauve = e.GenreSelection;
            e.GenreSelection = 2;
        } else {
            return;
        }
        e.GenreAffiche = s;
        RecalculerSelection(e);
        SuivreChoix(s, true);
        return;
    }
    if (e.Bascule) {
        e.GenreSelection = e.GenreSauve;
    } else {
        // When no temporary display was opened, schemes 0 and 4 keep the scheme already shown,
        // except on tab 1.
        if (parDefaut && onglet != 1) s = e.GenreAffiche;
        if (s == 3 && (e.GenreSelection == 1 || e.GenreSelection == 2)) e.GenreSelection = 2;
    }
    e.GenreAffiche = s;
    // The selection genre must be settled before this call, which reads it to decide between the
    // displayed period and the position.
    e.PeriodeAffichee = PeriodeCouranteDuGenre(e, s);
    RecalculerSelection(e);
    SuivreChoix(s, false);
}

void InitialiserAffichagePeriodes(const std::vector<uint32_t>& periodes) { InitialiserAffichagePeriodes(AffichagePeriodes, periodes); }

// Restores the display of the current base from a list of period numbers. An empty list resets the
// positions but leaves the selection genre and the displayed period as they were.
void InitialiserAffichagePeriodes(EtatAffichagePeriodes& e, const std::vector<uint32_t>& periodes) {
    auto& positions = e.Positions[size_t(NumeroBaseCourante)];
    positions = kPositionsInitiales;
    // Walked backwards so that the first number, handled last, decides what is displayed, while
    // the others leave their scheme's position. With {3, 5}, 5 sets position 3 in scheme 2, then 3
    // sets position 4 in scheme 1 and becomes the displayed period.
    for (auto h = periodes.rbegin(); h != periodes.rend(); ++h) {
        e.GenreSelection = 2;
        e.PeriodeAffichee = *h;
        // Period 1 is what the initial positions stand for, and a number above 6 falls back to it.
        // Both also erase the positions set by numbers already handled.
        if (*h < 2 || *h > 6) {
            e.GenreAffiche = 1;
            e.PeriodeAffichee = 1;
            positions = kPositionsInitiales;
        } else if (*h <= 3) {
            e.GenreAffiche = 1;
            // The inverse of the conversion in PeriodeCouranteDuGenre: period 3 is stored as
            // position 4 and read back as 3.
            positions[1] = int32_t(*h + 1);
        } else if (*h <= 5) {
            e.GenreAffiche = 2;
            positions[2] = int32_t(*h - 2);
        } else {
            e.GenreAffiche = 3;
            positions[3] = 1;
        }
    }
    e.Bascule = false;
    e.GenreSauve = e.GenreSelection;
    RecalculerSelection(e);
    e.Couleurs = {0xE2A2E2, 0x56EFF8, 0xE2D2A2};
}

void LireDatesPeriodeClasse(uint32_t classe, uint32_t numero, double& debut, double& fin) {
    SelectionPeriode selection;
    CalculerSelectionPeriode(numero, selection);
    CalculerDatesPeriodeClasse(classe, selection, debut, fin);
}

// Gives the dates of a selection as one class lives them, in the class's own scheme. A class that
// does not exist or has no marking genre gets the whole year. A selection without a period keeps
// its own dates.
void CalculerDatesPeriodeClasse(uint32_t classe, const SelectionPeriode& selection, double& debut, double& fin) {
    const CalendrierBase c = LireCalendrier();
    const uint8_t genreClasse = ClasseExiste(classe) ? LireGenreNotationClasse(classe) : 0;
    if (genreClasse == 0) {
        debut = c.PremierJour;
        fin = c.DernierJour;
        return;
    }
    SelectionPeriode s = selection;
    uint32_t h = s.Periode;
    if (h >= 1 && h <= 6) {
        // Brings a standard period into the class's scheme. For a class of genre 1, period 5
        // becomes 2, and 4 or 6 becomes 1; for genre 2, 3 becomes 5, and 1, 2 or 6 becomes 4;
        // genre 3 knows only period 6.
        if (genreClasse == 1) h = h == 5 ? 2 : (h == 4 || h == 6) ? 1 : h;
        else if (genreClasse == 2) h = h == 3 ? 5 : (h == 4 || h == 5) ? h : 4;
        else if (genreClasse == 3) h = 6;
        CalculerSelectionPeriode(h, s);
    }
    debut = s.DateDebut;
    fin = s.DateFin;
    const bool libreDatee = h > 6 && (PeriodeADateDebut(h) || PeriodeADateFin(h));
    if (h >= 1 && h <= 6) {
        // The first period of a scheme starts with the year; a later one starts the day after the
        // class's previous period ends, so a class with shifted ends has no gap or overlap.
        debut = (h == 1 || h == 4 || h == 6) ? s.DateDebut : FinPourClasse(classe, h - 1) + 1;
        fin = FinPourClasse(classe, h);
    } else if (h > 6 && !libreDatee) {
        // A free period without any date of its own gives 0 for both, not the year's dates that
        // CalculerSelectionPeriode filled in.
        debut = fin = 0;
    }
    // An end that is missing or too early gives a single day rather than a reversed range.
    if (fin < debut) fin = debut;
}

double DebutSemaineCourante() {
    double d = AujourdhuiSelectionPeriodes();
    const int32_t premier = LireCalendrier().PremierJourSemaine;
    // Six steps back reach any weekday, and the cap ends the loop even if the configured first day
    // matches none.
    for (int pas = 0; pas < 6 && JourDeLaSemaine(d) != premier; ++pas) d -= 1;
    return d;
}

void SemaineCourante(double& debut, double& fin) {
    const CalendrierBase c = LireCalendrier();
    // Past this limit the last seven days before it are shown. With an origin and first day of
    // 1000 and a last day of 1300, today = 1310 gives 1293 to 1299.
    const double limite = OrigineGrille() + (c.DernierJour - c.PremierJour);
    if (!(AujourdhuiSelectionPeriodes() > limite)) debut = std::max(DebutSemaineCourante(), c.PremierJour);
    else debut = limite - 7;
    fin = std::min(debut + 6, limite - 1);
}

void SemainePrecedente(double& debut, double& fin) {
    const CalendrierBase c = LireCalendrier();
    const double semaine = DebutSemaineCourante();
    debut = semaine - 7;
    if (debut > c.PremierJour) {
        fin = semaine - 1;
        return;
    }
    // The previous week would start on or before the year's first day, so it is cut there and ends
    // with the grid's first week. With origin 998, first day 1000 and a current week starting at
    // 1005, the result is 1000 to 1004.
    debut = c.PremierJour;
    const double origine = OrigineGrille();
    fin = origine + 6 > c.PremierJour ? origine + 6 : debut + 7;
}

double PremierJourDuMois() {
    double debut, fin;
    DebutEtFinDuMois(AujourdhuiSelectionPeriodes(), debut, fin);
    return debut;
}

// Before the year, the range starts on its first day; after it, the month of the last day is used.
// The end is that of the month where debut finally falls, so it is computed after these
// corrections, then cut to the year.
void MoisCourant(double& debut, double& fin) {
    const CalendrierBase c = LireCalendrier();
    double inutile;
    debut = PremierJourDuMois();
    if (debut < c.PremierJour) debut = c.PremierJour;
    if (debut >= c.DernierJour) DebutEtFinDuMois(c.DernierJour, debut, inutile);
    double premier;
    DebutEtFinDuMois(debut, premier, fin);
    fin = std::min(fin, c.DernierJour);
}

void JourCourant(double& debut, double& fin) {
    const CalendrierBase c = LireCalendrier();
    const double j = AujourdhuiSelectionPeriodes();
    // A day outside the year is brought to the nearest end of it.
    debut = fin = j < c.PremierJour ? c.PremierJour : j > c.DernierJour ? c.DernierJour : j;
}

void AnneeScolaire(double& debut, double& fin) {
    const CalendrierBase c = LireCalendrier();
    debut = c.PremierJour;
    fin = c.DernierJour;
}

// Weeks are numbered from 1 at the grid origin: with origin 1000, weeks 3 to 4 give 1014 to 1027.
// GenreSelection is not touched, so a later RecalculerSelection replaces this range with what the
// display state says.
void SelectionnerSemaines(EtatAffichagePeriodes& e, const TypeDomaineHebdomadaire& semaines) {
    const double o = OrigineGrille();
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(semaines);
    const int32_t derniere = TMethodesDomaine::DerniereSemaine(semaines);
    SelectionPeriode& s = e.Selection;
    s.Genre = 3;
    s.DateDebut = o + 7.0 * (premiere - 1);
    s.DateFin = o + 7.0 * (derniere - 1) + 6;
}

// Every base gets the initial positions, not just the current one, and today's date comes from the
// clock again.
void InitialiserSelectionPeriodes() {
    AffichagePeriodes = EtatAffichagePeriodes{};
    for (auto& p : AffichagePeriodes.Positions) p = kPositionsInitiales;
    AujourdhuiPeriodes = nullptr;
}

void FinaliserSelectionPeriodes() {
    DialoguesDonnees = {};
    DevoirsSelectionPeriodes = {};
}

} // namespace tvl
