/*
 * Lays out the canteen menus of a month or of one week as printed rows, then paints those rows
 * cell by cell on a report band. The builder reads the meals once for the whole span, picks the
 * weekday columns, fills a cell of text lines per week, half and column, and takes the tallest
 * cell as the height of the blocks before it emits a row. Page breaks and the duplicated week are
 * settled while rows are emitted, so the painter only follows the kind, codes and block height a
 * row carries. The day label row fills and frames its whole week, so it has to be painted before
 * the text rows below it.
 */
#include "web/ImpInternetMenus.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "print/engine/VclQrBande.h"

namespace tvl {

using namespace vcl;

namespace {

// Its three bytes are equal, so it is the same grey whichever end red is stored at when it becomes
// a TColor.
constexpr uint32_t kGrisImpMenus = 0xE2E2E2;
constexpr uint8_t kTousBordsImpMenus = bcHaut | bcDroite | bcBas | bcGauche;
// The least block height, day label line included: weeks whose cells hold fewer lines still get 6.
constexpr int32_t kHauteurBlocMinImpMenus = 6;
constexpr int32_t kLignesTitreImpMenus = 5;

// The Monday of the week holding that day.
double LundiImpMenus(double jour) {
    const int32_t js = JourDeLaSemaine(jour);  // 1 Sunday
    // (js + 5) % 7 counts the days since Monday: Monday 2 gives 0, Saturday 7 gives 5 and Sunday 1
    // gives 6, so a Sunday closes its week. The floor drops the half day that marks a dinner.
    return std::floor(jour) - ((js + 5) % 7);
}

// A month outside 1 to 12 gives an empty name.
std::string NomMoisImpMenus(int mois) { return mois >= 1 && mois <= 12 ? Reglages().NomsLongsMois[mois - 1] : std::string(); }

std::string JourEtMoisImpMenus(double date) {
    int32_t a, m, j;
    DecoderDate(date, a, m, j);
    return std::to_string(j) + " " + NomMoisImpMenus(m);
}

// The cell's day label: the full weekday name, a blank and the day number.
std::string LibelleJourImpMenus(double date) {
    int32_t a, m, j;
    DecoderDate(date, a, m, j);
    return std::string(Reglages().NomsLongsJours[JourDeLaSemaine(date) - 1]) + " " + std::to_string(j);
}

using CelluleImpMenus = std::vector<std::string>;

// The cell's first line is not empty and one of its lines from j on is: the title lines above the
// empty line are bold, the dishes are not.
bool GrasImpMenus(const CelluleImpMenus& c, int32_t j) {
    if (c.empty() || c[0].empty()) return false;
    for (size_t k = size_t(j); k < c.size(); ++k)
        if (c[k].empty()) return true;
    return false;
}

} // namespace

std::string LibelleSemaineImpInternetMenus(int annee, int mois, int semaine) {
    TDateTime premier;
    if (!EssayerEncoderDate(annee, mois, 1, premier)) return {};
    // Weeks count from the Monday on or before the 1st, which can fall in the previous month, and
    // a week number below 1 is taken as 1. With the 1st on a Wednesday, week 2 starts on the 6th.
    const double lundi = LundiImpMenus(premier) + 7.0 * (std::max(1, semaine) - 1);
    return TraduireCle("TvlConstDu") + " " + JourEtMoisImpMenus(lundi) + " " + TraduireCle("TvlConstAu") + " " +
           JourEtMoisImpMenus(lundi + 6);
}

std::string TitrePageImpInternetMenus(int annee, int mois, int semaine, bool hebdomadaire, bool midiServi, bool soirServi,
                                      bool queMidi) {
    std::string t;
    if (hebdomadaire)
        t = TraduireCle("EcnImpInternetMenusTitrePageSemaine") + " " + LibelleSemaineImpInternetMenus(annee, mois, semaine);
    else if (mois == 4 || mois == 8 || mois == 10)
        t = TraduireCle("EcnImpInternetMenusTitrePageMoisDApostrophe") + NomMoisImpMenus(mois) + " " + std::to_string(annee);
    else
        t = TraduireCle("EcnImpInternetMenusTitrePageMoisDe") + " " + NomMoisImpMenus(mois) + " " + std::to_string(annee);
    // The half is named unless both are printed, so two served halves with queMidi set still give
    // the lunch suffix.
    if (!(midiServi && soirServi && !queMidi))
        t += " - " + TraduireCle(midiServi ? "EcnImpInternetMenusRepasMidi" : "EcnImpInternetMenusRepasSoir");
    return t;
}

DocumentImpInternetMenus ConstruireImpInternetMenus(const DemandeImpInternetMenus& d, const SourceImpInternetMenus& s) {
    DocumentImpInternetMenus doc;
    if (!d.MidiServi && (!d.SoirServi || d.QueRepasMidi)) return doc;
    const bool midi = d.MidiServi, soir = d.SoirServi && !d.QueRepasMidi;
    TDateTime f;
    if (!EssayerEncoderDate(d.Annee, d.Mois, 1, f)) return doc;
    // A dinner carries its day plus 0.5, so the span ends at the last millisecond of the month's
    // last day; the bare day would leave that day's dinner out.
    const double e = f + JoursDuMois(d.Annee, d.Mois) - 1 + (86399999.0 / 86400000.0);
    double m0 = LundiImpMenus(f);
    // Counts the Mondays from the first week to the last. A 30 day month starting on a Wednesday
    // runs from the Monday two days before the 1st to Monday the 27th: 28 / 7 + 1 = 5 weeks.
    int32_t semaines = int32_t((LundiImpMenus(e) - m0) / 7) + 1;
    if (!d.Mensuel) {
        m0 += 7.0 * (std::max(1, d.Semaine) - 1);
        semaines = 1;
    }
    doc.DeuxRepas = midi && soir;
    std::vector<int> demis;  // the printed halves: 0 lunch, 1 dinner
    if (midi) demis.push_back(0);
    if (soir) demis.push_back(1);
    const int32_t moities = int32_t(demis.size());
    const double dernier = m0 + 7.0 * semaines - 1 + 0.5;  // the last Sunday's dinner

    // Keyed by the exact date: whole days and halves are exact in a double, so the lookups below
    // can rely on equality. The first meal read for a date is kept and later ones for that date
    // are dropped.
    std::map<double, RepasLuCantine> repas;
    if (s.Repas)
        for (RepasLuCantine& r : s.Repas(m0, dernier)) repas.emplace(r.Date, std::move(r));

    // a weekday gets a column when a served half publishes it or holds a meal on one of its dates
    for (int w = 1; w <= 7; ++w) {
        bool colonne = false;
        for (int h = 0; h < 2 && !colonne; ++h) {
            // This tests the served flags, not the printed halves, so a served dinner can open a
            // column even when only lunch is printed.
            if (!(h == 0 ? d.MidiServi : d.SoirServi)) continue;
            if (d.JourPublie && d.JourPublie(h, w)) colonne = true;
            double date = m0 + w - 1 + (h == 1 ? 0.5 : 0);
            // In a monthly printout the first week's days before the 1st do not count, so the scan
            // of that weekday starts one week later.
            if (d.Mensuel && date < f) date += 7;
            for (; date <= dernier && !colonne; date += 7) colonne = repas.count(date) != 0;
        }
        if (colonne) doc.Jours.push_back(w);
    }
    const int32_t n = int32_t(doc.Jours.size());
    if (n == 0) return doc;
    doc.LargeurLibelle = doc.DeuxRepas ? kLargeurLibelleImpMenus : 0;
    // Millimetres become tenths before the division. With 190 mm, both meals and 5 columns: (1900
    // - 38) / 5 = 372.4, floored to 372 so that the columns never exceed the printable width.
    doc.LargeurJour = int32_t(std::floor((d.LargeurImprimable * 10 - doc.LargeurLibelle) / n));

    // cells[week][half][column], codes[week][column]
    std::vector<std::vector<std::vector<CelluleImpMenus>>> cellules(
        static_cast<size_t>(semaines), std::vector<std::vector<CelluleImpMenus>>(static_cast<size_t>(moities)));
    std::vector<std::vector<int32_t>> codes(size_t(semaines), std::vector<int32_t>(size_t(n), kOmbreImpMenusOuvert));
    int32_t colonneLibelle = kSansColonneLibelleImpMenus;
    int32_t hauteur = kHauteurBlocMinImpMenus;
    // Gives at least one line: without a cutter, or when it returns nothing, the text goes in
    // whole.
    auto couper = [&](const std::string& texte, bool gras) {
        std::vector<std::string> l = s.Couper ? s.Couper(texte, doc.LargeurJour, gras) : std::vector<std::string>{texte};
        if (l.empty()) l.emplace_back(texte);
        return l;
    };
    for (int32_t i = 0; i < semaines; ++i) {
        for (int32_t k = 0; k < moities; ++k) {
            const int h = demis[size_t(k)];
            std::vector<CelluleImpMenus>& ligne = cellules[size_t(i)][size_t(k)];
            for (int32_t c = 0; c < n; ++c) {
                const double date = m0 + 7.0 * i + doc.Jours[size_t(c)] - 1 + (h == 1 ? 0.5 : 0);
                const double jour = std::floor(date);
                int32_t& code = codes[size_t(i)][size_t(c)];
                // One code covers both halves of a day, and lunch is walked before dinner. A
                // closed day becomes lunch closed, then both closed when dinner comes; if a lunch
                // meal reopened it in between, it ends as dinner closed only.
                if (s.JourOuvert && !s.JourOuvert(jour)) {
                    if (moities == 1) code = kOmbreImpMenusFerme;
                    else if (h == 0) code = kOmbreImpMenusFermeMidi;
                    else code = code == kOmbreImpMenusFermeMidi ? kOmbreImpMenusFermeDeux : kOmbreImpMenusFermeSoir;
                } else {
                    code = kOmbreImpMenusOuvert;
                }
                // In a month starting midweek the labels go beside its first printed day instead
                // of at the left edge. With columns Monday to Friday and the 1st on a Wednesday
                // this gives 3. It keeps the "no column" value when no column of the first week
                // falls in the month.
                if (d.Mensuel && i == 0 && doc.DeuxRepas && h == 0 && colonneLibelle == kSansColonneLibelleImpMenus && date >= f)
                    colonneLibelle = c + 1;
                CelluleImpMenus cellule;
                if (!d.Mensuel || (date >= f && date <= e)) {
                    cellule.push_back(LibelleJourImpMenus(date));
                    const auto r = repas.find(date);
                    if (r != repas.end()) {
                        if (!r->second.Titre.empty()) {
                            for (std::string& t : couper(r->second.Titre, true)) cellule.push_back(std::move(t));
                            cellule.emplace_back();
                        }
                        bool plats = false;
                        for (const std::string& p : r->second.Plats) {
                            // An empty dish would leave an empty line, which GrasImpMenus takes
                            // for the end of the title, and the dishes above it would turn bold.
                            if (p.empty()) continue;
                            for (std::string& t : couper(p, false)) cellule.push_back(std::move(t));
                            cellule.emplace_back("~\xB0~");
                            plats = true;
                        }
                        // A separator follows each dish, so the last one is taken off.
                        if (plats) cellule.pop_back();
                        // a meal on a closed day is printed white
                        if (code == kOmbreImpMenusFermeDeux) code = kOmbreImpMenusFermeMidi;
                        else code = kOmbreImpMenusOuvert;
                    }
                } else {
                    // A day outside the month keeps one empty line, which the painter leaves
                    // blank.
                    cellule.emplace_back();
                }
                hauteur = std::max(hauteur, int32_t(cellule.size()));
                ligne.push_back(std::move(cellule));
            }
        }
    }
    doc.HauteurBloc = hauteur;

    const uint32_t p = d.LignesParPage;
    auto vide = [&](uint8_t genre = kGenreImpMenusVide) {
        LigneImpInternetMenus l;
        // The number comes from the current row count, so a row must be appended before the next
        // one is made.
        l.Numero = uint32_t(doc.Lignes.size() + 1);
        l.Genre = genre;
        l.Textes.assign(size_t(n), std::string());
        l.Codes.assign(size_t(n), kOmbreImpMenusOuvert);
        l.Gras.assign(size_t(n), 0);
        l.DeuxRepas = doc.DeuxRepas ? 1 : 0;
        l.LignesParBloc = hauteur;
        return l;
    };
    auto semaine = [&](int32_t i) {
        for (int32_t k = 0; k < moities; ++k) {
            for (int32_t j = 0; j < hauteur; ++j) {
                if (k == 0 && j == 0 && p != 0) {
                    // a week never breaks across pages; a week taller than a page starts at the top of one
                    const uint32_t faits = uint32_t(doc.Lignes.size()) % p;
                    // The dinner block has no day label row, so two halves of height 8 need 15
                    // rows. With 40 rows a page and 30 used, the 10 left are too few and are
                    // filled with empty rows.
                    const uint32_t besoin = uint32_t(hauteur * moities - (moities - 1));
                    if (faits != 0 && p - faits < besoin)
                        for (uint32_t r = faits; r < p; ++r) doc.Lignes.push_back(vide());
                }
                // the day labels are printed once, above the lunch block
                if (k > 0 && j == 0) continue;
                LigneImpInternetMenus l = vide(j == 0 ? kGenreImpMenusJours : kGenreImpMenusLigne);
                for (int32_t c = 0; c < n; ++c) {
                    const CelluleImpMenus& cellule = cellules[size_t(i)][size_t(k)][size_t(c)];
                    if (size_t(j) < cellule.size()) l.Textes[size_t(c)] = cellule[size_t(j)];
                    l.Gras[size_t(c)] = GrasImpMenus(cellule, j) ? 1 : 0;
                }
                if (j == 0) {
                    l.Codes = codes[size_t(i)];
                    if (i == 0) l.ColonneLibelle = colonneLibelle;
                }
                doc.Lignes.push_back(std::move(l));
            }
        }
    };
    for (int32_t i = 0; i < semaines; ++i) semaine(i);
    if (!d.Mensuel && d.DupliqueSemaine && double(hauteur * moities) < p / 2.0) {
        // Puts the title at the start of the last five rows of the upper half page. The extra row
        // makes up for the label line the dinner block lacks: 60 rows, height 10 and two halves
        // give 30 + 1 - 20 - 5 = 6 blanks after the week's 19 rows, so the title is row 26.
        const int32_t blancs = int32_t(p / 2) + (doc.DeuxRepas ? 1 : 0) - hauteur * moities - kLignesTitreImpMenus;
        for (int32_t r = 0; r < blancs; ++r) doc.Lignes.push_back(vide());
        LigneImpInternetMenus titre = vide(kGenreImpMenusTitre);
        if (n > 0) titre.Textes[0] = d.TitrePage;
        titre.LignesParBloc = kLignesTitreImpMenus;
        doc.Lignes.push_back(std::move(titre));
        for (int32_t r = 0; r < kLignesTitreImpMenus; ++r) doc.Lignes.push_back(vide());
        semaine(0);
    }
    return doc;
}

// ---- Drawing ---------------------------------------------------------------------------------

namespace {

constexpr uint16_t kCentreImpMenus = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// A label turned a quarter turn, centred in its silver framed band.
void LibelleTourneImpMenus(const TQRVCLBande& b, TCanvas& c, const TRect& r, const std::string& texte) {
    b.RemplirFondCellule(c, r, clSilver, true);
    TQRVCLBande::TracerBordsCellule(c, r, kTousBordsImpMenus, clBlack);
    b.DefinirPoliceCellule(c, clBlack, fsBold);
    TRect place = r;
    const int32_t largeur = c.TextWidth(texte);
    const int32_t s = c.TextHeight("T") / 2;
    // The text's width runs along the band's height, so the bottom is raised by half the room left
    // over, then lowered by half a letter height. A text longer than the band gets no raise.
    place.Bottom = r.Bottom - std::max(0, (r.Height() - largeur) / 2) + s;
    TQRVCLBande::EcrireTexteVertical(c, place, texte, 90, 1);
}

// "Midi" over the lunch block's rows and "Soir" over the dinner block's, in the columns of r.
void LibellesRepasImpMenus(const TQRVCLBande& b, TCanvas& c, TRect r, int32_t ligne, int32_t hauteur) {
    // With the label row at 10 and a height of 8, lunch covers rows 11 to 17 and dinner rows 18 to
    // 24, one row less than the height each.
    b.CalculerPositionLignes(r, ligne + 1, ligne + hauteur - 1);
    LibelleTourneImpMenus(b, c, r, TraduireCle("TvlConstMidi"));
    b.CalculerPositionLignes(r, ligne + hauteur, ligne + 2 * hauteur - 2);
    LibelleTourneImpMenus(b, c, r, TraduireCle("TvlConstSoir"));
}

} // namespace

void DessinerCelluleImpInternetMenus(const DocumentImpInternetMenus& doc, const LigneImpInternetMenus& l, int32_t colonne,
                                     TQRVCLBande& b, int32_t ligne, TCanvas& c, const TRect& rect, int32_t taillePolice) {
    const int32_t n = int32_t(doc.Jours.size());
    if (l.Genre == kGenreImpMenusVide || n == 0) return;
    // At least 2, so that the row ranges computed from it hold one row or more.
    const int32_t h = std::max(2, l.LignesParBloc);
    if (colonne == 0) {
        if (l.Genre == kGenreImpMenusJours && l.DeuxRepas && !l.Textes.empty() && !l.Textes[0].empty())
            LibellesRepasImpMenus(b, c, rect, ligne, h);
        return;
    }
    if (colonne > n || size_t(colonne) > l.Textes.size()) return;
    const std::string& texte = l.Textes[size_t(colonne - 1)];
    if (l.Genre == kGenreImpMenusTitre) {
        // The first day column draws the title across all of them; the others add nothing.
        if (colonne != 1) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, 1, n);
        b.CalculerPositionLignes(r, ligne, ligne + kLignesTitreImpMenus - 1);
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        c.Font.SetSize(taillePolice + 1);
        b.EcrireTexteCellule(c, r, texte, kCentreImpMenus, false, "");
        c.Font.SetSize(taillePolice);
        return;
    }
    // On a label row an empty text is a day outside the month, which gets neither frame nor fill.
    if (texte.empty()) return;
    if (l.Genre == kGenreImpMenusLigne) {
        b.DefinirPoliceCellule(c, clBlack, l.Gras[size_t(colonne - 1)] ? fsBold : 0);
        b.EcrireTexteCellule(c, rect, texte, kCentreImpMenus, false, "");
        return;
    }
    // the first line of a block draws the frames and fills of the whole week
    if (colonne == l.ColonneLibelle && l.DeuxRepas) {
        TRect libelle;
        b.CalculerPositionColonnes(libelle, 1, 1);
        TRect r = rect;
        r.Right = rect.Left;
        r.Left = rect.Left - libelle.Width();
        LibellesRepasImpMenus(b, c, r, ligne, h);
    }
    const int32_t code = size_t(colonne - 1) < l.Codes.size() ? l.Codes[size_t(colonne - 1)] : kOmbreImpMenusOuvert;
    b.RemplirFondCellule(c, rect, clSilver, true);
    TQRVCLBande::TracerBordsCellule(c, rect, kTousBordsImpMenus, clBlack);
    TRect r = rect;
    b.CalculerPositionLignes(r, ligne + 1, ligne + h - 1);
    // A single printed half uses this first box whichever meal it is, so the single half code is
    // tested here and not for the dinner box.
    const bool midiGris = code == kOmbreImpMenusFerme || code == kOmbreImpMenusFermeDeux || code == kOmbreImpMenusFermeMidi;
    b.RemplirFondCellule(c, r, midiGris ? TColor(kGrisImpMenus) : clWhite, true);
    TQRVCLBande::TracerBordsCellule(c, r, kTousBordsImpMenus, clBlack);
    if (l.DeuxRepas) {
        b.CalculerPositionLignes(r, ligne + h, ligne + 2 * h - 2);
        const bool soirGris = code == kOmbreImpMenusFermeDeux || code == kOmbreImpMenusFermeSoir;
        b.RemplirFondCellule(c, r, soirGris ? TColor(kGrisImpMenus) : clWhite, true);
        TQRVCLBande::TracerBordsCellule(c, r, kTousBordsImpMenus, clBlack);
    }
    b.DefinirPoliceCellule(c, clBlack, fsBold);
    b.EcrireTexteCellule(c, rect, texte, kCentreImpMenus, false, "");
}

} // namespace tvl
