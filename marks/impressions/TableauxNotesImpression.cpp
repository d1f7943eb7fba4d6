/*
 * Lays a grid of marks out as printed pages: it plans the pages, sizes the columns and fills a
 * document of rows. CalculerLargeursColonnesNotes has to run first, since its count of test
 * columns that fit goes with the geometry into ConstruireTableauxNotes, which hands it to
 * PagesTableauNotes. The plan cuts the pupils into slices of rows and the tests into groups of
 * columns; the builder then writes one page description and the rows of each planned page. Mark
 * texts depend on the grid's current row, which the builder moves while it works and restores at
 * the end.
 */
#include "marks/impressions/TableauxNotesImpression.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "controls/VCLEdit.h"
#include "foundation/ValeursNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlService.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr TColor kGrisClairTN = TColor(0x00E1E1E1);  // RGB 225, 225, 225

uint32_t PlafondDivision(uint32_t a, uint32_t b) { return b == 0 ? 0 : (a + b - 1) / b; }

std::string CoefficientTN(TNote c) {
    return FormaterNombre(NoteEnReel(c), NoteCentiemes(c) ? 2 : 0, SeparateurDecimal);
}

// The row as the screen draws it: the rank and the count only for a numeric raw average.
std::string RangTN(const LigneEleveGrille& l) {
    return NoteEstNumerique(l.MoyenneBrute) && l.Rang > 0 ? std::to_string(l.Rang) : std::string("-");
}
std::string NombreNotesTN(const LigneEleveGrille& l) {
    return NoteEstNumerique(l.MoyenneBrute) ? std::to_string(l.NombreNotes) : std::string("-");
}

// The subject text and the code of a test's service, for the test's title.
std::string TitreMatiereTN(const ColonneDevoirGrille& d, const OptionsTableauNotes& o, const std::string& matiere) {
    if (!o.TitreMatiere && !o.TitreSousMatiere) return {};
    std::string code;
    uint32_t couleur = 0;
    SurEnregistrement(UniteServices(), d.Service, [&] { ServiceDonnerNomEtCouleur(code, couleur); });
    if (o.TitreMatiere && o.TitreSousMatiere) return matiere + " - " + code;
    return o.TitreSousMatiere ? code : matiere;
}

std::string TitreCoefficientTN(const ColonneDevoirGrille& d, const OptionsTableauNotes& o) {
    std::string t;
    if (o.TitreCoefficient)
        t = TraduireCle("TvlImpNotesSaisieAbreviationCoef") + " " + CoefficientTN(d.Coefficient) + " - /" +
            FormaterNombre(NoteEnReel(d.Bareme), NoteCentiemes(d.Bareme) ? 2 : 0, SeparateurDecimal);
    // Bonus wins when a test is both optional and bonus. The dash is added only after a
    // coefficient, so this part can stand alone.
    if (o.TitreFacultatif && (d.Facultatif || d.Bonus)) {
        if (!t.empty()) t += " - ";
        t += TraduireCle(d.Bonus ? "TvlImpNotesSaisieFacBonus" : "TvlImpNotesSaisieFacNote");
    }
    return t;
}

std::string CommentaireTN(const ColonneDevoirGrille& d) {
    std::string t;
    SurEnregistrement(UniteTableDevoirs(), d.Devoir, [&] { t = CommentaireDevoir(DevoirEnCours()); });
    return t;
}

} // namespace

// A tiennent of 0 means that the width sets no limit, leaving the maximum and the constant cap. A
// maximum of 0 counts as 1, because the result divides the number of tests: (0, 12) gives 1.
uint32_t ColonnesDevoirsParPage(uint32_t maximum, uint32_t tiennent) {
    const uint32_t c = tiennent < 1 ? kColonnesDevoirsTableauNotes : tiennent;
    return std::min({std::max<uint32_t>(1, maximum), c, kColonnesDevoirsTableauNotes});
}

std::vector<PageTableauNotes> PagesTableauNotes(const ParametresPagesNotes& p) {
    std::vector<PageTableauNotes> pages;
    // Without at least one row under the header there is no page; the test also keeps the unsigned
    // subtraction below from wrapping.
    if (p.LignesParPage <= kLignesEnteteTableauNotes) return pages;
    const uint32_t corps = p.LignesParPage - kLignesEnteteTableauNotes;
    // With 30 body rows, 65 pupils make 3 slices of 30, 30 and 5. 60 pupils also make 3, the last
    // one holding no pupil but the average row; no pupils at all still make one such slice unless
    // the table is blank.
    uint32_t verticales = PlafondDivision(p.Eleves, corps);
    // the class-average row needs a row of its own after a last full page
    if (!p.Vierge && p.Eleves % corps == 0) ++verticales;
    const uint32_t parPage = ColonnesDevoirsParPage(p.Maximum, p.Tiennent);
    const bool pleines = p.Vierge || p.SansDevoirs || p.Completer;
    uint32_t horizontales = PlafondDivision(p.Devoirs, parPage);
    // A blank table or one without tests still needs one page across. Otherwise a grid with no
    // tests gives no page, even when Completer is set.
    if (horizontales == 0 && (p.Vierge || p.SansDevoirs)) horizontales = 1;
    if (horizontales == 0) return pages;
    uint32_t eleve = 0;
    for (uint32_t j = 1; j <= verticales; ++j) {
        const uint32_t lignes = std::min(corps, p.Eleves - eleve);
        uint32_t restants = p.Devoirs, premier = 0;
        for (uint32_t k = 1; k <= horizontales; ++k) {
            PageTableauNotes page;
            page.PremierEleve = eleve;
            page.Eleves = lignes;
            page.PremierDevoir = premier;
            page.Devoirs = p.Vierge || p.SansDevoirs ? 0 : std::min(restants, parPage);
            page.Colonnes = pleines ? parPage : page.Devoirs;
            // Only the last slice can be short. With 5 pupils for 30 rows it gets the average row
            // and 24 empty ones; a blank table has no average row and gets 25. The average row is
            // repeated on every page across.
            if (j == verticales && lignes < corps) {
                page.LigneMoyenne = !p.Vierge;
                page.LignesBlanches = corps - lignes - (page.LigneMoyenne ? 1 : 0);
            }
            pages.push_back(page);
            // Colonnes may exceed the tests left when pages are filled out, hence the min: 12
            // tests by 5 leave 7, 2, then 0 instead of wrapping below zero.
            restants -= std::min(restants, page.Colonnes);
            premier += page.Colonnes;
        }
        eleve += lignes;
    }
    return pages;
}

// Horizontal shift of a line leaning 27 degrees from the vertical over six row heights, rounded
// down: a row height of 20 gives 0.5095 * 120 = 61.1, so 61. The width calculation keeps this much
// free.
double CalculerDecalageOblique(double hauteurLigne) {
    return std::floor(std::tan(27.0 * std::numbers::pi / 180.0) * 6.0 * hauteurLigne);
}

// Subject and sub-subject count once, since TitreMatiereTN joins them in one text.
int NombreLignesTitreDevoir(const OptionsTableauNotes& o) {
    return (o.TitreMatiere || o.TitreSousMatiere ? 1 : 0) + (o.TitreCoefficient ? 1 : 0) + (o.TitreCommentaire ? 1 : 0);
}

GeometrieTableauNotes CalculerLargeursColonnesNotes(const GrilleNotes& g, const ContexteTableauNotes& x,
                                                    const OptionsTableauNotes& o, bool avecDevoirs, double chiffre,
                                                    double largeur, double ligne) {
    GeometrieTableauNotes geo;
    // The unit width is six digits, rounded up: a digit of 5.3 gives 32, and the name column 3.5
    // times that, 112. A digit width below 1 counts as 1, so u is at least 6 and can be divided
    // by.
    const double u = std::max(1.0, std::ceil(6.0 * std::max(1.0, chiffre)));
    const bool donnees = !o.Vierge && avecDevoirs;
    auto ajouter = [&](ColonneFixeNotes genre, int32_t indice = 0) { geo.Fixes.push_back({genre, indice, u}); };
    ajouter(ColonneFixeNotes::Nom);
    // The name column must stay first: its own width is set through front(), and the widening
    // below starts from index 1 to leave it alone.
    geo.Fixes.front().Largeur = std::floor(3.5 * u);
    if (g.ColonneClasse) ajouter(ColonneFixeNotes::Classe);
    if (x.Rang && donnees) ajouter(ColonneFixeNotes::Rang);
    if (x.NombreNotes && donnees) ajouter(ColonneFixeNotes::NombreNotes);
    if (o.MoyennesEleves) {
        ajouter(ColonneFixeNotes::Moyenne);
        if (x.MoyenneBrute) ajouter(ColonneFixeNotes::MoyenneBrute);
        if (!g.ModeAnnee) {
            const size_t m = std::min<size_t>(g.SousServices.size(), kGroupesTableauNotes);
            for (size_t i = 0; i < m; ++i) ajouter(ColonneFixeNotes::SousMoyenne, int32_t(i));
        } else {
            for (int k = 1; k <= x.Periodes; ++k) ajouter(ColonneFixeNotes::Periode, x.Chronologique ? k : x.Periodes + 1 - k);
        }
    }
    geo.Bonus = x.ColonneBonus && !g.ModeAnnee && donnees;
    if (geo.Bonus) ajouter(ColonneFixeNotes::Bonus);
    double fixes = 0;
    for (const ColonneFixeTableauNotes& c : geo.Fixes) fixes += c.Largeur;
    // What is left for the tests. With a width of 1000, a shift of 61 and fixed columns of 112 + 3
    // * 32 = 208, 731 remain and 22 tests fit. The rest can be negative: Place is then false and
    // Tiennent is still 1.
    const double reste = largeur - fixes - CalculerDecalageOblique(ligne);
    geo.LargeurDevoir = u;
    geo.Place = u <= reste;
    geo.Tiennent = uint32_t(std::max(1.0, std::floor(reste / u)));
    // widened: the page's test columns and the fixed ones but the name share the width
    if (o.Elargir && geo.Place) {
        // Widening applies only when more columns fit than are wanted; otherwise k stays 0 and the
        // widths are kept. In the example above, with 8 tests, a maximum of 10 and a constant cap
        // of at least 8, k is 8 and each column but the name gets floor((1000 - 112 - 61) / (8 + 4
        // - 1)) = 75.
        const uint32_t c = geo.Tiennent, m = std::max<uint32_t>(1, o.Maximum);
        const uint32_t t = uint32_t(g.Colonnes.size());
        uint32_t k = 0;
        if (o.Vierge || !avecDevoirs) k = c > m ? m : 0;
        else k = c > std::min(t, m) ? std::min(t, m) : 0;
        k = std::min(k, kColonnesDevoirsTableauNotes);
        if (k > 0) {
            const double l = std::floor((largeur - geo.Fixes.front().Largeur - CalculerDecalageOblique(ligne)) /
                                        double(k + geo.Fixes.size() - 1));
            for (size_t i = 1; i < geo.Fixes.size(); ++i) geo.Fixes[i].Largeur = l;
            geo.LargeurDevoir = l;
        }
    }
    return geo;
}

// Two special values print as signs of their own, the rest as TexteNoteCellule writes them. The
// row is the grid's current one, so LigneCourante must be set before the call; an index out of
// range goes straight to TexteNoteCellule.
std::string TexteNoteImpression(size_t colonne, const GrilleNotes& g) {
    if (g.LigneCourante < g.Lignes.size() && colonne < g.Lignes[g.LigneCourante].Notes.size()) {
        const TNote n = g.Lignes[g.LigneCourante].Notes[colonne];
        if (n == kNoteSansValeurEncore) return "?";
        if (n == kNoteSansValeur) return "-";
    }
    return TexteNoteCellule(colonne, g);
}

void ConstruireTableauxNotes(DocumentTableauxNotes& doc, const GrilleNotes& grille, const EntetesTableauNotes& e,
                             const ContexteTableauNotes& x, const OptionsTableauNotes& o, bool sansDevoirs,
                             const GeometrieTableauNotes& geo, uint32_t lignesParPage, std::vector<PageImprimeeNotes>& pages) {
    // the screen's texts read the grid's current row: moved here, put back after
    GrilleNotes& g = const_cast<GrilleNotes&>(grille);
    // A destructor does the putting back, so the current row is restored even when a call below
    // throws.
    struct RetourLigne {
        GrilleNotes& g;
        size_t ligne;
        ~RetourLigne() { g.LigneCourante = ligne; }
    } retour{g, g.LigneCourante};

    ParametresPagesNotes p;
    p.Eleves = uint32_t(g.Lignes.size());
    p.Devoirs = uint32_t(g.Colonnes.size());
    p.LignesParPage = lignesParPage;
    p.Maximum = o.Maximum;
    p.Tiennent = geo.Tiennent;
    p.Vierge = o.Vierge;
    p.SansDevoirs = sansDevoirs;
    p.Completer = o.Completer;
    const std::vector<PageTableauNotes> plan = PagesTableauNotes(p);
    const bool donnees = !o.Vierge && !sansDevoirs;
    const bool titresDevoirs = donnees;
    const size_t m = std::min<size_t>(g.SousServices.size(), kGroupesTableauNotes);
    const bool sousMoyennes = o.MoyennesEleves && m > 0 && !g.ModeAnnee;
    std::vector<size_t> ordre = g.Ordre;
    // An order that does not have one entry per row is replaced by the grid's own order, so the
    // entry read for each pupil row exists.
    if (ordre.size() != g.Lignes.size()) {
        ordre.resize(g.Lignes.size());
        for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
    }
    // a blank row: every text empty, the colours white
    auto nouvelle = [&doc](uint8_t genre) -> TypeLigneImpressionNotes& {
        TypeLigneImpressionNotes& l = doc.Nouvelle();
        l.Genre = genre;
        l.CouleurLigne = l.CouleurEntete = clWhite;
        l.CouleursCellules.fill(clWhite);
        return l;
    };
    const std::string matiere = [&] {
        std::string t;
        SurEnregistrement(UniteServices(), g.Service, [&] { t = LibelleMatiereService(); });
        return t;
    }();
    for (const PageTableauNotes& page : plan) {
        PageImprimeeNotes info;
        info.Service = g.Service;
        info.Geometrie = geo;
        info.Colonnes = page.Colonnes;
        info.SousMoyennes = uint32_t(m);
        info.Periodes = g.ModeAnnee ? x.Periodes : 0;
        info.Groupe = g.ColonneClasse;
        info.SansDevoirs = sansDevoirs;
        info.Chronologique = x.Chronologique;
        info.SurMoyenneClasse = x.SurMoyenneClasse;
        info.Vierge = o.Vierge;
        info.MoyennesEleves = o.MoyennesEleves;
        pages.push_back(info);
        // the test of a column of the page, -1 for an empty one
        auto devoir = [&](uint32_t c) { return c < page.Devoirs ? int(page.PremierDevoir + c) : -1; };

        for (uint8_t genre : {tnEntete1, tnEntete2, tnEntete3}) {
            TypeLigneImpressionNotes& l = nouvelle(genre);
            l.Libelle.Affecter(genre == tnEntete1 ? e.Ressource : genre == tnEntete2 ? e.Matiere : e.Professeur);
            doc.Ajouter();
        }
        // With the three rows above and the title and date rows below, each page opens with seven
        // rows. The plan subtracts kLignesEnteteTableauNotes for them, so a row added here has to
        // be counted there too.
        for (int i = 0; i < 2; ++i) {
            nouvelle(tnBlanche);
            doc.Ajouter();
        }
        {
            TypeLigneImpressionNotes& l = nouvelle(tnTitre);
            l.Libelle.Affecter(e.Periode);
            l.CouleurEntete = clSilver;
            if (sousMoyennes) {
                l.NombreSousMoyennes = uint8_t(m);
                for (size_t i = 0; i < m; ++i)
                    l.SousMoyennes[i].Affecter(TexteNomSousService(i, g) + "@" + TraduireCle("TvlImpNotesSaisieAbreviationCoef") + " " +
                                               TexteCoefficientSousService(i, g));
            }
            for (uint32_t c = 0; c < page.Colonnes && titresDevoirs; ++c) {
                const int d = devoir(c);
                if (d < 0) continue;
                const ColonneDevoirGrille& col = g.Colonnes[size_t(d)];
                l.Titre1[c].Affecter(TitreMatiereTN(col, o, matiere));
                l.Titre2[c].Affecter(TitreCoefficientTN(col, o));
                if (o.TitreCommentaire) l.Titre3[c].Affecter(CommentaireTN(col));
            }
            doc.Ajouter();
        }
        {
            TypeLigneImpressionNotes& l = nouvelle(tnDates);
            l.Libelle.Affecter(std::to_string(g.Lignes.size()) + " " + TraduireCle("TvlConstEleves"));
            l.CouleurEntete = clSilver;
            for (uint32_t c = 0; c < page.Colonnes && titresDevoirs; ++c) {
                const int d = devoir(c);
                if (d < 0) continue;
                const ColonneDevoirGrille& col = g.Colonnes[size_t(d)];
                l.Titre1[c].Affecter(TexteDateColonne(col));
                if (g.ModeAnnee)
                    for (size_t k = 0; k < 3; ++k) l.Periodes[c][k] = col.DansPeriode[k] ? 1 : 0;
            }
            doc.Ajouter();
        }
        for (uint32_t r = 0; r < page.Eleves; ++r) {
            // Must come before the texts that take g, because they read the current row. The order
            // list turns the printed position into a grid row.
            g.LigneCourante = ordre[page.PremierEleve + r];
            const LigneEleveGrille& x0 = g.Lignes[g.LigneCourante];
            TypeLigneImpressionNotes& l = nouvelle(tnEleve);
            l.Libelle.Affecter(TexteNomEleveLigne(x0));
            l.Classe.Affecter(TexteClasseLigne(x0));
            // the 1st, 3rd... pupil of the page tinted
            const TColor fond = o.Alterner && r % 2 == 0 ? (o.NoirEtBlanc ? clSilver : o.CouleurAlternee) : clWhite;
            l.CouleurLigne = fond;
            if (donnees) {
                l.NombreNotes.Affecter(NombreNotesTN(x0));
                l.Rang.Affecter(RangTN(x0));
                if (geo.Bonus) l.Bonus.Affecter(TexteBonusLigne(x0));
                if (o.MoyennesEleves) {
                    l.MoyenneBrute.Affecter(TexteMoyenneBruteLigne(g));
                    l.Moyenne.Affecter(TexteMoyenneNetteLigne(g));
                    if (sousMoyennes) {
                        l.NombreSousMoyennes = uint8_t(m);
                        for (size_t i = 0; i < m; ++i) l.SousMoyennes[i].Affecter(TexteMoyenneSousServiceLigne(i, g));
                    }
                    if (g.ModeAnnee)
                        for (int k = 1; k <= 3; ++k) l.MoyennesPeriodes[size_t(k - 1)].Affecter(TexteMoyennePeriodeLigne(k, g));
                }
            }
            for (uint32_t c = 0; c < page.Colonnes; ++c) {
                l.CouleursCellules[c] = fond;
                const int d = devoir(c);
                if (!donnees || d < 0) continue;
                const std::string t = TexteNoteImpression(size_t(d), g);
                l.Notes[c].Affecter(t);
                // Grey marks the cells printed as "?" and replaces the tint, except in black and
                // white. The size test covers a row that holds fewer marks than the grid has
                // columns.
                if (size_t(d) < x0.Notes.size() && x0.Notes[size_t(d)] == kNoteSansValeurEncore && !o.NoirEtBlanc)
                    l.CouleursCellules[c] = kGrisClairTN;
            }
            doc.Ajouter();
        }
        if (page.LigneMoyenne) {
            TypeLigneImpressionNotes& l = nouvelle(tnMoyenne);
            l.Libelle.Affecter(TraduireCle(g.ColonneClasse ? "EcnAffNoteMoyenneGroupe" : "EcnAffNoteMoyenneClasse"));
            if (donnees && o.MoyennesEleves) {
                l.Moyenne.Affecter(TexteMoyenneNetteClasse(g));
                l.MoyenneBrute.Affecter(TexteMoyenneBruteClasse(g));
                for (int k = 1; k <= 3; ++k) l.MoyennesPeriodes[size_t(k - 1)].Affecter(TexteMoyennePeriodeClasse(k, g));
                if (sousMoyennes) {
                    l.NombreSousMoyennes = uint8_t(m);
                    for (size_t i = 0; i < m; ++i) l.SousMoyennes[i].Affecter(TexteMoyenneSousService(i, g));
                }
            }
            // The averages of the tests travel in Titre1, the field that carries titles and dates
            // in the header rows, and do not depend on MoyennesEleves.
            for (uint32_t c = 0; c < page.Colonnes && donnees; ++c)
                if (const int d = devoir(c); d >= 0) l.Titre1[c].Affecter(TexteMoyenneColonne(size_t(d), g));
            doc.Ajouter();
        }
        // These rows bring a short page up to its full count, which keeps the next page's header
        // at the top of a page.
        for (uint32_t b = 0; b < page.LignesBlanches; ++b) {
            nouvelle(tnBlanche);
            doc.Ajouter();
        }
    }
}

} // namespace tvl
