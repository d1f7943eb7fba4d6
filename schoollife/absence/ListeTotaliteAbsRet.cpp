// The yearly recap beside the pupil absence grid: every record of the entry kind of the one shown
// pupil over the school year; choosing one moves the screen to its week.
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"

#include <QCursor>
#include <QToolTip>
#include <algorithm>

#include "controls/Patience.h"
#include "lessons/TvlGrille.h"

#include "controls/VclDessin.h"
#include "controls/VclEdDom.h"
#include "dialogs/PanelEleves.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "schoollife/absence/LignesAbsRet.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/services/TvlMatieres.h"
#include "tables/notes/ComptesEntreDates.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr uint32_t kFormatTotalite = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

// Nom is the key that the drawing and hint code compare as text, so renaming one here means
// changing those tests too. Titre is a translation key, turned into text when the columns are
// declared.
struct ColonneTotalite {
    const char* Nom;
    int Largeur;
    const char* Titre;
};
const ColonneTotalite kTotaliteAbsences[] = {{"ColDate", 130, "EcnAffGrilleAbsRetEleveDate"},
                                             {"ColMotif", 52, "EcnAffGrilleAbsRetEleveMotif"},
                                             {"03", 52, "EcnAffGrilleAbsRetEleveRA"},
                                             {"04", 52, "EcnAffGrilleAbsRetEleveO"}};
const ColonneTotalite kTotaliteRetards[] = {{"ColDate", 110, "EcnAffGrilleAbsRetEleveDate"},
                                            {"ColMotif", 52, "EcnAffGrilleAbsRetEleveMotif"},
                                            {"03", 20, "EcnAffGrilleAbsRetEleveRA"}};
const ColonneTotalite kTotaliteExclusions[] = {{"ColDate", 110, "EcnAffGrilleAbsRetEleveDate"},
                                               {"ColMotif", 52, "EcnAffGrilleAbsRetEleveMotif"},
                                               {"ColMatiere", 52, "EcnAffGrilleAbsRetEleveMatiere"}};
const ColonneTotalite kTotaliteInfirmerie[] = {{"ColDate", 240, "EcnAffGrilleAbsRetEleveDate"}};

// Any kind without a table of its own falls to the absence columns. The pair points into constant
// tables that last as long as the program, so the caller has nothing to free.
std::pair<const ColonneTotalite*, size_t> ColonnesTotalite(uint8_t genre) {
    switch (genre) {
    case kSaisieRetard: return {kTotaliteRetards, std::size(kTotaliteRetards)};
    case kSaisieExclusion: return {kTotaliteExclusions, std::size(kTotaliteExclusions)};
    case kSaisieInfirmerie: return {kTotaliteInfirmerie, std::size(kTotaliteInfirmerie)};
    default: return {kTotaliteAbsences, std::size(kTotaliteAbsences)};
    }
}

// A list row maps to the position row - fixed rows + 1 of order 2 (pupil, place, kind).
const LigneEvenementEleve* LigneAnnee(const TVyxCustomList* l, int row) {
    // With one fixed row, grid row 1 gives position 1 and the title row 0 gives 0, which is
    // refused. The test on n comes before the cast, because a negative number turned unsigned
    // would become a huge position.
    const int n = row - l->FixedRows() + 1;
    return n >= 1 ? LigneEvenementALaPosition(kIndexEvenementsEleve, uint32_t(n)) : nullptr;
}

// Returns plain text only. Columns with a drawing of their own, such as "03", "04" or the reason
// of an absence, match no branch and give an empty string.
std::string TexteCelluleTotalite(uint8_t genre, const std::string& nom, const LigneEvenementEleve& l) {
    std::string t;
    if (nom == "ColDate") {
        switch (genre) {
        case kSaisieAbsence: TexteDatesLigneTotalite(l, t); break;
        case kSaisieRetard: t = TexteDateRetardDePlace(l.Place); break;
        case kSaisieExclusion: t = TexteDateLigneExclusion(l); break;
        default: t = l.TextePassage.Texte(); break;
        }
    } else if (nom == "ColMotif" && genre == kSaisieExclusion) {
        t = TexteMotifLigneExclusion(l);
    } else if (nom == "ColMatiere" && l.Matiere > 0) {
        t = LireLibelleMatiere(uint32_t(l.Matiere));
    }
    return t;
}

} // namespace

// Rebuilds the list's columns from nothing for the current entry kind. The kind is captured by
// value in the cell drawing, so a change of kind shows only after this has run again.
void TFicheGrilleAbsRet::DeclarerColonnesListeTotalite() {
    ListeTotaliteAbsRet->ViderSelection();
    ListeTotaliteAbsRet->SupprimerColonnes();
    const uint8_t genre = EtatAbsRet().GenreSaisie;
    const auto [cols, nombre] = ColonnesTotalite(genre);
    for (size_t i = 0; i < nombre; ++i) {
        // Both strings are copies held by the lambdas, which are called long after this loop has
        // ended.
        const std::string nom = cols[i].Nom, titre = TraduireCle(cols[i].Titre);
        ListeTotaliteAbsRet->AjouterColonne(
            nom, cols[i].Largeur,
            [titre](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) {
                TCanvas& c = l->Canvas();
                c.Brush.Color = l->FixedColor();
                c.FillRect(r);
                c.Font.SetStyle(fsBold);
                c.Font.SetColor(clBlack);
                DessinerTexteCellule(c, r, 2, 0, titre, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
            },
            nullptr,
            [this, genre, nom](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
                TCanvas& c = l->Canvas();
                const bool choisie = etat & gdSelected;
                // The background is painted before the record is looked up, so a row with no
                // record comes out blank instead of keeping old pixels.
                EffacerCelluleAbsRet(c, r, choisie);
                const LigneEvenementEleve* ligne = LigneAnnee(l, row);
                if (!ligne) return;
                // The reason is drawn by a shared routine for the kinds up to kSaisieRetard. For
                // an exclusion the same column name falls through to the plain text at the end.
                if (nom == "ColMotif" && genre <= kSaisieRetard) return DessinerMotifLigneAbsRet(c, r, *ligne, choisie, true);
                if (nom == "03") return DessinerRegleLigneAbsRet(c, r, *ligne);
                if (nom == "04") return DessinerOuvertureLigneAbsRet(c, r, *ligne);
                if (nom == "ColMatiere") c.Font.SetStyle(fsBold);
                DessinerTexteCellule(c, r, 2, 0, TexteCelluleTotalite(genre, nom, *ligne), kFormatTotalite);
            },
            nullptr, "");
    }
    ListeTotaliteAbsRet->SetFixedRows(1);
    ListeTotaliteAbsRet->SetFixedCols(0);
    ListeTotaliteAbsRet->SetVyxOptions(TVyxOptions(0));
    ListeTotaliteAbsRet->SurAccederAuPremier = [this](TObject*, TListCoord c) { return ListeTotaliteAbsRetSurAccederAuPremier(c); };
    ListeTotaliteAbsRet->SurAvancer = [this](TObject*, TListCoord c) { return ListeTotaliteAbsRetSurAvancer(c); };
    // Nothing has to be saved or restored around a walk: cells find their record from the row
    // number, not from a current position.
    ListeTotaliteAbsRet->SurSauverPointeurs = [](TObject*) {};
    ListeTotaliteAbsRet->SurRestaurerPointeurs = [](TObject*) {};
    ListeTotaliteAbsRet->SurSelection = [this](TObject*) { ListeTotaliteAbsRetSurSelection(); };
    ListeTotaliteAbsRet->OnMouseMove = [this](TObject*, TShiftState s, int x, int y) { ListeTotaliteAbsRetMouseMove(s, x, y); };
    BtnAfficherListeTotalite->OnClick = [this](TObject*) { BtnAfficherListeTotaliteClick(); };
}

// Applies ListeTotaliteVisible to the panel and, when it is shown, fits the panel's width to its
// columns. It has to run after the columns are declared and the lines are built, since it reads
// both.
void TFicheGrilleAbsRet::RetaillerPanelListeTotalisteAbsRet() {
    EtatGrilleAbsRet& e = EtatAbsRet();
    // With several pupils the yearly list has no meaning: hidden, its button released.
    if (ElevesGrilleAbsence().size() > 1) {
        e.ListeTotaliteVisible = false;
        BtnAfficherListeTotalite->SetDown(false);
    }
    PanelListeTotalisteAbsRet->SetVisible(e.ListeTotaliteVisible);
    if (!e.ListeTotaliteVisible) return;
    ListeTotaliteAbsRet->Show();
    // Each column counts for its width plus 1, on top of a base of 4. With the absence columns at
    // their declared widths that is 4 + 131 + 53 + 53 + 53 = 294, or 313 when the rows are taller
    // than the list.
    int largeur = 4;
    for (int n = 1; n <= ListeTotaliteAbsRet->LireNombreColonnes(); ++n) largeur += ListeTotaliteAbsRet->LireLargeurColonne(n) + 1;
    // The record count leaves out the fixed title row; the two rows added cover it and leave one
    // to spare.
    const int hauteurLignes = (int(LignesEvenementsNombre()) + 2) * ListeTotaliteAbsRet->DefaultRowHeight();
    if (hauteurLignes > ListeTotaliteAbsRet->Height()) largeur += 19;
    PanelListeTotalisteAbsRet->SetWidth(largeur);
}

// Flips the state first and lets the resizing routine have the last word: with several pupils it
// sets the state back to hidden and releases the button again.
void TFicheGrilleAbsRet::BtnAfficherListeTotaliteClick() {
    EtatAbsRet().ListeTotaliteVisible = !EtatAbsRet().ListeTotaliteVisible;
    BtnAfficherListeTotalite->SetDown(EtatAbsRet().ListeTotaliteVisible);
    RetaillerPanelListeTotalisteAbsRet();
}

// The cells read their row by its number: the walk only says whether the row exists.
bool TFicheGrilleAbsRet::ListeTotaliteAbsRetSurAccederAuPremier(TListCoord cellule) { return LigneAnnee(ListeTotaliteAbsRet, cellule.Y); }

bool TFicheGrilleAbsRet::ListeTotaliteAbsRetSurAvancer(TListCoord cellule) { return LigneAnnee(ListeTotaliteAbsRet, cellule.Y); }

// Choosing a row moves the whole screen to the week of its record.
void TFicheGrilleAbsRet::ListeTotaliteAbsRetSurSelection() {
    // An empty selection is ignored, which also makes it harmless if the ViderSelection call
    // further down raises this event again.
    if (ListeTotaliteAbsRet->NombreLignesSelectionnees() == 0) return;
    const LigneEvenementEleve* ligne = LigneEvenementALaPosition(kIndexEvenementsEleve, uint32_t(ListeTotaliteAbsRet->LigneSelectionnee(1)));
    if (!ligne) return;
    // The week is copied out of the record here. The lines are rebuilt below, and ligne must not
    // be read after that.
    const int32_t semaine = SemaineDePlaceEvenement(ligne->Place);
    TypeDomaineHebdomadaire semaines{};
    semaines.Ajouter(semaine);
    // If the set is still empty once the week has been added, there is no week to show and the
    // screen stays as it was.
    if (semaines.EstVide()) return;
    // The chosen week is held in several places: the shared state, the grid's weeks, the current
    // week and the domain control. They are all set before the lines are rebuilt, so that none
    // still holds the former week by then.
    VieScolaire.Semaines = semaines;
    SemainesGrilleAbsence() = semaines;
    EtatAbsRet().SemaineCourante = semaine;
    if (TCustomDomaine* d = ObjetDomaineAbsRet->LireDomaine(1)) d->DefinirDomaine(semaines);
    ListeTotaliteAbsRet->ViderSelection();
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [this] { ConstruireLignesAbsRet(); });
    DefinirPeriodeVieScolaireDomaine(semaines);
    ActualiserPanelElevesSelection(false);
    ActualiserListesAbsRet();
    // The absence grid is rebuilt for the absence kind alone, while the week change is applied to
    // GrilleAbsRet for every kind, provided that grid exists.
    if (EtatAbsRet().GenreSaisie == kSaisieAbsence) GrilleAbsenceConstruire(GrilleEcranAbsences());
    if (GrilleAbsRet) GrilleAbsenceAppliquerSemaines(*GrilleAbsRet, semaines);
}

// Shows a hint for the reason and subject columns. Elsewhere the text stays empty, which clears
// the list's hint and hides a tooltip left from the previous cell.
void TFicheGrilleAbsRet::ListeTotaliteAbsRetMouseMove(TShiftState, int x, int y) {
    TInfosDessin i;
    ListeTotaliteAbsRet->CalculerInfosDessin(i);
    const TListCoord c = ListeTotaliteAbsRet->CalculerCelluleDuPoint(x, y, i);
    std::string texte;
    if (c.X >= 0 && c.Y >= ListeTotaliteAbsRet->FixedRows()) {
        if (const LigneEvenementEleve* ligne = LigneAnnee(ListeTotaliteAbsRet, c.Y)) {
            // Cell coordinates count columns from 0, the name lookup from 1: the first column, X =
            // 0, is asked for as 1.
            const std::string nom = ListeTotaliteAbsRet->LireNomColonneAffichee(c.X + 1);
            const uint8_t genre = EtatAbsRet().GenreSaisie;
            if (nom == "ColMotif" && genre <= kSaisieRetard) {
                texte = TexteMotifLigneAbsRet(*ligne);
                if (texte.empty()) texte = TraduireCle("EcnAffGrilleAbsRetEleveMotifInconnu");
            } else if (nom == "ColMotif" || nom == "ColMatiere") {
                texte = TexteCelluleTotalite(genre, nom, *ligne);
            }
        }
    }
    ListeTotaliteAbsRet->SetHint(texte);
    if (texte.empty()) QToolTip::hideText();
    else QToolTip::showText(QCursor::pos(), AnsiToQString(texte), ListeTotaliteAbsRet->Client());
}

void TFicheGrilleAbsRet::ActualiserTitreListeTotalite() {
    LabelTitreListeTotaliteAbsRet->SetCaption(TraduireCle("EcnAffGrilleAbsRetEleveSurLAnnee"));
    // Cleared first, so that each early return below leaves an empty count and not the figure of
    // the previous pupil.
    LabelNombreAbsRet->SetCaption("");
    if (ElevesGrilleAbsence().size() != 1 || !UniteEleves().Table()) return;
    // EleveCompterRetards takes dates but no pupil: the counts depend on the table standing on the
    // right record. The guard is made before the move, to keep the position the table had.
    TPositionSauvee garde(UniteEleves().Table());
    if (!StockageAllerAuRecord(UniteEleves().Table(), ElevesGrilleAbsence().front())) return;
    // From the first day to 364 days later makes 365 dates with both ends counted.
    const double debut = LireCalendrier().PremierJour, fin = debut + 364;
    std::string texte;
    switch (EtatAbsRet().GenreSaisie) {
    case kSaisieAbsence: {
        // The count goes over in hundredths, and adding 0.5 before the cast rounds to the nearest
        // one: 3.5 becomes 350.5, then 350.
        texte = TexteCentiemesAbsRet(int32_t(CompterAbsencesEleveEntreDates(false, debut, fin) * 100 + 0.5f)) +
                TraduireCle("EcnAffGrilleAbsRetEleveDJ");
        break;
    }
    case kSaisieRetard: texte = std::to_string(EleveCompterRetards(debut, fin)); break;
    default: texte = std::to_string(LignesEvenementsNombre()); break;
    }
    LabelNombreAbsRet->SetCaption(texte);
}

// The row last reached's, as the screen tests read the table.
void TexteDatesLigneTotalite(std::string& texte) { TexteDatesLigneTotalite(LigneEvenementCourante(), texte); }

// An absence from 12 to 14 March reads "12/03", the translated linking word, "14/03", then the
// half-days in brackets. While the end is still kPlaceOuverte there is no end date to convert, so
// only the "since" wording and the start are given.
void TexteDatesLigneTotalite(const LigneEvenementEleve& l, std::string& texte) {
    const std::string debut = FormaterDateHeure("dd/mm", ConvertirPlaceEnDate(l.Place));
    if (l.PlaceFin == kPlaceOuverte) {
        texte = TraduireCle("EcnAffGrilleAbsRetEleveDepuisLe") + " " + debut;
        return;
    }
    std::string demi;
    TexteDemiJourneesCalculeesLigneAbsRet(l, demi);
    texte = debut + " " + TraduireCle("EcnAffGrilleAbsRetEleveAu") + " " + FormaterDateHeure("dd/mm", ConvertirPlaceEnDate(l.PlaceFin)) +
            " (" + demi + ")";
}

} // namespace tvl
