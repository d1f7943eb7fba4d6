/*
 * Turns pupils' absences, lateness, missed meals or infirmary visits into a flat list of print
 * rows, then draws it page by page. ImprimerRecapAbsRet measures the page, gathers the rules and
 * calls AjouterLignesImpRecapAbsRet, where ConstructionImpRecap refills the shared event rows for
 * one pupil at a time, copies them and appends headings, data and totals. Page breaks are decided
 * there, by counting rows modulo the rows per page, so the measure must come first. Drawing then
 * goes row by row and column by column from the current row of lignes_. The options live in the
 * form's fields, loaded by ChargerOptions and written back by FormClose.
 */
#include "schoollife/pupil/ImpRecapAbsRetListe.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QRect>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/TablesDeTri.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "print/device/VyxPrinter.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "schoollife/pupil/RecapAbsRet.h"
#include "tables/UniteTable.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsImpRecapAbsRet = "impRecapAbsRetListe";
constexpr uint8_t kQuatreBordsRecap = bcGauche | bcDroite | bcHaut | bcBas;
constexpr TColor kFondTotalListeRecap = 0xF0E1FF; // red 255, green 225, blue 240
// Relative widths adding up to 145, scaled to the page in QRVCLReport1DefinirColonne. The drawing
// code counts columns from 1, so column 4 is the entry 16.
constexpr std::array<double, 10> kLargeursRecap = {40, 12, 12, 16, 15, 10, 10, 10, 10, 10};

struct ChoixImpRecapAbsRet {
    const char* OptionTitre;
    const char* CleTitreDefaut;
    const char* OptionPied;
    const char* CleRecapNonVide;
};
// Indexed by the form's Choix, so the order must follow the display numbers: absences with
// lateness, absences, lateness, meals, infirmary.
constexpr std::array<ChoixImpRecapAbsRet, 5> kChoixImpRecap = {{
    {"TitrePageAbsRet", "EcnImpRecapAbsRetTitrePageAbsRet", "PiedDePageAbsRet", "EcnImpAbsenceRecapAbsRetListeImprimerPageSansAbsEtSansRet"},
    {"TitrePageAbs", "EcnImpRecapAbsRetTitrePageAbs", "PiedDePageAbs", "EcnImpAbsenceRecapAbsRetListeImprimerPageSansAbs"},
    {"TitrePageRet", "EcnImpRecapAbsRetTitrePageRet", "PiedDePageRet", "EcnImpAbsenceRecapAbsRetListeImprimerPageSansRet"},
    {"TitrePageAbsRepas", "EcnImpRecapAbsRetTitrePageAbsRepas", "PiedDePageAbsRepas", "EcnImpRecapAbsRetUniquementRepas"},
    {"TitrePageInfirmeries", "EcnImpRecapAbsRetTitrePageInfirmeries", "PiedDePageInfirmeries", "EcnImpRecapAbsRetUniquementInfirmerie"},
}};

// The form built last. Its destructor clears the pointer, and FinaliserImpRecapAbsRetListe closes
// the form through it.
TFicheimpAbsenceRecapAbsRetListe* OuverteImpRecapAbsRet = nullptr;

// Trims spaces alone, at both ends. For "  ab " the first kept position is 2 and the last 3, so
// two characters are taken; a text of spaces gives an empty one.
std::string RogneImpRecap(const std::string& s) {
    const size_t d = s.find_first_not_of(' ');
    if (d == std::string::npos) return {};
    return s.substr(d, s.find_last_not_of(' ') - d + 1);
}

// A half-board or boarding pupil takes his meals at school.
bool PrendSesRepasImpRecap(uint32_t eleve) {
    const std::optional<Eleve> e = LireEnregistrement<Eleve>(eleve);
    // A record that cannot be read counts as a pupil who does not eat at school.
    return e && (RegimeEleveDonneEstDemiPension(e->AnneeCourante.Regime) || RegimeEleveDonneEstInternat(e->AnneeCourante.Regime));
}

// "SURNAME First name - Classe : 6A", his class over the school year.
std::string EnteteEleveImpRecap(uint32_t eleve) {
    const std::optional<Eleve> e = LireEnregistrement<Eleve>(eleve);
    if (!e) return {};
    std::string classe;
    const double debut = PremiereDateAnneeRelations();
    if (const uint32_t c = LireClasseEleveEntreDates(eleve, debut, debut + 364)) LireNomClasse(c, classe);
    // The outer trim removes the joining space when the surname or the first name is blank.
    // Without a class the text ends after the colon.
    return RogneImpRecap(RogneImpRecap(e->Nom.Texte()) + " " + RogneImpRecap(e->Prenom.Texte())) + " - " + TraduireCle("TvlConstClasse") + " : " + RogneImpRecap(classe);
}

// The column the kind's list is sorted on, as the sorts number them.
int ColonneTriImpRecap(const ReglesImpRecapAbsRet& regles, uint8_t genre) {
    // Tris holds four columns: absences, lateness, meals, then infirmary for whatever kind is
    // left. A value of 0 or less falls back to column 1.
    const size_t k = genre == kEvenementAbsence ? 0 : genre == kEvenementRetard ? 1 : genre == kEvenementRepas ? 2 : 3;
    return regles.Tris[k] > 0 ? regles.Tris[k] : 1;
}

// The rows being made and the rules they follow.
struct ConstructionImpRecap {
    // Keeps references to the list and the rules, so both must outlive the builder. One builder
    // serves the whole run, and its section and heading texts carry over from one pupil to the
    // next until they are set again.
    ConstructionImpRecap(std::vector<LigneImpRecapAbsRet>& l, const ReglesImpRecapAbsRet& r) : lignes(l), regles(r) {}
    std::vector<LigneImpRecapAbsRet>& lignes;
    const ReglesImpRecapAbsRet& regles;
    // Copied into each row as it is made. It picks the column headings in Titres and the column
    // layout when the row is drawn, so it must be set before the rows it concerns.
    uint8_t section = kRecapImpAbsences;
    std::string eleve;      // the pupil heading
    std::string titre;      // the section heading, without its dates
    bool avecDates = true;  // the section heading says the period
    // Taken after a pupil's rows are filled and before a section heading is made, since Dates
    // reads it.
    PeriodeRecapAbsRet periode;

    uint32_t P() const { return regles.LignesParPage; }
    uint32_t Nombre() const { return uint32_t(lignes.size()); }
    // True on an empty list too, but Table asks only after adding its headings, when there are
    // rows. With P() at 0 there is no paging and it is false.
    bool PagePleine() const { return P() != 0 && Nombre() % P() == 0; }
    // The reference may dangle as soon as another row is added, so a row is filled before the next
    // is made. The colours are set here because a colour left at zero would be black.
    LigneImpRecapAbsRet& Nouvelle(uint8_t genre = kRecapImpBlanche) {
        LigneImpRecapAbsRet l{};
        l.Numero = Nombre() + 1;
        l.Genre = genre;
        l.Section = section;
        l.CouleurMotif = clWhite;
        l.CouleurTexte = clBlack;
        l.Fond = clWhite;
        lignes.push_back(l);
        return lignes.back();
    }
    // With 40 rows a page and 83 rows made, 37 blanks bring the list to 120. A page already full
    // gets none, so no empty page is added.
    void CompleterPage() {
        while (P() != 0 && Nombre() % P() != 0) Nouvelle();
    }
    // Fewer than n rows left on the page: a new one (said).
    bool Garder(uint32_t n) {
        // With 40 rows a page, 37 rows leave 3: asked for 5, it adds 3 blanks and answers True.
        // After 35 rows just 5 are left, which is enough. At a page start there is nothing to fill
        // and the answer is False. The callers put the pupil heading at the top of the new page on
        // True.
        if (P() == 0 || Nombre() % P() == 0 || P() - Nombre() % P() >= n) return false;
        CompleterPage();
        return true;
    }
    std::string Dates() const {
        return DateEnTexteCourt(periode.De) + " " + TraduireCle("EcnImpAbsenceRecapAbsRetListeAu") + " " + DateEnTexteCourt(periode.A);
    }
    void EnteteEleve() {
        LigneImpRecapAbsRet& l = Nouvelle(kRecapImpEleve);
        l.Texte.Affecter(eleve);
        l.Style = uint8_t(fsBold);
    }
    void EnteteSection(bool suite) {
        std::string t = titre;
        if (avecDates) t += " " + Dates();
        if (suite) t += " (" + TraduireCle("EcnImpAbsenceRecapAbsRetListeSuite") + ")";
        // The cut falls at the end, so an overlong title loses its continuation mark first, then
        // its dates.
        if (t.size() > 100) t.resize(100);
        LigneImpRecapAbsRet& l = Nouvelle(kRecapImpSection);
        l.Texte.Affecter(t);
        l.Style = uint8_t(fsBold | fsItalic);
    }
    // A section: a blank row, its heading (with the dates, or the "none" text when it is empty).
    void Section(uint8_t s, const std::string& texte, bool dates) {
        // Set before the blank row is made, since rows take their section when created. The title
        // and the dates choice are kept so that Suite can repeat the heading on a later page.
        section = s;
        titre = texte;
        avecDates = dates;
        Nouvelle();
        EnteteSection(false);
    }
    void Titres();
    // A continued table: the pupil, a blank row, the section heading "(suite)" and the column headings.
    void Suite() {
        // The blank row after the pupil is part of his heading, which is drawn over its own row
        // and the next. In all a continued page opens with five rows: pupil, blank, section and
        // the two of Titres.
        EnteteEleve();
        Nouvelle();
        EnteteSection(true);
        Titres();
    }
    // `donnee` fills the row of entry k, counted from 1, and `total` the closing row. With n = 0
    // the column headings and the total are still printed, which is how an empty lateness, meals
    // or infirmary list appears.
    template <class Donnee, class Total> void Table(uint32_t n, Donnee donnee, Total total, bool avecTotal = true) {
        Titres();
        // On pages of 40, a pupil's first list has headings on rows 1 to 5 and data on rows 6 to
        // 39. With 34 entries the total takes row 40. With 35, row 40 is left blank, Suite opens
        // the next page, and the last entry and the total follow there.
        for (uint32_t k = 1; k <= n; ++k) {
            // no table row at the top of a page without its headings
            if (PagePleine()) Suite();
            donnee(Nouvelle(kRecapImpDonnee), k);
            // the last row of a page is never a data row that more follow
            if (k < n && P() != 0 && (Nombre() + 1) % P() == 0) Nouvelle();
        }
        if (!avecTotal) return;
        // When the last entry filled the page, the total goes to the next one under repeated
        // headings, not alone at its top.
        if (PagePleine()) Suite();
        LigneImpRecapAbsRet& t = Nouvelle(kRecapImpTotal);
        t.Style = uint8_t(fsBold);
        t.Fond = kFondTotalListeRecap;
        total(t);
    }
    void Eleve(uint32_t eleve, bool dernier);
};

LigneImpRecapAbsRet& TitreImpRecap(LigneImpRecapAbsRet& l) {
    l.Style = uint8_t(fsBold);
    l.Fond = clSilver;
    return l;
}

// Makes two rows in each case, a title row and then either the sub-titles or a blank, because most
// titles are drawn over two rows. The texts go into the same cells as the section's data, which
// DessinerTitres and DessinerDonnee place in matching columns.
void ConstructionImpRecap::Titres() {
    LigneImpRecapAbsRet& t = TitreImpRecap(Nouvelle(kRecapImpTitres));
    const auto T = [](const char* cle) { return TraduireCle(cle); };
    switch (section) {
    case kRecapImpAbsences:
        t.Texte.Affecter(T("EcnAffGrilleAbsenceEleveDate"));
        t.Texte2.Affecter(T("EcnAffGrilleAbsenceEleveMotif"));
        t.Heures.Affecter(T("EcnAffRecapAbsRetHeuresCours"));
        t.DemiJournees.Affecter(T("EcnAffRecapAbsRetNDemiJournee"));
        t.Recevable.Affecter(T("EcnAffGrilleAbsenceEleveStatuts"));
        t.TitreRegle.Affecter(T("EcnAffGrilleAbsRetEleveRA"));
        // The sub-title row stands in for the closing blank, hence the early return. `t` is not
        // used after it, as adding a row may move the ones before.
        if (regles.Statuts) {
            LigneImpRecapAbsRet& s = TitreImpRecap(Nouvelle(kRecapImpSousTitres));
            s.Recevable.Affecter(T("EcnAffGrilleAbsenceEleveRecevable"));
            s.HorsEtablissement.Affecter(T("EcnAffGrilleAbsenceEleveHorsEtablissement"));
            s.Sante.Affecter(T("EcnAffGrilleAbsenceEleveSante"));
            return;
        }
        break;
    case kRecapImpRetards:
        t.Texte.Affecter(T("EcnAffGrilleAbsenceEleveDate"));
        t.Texte2.Affecter(T("EcnAffRecapAbsRetHDebut"));
        t.Duree.Affecter(T("EcnAffRecapAbsRetDuree"));
        t.Matiere.Affecter(T("EcnAffRecapAbsRetMatiere"));
        t.MotifOuCommentaire.Affecter(T("EcnAffGrilleAbsenceEleveMotif"));
        t.TitreRegle.Affecter(T("EcnAffGrilleAbsRetEleveRA"));
        break;
    case kRecapImpRepas:
        t.Texte.Affecter(T("EcnAffGrilleAbsenceEleveDate"));
        t.TitreRegle.Affecter(T("EcnAffGrilleAbsRetEleveRA"));
        break;
    case kRecapImpInfirmerie:
        t.Texte.Affecter(T("EcnAffGrilleAbsenceEleveDate"));
        t.Duree.Affecter(T("EcnAffRecapAbsRetDuree"));
        t.Matiere.Affecter(T("EcnAffRecapAbsRetAccompagnateur"));
        t.MotifOuCommentaire.Affecter(T("EcnAffGrilleAbsRetEleveCommentaire"));
        break;
    // The detail by subject: a name and a total, with no settled column.
    default:
        t.Texte.Affecter(T("EcnAffRecapAbsRetListeAbsenceDetailMatiere"));
        t.Texte2.Affecter(T("EcnAffRecapAbsRetListeAbsenceDetailTot"));
        break;
    }
    // The lower half of the titles above; without it they would be drawn over the first data row.
    Nouvelle();
}

void MotifDansLigneImpRecap(LigneImpRecapAbsRet& l, const LigneEvenementEleve& e) {
    const MotifLigneRecap m = MotifDeLaLigneRecap(e);
    // Without an existing reason the row keeps Motif as it was made, and the drawing shows no
    // colour square for 0.
    if (!m.Existe) return;
    l.Motif = uint32_t(e.Motif);
    l.CouleurMotif = m.Couleur;
}

// Appends one pupil's rows, or none at all when he is left out. The event rows are one shared list
// refilled for each pupil, so the order is fixed: fill, sort, copy, then build. Each way out
// before EnteteEleve leaves the list untouched, so a pupil passed over costs no page.
void ConstructionImpRecap::Eleve(uint32_t numero, bool dernier) {
    const uint8_t choix = regles.Choix;
    const uint8_t mode = regles.ModeDJ;
    if (!RemplirRecapAbsRetEleve(numero, choix)) return;
    // in normal mode each kind as the recap screen's lists show it
    if (regles.Normal) {
        // The batch skips these sorts and prints the lists in the order the fill left them.
        TrierAffichageDesAbsences(ColonneTriImpRecap(regles, kEvenementAbsence), mode);
        TrierAffichageDesRetards(ColonneTriImpRecap(regles, kEvenementRetard));
        TrierAffichageDesAbsencesRepas(ColonneTriImpRecap(regles, kEvenementRepas));
        TrierAffichageDesInfirmeries(ColonneTriImpRecap(regles, kEvenementPassage));
    }
    // the pupil's rows read once, in their lists' order
    const std::vector<LigneEvenementEleve> absences = LignesRecapAbsRet(kEvenementAbsence), retards = LignesRecapAbsRet(kEvenementRetard),
                                           repasManques = LignesRecapAbsRet(kEvenementRepas), passages = LignesRecapAbsRet(kEvenementPassage);
    const uint32_t A = uint32_t(absences.size()), L = uint32_t(retards.size()), M = uint32_t(repasManques.size()), V = uint32_t(passages.size());
    periode = PeriodeRecapAbsRetAffichee();
    // A pupil who does not eat at school gets no meals section. In the meals display he is passed
    // over altogether, even when empty pages are asked for.
    const bool repas = PrendSesRepasImpRecap(numero);
    if (choix == kRecapRepas && !repas) return;
    const bool vides = regles.PageSansAbsSansRet;
    // A pupil without any event gets a page only when empty pages are kept.
    if (A + L + M + V == 0 && !vides) return;
    eleve = EnteteEleveImpRecap(numero);
    const auto T = [](const char* cle) { return TraduireCle(cle); };
    // The "none" texts end with this linking word because EnteteSection puts the dates straight
    // after them.
    const auto aucun = [&](const char* cle) { return T(cle) + " " + T("TvlConstDu"); };
    // The builder still holds the last section of the pupil before, so it is reset before the
    // heading row takes it.
    section = kRecapImpAbsences;
    EnteteEleve();

    // With empty pages kept, a list without entries still gets its heading; otherwise it is left
    // out while the pupil's other lists are printed.
    if ((choix == kRecapAbsencesEtRetards || choix == kRecapAbsences) && (A > 0 || vides)) {
        Section(kRecapImpAbsences, A > 0 ? T("EcnImpAbsenceRecapAbsRetListeAbsenceDu") : aucun("EcnImpAbsenceRecapAbsRetListeAucuneAbsence"), true);
        // Without absences there is just the "none" heading, whereas the other kinds also print
        // column headings and a total of 0.
        if (A > 0) {
            Table(
                A,
                [&](LigneImpRecapAbsRet& l, uint32_t k) {
                    const LigneEvenementEleve& e = absences[k - 1];
                    l.RegleAbsence = e.Regle;
                    l.Recevable.Affecter(TexteOuiNonRecap(e.Recevable));
                    l.HorsEtablissement.Affecter(TexteOuiNonRecap(e.HorsEtablissement));
                    l.Sante.Affecter(TexteOuiNonRecap(e.Sante));
                    // Hours and half-days are formatted here, so the drawing handles ready text
                    // and needs no access to the event rows. The half-days follow the counting
                    // mode given in the request.
                    l.Heures.Affecter(TexteHeuresCoursAbsenceRecap(e));
                    l.DemiJournees.Affecter(TexteDemiJourneesAbsenceRecap(e, mode));
                    l.Texte.Affecter(TexteDatesAbsenceRecap(e));
                    l.Texte2.Affecter(MotifDeLaLigneRecap(e).Libelle);
                    MotifDansLigneImpRecap(l, e);
                },
                [&](LigneImpRecapAbsRet& t) {
                    t.Texte.Affecter(T("EcnImpAbsenceRecapAbsRetListeTotalite"));
                    t.Heures.Affecter(TexteTotalHeuresCoursRecap(absences));
                    // Both totals are worked out from the copied absences, not from the printed
                    // texts, so rounding in a row does not add up in the total.
                    t.DemiJournees.Affecter(TexteTotalDemiJourneesRecap(numero, mode, absences));
                });
        }
        // The detail is derived from the absences alone, so it follows them and disappears with
        // them.
        if (A > 0 && regles.DetailMatiere) {
            const std::vector<DetailMatiereRecap> detail = CalculerDetailParMatiere(absences, nullptr);
            // Five rows hold the section's blank, its heading, the two heading rows and one line
            // of the table, so the heading is not left alone at the foot of a page.
            if (Garder(5)) EnteteEleve();
            Section(kRecapImpDetail, T("EcnImpAbsenceRecapAbsRetListeDetailMatiere"), false);
            // An empty detail leaves the section heading without a table.
            if (!detail.empty())
                Table(
                    uint32_t(detail.size()),
                    [&](LigneImpRecapAbsRet& l, uint32_t k) {
                        l.Texte.Affecter(detail[k - 1].Libelle.substr(0, 30));
                        l.Texte2.Affecter(TexteMinutesRecap(detail[k - 1].MinutesTotal));
                    },
                    [](LigneImpRecapAbsRet&) {}, false);
        }
    }
    // the later lists on a page of their own, or kept with five rows
    const auto pageSuivante = [&] {
        // The other displays have a single list, which starts right under the pupil heading; its
        // first blank row completes that heading.
        if (choix != kRecapAbsencesEtRetards) return;
        // A fresh page for each list needs both settings: two lists per page off and empty pages
        // kept. Otherwise the list follows on the same page if five rows are left. A new page
        // begins with the pupil again, as pages carry no other mention of him.
        if (!regles.DeuxListesParPage && vides) {
            CompleterPage();
            EnteteEleve();
        } else if (Garder(5)) {
            EnteteEleve();
        }
    };
    // The filler returned is called later, from Table, so it copies the key and the count. T is
    // taken by reference, which holds because Table runs before Eleve ends.
    const auto totalNombre = [&](const char* cle, uint32_t n) { return [cle, n, &T](LigneImpRecapAbsRet& t) {
        t.Texte.Affecter(RogneImpRecap(T(cle)) + " " + std::to_string(n));
    }; };
    if ((choix == kRecapAbsencesEtRetards || choix == kRecapRepas) && (M > 0 || vides) && repas) {
        pageSuivante();
        Section(kRecapImpRepas, M > 0 ? T("EcnImpRecapAbsRetAbsencesRepasDu") : aucun("EcnAffRecapAbsRetPasDeAbsenceRepas"), true);
        // Runs with M = 0 too when empty pages are kept: the entry lambda is then not called, so
        // the list is not indexed.
        Table(
            M,
            [&](LigneImpRecapAbsRet& l, uint32_t k) {
                const LigneEvenementEleve& e = repasManques[k - 1];
                l.Texte.Affecter(RogneImpRecap(TexteDateRepasRecap(e)));
                // Meals and lateness share this field for the settled mark; absences have their
                // own, RegleAbsence. DessinerDonnee reads them the same way.
                l.RegleRetard = e.Regle;
            },
            totalNombre("EcnAffRecapAbsRetNombreTotAbsencesRepas", M));
    }
    if ((choix == kRecapAbsencesEtRetards || choix == kRecapRetards) && (L > 0 || vides)) {
        pageSuivante();
        Section(kRecapImpRetards, L > 0 ? T("EcnImpAbsenceRecapAbsRetListeRetardsDu") : aucun("EcnImpAbsenceRecapAbsRetListeAucunRetard"), true);
        Table(
            L,
            [&](LigneImpRecapAbsRet& l, uint32_t k) {
                const LigneEvenementEleve& e = retards[k - 1];
                l.Texte.Affecter(TexteDateRetardRecap(e));
                // Texte2 has a different content in each section: the start time here, the reason
                // for an absence, the total for a subject. The drawing tells them apart by
                // Section.
                l.Texte2.Affecter(TexteHeureDebutRetardRecap(e));
                l.Duree.Affecter(TexteDureeRetardRecap(e));
                l.Matiere.Affecter(TexteMatiereRetardRecap(e));
                l.MotifOuCommentaire.Affecter(MotifDeLaLigneRecap(e).Libelle);
                l.RegleRetard = e.Regle;
                MotifDansLigneImpRecap(l, e);
            },
            totalNombre("EcnAffRecapAbsRetNombreTotRetards", L));
    }
    // Visits are printed in their own display only, never beside the other lists, so no page
    // choice is needed before them.
    if (choix == kRecapInfirmerie && (V > 0 || vides)) {
        Section(kRecapImpInfirmerie, V > 0 ? T("EcnImpRecapAbsRetPassagesInfirmerieDu") : aucun("EcnAffRecapAbsRetPasDePassageInfirmerie"), true);
        Table(
            V,
            [&](LigneImpRecapAbsRet& l, uint32_t k) {
                const LigneEvenementEleve& e = passages[k - 1];
                l.Texte.Affecter(e.TextePassage.Texte());
                l.Duree.Affecter(e.DureePassage.Texte());
                // The Matiere cell carries the companion here and MotifOuCommentaire the comment,
                // matching the titles set for this section.
                l.Matiere.Affecter(e.Accompagnateur.Texte());
                l.MotifOuCommentaire.Affecter(e.Commentaire.Texte());
            },
            totalNombre("EcnAffRecapAbsRetNombreTotInfirmerie", V));
    }
    // The padding fills the page begun and opens no other, so the next pupil starts at a page top.
    // The last pupil of the list needs none.
    if (!dernier) CompleterPage();
}

} // namespace

void AjouterLignesImpRecapAbsRet(std::vector<LigneImpRecapAbsRet>& lignes, const std::vector<uint32_t>& eleves,
                                 const ReglesImpRecapAbsRet& regles) {
    ConstructionImpRecap k(lignes, regles);
    for (size_t i = 0; i < eleves.size(); ++i) k.Eleve(eleves[i], i + 1 == eleves.size());
    // Called once, after the last pupil: by then the shared event rows hold what the last fill put
    // there, not what was shown before the print.
    if (regles.RetablirVue) regles.RetablirVue();
}

// ---- form ------------------------------------------------------------------------------------------

TFicheimpAbsenceRecapAbsRetListe::TFicheimpAbsenceRecapAbsRetListe(DemandeImpressionRecapAbsRet demande, QWidget* owner)
    : TForm(owner), demande_(std::move(demande)) {
    Construire();
    // FormCreate
    if (demande_.Tous.empty()) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
}

TFicheimpAbsenceRecapAbsRetListe::TFicheimpAbsenceRecapAbsRetListe(QWidget* owner, uint8_t mode,
                                                                   std::function<DemandeImpressionRecapAbsRet()> lot)
    : TForm(owner), lot_(std::move(lot)) {
    // Construire takes the display from demande_, so the batch is asked before it runs.
    if (lot_) demande_ = lot_();
    Construire();
    mode_ = mode;
    QRVCLImprimante1->DefinirModeImpression(mode);
    QRVCLReport1.ModeImpression = mode;
    ImprimerSelection = true;
    // Loaded at once because the silent mode prints without FormShow; mode 1 loads them again when
    // shown.
    ChargerOptions();
}

TFicheimpAbsenceRecapAbsRetListe::~TFicheimpAbsenceRecapAbsRetListe() {
    // A form built later may have taken the pointer, and closing this one must not clear it.
    if (OuverteImpRecapAbsRet == this) OuverteImpRecapAbsRet = nullptr;
}

void TFicheimpAbsenceRecapAbsRetListe::Construire() {
    setObjectName("FicheimpAbsenceRecapAbsRetListe");
    // Bounded to 4 because it indexes the five-entry tables of titles, footers and option names.
    Choix = std::min<uint8_t>(demande_.Choix, 4);
    // The one fixed row carries the school year, drawn in Dessiner.
    QRVCLReport1.LignesFixes = 1;
    QRVCLReport1.CoeffHauteurLigne = 1.2;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    RelierFicheImpression(this);

    GroupBoxDisposition = vcl::Child<QGroupBox>(this, "GroupBoxDisposition").Bounds(0, 0, 470, 44);
    GroupBoxDisposition->hide();
    CheckBoxListeParPage = vcl::Child<QCheckBox>(GroupBoxDisposition, "CheckBoxListeParPage").Bounds(10, 18, 450, 18);
    GroupBoxContenu = vcl::Child<QGroupBox>(this, "GroupBoxContenu").Bounds(0, 0, 470, 84);
    GroupBoxContenu->hide();
    ImprimerStatuts = vcl::Child<QCheckBox>(GroupBoxContenu, "ImprimerStatuts").Bounds(10, 18, 450, 18);
    CheckBoxAvecDetailMatieres = vcl::Child<QCheckBox>(GroupBoxContenu, "CheckBoxAvecDetailMatieres").Bounds(10, 38, 450, 18);
    CheckBoxRecapNonVide = vcl::Child<QCheckBox>(GroupBoxContenu, "CheckBoxRecapNonVide").Bounds(10, 58, 450, 18);
    // A click writes the option field at once, and the fields, not the boxes, are read when
    // printing and saving. enRemplissage_ silences this while AppliquerOptions copies the fields
    // into the boxes.
    const auto relier = [this](QCheckBox* boite, auto&& quoi) {
        QObject::connect(boite, &QAbstractButton::clicked, this, [this, quoi] {
            if (!enRemplissage_) quoi();
        });
    };
    relier(CheckBoxListeParPage, [this] { DeuxListesParPage = CheckBoxListeParPage->isChecked(); });
    relier(ImprimerStatuts, [this] { Statuts = ImprimerStatuts->isChecked(); });
    relier(CheckBoxAvecDetailMatieres, [this] { DetailMatiere = CheckBoxAvecDetailMatieres->isChecked(); });
    // The box and the field are opposites: ticked means pupils without events are left out, while
    // the field says that their pages are kept.
    relier(CheckBoxRecapNonVide, [this] { PageSansAbsSansRet = !CheckBoxRecapNonVide->isChecked(); });
    OuverteImpRecapAbsRet = this;
}

// Without stored properties the defaults stand: empty pages and statuses on, two lists per page
// and detail by subject off. Titles and footers are loaded for all five displays, not just the
// current one, because FormClose writes all five back.
void TFicheimpAbsenceRecapAbsRetListe::ChargerOptions() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpRecapAbsRet);
    if (QRVCLImprimante1->Pret()) QRVCLImprimante1->ChargerProprietes(p, false);
    const auto b = [p](const char* cle, bool defaut) { return p ? p->LireBooleen(cle, defaut) : defaut; };
    DeuxListesParPage = b("BDeuxListeParPage", false);
    Statuts = b("BImprimerStatutsLocale", true);
    DetailMatiere = b("BAvecDetailMatiere", false);
    PageSansAbsSansRet = b("BPageSansAbsSansRet", true);
    for (size_t m = 0; m < kChoixImpRecap.size(); ++m) {
        const std::string titre = TraduireCle(kChoixImpRecap[m].CleTitreDefaut);
        TitresPage[m] = titre;
        PiedsDePage[m].clear();
        if (!p) continue;
        p->LireChaine(kChoixImpRecap[m].OptionTitre, titre, TitresPage[m]);
        p->LireChaine(kChoixImpRecap[m].OptionPied, "", PiedsDePage[m]);
    }
    // With a single kind there is no second list to share the page.
    if (Choix != kRecapAbsencesEtRetards) DeuxListesParPage = false;
    QRVCLImprimante1->SetA_TitrePage(TitresPage[Choix]);
    QRVCLImprimante1->SetA_PiedPage(PiedsDePage[Choix]);
}

void TFicheimpAbsenceRecapAbsRetListe::AppliquerOptions() {
    enRemplissage_ = true;
    CheckBoxListeParPage->setChecked(DeuxListesParPage);
    ImprimerStatuts->setChecked(Statuts);
    CheckBoxAvecDetailMatieres->setChecked(DetailMatiere);
    CheckBoxRecapNonVide->setChecked(!PageSansAbsSansRet);
    enRemplissage_ = false;
}

void TFicheimpAbsenceRecapAbsRetListe::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    // The window height follows the options shown: 552 for the joint display, 502 for absences,
    // 450 for the rest. Inside the batch 125 is taken off, so 552 becomes 427.
    int hauteur = Choix == 1 ? 502 : Choix >= 2 ? 450 : 552;
    if (mode_ == 1) hauteur -= 125;
    OuvrirPanneauImpression(*this, p, 500, hauteur, TraduireCle("EcnImpAbsenceRecapAbsRetListeTitreFenetre"));
    ChargerPanneauImpression(p, kOptionsImpRecapAbsRet);
    // Must come before AppliquerOptions, which copies the fields loaded here into the boxes, and
    // after Choix is known, since the panel's title and footer are taken from it.
    ChargerOptions();
    AppliquerOptions();
    GroupBoxDisposition->setTitle(AnsiToQString(" " + TraduireCle("TvlRepImpressionDisposition") + " "));
    GroupBoxContenu->setTitle(AnsiToQString(" " + TraduireCle("TvlRepImpressionContenu") + " "));
    CheckBoxListeParPage->setText(AnsiToQString(TraduireCle("EcnImpRecapAbsRetListeParPage")));
    ImprimerStatuts->setText(AnsiToQString(TraduireCle("EcnImpAbsenceRecapAbsRetListeStatuts")));
    CheckBoxAvecDetailMatieres->setText(AnsiToQString(TraduireCle("EcnImpAbsenceRecapAbsRetListeDetailMatieres")));
    CheckBoxRecapNonVide->setText(AnsiToQString(TraduireCle(kChoixImpRecap[Choix].CleRecapNonVide)));
    // Statuses and the detail by subject concern absences, so their boxes appear in the first two
    // displays alone.
    ImprimerStatuts->setVisible(Choix <= 1);
    CheckBoxAvecDetailMatieres->setVisible(Choix <= 1);
    // One box is left in the group, so it moves up to the first line and the group shrinks to fit
    // it.
    if (Choix >= 2) {
        GroupBoxContenu->setGeometry(GroupBoxContenu->x(), GroupBoxContenu->y(), GroupBoxContenu->width(), 50);
        CheckBoxRecapNonVide->move(10, 12 + 6);
    }
    // the layout group first, the content group under it (in its place when it is hidden)
    p.AjouterControleMiseEnPage(GroupBoxDisposition);
    // Read after the panel has taken the layout group in, so these are the coordinates of its
    // final place.
    const QRect d = GroupBoxDisposition->geometry();
    // Qt hides a widget when its parent changes, so the show() below is needed for the group to
    // appear.
    GroupBoxContenu->setParent(GroupBoxDisposition->parentWidget());
    const bool disposition = Choix == kRecapAbsencesEtRetards;
    // QRect::bottom() is top + height - 1: a layout group 44 high at 100 ends at 143, and the
    // content group starts at 147.
    GroupBoxContenu->setGeometry(d.x(), disposition ? d.bottom() + 4 : d.y(), d.width(), GroupBoxContenu->height());
    GroupBoxContenu->show();
    GroupBoxDisposition->setVisible(disposition);

    p.AfficherRessourceExtraction(false);
    p.CocherRessourceExtraction(false);
    p.DefinirLibelleSelection(TraduireCle("EcnImpAbsenceRecapAbsRetListeSelection"));
    p.DefinirLibelleTout(TraduireCle("EcnImpAbsenceRecapAbsRetListeTout"));
    if (p.RadioSelection && p.RadioTout) {
        const QRect s = p.RadioSelection->geometry();
        p.RadioSelection->setGeometry(s.x(), s.y(), 200, s.height());
        p.RadioTout->setGeometry(210, p.RadioTout->y(), 265, p.RadioTout->height());
    }
    // On its own the form offers the selection only when there is one, and otherwise ticks "all".
    // In the batch the choice comes from ImprimerSelection.
    if (mode_ == 0) {
        const int32_t selection = int32_t(demande_.Selection.size());
        p.DefinirNombreSelection(selection, true);
        p.DefinirNombreTout(int32_t(demande_.Tous.size()), true);
        p.ActiverRessourceSelection(selection > 0);
        p.CocherRessourceSelection(selection > 0);
        if (selection == 0) p.CocherRessourceTout(true);
    } else {
        p.CocherRessourceSelection(ImprimerSelection);
        p.CocherRessourceTout(!ImprimerSelection);
    }
}

void TFicheimpAbsenceRecapAbsRetListe::FormClose() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpRecapAbsRet);
    if (!p) return;
    // The store is emptied first, so everything to be kept has to be written again below,
    // including the titles and footers of the displays not shown.
    p->Vider();
    if (QRVCLImprimante1->Pret()) QRVCLImprimante1->SauverProprietes(p);
    p->AjouterBooleen("BDeuxListeParPage", DeuxListesParPage);
    p->AjouterBooleen("BImprimerStatutsLocale", Statuts);
    p->AjouterBooleen("BAvecDetailMatiere", DetailMatiere);
    p->AjouterBooleen("BPageSansAbsSansRet", PageSansAbsSansRet);
    // Picks up what the user typed in the panel for this display, before the loops write out all
    // the titles and footers.
    TitresPage[Choix] = QRVCLImprimante1->A_TitrePage();
    PiedsDePage[Choix] = QRVCLImprimante1->A_PiedPage();
    TValeur v;
    for (size_t m = 0; m < kChoixImpRecap.size(); ++m) {
        ConstruireValeurChaine(TitresPage[m], v);
        p->Ajouter(kChoixImpRecap[m].OptionTitre, v);
    }
    for (size_t m = 0; m < kChoixImpRecap.size(); ++m) {
        ConstruireValeurChaine(PiedsDePage[m], v);
        p->Ajouter(kChoixImpRecap[m].OptionPied, v);
    }
}

void TFicheimpAbsenceRecapAbsRetListe::QRVCLImprimante1InitialiserLesParametres() {
    QRVCLImprimante1->SetEnteteAffichage(true);
    QRVCLImprimante1->SetA_TitrePage("");
    QRVCLImprimante1->SetPiedAffichage(false);
    QRVCLImprimante1->SetA_PiedPage("");
}

void TFicheimpAbsenceRecapAbsRetListe::QRVCLImprimante1ClickButton(uint32_t bouton) {
    if (bouton == 3) {
        Close();
        return;
    }
    // The button number goes on unchanged: 1 asks for the preview, any other value let through
    // here does not.
    if (bouton == 1 || bouton == 2 || bouton == kBoutonPdf) ImprimerRecapAbsRet(bouton, 0);
}

bool TFicheimpAbsenceRecapAbsRetListe::Imprimer(bool apercu) { return ImprimerRecapAbsRet(apercu ? 1 : 2, 0); }

std::vector<uint32_t> TFicheimpAbsenceRecapAbsRetListe::ElevesAImprimer() const {
    const TQRVCLImprimante& p = *QRVCLImprimante1;
    // A pupil set by ImprimerRecapAbsRet comes before the panel's choice.
    if (eleve_) return {eleve_};
    // On its own the form also wants the selection choice to be enabled, so a disabled one does
    // not count even if ticked. The batch sets the choice itself and skips that test. With neither
    // choice made the list is empty.
    if (p.RessourceSelection() && (mode_ != 0 || p.EstActiveRessourceSelection())) return demande_.Selection;
    if (p.RessourceTout()) return demande_.Tous;
    return {};
}

// Runs one print from measure to clean-up, for one pupil when `eleve` is given. It answers True
// once pages were prepared, even if the user then printed nothing; DernierPassage.Imprime tells
// that apart. Closing, too small a page or a failed preparation give False.
bool TFicheimpAbsenceRecapAbsRetListe::ImprimerRecapAbsRet(uint32_t bouton, uint32_t eleve) {
    eleve_ = eleve;
    TQRVCLImprimante& p = *QRVCLImprimante1;
    if (mode_ == 1 || mode_ == 2) {
        // the batch's pupils as they are chosen now, not when the form was made
        if (lot_) demande_ = lot_();
        // the first display, its title and footer with the options loaded
        Choix = 0;
        // ChargerOptions sets the panel's title and footer from Choix, so it has to follow the
        // change to 0. In mode 1 the options now on the form stand.
        if (mode_ == 2) ChargerOptions();
        p.SetRessourceSelection(ImprimerSelection);
        p.SetRessourceTout(!ImprimerSelection);
    }
    if (bouton == 3) {
        Close();
        return false;
    }
    // Reset before the early ways out, so a run that stops does not show the page counts of the
    // one before.
    DernierPassage = {};
    TQRVCLReport& r = QRVCLReport1;
    // Taken once for the whole run; it decides between colour squares and none, and between the
    // tick and an "X".
    noirEtBlanc_ = p.ImprimerNoirEtBlanc();
    r.LignesFixes = 1;
    r.TitreDocument = "Tavelin - " + TraduireCle("EcnImpRecapAbsRetTitreDocument");
    r.SetPrinter(VyxPrinter().Handle());
    lignes_.Creer();
    // the row table and the printer lent to the report given back on every path
    struct Fin {
        TDocumentImpression& d;
        TQRVCLReport& r;
        ~Fin() {
            d.Liberer();
            r.SetPrinter(nullptr);
        }
    } fin{lignes_, r};
    // The rows per page come from this measure and the builder breaks its pages by them, so no row
    // can be made earlier.
    r.CalculerMiseEnPage();
    // a body of no height leaves the last measure in place: no row then
    const uint32_t R = r.HauteurCorps > 0 ? r.LignesParPage : 0;
    DernierPassage.LignesParPage = R;
    // Too few rows for a table. The form on its own tells the user; in the batch the answer is
    // just False, with the row count left in DernierPassage.
    if (R <= 3) {
        if (mode_ == 0)
            AfficherMessage(true, TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant"),
                            TraduireCle("TvlRepImpressionImpressionImpossible"), gmInformation, mbOK);
        return false;
    }
    // what is printed is what the screen would show now: the other stations' changes first
    if (ReseauVerrouillerBase(true, 1)) ReseauDeverrouillerBase(false);
    ReglesImpRecapAbsRet regles;
    regles.LignesParPage = R;
    regles.Choix = Choix;
    regles.ModeDJ = demande_.ModeDJ;
    // Only the form on its own sorts the lists by the request's columns.
    regles.Normal = mode_ == 0;
    regles.Tris = demande_.Tris;
    regles.RetablirVue = demande_.RetablirVue;
    regles.DeuxListesParPage = DeuxListesParPage && Choix == kRecapAbsencesEtRetards;
    regles.Statuts = Statuts;
    regles.DetailMatiere = DetailMatiere;
    regles.PageSansAbsSansRet = PageSansAbsSansRet;
    // The rows are built with or without the sub-title row according to this option, and the
    // drawing must use the same layout. It is frozen here because a click may change Statuts
    // afterwards.
    statutsImprimes_ = Statuts;
    // The pupils are read from the panel before the wait window, which disables the form and so
    // its "selected pupils" choice while the rows are built.
    const std::vector<uint32_t> eleves = ElevesAImprimer();
    const auto remplir = [&] {
        construites_.clear();
        AjouterLignesImpRecapAbsRet(construites_, eleves, regles);
        for (const LigneImpRecapAbsRet& l : construites_) {
            LigneImpRecapAbsRet& n = lignes_.Nouvelle();
            // Copying the built row overwrites the number lignes_ gave the new one, so it is saved
            // and put back.
            const uint32_t numero = n.Numero;
            n = l;
            n.Numero = numero;
            lignes_.Ajouter();
        }
    };
    // A single pupil is named in the document title, and his rows are built without the wait
    // window.
    if (eleve) {
        std::string nom;
        LireNomPrenomEleve(eleve, nom);
        r.TitreDocument += " - " + nom;
        remplir();
    } else {
        PatienterPendantMethode(TraduireCle("TvlConstTraitementEnCours"), remplir);
    }
    DernierPassage.Lignes = lignes_.Nombre();
    if (!r.PreparerPages(DernierPassage.Lignes, true)) return false;
    DernierPassage.Pages = r.NombrePages;
    // The confirmation for a large print is asked only when the form is on its own; in the batch
    // the test stops before the question.
    DernierPassage.Imprime = r.LancerImpression(bouton == 1, mode_ == 0 && ConfirmerGrandeImpression(r.NombrePages));
    // printed, here or from the preview: the form has done its work
    if (mode_ == 0 && (DernierPassage.Imprime || (bouton == 1 && r.PrintedFromPreview()))) Close();
    r.LibererPages();
    return true;
}

// ---- the page band -------------------------------------------------------------------------------

void TFicheimpAbsenceRecapAbsRetListe::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    // none while the layout is measured
    if (QRVCLReport1.PageEnCours == 0) return;
    // One factor for all ten columns, so their proportions stay the same whatever the page width.
    const double echelle = CalculerEchelleLargeurs(QRVCLReport1, kLargeursRecap);
    for (int k = 1; k <= 10; ++k)
        bande->AjouterColonneMethode(0, 255, kLargeursRecap[size_t(k - 1)] * echelle,
                                     [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
                                         Dessiner(k, b, ligne, etat, c, rect);
                                     });
}

bool TFicheimpAbsenceRecapAbsRetListe::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

// Called for each column of each row. A cell spanning several columns is drawn once, by its first
// column, and the others do nothing: hence the `col != premiere` tests here and in the two methods
// below.
void TFicheimpAbsenceRecapAbsRetListe::Dessiner(int col, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                                TRect& rect) {
    if (etat.LigneTitre) {
        if (col != 1 || ligne != 0) return;
        // the school year, from a row and a half above the fixed row to its bottom
        TRect r = rect;
        b.CalculerPositionColonnes(r, 1, 10);
        // For a fixed row 20 high at 100, the top rises by 30 to 70 while the bottom stays at 120,
        // so the text is centred in a height of 50.
        r.Top -= r.Height() * 3 / 2;
        const int annee = std::atoi(FormaterDateHeure("yyyy", LireCalendrier().PremierJour).c_str());
        b.DessinerCellule(c, r, TraduireCle("EcnImpRessourceProfesseurIdentANNEESCOLAIRE") + " : " + std::to_string(annee) + "/" + std::to_string(annee + 1),
                          DT_CENTER | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpRecapAbsRet& l = lignes_.Courante();
    const TColor fond = TColor(l.Fond), encre = TColor(l.CouleurTexte);
    const TFontStyles style = TFontStyles(l.Style);
    // the text over columns [premiere, derniere], on its row or on two
    const auto cellule = [&](int premiere, int derniere, const std::string& texte, uint16_t format, bool deuxRangees = false,
                             uint8_t bords = kQuatreBordsRecap) {
        if (col != premiere) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, premiere, derniere);
        if (deuxRangees) b.CalculerPositionLignes(r, ligne, ligne + 1);
        b.DessinerCellule(c, r, texte, uint16_t(format | DT_VCENTER), bords, fond, style, encre, true);
    };
    switch (l.Genre) {
    // Drawn over this row and the blank one that follows it, without borders.
    case kRecapImpEleve: return cellule(1, 10, l.Texte.Texte(), DT_LEFT, true, 0);
    case kRecapImpSection: return cellule(1, 10, l.Texte.Texte(), DT_LEFT, false, 0);
    case kRecapImpTitres:
    case kRecapImpSousTitres: return DessinerTitres(col, b, ligne, c, rect);
    case kRecapImpDonnee:
    case kRecapImpTotal: return DessinerDonnee(col, b, ligne, c, rect);
    default: return;
    }
}

// Places the titles over the same columns as DessinerDonnee places the data; a change to one
// layout must be made in both. They are drawn two rows high unless told otherwise.
void TFicheimpAbsenceRecapAbsRetListe::DessinerTitres(int col, TQRVCLBande& b, int32_t ligne, TCanvas& c, TRect& rect) {
    const LigneImpRecapAbsRet& l = lignes_.Courante();
    const auto cellule = [&](int premiere, int derniere, const std::string& texte, bool deuxRangees = true) {
        if (col != premiere) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, premiere, derniere);
        if (deuxRangees) b.CalculerPositionLignes(r, ligne, ligne + 1);
        b.DessinerCellule(c, r, texte, DT_CENTER | DT_VCENTER, kQuatreBordsRecap, TColor(l.Fond), TFontStyles(l.Style), TColor(l.CouleurTexte), true);
    };
    // Only columns 7 to 9 are drawn on this row, since the titles beside them already reach down
    // over it.
    if (l.Genre == kRecapImpSousTitres) {
        cellule(7, 7, l.Recevable.Texte(), false);
        cellule(8, 8, l.HorsEtablissement.Texte(), false);
        cellule(9, 9, l.Sante.Texte(), false);
        return;
    }
    switch (l.Section) {
    case kRecapImpAbsences:
        cellule(1, 1, l.Texte.Texte());
        cellule(2, 4, l.Texte2.Texte());
        cellule(5, 5, l.Heures.Texte());
        cellule(6, 6, l.DemiJournees.Texte());
        // With statuses, their common title is one row high above the three sub-titles and the
        // settled mark is in column 10. Without them the mark moves to column 7 and columns 8 to
        // 10 stay empty.
        if (statutsImprimes_) {
            cellule(7, 9, l.Recevable.Texte(), false);
            cellule(10, 10, l.TitreRegle.Texte());
        } else {
            cellule(7, 7, l.TitreRegle.Texte());
        }
        return;
    case kRecapImpRetards:
        cellule(1, 1, l.Texte.Texte());
        cellule(2, 2, l.Texte2.Texte());
        cellule(3, 3, l.Duree.Texte());
        cellule(4, 6, l.Matiere.Texte());
        cellule(7, 9, l.MotifOuCommentaire.Texte());
        cellule(10, 10, l.TitreRegle.Texte());
        return;
    case kRecapImpRepas:
        // Meals have just a date and the settled mark, so the date takes the width of six columns.
        cellule(1, 6, l.Texte.Texte());
        cellule(7, 7, l.TitreRegle.Texte());
        return;
    case kRecapImpInfirmerie:
        cellule(1, 2, l.Texte.Texte());
        cellule(3, 3, l.Duree.Texte());
        cellule(4, 6, l.Matiere.Texte());
        cellule(7, 10, l.MotifOuCommentaire.Texte());
        return;
    default:
        cellule(1, 1, l.Texte.Texte());
        cellule(2, 2, l.Texte2.Texte());
        return;
    }
}

void TFicheimpAbsenceRecapAbsRetListe::DessinerDonnee(int col, TQRVCLBande& b, int32_t, TCanvas& c, TRect& rect) {
    const LigneImpRecapAbsRet& l = lignes_.Courante();
    const TColor fond = TColor(l.Fond), encre = TColor(l.CouleurTexte);
    const TFontStyles style = TFontStyles(l.Style);
    const bool total = l.Genre == kRecapImpTotal;
    const auto cellule = [&](int premiere, int derniere, const std::string& texte, uint16_t format = DT_LEFT) {
        if (col != premiere) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, premiere, derniere);
        b.DessinerCellule(c, r, texte, uint16_t(format | DT_VCENTER), kQuatreBordsRecap, fond, style, encre, true);
    };
    // the reason: its colour's square half a row high, then its label
    const auto motif = [&](int premiere, int derniere, const std::string& texte) {
        if (col != premiere) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, premiere, derniere);
        b.RemplirFondCellule(c, r, fond, true);
        TRect zone = r;
        // In black and white, or without a reason, there is no square and the label starts at the
        // cell's left edge.
        if (!noirEtBlanc_ && l.Motif != 0) {
            const int h = r.Height(), cote = h / 2;
            // For a cell 20 high at 0,0 the side is 10: the square runs from 10 to 20 across and
            // from 5 to 15 down, and the label starts at 20 + 5 = 25.
            const TRect carre = Rect(r.Left + h / 2, r.Top + (h - cote) / 2, r.Left + h / 2 + cote, r.Top + (h - cote) / 2 + cote);
            b.RemplirFondCellule(c, carre, TColor(l.CouleurMotif), false);
            TQRVCLBande::TracerBordsCellule(c, carre, kQuatreBordsRecap, clBlack);
            zone.Left = carre.Right + cote / 2;
        }
        b.DefinirPoliceCellule(c, encre, style);
        b.EcrireTexteCellule(c, zone, texte, DT_LEFT | DT_VCENTER, true, ".");
        TQRVCLBande::TracerBordsCellule(c, r, kQuatreBordsRecap, clBlack);
    };
    // settled: the tick in a framed square, "X" in black and white
    const auto regle = [&](int colonne, bool oui) {
        if (col != colonne) return;
        TRect r = rect;
        b.RemplirFondCellule(c, r, clWhite, true);
        if (oui) {
            // Black and white takes an empty image on purpose, so it shares the "X" with the case
            // where the picture cannot be loaded.
            const QImage coche = noirEtBlanc_ ? QImage() : LoadResource("CHECK", TResourceType::Bitmap);
            if (coche.isNull()) {
                b.DessinerCellule(c, r, "X", DT_CENTER | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
            } else {
                TRect carre = r;
                TQRVCLReport::ReduireRectCarreCentre(carre, 0.875);
                c.StretchDraw(carre, coche);
            }
        }
        // Drawn last and in both cases, so a row not settled shows an empty framed cell and the
        // tick does not cover the border.
        TQRVCLBande::TracerBordsCellule(c, r, kQuatreBordsRecap, clBlack);
    };
    switch (l.Section) {
    case kRecapImpAbsences:
        if (total) {
            cellule(1, 4, l.Texte.Texte());
            cellule(5, 5, l.Heures.Texte(), DT_RIGHT);
            cellule(6, 6, l.DemiJournees.Texte(), DT_RIGHT);
            // Empty cells carry the total's background and borders to the table's right edge,
            // which is column 10 with statuses and column 7 without.
            if (statutsImprimes_) cellule(7, 10, "");
            else cellule(7, 7, "");
            return;
        }
        cellule(1, 1, l.Texte.Texte());
        motif(2, 4, l.Texte2.Texte());
        cellule(5, 5, l.Heures.Texte(), DT_RIGHT);
        cellule(6, 6, l.DemiJournees.Texte(), DT_RIGHT);
        if (statutsImprimes_) {
            cellule(7, 7, l.Recevable.Texte(), DT_CENTER);
            cellule(8, 8, l.HorsEtablissement.Texte(), DT_CENTER);
            cellule(9, 9, l.Sante.Texte(), DT_CENTER);
            regle(10, l.RegleAbsence);
        } else {
            regle(7, l.RegleAbsence);
        }
        return;
    case kRecapImpRetards:
        if (total) return cellule(1, 10, l.Texte.Texte());
        cellule(1, 1, l.Texte.Texte());
        cellule(2, 2, l.Texte2.Texte(), DT_RIGHT);
        cellule(3, 3, l.Duree.Texte());
        cellule(4, 6, l.Matiere.Texte());
        motif(7, 9, l.MotifOuCommentaire.Texte());
        regle(10, l.RegleRetard);
        return;
    case kRecapImpRepas:
        // The total stops at column 7, where the meals table ends.
        if (total) return cellule(1, 7, l.Texte.Texte());
        cellule(1, 6, l.Texte.Texte());
        regle(7, l.RegleRetard);
        return;
    case kRecapImpInfirmerie:
        if (total) return cellule(1, 10, l.Texte.Texte());
        cellule(1, 2, l.Texte.Texte());
        cellule(3, 3, l.Duree.Texte());
        cellule(4, 6, l.Matiere.Texte());
        cellule(7, 10, l.MotifOuCommentaire.Texte());
        return;
    // The detail by subject, two columns wide; its table is built without a total row.
    default:
        cellule(1, 1, l.Texte.Texte());
        cellule(2, 2, l.Texte2.Texte(), DT_RIGHT);
        return;
    }
}

// ---- entry points ----------------------------------------------------------------------------------

void InitialiserImpRecapAbsRetListe() {
    // Under this name the shell's registry reaches the print, without its callers having to know
    // the form.
    RegistreCoquille().AjouterRepondeurImpression("ImpRecapAbsRetListe", LancerImpressionRecapAbsRet);
}

void FinaliserImpRecapAbsRetListe() {
    // The pointer is null when no form is open, as the destructor clears it.
    if (OuverteImpRecapAbsRet) OuverteImpRecapAbsRet->Close();
}

} // namespace tvl
