// The pupil file's absences page: its form, the three displays and their switching, the totals
// lists' cells, the follow-up list over the pupil-file pupils, the title and the layout.
#include "schoollife/pupil/AbsencesElevesVS.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/VclDessin.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/PanelEleves.h"
#include "foundation/Times.h"
#include "marks/fiche/ChiffresAbsencesEleve.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/followup/CellulesSuivis.h"
#include "schoollife/followup/LignesSuivis.h"
#include "schoollife/followup/VuesSuivis.h"
#include "schoollife/pupil/RecapAbsRet.h"
#include "schoollife/pupil/RecapAbsRetEcran.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlSuivis.h"
#include "dialogs/EtatVieScolaire.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr uint8_t kEnvoiVS = kGroupeTitreSuivisEnvoi, kReponseVS = kGroupeTitreSuivisReponse, kAucunVS = kGroupeTitreSuivisAucun;
// The same width for the six width classes: Large(100) gives 100 whatever the class. This page's
// columns thus keep fixed widths while still going through AppliquerTailleVueSuivis, which picks
// an entry by class.
constexpr std::array<int, 6> Large(int l) { return {l, l, l, l, l, l}; }
// Columns of one group stand next to each other, five for the sending and then four for the
// reception, because their shared first-row title spans adjacent cells. Names must be unique, as
// widths and merges are addressed by name; title keys may repeat, as for the two date columns.
const std::array<ColonneVueSuivis, 11> kColonnesSuivisVS = {{
    {"ColDate", nullptr, "EcnAffListeSuivisParEleveDate", kEnvoiVS, false, Large(100)},
    {"ColAction", nullptr, "EcnAffListeSuivisParEleveMode", kEnvoiVS, true, Large(60)},
    {"ColLettre", nullptr, "EcnAffListeSuivisParEleveLettre", kEnvoiVS, true, Large(60)},
    {"ColAgent", nullptr, "EcnAffListeSuivisParEleveRespAdm", kEnvoiVS, false, Large(120)},
    {"ColInterlocuteur", "EcnAffListeSuivisParEleveHintRespEleve", "EcnAffListeSuivisParEleveRespEleve", kEnvoiVS, false, Large(120)},
    {"ColDateReponse", nullptr, "EcnAffListeSuivisParEleveDate", kReponseVS, true, Large(60)},
    {"ColActionReponse", nullptr, "EcnAffListeSuivisParEleveMode", kReponseVS, true, Large(60)},
    {"ColAgentReponse", "EcnAffListeSuivisParEleveHintRespAdm", "EcnAffListeSuivisParEleveRespAdm", kReponseVS, true, Large(148)},
    {"ColInterlocuteurReponse", "EcnAffListeSuivisParEleveHintRespEleve", "EcnAffListeSuivisParEleveRespEleve", kReponseVS, true, Large(60)},
    {"ColCommentaire", nullptr, "EcnAffListeSuivisParEleveCommentaire", kAucunVS, false, Large(200)},
    {"ColRA", "EcnAffListeSuivisEnCoursRegle", "EcnAffGrilleAbsRetEleveRA", kAucunVS, false, Large(50)},
}};

// The page's state, kept outside the form so that it outlasts it. ecranVS holds the addresses of
// Affichee and Fiche, so this object must stay where it is; resetting it by assignment keeps those
// addresses valid.
struct EtatAbsencesElevesVS {
    bool Affichee = false;
    // The display chosen, 1 to 3, or 0 until the page is first placed. It is kept on leaving, so
    // reopening the page returns to the same display.
    uint8_t Affichage = 0;
    // True while the period panel is docked by this page, which tells DesancrerPeriode whether it
    // is this page's to remove.
    bool PeriodeAncree = false;
    // saved while the page is open
    double DateDebut = 0, DateFin = 0;
    // the general period too: the school-life dates given back on leaving are not the displays' period
    SelectionPeriode PeriodeAvant{};
    // The value ChoixAffichageAbsRet had before the page opened, written back by SurRendre.
    uint8_t ChoixAffichage = 0;
    TFicheAbsencesElevesVS* Fiche = nullptr;
};
EtatAbsencesElevesVS etatVS;

TVyxPanel* PanneauVS(QWidget* parent, const char* nom, TAlign a) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetAlign(a);
    return p;
}

// The pupils the page is about, in selection order when pupils are the resource shown; for any
// other resource, the current pupils. The number returned decides what Actualiser shows: none, one
// and several are handled differently.
std::vector<uint32_t> ElevesVS() {
    if (SelectionRessources.Genre == kVueRessourceEleves) return SelectionRessources[kVueRessourceEleves].OrdreSelection();
    return ElevesCourants();
}

bool ElevesEnRessources() { return SelectionRessources.Genre == kVueRessourceEleves; }

std::string TexteUneDecimale(float valeur) {
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%.1f", double(valeur));
    std::string t = tampon;
    // A separator left at the null character falls back to a comma, so 2.5 gives "2,5" unless
    // another separator is set.
    std::replace(t.begin(), t.end(), '.', SeparateurDecimal ? SeparateurDecimal : ',');
    return t;
}

void AncrerPeriode(TFicheAbsencesElevesVS& f) {
    static_cast<QWidget*>(f.PanelPeriode)->show();
    // If the period panel is already docked, by this page or elsewhere, it is not taken over. The
    // flag then keeps its value, so another owner's docking is not undone later by
    // DesancrerPeriode.
    if (!etatVS.PeriodeAncree && !PanelPeriodeAncre()) {
        AfficherPanelPeriode(f.PanelPeriode, 1, false);
        etatVS.PeriodeAncree = true;
    }
}

void DesancrerPeriode(TFicheAbsencesElevesVS& f) {
    // Calling this without a docked panel merely hides PanelPeriode, so callers need not check
    // first.
    if (etatVS.PeriodeAncree) RetirerPanelPeriode();
    etatVS.PeriodeAncree = false;
    static_cast<QWidget*>(f.PanelPeriode)->hide();
}

// Rebuilds the follow-up rows for the pupils of the moment. It is called directly by Actualiser
// and also handed to DefinirListeSuivisEnFace as the list's rebuild routine. The view and the kind
// filter are set before the build, and the period passed is a default one, not the shared period.
void ReconstruireSuivisVS() {
    CreerLignesSuivis();
    EtatSuivis.Vue = kVueSuivisParEleve;
    EtatSuivis.GenreFiltre = 0;
    ConstruireLignesSuivisEleves(ElevesVS(), PeriodeSuivis{});
}

// colonne is the column's number from 1 to 5, captured when it was declared; col is the grid's
// index. The number, written as text, is also the column's name, which is how the merged cell is
// found.
void DessinerTitreTotaux(TVyxCustomList* liste, int col, int row, TRect& r, int colonne) {
    auto* sl = static_cast<TVyxStringList*>(liste);
    TCanvas& c = liste->Canvas();
    TRect t = r;
    sl->EtendreCelluleFusionnee(std::to_string(colonne), col + 1, row, t);
    c.Brush.Color = liste->FixedColor();
    c.FillRect(t);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    const char* cle = nullptr;
    switch (colonne) {
    case 1: cle = "EcnAffAbsenceVSPeriode"; break;
    case 5: cle = "EcnAffAbsenceVSRetards"; break;
    // Columns 2 to 4 share one caption in row 0 and have their own in row 1. Columns 1 and 5 use
    // the same key for both rows.
    default:
        if (row == 0) cle = "EcnAffAbsenceVSAbsences";
        else cle = colonne == 2 ? "EcnAffAbsenceVSTotal" : colonne == 3 ? "EcnAffAbsenceVSRecevables" : "EcnAffAbsenceVSNonRecevables";
        break;
    }
    DessinerTexteCentreMultiligne(c, t, TraduireCle(cle), true);
    c.Pen.Color = clGray;
    c.MoveTo(t.Left, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Top - 1);
}

std::string TexteTotaux(const TypeAffichageAbsencesVS& l, int colonne) {
    switch (colonne) {
    case 1: return l.Libelle;
    case 2: return TexteUneDecimale(l.DemiJournees);
    case 3: return TexteUneDecimale(l.Justifiees);
    case 4: return TexteUneDecimale(l.NonJustifiees);
    default: return TexteUneDecimale(l.Retards);
    }
}

// Declares one of the two totals lists: the twelve months, or the periods. AbsencesVS must be
// filled beforehand, since its NombrePeriodes sets the row count. The figures are not copied into
// the list: the cells read AbsencesVS each time they are painted.
void DeclarerTotaux(TVyxSortedStringList* l, bool mois) {
    l->SupprimerColonnes();
    for (int colonne = 1; colonne <= 5; ++colonne)
        l->AjouterColonne(
            std::to_string(colonne), 125, [colonne](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState) { DessinerTitreTotaux(liste, col, row, r, colonne); },
            nullptr,
            [colonne, mois](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
                TCanvas& c = liste->Canvas();
                c.Brush.Color = clWhite;
                c.FillRect(r);
                c.Font.SetStyle(0);
                c.Font.SetColor(clBlack);
                // With two title rows, grid row 2 is entry 0. A rank outside the filled entries
                // leaves the text empty, so the cell is painted white and nothing is read past the
                // data.
                const int rang = row - liste->FixedRows();
                std::string texte;
                if (mois && rang >= 0 && rang < 12) texte = TexteTotaux(AbsencesVS.Mois[size_t(rang)], colonne);
                if (!mois && rang >= 0 && uint32_t(rang) < AbsencesVS.NombrePeriodes) texte = TexteTotaux(AbsencesVS.Periodes[size_t(rang)], colonne);
                DessinerTexteCellule(c, r, 4, 0, texte, (colonne == 1 ? DT_LEFT : DT_RIGHT) | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
            },
            TEditionColonne(), "");
    // The shared number 1 in row 0 joins the three absence columns under a single caption.
    for (int colonne = 2; colonne <= 4; ++colonne) l->Liste->FusionnerCellule(std::to_string(colonne), 1, 0);
    l->Liste->SetRowCount(2 + (mois ? 12 : int(AbsencesVS.NombrePeriodes)));
    l->Liste->SetFixedRows(2);
    l->Liste->SetFixedCols(0);
    // No scroll bars, because Disposer makes the lists tall enough for their rows. The follow-up
    // display has to turn them on again, as it uses the same list.
    l->Liste->SetScrollBars(TScrollStyle::ssNone);
    l->Liste->SetVyxOptions(SansSelection);
}

// Describes the page to the docking helper through a set of hooks. It is built once at static
// initialisation from the addresses of etatVS's fields, so no form exists yet at that point.
TEcranAncre<TFicheAbsencesElevesVS> ecranVS = [] {
    using F = TFicheAbsencesElevesVS;
    TEcranAncre<F> e(&etatVS.Fiche, &etatVS.Affichee);
    e.Panneaux = {&F::PanelAffichageAbsencesVS};
    e.Masquer = true;
    e.MasquerAuRetour = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.FormCreate(); };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.PanelAffichageAbsencesVS->SetAlign(TAlign::alClient);
        // The first opening starts on the recap; later ones find the display left behind.
        if (etatVS.Affichage == 0) etatVS.Affichage = kAbsencesVSRecap;
        if (etatVS.Affichage == kAbsencesVSRecap && ElevesEnRessources()) AncrerPeriode(f);
        else static_cast<QWidget*>(f.PanelPeriode)->hide();
        // Without the blocker, setting the index would run CBAffichageChange and refresh the page
        // here, although SurAfficher does the refresh.
        const QSignalBlocker silence(f.CBAffichage);
        f.CBAffichage->setCurrentIndex(etatVS.Affichage - 1);
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) { f.Actualiser(); };
    // Takes down what the displays may have put in place, whichever is current: the recap, the
    // registration of the list and the docked period panel.
    e.SurRetirer = [](F& f) {
        RetirerRecapAbsRet();
        OublierListeSuivisEnFace(f.ListeAbsencesPeriodesOuSuivis);
        DesancrerPeriode(f);
    };
    e.SurRendre = [](F&) {
        // Gives back what AfficherAbsencesElevesVS saved before opening the page. The two must
        // stay paired: any further shared setting changed there needs its return here.
        DefinirPeriodeVieScolaire(etatVS.DateDebut, etatVS.DateFin);
        AffichagePeriodes.Selection = etatVS.PeriodeAvant;
        ChoixAffichageAbsRet = etatVS.ChoixAffichage;
        LibererLignesSuivis();
    };
    return e;
}();

} // namespace

// ---------------------------------------------------------------- the form

TFicheAbsencesElevesVS::TFicheAbsencesElevesVS(QWidget* owner) : TForm(owner) {
    setObjectName("FicheAbsencesElevesVS");
    SetBorderStyle(TFormBorderStyle::bsNone);
    PanelAffichageAbsencesVS = PanneauVS(this, "PanelAffichageAbsencesVS", TAlign::alNone);
    // Disposer derives its bounds from this outer panel's size, so the call it can trigger through
    // PanelAbsencesVS's own resize computes the same bounds again.
    PanelAffichageAbsencesVS->OnPostResize = [this](TObject*) { Disposer(); };
    PanelTitreAbsencesVS = PanneauVS(PanelAffichageAbsencesVS, "PanelTitreAbsencesVS", TAlign::alNone);
    PanelTitre = PanneauVS(PanelTitreAbsencesVS, "PanelTitre", TAlign::alClient);
    PanelTitre->SetAlignment(TAlignment::taLeftJustify);
    PanelTitre->Font().SetStyle(fsBold);
    PanelPeriode = PanneauVS(PanelTitreAbsencesVS, "PanelPeriode", TAlign::alRight);
    PanelPeriode->SetWidth(330);
    TVyxPanel* choix = PanneauVS(PanelTitreAbsencesVS, "PanelCBAffichage", TAlign::alRight);
    choix->SetWidth(210);
    CBAffichage = vcl::Child<QComboBox>(choix, "CBAffichage");
    CBAffichage->setGeometry(2, 0, 204, 20);
    PanelAbsencesVS = PanneauVS(PanelAffichageAbsencesVS, "PanelAbsencesVS", TAlign::alNone);
    PanelAbsencesVS->OnPostResize = [this](TObject*) { Disposer(); };
    // One list serves both the period totals and the follow-ups. Each display therefore has to
    // replace the other's columns, handlers, options and scroll bars.
    ListeAbsencesPeriodesOuSuivis = vcl::Child<TVyxSortedStringList>(PanelAbsencesVS, "ListeAbsencesPeriodesOuSuivis");
    ListeAbsencesMois = vcl::Child<TVyxSortedStringList>(PanelAbsencesVS, "ListeAbsencesMois");
    ListeAbsencesMois->Liste->SetVyxOptions(SansSelection);
    QObject::connect(CBAffichage, &QComboBox::currentIndexChanged, this, [this](int) { CBAffichageChange(); });
}

void TFicheAbsencesElevesVS::FormCreate() {
    const QSignalBlocker silence(CBAffichage);
    CBAffichage->clear();
    // The order is significant: entry i stands for display i + 1, both in SurPoser and in
    // CBAffichageChange. A new entry must agree with the kAbsencesVS constants.
    for (const char* cle : {"EcnAffAbsenceVSRecapitulatifParEleve", "EcnAffAbsenceVSSuivis", "EcnAffAbsenceVSCumulParPeriode"})
        CBAffichage->addItem(AnsiToQString(TraduireCle(cle)));
}

void TFicheAbsencesElevesVS::CBAffichageChange() {
    const int i = CBAffichage->currentIndex();
    // An index of -1 becomes display 1, and index 2 becomes display 3, so Affichage never goes
    // back to 0 here.
    etatVS.Affichage = uint8_t(std::clamp(i + 1, 1, 3));
    // The period panel is docked or removed before the refresh, because Actualiser ends in
    // Disposer, which lays that panel out according to PeriodeAncree.
    if (etatVS.Affichage == kAbsencesVSRecap && ElevesEnRessources()) AncrerPeriode(*this);
    else DesancrerPeriode(*this);
    Actualiser();
}

// Refreshes the whole page from the current pupils. The first part prepares the chosen display and
// clears away the others; the second sets the title and decides whether the body is visible; the
// layout comes last. It can be called repeatedly, each branch setting its state anew.
void TFicheAbsencesElevesVS::Actualiser() {
    const std::vector<uint32_t> eleves = ElevesVS();
    TVyxSortedStringList* liste = ListeAbsencesPeriodesOuSuivis;
    // Outside the follow-up display the list must no longer be registered as the follow-ups' list,
    // or a rebuild of the rows would act on a list showing something else.
    if (etatVS.Affichage != kAbsencesVSSuivis) OublierListeSuivisEnFace(liste);
    if (etatVS.Affichage == kAbsencesVSPeriodes) {
        RetirerRecapAbsRet();
        {
            TTableStockage* te = UniteEleves().Table();
            TPositionSauvee garde(te);
            // The figures exist for exactly one pupil, made the current record first. In the other
            // cases AbsencesVS is emptied, so the totals of the pupil shown before do not remain.
            // The inner block ends garde's hold on the pupils' position before the lists are
            // declared.
            if (te && eleves.size() == 1 && StockageAllerAuRecord(te, eleves.front())) DefinirLibellesPeriodesClasse();
            else AbsencesVS = ChiffresAbsencesVS{};
        }
        // Removes the handlers left by the follow-up display. Otherwise the row walk, clicks and
        // deletion would still work on follow-up rows while the list shows totals.
        liste->SurAccederAuPremier = nullptr;
        liste->SurAvancer = nullptr;
        liste->SurSauverPointeurs = nullptr;
        liste->SurRestaurerPointeurs = nullptr;
        liste->SurSelection = nullptr;
        liste->SurSuppression = nullptr;
        liste->SurRequeteSuppression = nullptr;
        liste->SurAccederInfoFantome = nullptr;
        liste->Liste->OnMouseUp = nullptr;
        liste->Liste->OnMouseMove = nullptr;
        DeclarerTotaux(liste, false);
        DeclarerTotaux(ListeAbsencesMois, true);
        liste->Liste->SetVyxOptions(SansSelection);
        // The totals lists are shown for a single pupil and hidden for none or several.
        static_cast<QWidget*>(liste)->setVisible(eleves.size() == 1);
        static_cast<QWidget*>(ListeAbsencesMois)->setVisible(eleves.size() == 1);
        static_cast<QWidget*>(PanelPeriode)->hide();
    } else if (etatVS.Affichage == kAbsencesVSSuivis) {
        RetirerRecapAbsRet();
        // The selection holds positions in the rows about to be rebuilt, so it is cleared before
        // they change.
        liste->ViderSelection();
        ReconstruireSuivisVS();
        // false: the walk saves and restores the follow-ups' cursor but not the pupils'.
        BrancherParcoursVueSuivis(liste, false);
        // Set after BrancherParcoursVueSuivis, which leaves this event alone. It brings the
        // follow-ups table to the record of the first selected row; a row whose NumeroSuivi is 0
        // has no record to go to, and the cursor stays.
        liste->SurSelection = [liste](TObject*) {
            const std::vector<LigneSuivi> lignes = LignesSelectionneesSuivis(liste);
            if (lignes.empty()) return;
            if (TTableStockage* t = UniteSuivis().Table(); t && lignes.front().NumeroSuivi) StockageAllerAuRecord(t, lignes.front().NumeroSuivi);
        };
        DefinirListeSuivisEnFace(liste, ReconstruireSuivisVS, {}, true);
        DeclarerColonnesVueSuivis(liste, kColonnesSuivisVS, true);
        // The right to edit is evaluated at each refresh, so a change of mode shows at the next
        // one.
        DefinirEditionVueSuivis(liste, EditionPermiseVueSuivis());
        DefinirLignesListeSuivis(liste, "", "");
        // Undoes the ssNone that DeclarerTotaux leaves on this shared list.
        liste->Liste->SetScrollBars(TScrollStyle::ssBoth);
        static_cast<QWidget*>(liste)->show();
        static_cast<QWidget*>(ListeAbsencesMois)->hide();
        static_cast<QWidget*>(PanelPeriode)->hide();
    } else {
        static_cast<QWidget*>(liste)->hide();
        static_cast<QWidget*>(ListeAbsencesMois)->hide();
        // A recap already in place is refreshed; a second one is not created on top of it.
        if (RecapAbsRetAffiche()) ActualiserRecapAbsRet();
        else AfficherRecapAbsRetFicheEleve(PanelAbsencesVS);
    }

    if (etatVS.Affichage == kAbsencesVSRecap && eleves.size() >= 2) {
        // the recap's own message stands in the page; the title would name one pupil of several
        static_cast<QWidget*>(PanelAbsencesVS)->show();
        PanelTitre->SetCaption("");
    } else {
        // Back to black first, since an earlier refresh may have left the title red or blue.
        PanelTitre->Font().SetColor(clBlack);
        if (eleves.empty()) {
            static_cast<QWidget*>(PanelAbsencesVS)->hide();
            PanelTitre->Font().SetColor(clRed);
            const int genre = SelectionRessources.Genre;
            // Asks for a pupil when pupils are the resource, or when something is already selected
            // in the current resource. With nothing selected, it asks for a group if groups are
            // the resource and for a class otherwise.
            const char* cle = genre == kVueRessourceEleves || SelectionRessources[genre].Nombre() > 0 ? "EcnAffAbsenceVSSelectionnezUnEleve"
                              : genre == kVueRessourceGroupes                                        ? "EcnAffAbsenceVSSelectionnezUnGroupe"
                                                                                                     : "EcnAffAbsenceVSSelectionnezUneClasse";
            PanelTitre->SetCaption("  " + TraduireCle(cle));
        } else if (eleves.size() == 1) {
            const std::optional<Eleve> eleve = LireEnregistrement<Eleve>(eleves.front());
            // A pupil whose record cannot be read counts as not historical, and the page stays
            // visible.
            const bool historique = eleve && eleve->Historique != 0;
            if (historique) {
                static_cast<QWidget*>(PanelAbsencesVS)->hide();
                PanelTitre->Font().SetColor(clBlue);
                PanelTitre->SetCaption("  " + TraduireCle("EcnAffAbsenceVSAucuneInfoDisponible"));
            } else {
                static_cast<QWidget*>(PanelAbsencesVS)->show();
                std::string nom;
                FormaterNomEleve(eleves.front(), 4, nom);
                PanelTitre->SetCaption("  " + TraduireCle("EcnAffAbsenceVSTitrePanel") + " " + nom);
            }
        } else {
            static_cast<QWidget*>(PanelAbsencesVS)->show();
            PanelTitre->SetCaption("  " + std::to_string(eleves.size()) + " " + TraduireCle("EcnAffAbsenceVSTitrePanelMulti"));
        }
    }
    // Last, because the layout depends on the display and on the number of periods set above.
    Disposer();
}

// ---------------------------------------------------------------- layout

void TFicheAbsencesElevesVS::Disposer() {
    // Places everything from the outer panel's current size. A panel of 500 by 400 gives a title
    // band of 20 and, from y 25, a body of 496 by 375; the max calls keep sizes from going
    // negative while the panel is still tiny.
    const int largeur = PanelAffichageAbsencesVS->Width(), hauteur = PanelAffichageAbsencesVS->Height();
    PanelTitreAbsencesVS->SetBounds(0, 0, largeur, 20);
    PanelTitreAbsencesVS->Realign();
    PanelAbsencesVS->SetBounds(2, 25, std::max(0, largeur - 4), std::max(0, hauteur - 25));
    // The period panel is laid out just when this page docked it; one docked elsewhere is left to
    // its holder.
    if (etatVS.PeriodeAncree) DisposerPanelPeriode(false, false);
    // Bounded to 10 and not to 6 as in ClasseLargeurSuivis: this class selects a font size, not an
    // entry of Largeurs. The row height follows the window's height class instead.
    const int classe = std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4, 1, 10);
    const int hauteurLigne = HauteurLigneListe(std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseHauteur : 4, 1, 10));
    TVyxSortedStringList* liste = ListeAbsencesPeriodesOuSuivis;
    if (etatVS.Affichage == kAbsencesVSPeriodes) {
        for (TVyxSortedStringList* l : {liste, ListeAbsencesMois}) {
            l->Liste->Font().SetSize(TaillePoliceListe(classe));
            l->Liste->SetDefaultRowHeight(hauteurLigne);
            l->EcrireLargeurColonneNommee("1", 125);
            for (const char* n : {"2", "3", "4", "5"}) l->EcrireLargeurColonneNommee(n, 90);
        }
        const int l = liste->CalculerLargeurTotale() + 6;
        // One row per period plus the two title rows, each a pixel taller than its height. With
        // rows of 19 and 3 periods, h is 20 * 5 + 8 = 108, so the months list starts at y 132. Its
        // own height counts 15 rows: twelve months, two title rows and one to spare.
        const int h = (hauteurLigne + 1) * (int(AbsencesVS.NombrePeriodes) + 2) + 8;
        liste->SetBounds(8, 4, l, h);
        ListeAbsencesMois->SetBounds(8, 4 + h + 20, l, (hauteurLigne + 1) * 15);
        liste->Disposer();
        ListeAbsencesMois->Disposer();
    } else if (etatVS.Affichage == kAbsencesVSSuivis) {
        AppliquerTailleVueSuivis(liste, kColonnesSuivisVS);
        // Must follow AppliquerTailleVueSuivis, which sets the default height by width class; here
        // it is brought back to 19.
        liste->Liste->SetDefaultRowHeight(19);
        liste->SetBounds(8, 4, std::max(0, PanelAbsencesVS->Width() - 2 - 8), std::max(0, PanelAbsencesVS->Height() - 20));
        liste->Disposer();
    } else {
        DisposerRecapAbsRet();
    }
}

// ---------------------------------------------------------------- the page's routines

void AfficherAbsencesElevesVS(QWidget* hote) {
    // A second call while the page is open must stop here: it would save the values the page
    // itself has set, and the original ones would be lost on leaving.
    if (etatVS.Affichee) return;
    etatVS.DateDebut = VieScolaire.DateDebut;
    etatVS.DateFin = VieScolaire.DateFin;
    etatVS.PeriodeAvant = AffichagePeriodes.Selection;
    const CalendrierBase cal = LireCalendrier();
    // The shared dates are widened to the whole calendar, and the absence kind choice replaced
    // below, before the page is shown, because its first refresh works with them.
    DefinirPeriodeVieScolaire(cal.PremierJour, cal.DernierJour);
    etatVS.ChoixAffichage = ChoixAffichageAbsRet;
    ChoixAffichageAbsRet = kRecapAbsencesEtRetards;
    ecranVS.Afficher(hote);
}

void RetirerAbsencesElevesVS() { ecranVS.Retirer(); }

void ActualiserAbsencesElevesVS() {
    // FicheAffichee gives null while the page is not shown, and the call then does nothing.
    if (TFicheAbsencesElevesVS* f = ecranVS.FicheAffichee()) f->Actualiser();
}

void DisposerAbsencesElevesVS() {
    if (TFicheAbsencesElevesVS* f = ecranVS.FicheAffichee()) f->Disposer();
}

TFicheAbsencesElevesVS* FicheAbsencesElevesVS() { return ecranVS.FicheAffichee(); }
uint8_t AffichageAbsencesElevesVS() { return etatVS.Affichage; }

void InitialiserAbsencesElevesVS() {
    // Registers the page's four routines under its screen number: show, remove, refresh and lay
    // out. The refresh receives an integer that it ignores, since Actualiser reads the shared
    // selection itself.
    InscrireEcranFicheEleve(kEcranAbsencesVieScolaire, VueEcran(AfficherAbsencesElevesVS, RetirerAbsencesElevesVS,
                                                                [](int32_t) { ActualiserAbsencesElevesVS(); }, DisposerAbsencesElevesVS));
}

void FinaliserAbsencesElevesVS() {
    // Before the reset: the helper reaches the form through etatVS.Fiche, and clearing the state
    // first would make it lose the form.
    ecranVS.Finaliser();
    etatVS = {};
}

} // namespace tvl
