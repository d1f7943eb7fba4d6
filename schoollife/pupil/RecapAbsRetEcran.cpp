// The per-pupil recap's form, its docking in the recaps host and in the pupil file, its lists with
// their columns, titles, sorts and hints, the subject detail of the selected absence, and the layout.
#include "schoollife/pupil/RecapAbsRetEcran.h"

#include <QComboBox>
#include <QGroupBox>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/PeriodeAbsence.h"
#include "dialogs/ReglagesListeSelection.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "schoollife/pupil/ImpRecapAbsRetListe.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "dialogs/EtatVieScolaire.h"

namespace tvl {

using namespace vcl;

namespace {

// Shared by the total row under the absences and by the three total panels, so that the totals of
// every list look alike.
constexpr TColor kCouleurTotalRecapAbsRet = 15786495;
// Background of the "selected" column in the subject detail while there isn't exactly one absence
// selected; the column is then left blank as well.
constexpr TColor kCouleurGriseRecapAbsRet = 14869218;
constexpr uint32_t kFormatGaucheRecapAbsRet = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_END_ELLIPSIS;
constexpr uint32_t kFormatCentreRecapAbsRet = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
// A sort column name read back from a list is cut to this length before it is stored or looked up.
// The longest name declared here has five characters, so the cut can't damage one.
constexpr size_t kLongueurNomColonneRecapAbsRet = 30;

// Nom is the key that drawing, sorts, hints and saved state all use; Titre and Hint are
// translation keys, translated when the columns are declared or drawn. A column without a hint
// must carry "" and not a null pointer, because DeclarerColonnes tests the first character of
// Hint.
struct ColonneRecapAbsRet {
    const char* Nom;
    const char* Titre;
    const char* Hint;
};
// The order here is the order on screen, and it isn't that of the numbers in the names: 5_A comes
// last, after 8_A. Disposer gives its widths by position, so moving a line means moving its width
// too. The three statuses must stay side by side under their shared title, and the first entry is
// the fallback sort column.
constexpr ColonneRecapAbsRet kColonnesAbsences[] = {
    {"1_A", "EcnAffGrilleAbsenceEleveDate", ""},
    {"2_A", "EcnAffGrilleAbsenceEleveMotif", ""},
    {"3_A", "EcnAffGrilleAbsenceEleveHeuresCours", "EcnAffGrilleAbsenceEleveHintHCours"},
    {"4_A", "EcnAffRecapAbsRetNDemiJournee", ""},
    {"6_A", "EcnAffGrilleAbsenceEleveRecevable", "EcnAffGrilleAbsenceEleveHintRecevable"},
    {"7_A", "EcnAffGrilleAbsenceEleveHorsEtablissement", "EcnAffGrilleAbsenceEleveHintHorsEtab"},
    {"8_A", "EcnAffGrilleAbsenceEleveSante", ""},
    {"5_A", "EcnAffRecapAbsRetReglee", "EcnAffGrilleAbsenceEleveHintRA"},
};
// Disposer hands out six widths in this same order. 4_R is drawn in bold, 5_R as a coloured square
// with its label and 6_R as a tick; these treatments are tied to the names in DeclarerColonnes.
constexpr ColonneRecapAbsRet kColonnesRetards[] = {
    {"1_R", "EcnAffGrilleAbsRetEleveDate", ""},    {"2_R", "EcnAffRecapAbsRetHDebut", ""},
    {"3_R", "EcnAffRecapAbsRetDuree", ""},         {"4_R", "EcnAffGrilleAbsRetEleveMatiere", ""},
    {"5_R", "EcnAffGrilleAbsRetEleveMotif", ""},   {"6_R", "EcnAffGrilleAbsRetEleveRA", ""},
};
constexpr ColonneRecapAbsRet kColonnesRepas[] = {
    {"1_AR", "EcnAffGrilleAbsRetEleveDate", ""},
    {"2_AR", "EcnAffGrilleAbsRetEleveRA", ""},
};
// Each name here is matched to a field of the infirmary visit in TexteCellule; a new column
// without a branch there would stay blank.
constexpr ColonneRecapAbsRet kColonnesInfirmerie[] = {
    {"1_INF", "EcnAffRecapAbsRetDate", ""},           {"2_INF", "EcnAffRecapAbsRetMatiere", ""},
    {"3_INF", "EcnAffRecapAbsRetDuree", ""},          {"4_INF", "EcnAffRecapAbsRetAccompagnateur", ""},
    {"5_INF", "EcnAffRecapAbsRetCommentaire", ""},
};
// The drawing of this list goes by index and not by name: 0 is the subject, 1 the minutes of the
// selected absence, 2 the minutes of all absences. Reordering the entries would put values under
// the wrong titles.
constexpr ColonneRecapAbsRet kColonnesDetail[] = {
    {"1_D", "EcnAffRecapAbsRetListeAbsenceDetailMatiere", ""},
    {"2_D", "EcnAffRecapAbsRetListeAbsenceDetailSelectionne", "EcnAffRecapAbsRetHintSelec"},
    {"3_D", "EcnAffRecapAbsRetListeAbsenceDetailTot", "EcnAffRecapAbsRetHintTot"},
};
// Five cells stand under the eight absence columns: the first four line up one to one, and the
// fifth takes the width of the last four.
constexpr const char* kColonnesTotal[] = {"1_tot", "2_tot", "3_tot", "4_tot", "5_tot"};

// There is a single state for the whole screen, whether it sits in the recaps host or in the pupil
// file. The two uses therefore exclude each other: the second one asked for is refused while the
// first is displayed.
struct EtatRecapAbsRetEcran {
    // Handed by address to the docking helper and read by both display routines, which return at
    // once when it is true.
    bool Affichee = false;
    // True when the screen is docked in the pupil file. It has to be set before the docking
    // starts, because FormCreate and the docking hooks choose their branch from it.
    bool DansFiche = false;
    // The kind of resource selected before the recap switched the selection to classes. FormCreate
    // saves it, and the removal from the recaps host puts it back.
    int GenreRessourceAvant = 0;
    TFicheAffichageRecapAbsRet* Fiche = nullptr;
    // the saved sort columns: absences, lateness, missed meals, infirmary visits
    std::array<std::string, 4> Tris{"1_A", "1_R", "1_AR", "1_INF"};
    // Raised while DeclarerColonnes puts a saved sort column back, so that the sort handler of the
    // list doesn't take that for a click by the user.
    bool PlacementTri = false;
};
// Two of its fields are given by address to ecranRecapAbsRet below. FinaliserRecapAbsRetEcran
// resets it by assigning a blank value, which leaves those addresses valid.
EtatRecapAbsRetEcran etatRecapAbsRet;

// Gives the slot of Tris for a kind of event, in the order absences, lateness, missed meals,
// infirmary. A kind without a list here falls back on slot 0, the one of the absences.
size_t IndiceTri(uint8_t genre) {
    switch (genre) {
    case kEvenementRetard: return 1;
    case kEvenementRepas: return 2;
    case kEvenementPassage: return 3;
    default: return 0;
    }
}

TVyxPanel* PanneauRecapAbsRet(QWidget* parent, const char* nom, TAlign a) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetAlign(a);
    return p;
}

// A title is a top-aligned panel 22 pixels high. Disposer reads that height to place the list
// beneath it: 22 + 3 puts the top of the list at 25.
TVyxPanel* TitreRecapAbsRet(QWidget* parent, const char* nom) {
    TVyxPanel* p = PanneauRecapAbsRet(parent, nom, TAlign::alTop);
    p->SetHeight(22);
    p->SetAlignment(TAlignment::taLeftJustify);
    p->Font().SetStyle(fsBold);
    return p;
}

// The 10 by 14 size is just a starting point; automatic sizing then adapts the label to its
// caption.
vcl::TLabel* LibelleRecapAbsRet(QWidget* parent, const char* nom, int x, int y) {
    vcl::TLabel* l = vcl::Child<vcl::TLabel>(parent, nom);
    l->SetBounds(x, y, 10, 14);
    l->SetAutoSize(true);
    return l;
}

// Size class of the main window, 4 when there is no layout to read. The clamp to 1..10 protects
// the width tables, which are indexed by class - 1: a class of 0 becomes 1 and reads index 0, a
// class of 12 becomes 10 and reads index 9.
int ClasseLargeurRecapAbsRet() { return std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4, 1, 10); }
// Same rule for the height; this class decides the row height of the lists, whereas the width
// class decides their column widths and font size.
int ClasseHauteurRecapAbsRet() { return std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseHauteur : 4, 1, 10); }

// Widths by width size class 1 to 10.
using LargeursRecapAbsRet = std::array<int, 10>;
// The three tables are read at the same index. For class 4, index 3 gives 160 for a date, 110 for
// a text and 62 for a short column.
constexpr LargeursRecapAbsRet kLargeursDate = {120, 130, 140, 160, 190, 210, 230, 250, 270, 290};
constexpr LargeursRecapAbsRet kLargeursTexte = {80, 90, 100, 110, 120, 130, 150, 170, 190, 210};
constexpr LargeursRecapAbsRet kLargeursCourt = {45, 50, 55, 62, 70, 75, 80, 85, 90, 95};

// Without any lesson in the base the detail by subject isn't displayed, and ActualiserTitres gives
// no place to it.
bool BaseAvecCours() { return CompterCours() > 0; }

// Tells "no missed meal" apart from "takes no meals here": half-boarders and boarders are the ones
// who can miss one. A pupil whose record can't be read counts as having no meals.
bool EleveAvecRepas(uint32_t eleve) {
    const auto e = LireEnregistrement<Eleve>(eleve);
    return e && (RegimeEleveDonneEstDemiPension(e->AnneeCourante.Regime) || RegimeEleveDonneEstInternat(e->AnneeCourante.Regime));
}

// Serves the title cells of the event lists and of the detail. The list is cast without a check,
// so it must be given lists derived from TVyxStringList.
void DessinerTitre(TVyxCustomList* liste, int col, int row, TRect& r, const std::string& nom, const char* cle) {
    auto* sl = static_cast<TVyxStringList*>(liste);
    TCanvas& c = liste->Canvas();
    TRect t = r;
    // Enlarges the copy t to the whole merged cell, so the caption is centred over it and the fill
    // covers it entirely; r keeps the cell's own limits.
    sl->EtendreCelluleFusionnee(nom, col + 1, row, t);
    c.Brush.Color = liste->FixedColor();
    c.FillRect(t);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    // the three statuses share the caption of their upper row
    const bool statut = nom == "6_A" || nom == "7_A" || nom == "8_A";
    // A status column has two titles: row 0 gets the shared caption, row 1 its own. For 6_A, row 0
    // shows the text of "EcnAffGrilleAbsenceEleveStatuts" and row 1 that of the key passed in.
    DessinerTexteCentreMultiligne(c, t, TraduireCle(statut && row == 0 ? "EcnAffGrilleAbsenceEleveStatuts" : cle), liste->isEnabled());
    c.Pen.Color = clGray;
    // Draws just the bottom and right edges, one pixel inside the cell. The neighbours supply the
    // other two edges, which keeps the lines between titles from doubling.
    c.MoveTo(t.Left, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Top - 1);
}

// Draws a square in the reason's colour, then its label to the right. In a cell at 0,0 with a
// height of 20, the square runs from 3 to 17 vertically and from 2 to 16 horizontally, and the
// text starts at 19. The side is at least 6 pixels, so that the colour stays visible in very low
// rows.
void DessinerCarreMotif(TCanvas& c, const TRect& r, const MotifLigneRecap& m) {
    TRect carre = r;
    carre.Left += 2;
    carre.Top += 3;
    carre.Bottom -= 3;
    carre.Right = carre.Left + std::max(6, carre.Bottom - carre.Top);
    // A row whose reason doesn't exist keeps the square, filled with white, so the labels of the
    // column stay aligned.
    c.Brush.Color = m.Existe ? TColor(m.Couleur) : clWhite;
    c.FillRect(carre);
    c.Pen.Color = clGray;
    c.MoveTo(carre.Left, carre.Top);
    c.LineTo(carre.Right, carre.Top);
    c.LineTo(carre.Right, carre.Bottom);
    c.LineTo(carre.Left, carre.Bottom);
    c.LineTo(carre.Left, carre.Top);
    TRect reste = r;
    reste.Left = carre.Right + 3;
    c.Brush.Color = clWhite;
    DessinerTexteCellule(c, reste, 1, 0, m.Libelle, kFormatGaucheRecapAbsRet);
}

// Centres the tick in the cell: a 12-pixel image in a 62-pixel column starts 25 pixels from the
// left edge. If the image can't be loaded, the cell simply stays empty.
void DessinerCoche(TCanvas& c, const TRect& r) {
    const QImage coche = LoadResource("CHECK", TResourceType::Bitmap);
    if (coche.isNull()) return;
    c.Draw(r.Left + (r.Right - r.Left - coche.width()) / 2, r.Top + (r.Bottom - r.Top - coche.height()) / 2, coche);
}

// Single source of the pupils for the refresh, the titles, the half-day total and the printout. In
// the pupil file it is the ordered selection of that file, provided the selection is on pupils; in
// all other cases it is the current pupils.
std::vector<uint32_t> ElevesDuRecap() {
    if (etatRecapAbsRet.DansFiche && SelectionRessources.Genre == kVueRessourceEleves) return SelectionRessources[kVueRessourceEleves].OrdreSelection();
    return ElevesCourants();
}

// Describes how the form is docked and undocked, as hooks called by the helper. What SurPoser
// borrows from the recaps host, SurRetirer gives back, so a change to one of them usually needs
// its counterpart in the other.
TEcranAncre<TFicheAffichageRecapAbsRet> ecranRecapAbsRet = [] {
    using F = TFicheAffichageRecapAbsRet;
    TEcranAncre<F> e(&etatRecapAbsRet.Fiche, &etatRecapAbsRet.Affichee);
    e.Panneaux = {&F::PanelAffichageRecapAbsRet};
    e.Masquer = true;
    e.MasquerAuRetour = true;
    e.MontrerAuRetour = true;
    // The preparation that depends on the destination is done here and not in the constructor:
    // FormCreate reads DansFiche to know what to fill.
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.FormCreate(); };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.PanelAffichageRecapAbsRet->SetAlign(TAlign::alClient);
        // In the pupil file nothing is borrowed from a host. The form shows its own title with the
        // half-day choice, and the event and class filters stay hidden, since the choice is fixed
        // and the pupils come from the file.
        if (etatRecapAbsRet.DansFiche) {
            VueDossierEleveAffichee = true;
            static_cast<QWidget*>(f.PanelTitreAbsence)->show();
            static_cast<QWidget*>(f.PanelChoix)->show();
            static_cast<QWidget*>(f.PanelCBAbsRet)->hide();
            static_cast<QWidget*>(f.PanelComboClasse)->hide();
            f.PanelTitreRetard->Font().SetColor(f.PanelTitreAbsence->Font().Color());
            return;
        }
        // From here on, the recaps host. The view is declared first, then the host form is
        // fetched; without that form there is nothing to borrow and the hook stops.
        DefinirVueStatAbsenceRetard(kVueRecapAbsRet);
        TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
        if (!hote) return;
        static_cast<QWidget*>(hote->PanelTitreEtChoixComptabilisationAffichageStatistiques)->hide();
        AfficherPanelElevesSelection(hote->PanelCriteresOuListe);
        ConfigurerOptionsPanelElevesSelection(false);
        // The strip is opened to 30 pixels to hold the 28-pixel filter panel; SurRetirer closes it
        // again by setting 0.
        hote->PanelChoixStatistiques->SetHeight(30);
        // The two filter panels move into the host's own panels. A Qt widget is destroyed along
        // with its parent, so they must return to the form before the host goes away.
        f.PanelCBAbsRet->SetParent(hote->PanelChoixStatistiques);
        f.PanelCBAbsRet->SetAlign(TAlign::alClient);
        static_cast<QWidget*>(f.PanelCBAbsRet)->show();
        f.PanelComboClasse->SetParent(hote->PanelCriteresOuListe);
        f.PanelComboClasse->SetAlign(TAlign::alTop);
        static_cast<QWidget*>(f.PanelComboClasse)->show();
        hote->PanelBoutonLigneColonne->SetVisible(false);
    };
    // The contents are read once the form is in place. The pupils panel is refreshed in the recaps
    // host alone, as the pupil file doesn't use it.
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        f.Actualiser();
        if (!etatRecapAbsRet.DansFiche) ActualiserPanelElevesSelection(true);
    };
    // Undoes what SurPoser did, following the same two branches. DansFiche must still hold its
    // value here, which is why it is SurRendre, and not this hook, that clears it.
    e.SurRetirer = [](F& f) {
        if (etatRecapAbsRet.DansFiche) {
            VueDossierEleveAffichee = false;
            static_cast<QWidget*>(f.PanelChoix)->hide();
            return;
        }
        // Zero stands for no pupil, the same value Actualiser passes when there isn't exactly one.
        DefinirElevePeriodeAbsence(0);
        TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
        // Taken back even when the host form can't be found any more. The alignment is dropped
        // first, so that the panels don't come to occupy the form as they did the host.
        for (TVyxPanel* p : {f.PanelCBAbsRet, f.PanelComboClasse}) {
            p->SetAlign(TAlign::alNone);
            p->SetParent(&f);
        }
        if (hote) {
            hote->PanelChoixStatistiques->SetHeight(0);
            static_cast<QWidget*>(hote->PanelTitreEtChoixComptabilisationAffichageStatistiques)->show();
        }
        RetirerPanelElevesSelection();
        // Gives the selection back the kind of resource that FormCreate had set aside.
        SelectionRessources.Genre = etatRecapAbsRet.GenreRessourceAvant;
    };
    // Releases the table of event rows, then resets the host's view if that is where the screen
    // was. DansFiche is cleared last because the line before still needs it.
    e.SurRendre = [](F&) {
        LignesEvenementsLibererTable();
        if (!etatRecapAbsRet.DansFiche) DefinirVueStatAbsenceRetard(kVueStatAucune);
        etatRecapAbsRet.DansFiche = false;
    };
    return e;
}();

} // namespace

// ---------------------------------------------------------------- the form

TFicheAffichageRecapAbsRet::TFicheAffichageRecapAbsRet(QWidget* owner) : TForm(owner) {
    // The constructor creates the controls and connects their handlers, nothing more. Texts,
    // choices and the class selection come from FormCreate, and the columns of the lists from
    // DeclarerColonnes at each refresh.
    setObjectName("FicheAffichageRecapAbsRet");
    SetBorderStyle(TFormBorderStyle::bsNone);
    PanelAffichageRecapAbsRet = PanneauRecapAbsRet(this, "PanelAffichageRecapAbsRet", TAlign::alNone);
    TVyxPanel* fond = PanelAffichageRecapAbsRet;
    LabelTitrePanelAffichageRecapAbsRet = vcl::Child<vcl::TLabel>(fond, "LabelTitrePanelAffichageRecapAbsRet");
    LabelTitrePanelAffichageRecapAbsRet->SetAlign(TAlign::alTop);
    LabelTitrePanelAffichageRecapAbsRet->SetWordWrap(true);
    static_cast<QWidget*>(LabelTitrePanelAffichageRecapAbsRet)->hide();
    PanelAffichageDesListes = PanneauRecapAbsRet(fond, "PanelAffichageDesListes", TAlign::alClient);
    // Each resize redoes the layout. Those that occur before the event rows exist have no effect,
    // because Disposer then returns at once.
    PanelAffichageDesListes->OnPostResize = [this](TObject*) { Disposer(); };

    PanelListeAbsences = PanneauRecapAbsRet(PanelAffichageDesListes, "PanelListeAbsences", TAlign::alTop);
    PanelTitreAbsence = TitreRecapAbsRet(PanelListeAbsences, "PanelTitreAbsence");
    PanelChoix = PanneauRecapAbsRet(PanelTitreAbsence, "PanelChoix", TAlign::alRight);
    PanelChoix->SetWidth(220);
    ComboChoixComptabilisation = vcl::Child<QComboBox>(PanelChoix, "ComboChoixComptabilisation");
    ComboChoixComptabilisation->setGeometry(4, 0, 210, 22);
    ListeRecapAbsence = vcl::Child<TVyxSortedStringList>(PanelListeAbsences, "ListeRecapAbsence");
    ListeRecapTotAbsence = vcl::Child<TVyxSortedStringList>(PanelListeAbsences, "ListeRecapTotAbsence");
    LabelDetailParMatiere = LibelleRecapAbsRet(PanelListeAbsences, "LabelDetailParMatiere", 0, 0);
    ListeAbsenceDetailParMatiere = vcl::Child<TVyxSortedStringList>(PanelListeAbsences, "ListeAbsenceDetailParMatiere");

    // Absences and missed meals are stacked from the top, while lateness and infirmary both ask
    // for the remaining space. The last two don't compete, since MontrerPanneauxDuChoix shows at
    // most one of them.
    PanelListeAbsenceRepas = PanneauRecapAbsRet(PanelAffichageDesListes, "PanelListeAbsenceRepas", TAlign::alTop);
    PanelTitreAbsenceRepas = TitreRecapAbsRet(PanelListeAbsenceRepas, "PanelTitreAbsenceRepas");
    ListeRecapAbsenceRepas = vcl::Child<TVyxSortedStringList>(PanelListeAbsenceRepas, "ListeRecapAbsenceRepas");
    PanelTotaliteAbsenceRepas = PanneauRecapAbsRet(PanelListeAbsenceRepas, "PanelTotaliteAbsenceRepas", TAlign::alNone);
    PanelListeRetards = PanneauRecapAbsRet(PanelAffichageDesListes, "PanelListeRetards", TAlign::alClient);
    PanelTitreRetard = TitreRecapAbsRet(PanelListeRetards, "PanelTitreRetard");
    ListeRecapRetard = vcl::Child<TVyxSortedStringList>(PanelListeRetards, "ListeRecapRetard");
    PanelTotaliteRetard = PanneauRecapAbsRet(PanelListeRetards, "PanelTotaliteRetard", TAlign::alNone);
    PanelListeInfirmerie = PanneauRecapAbsRet(PanelAffichageDesListes, "PanelListeInfirmerie", TAlign::alClient);
    PanelTitreInfirmerie = TitreRecapAbsRet(PanelListeInfirmerie, "PanelTitreInfirmerie");
    ListeRecapInfirmerie = vcl::Child<TVyxSortedStringList>(PanelListeInfirmerie, "ListeRecapInfirmerie");
    PanelTotaliteInfirmerie = PanneauRecapAbsRet(PanelListeInfirmerie, "PanelTotaliteInfirmerie", TAlign::alNone);
    for (TVyxPanel* p : {PanelTotaliteAbsenceRepas, PanelTotaliteRetard, PanelTotaliteInfirmerie}) p->SetAlignment(TAlignment::taLeftJustify);

    // This panel and the class panel are children of the form itself, outside the main panel,
    // because they are lent to the recaps host while the main panel is docked on its own.
    PanelCBAbsRet = PanneauRecapAbsRet(this, "PanelCBAbsRet", TAlign::alNone);
    PanelCBAbsRet->SetBounds(0, 0, 250, 28);
    ComboChoixAbsRet = vcl::Child<QComboBox>(PanelCBAbsRet, "ComboChoixAbsRet");
    ComboChoixAbsRet->setGeometry(4, 3, 240, 22);

    PanelComboClasse = PanneauRecapAbsRet(this, "PanelComboClasse", TAlign::alNone);
    PanelComboClasse->SetBounds(0, 0, 250, 48);
    GroupBoxCriteres = vcl::Child<QGroupBox>(PanelComboClasse, "GroupBoxCriteres");
    GroupBoxCriteres->setGeometry(2, 2, 246, 42);
    BtnSelectionClasses = vcl::Child<TVyxSpeedButton>(GroupBoxCriteres, "BtnSelectionClasses");
    BtnSelectionClasses->SetBounds(4, 18, 18, 16);
    BtnSelectionClasses->SetCaption("...");
    LabelClasses = LibelleRecapAbsRet(GroupBoxCriteres, "LabelClasses", 26, 19);
    LabelClassesChoisies = LibelleRecapAbsRet(GroupBoxCriteres, "LabelClassesChoisies", 80, 19);

    // Settings common to the four lists of events. The total row and the subject detail are set
    // apart below, as they have neither sorts nor event rows of their own.
    for (TVyxSortedStringList* l : {ListeRecapAbsence, ListeRecapAbsenceRepas, ListeRecapRetard, ListeRecapInfirmerie}) {
        l->SetNombreTris(1);
        l->Liste->SetScrollBars(TScrollStyle::ssVertical);
        l->Liste->ShowHint = true;
        l->Liste->ShowVyxHint = true;
        l->Liste->Ctl3D = false;
        // only one absence at a time is chosen; the other lists choose none
        l->Liste->SetVyxOptions(l == ListeRecapAbsence ? 0 : SansSelection);
        // The kind of event is fixed per list and captured by value, so the handlers below still
        // know it long after this loop has ended. The infirmary list is the remaining case.
        const uint8_t genre = l == ListeRecapAbsence ? kEvenementAbsence : l == ListeRecapRetard ? kEvenementRetard
                              : l == ListeRecapAbsenceRepas                                    ? kEvenementRepas
                                                                                               : kEvenementPassage;
        // A click on a title stores the column name, sorts the shared event table, then copies its
        // rows again before repainting. Without LireLignes the list would keep drawing the former
        // order, since it draws from the copy and not from the table.
        l->SurTrierColonnes = [this, l, genre](TObject*, TypeTrisChanges) {
            // DeclarerColonnes is placing the saved column: Actualiser will sort and read the rows
            // itself a little later.
            if (etatRecapAbsRet.PlacementTri) return;
            const std::string nom = l->LireColonneTri(1).substr(0, kLongueurNomColonneRecapAbsRet);
            etatRecapAbsRet.Tris[IndiceTri(genre)] = nom;
            const int numero = l->LireNumeroColonne(nom);
            switch (genre) {
            case kEvenementAbsence: TrierAffichageDesAbsences(numero, ModeDJRecapAbsRet()); break;
            case kEvenementRetard: TrierAffichageDesRetards(numero); break;
            case kEvenementRepas: TrierAffichageDesAbsencesRepas(numero); break;
            default: TrierAffichageDesInfirmeries(numero); break;
            }
            LireLignes(genre);
            l->Invalidate();
        };
        l->Liste->OnMouseMove = [this, l, genre](TObject*, TShiftState etat, int x, int y) {
            AfficherInfoFantomeListeTriee(l, etat, x, y, [this, l, genre](int colonne, int ligne, std::string& nom) {
                nom = l->LireNomColonneAffichee(colonne);
                // Converts the row given by the hint helper, where 1 is the first event, into a
                // grid row. The absences have two title rows, so 1 becomes 2, which LigneDeRangee
                // turns into index 0.
                const int rangee = ligne + l->Liste->FixedRows() - 1;
                std::string texte;
                // Four columns have a hint. For the two reason columns the suffix "_hint" asks
                // TexteCellule for the information text instead of the label in the cell; the two
                // others repeat the cell's text, useful when it is cut short. Elsewhere the hint
                // is emptied, so the previous one doesn't linger.
                if (nom == "1_A" || nom == "2_A" || nom == "5_R" || nom == "5_INF") texte = TexteCellule(genre, nom == "2_A" || nom == "5_R" ? nom + "_hint" : nom, rangee);
                l->Liste->SetHint(texte);
            });
        };
    }
    ListeAbsenceDetailParMatiere->Liste->SetVyxOptions(SansSelection);
    ListeAbsenceDetailParMatiere->Liste->SetScrollBars(TScrollStyle::ssVertical);
    ListeAbsenceDetailParMatiere->Liste->ShowHint = true;
    ListeAbsenceDetailParMatiere->Liste->OnMouseMove = [this](TObject*, TShiftState etat, int x, int y) {
        AfficherInfoFantomeListeTriee(ListeAbsenceDetailParMatiere, etat, x, y, [this](int colonne, int ligne, std::string& nom) {
            nom = ListeAbsenceDetailParMatiere->LireNomColonneAffichee(colonne);
            const int rang = ligne - 1;
            // Only the subject column has a hint. The bounds are checked because the list keeps at
            // least its title row even when detail_ is empty.
            ListeAbsenceDetailParMatiere->Liste->SetHint(nom == "1_D" && rang >= 0 && size_t(rang) < detail_.size() ? detail_[size_t(rang)].Libelle : "");
        });
    };
    // The total row has no scroll bar of its own: it follows the absences through the handler
    // below.
    ListeRecapTotAbsence->Liste->SetScrollBars(TScrollStyle::ssNone);
    ListeRecapTotAbsence->Liste->SetVyxOptions(SansSelection);
    // When the absences scroll sideways, the total row takes the same first visible column, so
    // each total stays under its column.
    ListeRecapAbsence->Liste->OnTopLeftChanged = [this](TObject*) {
        ListeRecapTotAbsence->EcrirePremiereColVisible(ListeRecapAbsence->Liste->LeftCol());
        ListeRecapTotAbsence->Liste->Invalidate();
    };
    ListeRecapAbsence->SurSelection = [this](TObject*) { ListeSurSelection(); };
    // Connected before the combos are filled; FormCreate therefore has to silence them while it
    // fills them.
    QObject::connect(ComboChoixAbsRet, &QComboBox::currentIndexChanged, this, [this](int) { ComboChoixAbsRetChange(); });
    QObject::connect(ComboChoixComptabilisation, &QComboBox::currentIndexChanged, this, [this](int) { ComboChoixComptabilisationChange(); });
    BtnSelectionClasses->OnClick = [this](TObject*) { BtnSelectionClassesClick(); };
}

void TFicheAffichageRecapAbsRet::FormCreate() {
    // While this flag is up, the handlers of the two combos don't start a refresh: the screen
    // isn't docked yet and SurAfficher will do it.
    enCreation_ = true;
    GroupBoxCriteres->setTitle(AnsiToQString(TraduireCle("EcnAffRecapAbsRetCriteresDeSelection")));
    LabelClasses->SetCaption(TraduireCle("TvlConstClasses"));
    LabelDetailParMatiere->SetCaption(TraduireCle("EcnAffRecapAbsRetDetailsParMatiere"));
    // Must come before the switch to classes just below, or the value to restore would already be
    // lost.
    etatRecapAbsRet.GenreRessourceAvant = SelectionRessources.Genre;
    if (!etatRecapAbsRet.DansFiche) {
        // The class choice is remembered from one opening to the next. When it is empty, the
        // extracted classes are taken, so the screen doesn't open without any class.
        if (SelectionClassesMemorisee.Nombre == 0) ClassesCollecterExtraites(SelectionClassesMemorisee);
        SelectionRessources.Genre = kVueRessourceClasses;
        SelectionRessources[kVueRessourceClasses].Definir(SelectionClassesMemorisee);
    }
    for (TVyxPanel* p : {PanelTotaliteAbsenceRepas, PanelTotaliteRetard, PanelTotaliteInfirmerie}) p->SetColor(kCouleurTotalRecapAbsRet);
    // Zero means that no counting mode has been chosen yet; the raw half-days are then the
    // default. A mode chosen earlier is kept.
    if (ModeDemiJourneesRecapAbsRet == 0) ModeDemiJourneesRecapAbsRet = kDJRecapBrutes;
    {
        // Adding the first entry to an empty combo selects it and emits the change signal. Its
        // handler would then replace the remembered choice with 0 before it could be put back.
        const QSignalBlocker silence(ComboChoixAbsRet);
        ComboChoixAbsRet->clear();
        if (etatRecapAbsRet.DansFiche) {
            // The pupil file has no filter on the kind of event, so the joint view is imposed,
            // whatever was chosen in the recaps before.
            ChoixAffichageAbsRet = kRecapAbsencesEtRetards;
        } else {
            // the school-life filter offers the fifth kind while this screen is open
            std::vector<std::string> items;
            int index = 0;
            RemplirChoixGenreEvenement(VieScolaire, items, index);
            for (const std::string& t : items) ComboChoixAbsRet->addItem(AnsiToQString(t));
            ComboChoixAbsRet->setCurrentIndex(std::clamp<int>(ChoixAffichageAbsRet, 0, int(items.size()) - 1));
            // Reads back the entry the combo has really taken, so that the stored choice and the
            // display agree: with five entries, a remembered choice of 7 becomes 4.
            ChoixAffichageAbsRet = uint8_t(std::max(0, ComboChoixAbsRet->currentIndex()));
        }
    }
    {
        // Same precaution as above: filling the combo must not overwrite the counting mode.
        const QSignalBlocker silence(ComboChoixComptabilisation);
        ComboChoixComptabilisation->clear();
        for (const char* cle : {"EcnCriteresSelectionAbsRetDJBrutes2", "EcnCriteresSelectionAbsRetDJCalc2", "EcnCriteresSelectionAbsRetDJBul2"})
            ComboChoixComptabilisation->addItem(AnsiToQString(TraduireCle(cle)));
        // Modes are numbered from 1 and entries from 0, hence the offset: mode 2 selects entry 1.
        // ComboChoixComptabilisationChange applies the opposite conversion.
        ComboChoixComptabilisation->setCurrentIndex(ModeDJRecapAbsRet() - 1);
    }
    MontrerPanneauxDuChoix();
    enCreation_ = false;
}

void TFicheAffichageRecapAbsRet::MontrerPanneauxDuChoix() {
    // The joint choice shows three panels, absences, missed meals and lateness; each of the others
    // shows one. This is a first pass on the choice alone: ActualiserTitres then hides the meals
    // panel, or everything, according to the pupil.
    const uint8_t c = ChoixAffichageAbsRet;
    static_cast<QWidget*>(PanelListeAbsences)->setVisible(c == kRecapAbsencesEtRetards || c == kRecapAbsences);
    static_cast<QWidget*>(PanelListeAbsenceRepas)->setVisible(c == kRecapAbsencesEtRetards || c == kRecapRepas);
    static_cast<QWidget*>(PanelListeRetards)->setVisible(c == kRecapAbsencesEtRetards || c == kRecapRetards);
    static_cast<QWidget*>(PanelListeInfirmerie)->setVisible(c == kRecapInfirmerie);
}

// ---------------------------------------------------------------- cells

void TFicheAffichageRecapAbsRet::LireLignes(uint8_t genre) {
    // Replaces the form's copy of the rows of that kind with those of the event table, in their
    // current order. It must be called again after each sort; a kind beyond the array is ignored.
    if (genre < lignes_.size()) lignes_[genre] = LignesRecapAbsRet(genre);
}

const LigneEvenementEleve* TFicheAffichageRecapAbsRet::LigneDeRangee(uint8_t genre, int rangee) const {
    // The list is needed for its number of title rows, which differs from one kind to another.
    const TVyxSortedStringList* l = genre == kEvenementAbsence ? ListeRecapAbsence : genre == kEvenementRetard ? ListeRecapRetard
                                    : genre == kEvenementRepas                                            ? ListeRecapAbsenceRepas
                                                                                                          : ListeRecapInfirmerie;
    // Turns a grid row into an index in the copy. With two title rows, grid row 2 gives 0, while
    // rows 0 and 1 give a negative index and so a null pointer, as does a row past the last event.
    // The pointer returned is valid until the next LireLignes for that kind.
    const int rang = rangee - l->Liste->FixedRows();
    if (genre >= lignes_.size() || rang < 0 || size_t(rang) >= lignes_[genre].size()) return nullptr;
    return &lignes_[genre][size_t(rang)];
}

std::string TFicheAffichageRecapAbsRet::TexteCellule(uint8_t genre, const std::string& nom, int rangee) const {
    // The text depends on the column name alone, so moving a column doesn't affect it. Title rows
    // and rows without an event give an empty text, as do the tick columns 5_A, 6_R and 2_AR,
    // which are drawn from the row itself.
    const LigneEvenementEleve* ligne = LigneDeRangee(genre, rangee);
    if (!ligne) return {};
    const LigneEvenementEleve& r = *ligne;
    if (nom == "1_A") return TexteDatesAbsenceRecap(r);
    if (nom == "2_A" || nom == "5_R") return MotifDeLaLigneRecap(r).Libelle;
    // These two names aren't columns: the mouse handler forms them to obtain the longer text of
    // the reason.
    if (nom == "2_A_hint" || nom == "5_R_hint") return TexteInfoMotifRecap(r);
    if (nom == "3_A") return TexteHeuresCoursAbsenceRecap(r);
    // The half-days depend on the counting mode in force, which is why changing the mode refreshes
    // the screen.
    if (nom == "4_A") return TexteDemiJourneesAbsenceRecap(r, ModeDJRecapAbsRet());
    if (nom == "6_A") return TexteOuiNonRecap(r.Recevable);
    if (nom == "7_A") return TexteOuiNonRecap(r.HorsEtablissement);
    if (nom == "8_A") return TexteOuiNonRecap(r.Sante);
    if (nom == "1_R") return TexteDateRetardRecap(r);
    if (nom == "2_R") return TexteHeureDebutRetardRecap(r);
    if (nom == "3_R") return TexteDureeRetardRecap(r);
    if (nom == "4_R") return TexteMatiereRetardRecap(r);
    if (nom == "1_AR") return TexteDateRepasRecap(r);
    if (nom == "1_INF") return r.TextePassage.Texte();
    if (nom == "2_INF") return r.MatierePassage.Texte();
    if (nom == "3_INF") return r.DureePassage.Texte();
    if (nom == "4_INF") return r.Accompagnateur.Texte();
    if (nom == "5_INF") return r.Commentaire.Texte();
    return {};
}

void TFicheAffichageRecapAbsRet::DeclarerColonnes() {
    // Redeclares one list from its table, and this happens at each refresh. Dropping the columns
    // means that everything attached to them, title merges, fixed rows and sort column, has to be
    // set again afterwards.
    auto declarer = [this](TVyxSortedStringList* l, const ColonneRecapAbsRet* colonnes, size_t nombre, uint8_t genre, int titres) {
        l->SupprimerColonnes();
        for (size_t i = 0; i < nombre; ++i) {
            // The drawing functions keep this pointer after the loop; that holds because the
            // tables are constants with static storage.
            const ColonneRecapAbsRet* c = &colonnes[i];
            const std::string nom = c->Nom;
            l->AjouterColonne(
                nom, 40, [c](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState) { DessinerTitre(liste, col, row, r, c->Nom, c->Titre); },
                nullptr,
                [this, l, genre, nom](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
                    TCanvas& cv = liste->Canvas();
                    const bool choisie = etat & gdSelected;
                    cv.Brush.Color = choisie ? clHighlight : clWhite;
                    // The canvas serves all the cells in turn, so style and colour are set again
                    // for each one; otherwise the bold of 4_R would spill over into the following
                    // cells.
                    cv.Font.SetStyle(nom == "4_R" ? fsBold : 0);
                    cv.Font.SetColor(choisie ? clHighlightText : clBlack);
                    cv.FillRect(r);
                    const bool coche = nom == "5_A" || nom == "6_R" || nom == "2_AR";
                    const bool motif = nom == "2_A" || nom == "5_R";
                    // A tick or a reason needs the whole event and not just a text. Without an
                    // event, the cell stops at the background painted above.
                    if (coche || motif) {
                        const LigneEvenementEleve* ligne = LigneDeRangee(genre, row);
                        if (!ligne) return;
                        if (coche && ligne->Regle) DessinerCoche(cv, r);
                        if (motif) DessinerCarreMotif(cv, r, MotifDeLaLigneRecap(*ligne));
                        return;
                    }
                    DessinerTexteCellule(cv, r, 2, 0, TexteCellule(genre, nom, row), kFormatGaucheRecapAbsRet);
                },
                TEditionColonne(), *c->Hint ? TraduireCle(c->Hint) : std::string());
        }
        // The absences are the only list with two title rows, because the three statuses have a
        // shared caption above their own titles.
        if (genre == kEvenementAbsence)
            for (const char* n : {"6_A", "7_A", "8_A"}) l->Liste->FusionnerCellule(n, 1, 0);
        // The row count is raised first, so that the list isn't asked for more fixed rows than it
        // has rows. An empty absence list thus still has its two title rows.
        if (l->Liste->RowCount() < titres) l->Liste->SetRowCount(titres);
        l->Liste->SetFixedRows(titres);
        l->Liste->SetFixedCols(0);
        l->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
        const std::string& tri = etatRecapAbsRet.Tris[IndiceTri(genre)];
        // Placing the sort column may call the sort handler, which would sort the table and reread
        // the rows in the middle of the declaration. The flag makes it return at once.
        etatRecapAbsRet.PlacementTri = true;
        // A saved name unknown to the list gives a number that isn't positive; the first column,
        // the date in all four lists, is then used.
        l->DefinirColonneTri(1, l->LireNumeroColonne(tri) > 0 ? tri : std::string(colonnes[0].Nom));
        etatRecapAbsRet.PlacementTri = false;
    };
    // The last argument is the number of title rows: two for the absences, one for the other
    // lists. LigneDeRangee and the hints rely on it through FixedRows.
    declarer(ListeRecapAbsence, kColonnesAbsences, std::size(kColonnesAbsences), kEvenementAbsence, 2);
    declarer(ListeRecapRetard, kColonnesRetards, std::size(kColonnesRetards), kEvenementRetard, 1);
    declarer(ListeRecapAbsenceRepas, kColonnesRepas, std::size(kColonnesRepas), kEvenementRepas, 1);
    declarer(ListeRecapInfirmerie, kColonnesInfirmerie, std::size(kColonnesInfirmerie), kEvenementPassage, 1);

    TVyxSortedStringList* t = ListeRecapTotAbsence;
    t->SupprimerColonnes();
    for (int i = 0; i < 5; ++i) {
        // The cells work by index: 0 holds the caption, 2 the lesson hours and 3 the half-days,
        // under 3_A and 4_A. Cells 1 and 4 are painted but stay blank. The totals are worked out
        // at each repaint from the copied rows, so they need no refresh of their own.
        t->AjouterColonne(
            kColonnesTotal[i], 40, nullptr, nullptr,
            [this, i](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
                std::string texte;
                if (i == 0) texte = TraduireCle("EcnAffRecapAbsRetTotalite");
                else if (i == 2) texte = TexteTotalHeuresCoursRecap(lignes_[kEvenementAbsence]);
                else if (i == 3) {
                    const std::vector<uint32_t> eleves = ElevesDuRecap();
                    // With no pupil, 0 is passed in place of an identifier.
                    texte = TexteTotalDemiJourneesRecap(eleves.empty() ? 0 : eleves.front(), ModeDJRecapAbsRet(), lignes_[kEvenementAbsence]);
                }
                TCanvas& cv = liste->Canvas();
                cv.Brush.Color = kCouleurTotalRecapAbsRet;
                cv.FillRect(r);
                cv.Font.SetStyle(fsBold);
                cv.Font.SetColor(clBlack);
                DessinerTexteCellule(cv, r, 2, 0, texte, kFormatGaucheRecapAbsRet);
            },
            TEditionColonne(), "");
    }
    // The total is a single row without a title, so its fixed rows are set to none.
    t->Liste->SetRowCount(1);
    t->Liste->SetFixedRows(0);
    t->Liste->SetFixedCols(0);

    TVyxSortedStringList* d = ListeAbsenceDetailParMatiere;
    d->SupprimerColonnes();
    for (size_t i = 0; i < std::size(kColonnesDetail); ++i) {
        const ColonneRecapAbsRet* c = &kColonnesDetail[i];
        d->AjouterColonne(
            c->Nom, 40, [c](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState) { DessinerTitre(liste, col, row, r, c->Nom, c->Titre); },
            nullptr,
            [this, i](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
                TCanvas& cv = liste->Canvas();
                const int rang = row - liste->FixedRows();
                // The middle column has a meaning for one selected absence. Otherwise it turns
                // grey and loses its text, while the subjects and overall totals remain.
                const bool choisie = ListeRecapAbsence->NombreLignesSelectionnees() == 1;
                cv.Brush.Color = i == 1 && !choisie ? kCouleurGriseRecapAbsRet : clWhite;
                cv.FillRect(r);
                // The background is painted before this exit, so a row without a subject doesn't
                // keep what was drawn there earlier.
                if (rang < 0 || size_t(rang) >= detail_.size()) return;
                const DetailMatiereRecap& m = detail_[size_t(rang)];
                cv.Font.SetStyle(m.Gras ? fsBold : 0);
                cv.Font.SetColor(clBlack);
                const std::string texte = i == 0 ? m.Libelle : i == 1 ? (choisie ? TexteMinutesRecap(m.MinutesSelection) : std::string())
                                                                      : TexteMinutesRecap(m.MinutesTotal);
                DessinerTexteCellule(cv, r, 2, 0, texte, i == 0 ? kFormatGaucheRecapAbsRet : kFormatCentreRecapAbsRet);
            },
            TEditionColonne(), *c->Hint ? TraduireCle(c->Hint) : std::string());
    }
    // One row at least is kept for the title, even when no subject is listed.
    d->Liste->SetRowCount(std::max(1, d->Liste->RowCount()));
    d->Liste->SetFixedRows(1);
    d->Liste->SetFixedCols(0);
}

// ---------------------------------------------------------------- refresh

void TFicheAffichageRecapAbsRet::Actualiser() {
    // The order matters throughout: fill the event table, declare the columns, set the row counts,
    // sort, copy the rows, then do titles, detail and layout, each of which reads what the
    // previous steps produced.
    const std::vector<uint32_t> eleves = ElevesDuRecap();
    TFicheAffichageStatAbsenceRetard* hote = etatRecapAbsRet.DansFiche ? nullptr : FicheStatAbsenceRetard();
    // With two pupils or more, a message takes the place of the lists and nothing is recomputed.
    // The rows of the last pupil shown stay in memory, but the panel holding the lists is hidden.
    if (eleves.size() >= 2) {
        static_cast<QWidget*>(PanelAffichageDesListes)->hide();
        if (hote) hote->PanelTitreStatistiques->SetCaption("");
        else static_cast<QWidget*>(PanelTitreAbsence)->hide();
        LabelTitrePanelAffichageRecapAbsRet->SetCaption(TraduireCle("EcnAffRecapAbsRetMultiSelection"));
        static_cast<QWidget*>(LabelTitrePanelAffichageRecapAbsRet)->show();
        return;
    }
    LabelTitrePanelAffichageRecapAbsRet->SetCaption("");
    static_cast<QWidget*>(LabelTitrePanelAffichageRecapAbsRet)->hide();
    static_cast<QWidget*>(PanelAffichageDesListes)->show();
    // The pupil file shows the title bar for exactly one pupil; the recaps host instead passes on
    // the pupil whose absence period is wanted, or 0.
    if (etatRecapAbsRet.DansFiche) static_cast<QWidget*>(PanelTitreAbsence)->setVisible(eleves.size() == 1);
    else DefinirElevePeriodeAbsence(eleves.size() == 1 ? eleves.front() : 0);
    RemplirRecapAbsRetEleves(eleves, ChoixAffichageAbsRet);
    // Has to precede the sorts, which turn each saved column name into a number by asking the
    // list.
    DeclarerColonnes();
    const uint8_t c = ChoixAffichageAbsRet;
    if (c == kRecapAbsencesEtRetards || c == kRecapAbsences) {
        // The row count comes from the table that has just been filled, and the sort applies to
        // that same table. By default "1_A" is looked up, which sorts the absences by date.
        ListeRecapAbsence->DefinirNombreLignes(int(RecapAbsRetNombreLignes(kEvenementAbsence)), 0, 0);
        TrierAffichageDesAbsences(ListeRecapAbsence->LireNumeroColonne(etatRecapAbsRet.Tris[0]), ModeDJRecapAbsRet());
    }
    if (c == kRecapAbsencesEtRetards || c == kRecapRetards) {
        const uint32_t n = RecapAbsRetNombreLignes(kEvenementRetard);
        ListeRecapRetard->DefinirNombreLignes(int(n), 0, 0);
        TrierAffichageDesRetards(ListeRecapRetard->LireNumeroColonne(etatRecapAbsRet.Tris[1]));
        PanelTotaliteRetard->SetCaption(" " + TraduireCle("EcnAffRecapAbsRetNombreTotRetards") + " " + std::to_string(n));
    }
    if (c == kRecapAbsencesEtRetards || c == kRecapRepas) {
        const uint32_t n = RecapAbsRetNombreLignes(kEvenementRepas);
        ListeRecapAbsenceRepas->DefinirNombreLignes(int(n), 0, 0);
        TrierAffichageDesAbsencesRepas(ListeRecapAbsenceRepas->LireNumeroColonne(etatRecapAbsRet.Tris[2]));
        PanelTotaliteAbsenceRepas->SetCaption(" " + TraduireCle("EcnAffRecapAbsRetNombreTotAbsencesRepas") + " " + std::to_string(n));
    }
    // The infirmary has a view of its own: the joint choice doesn't include it, unlike the missed
    // meals.
    if (c == kRecapInfirmerie) {
        const uint32_t n = RecapAbsRetNombreLignes(kEvenementPassage);
        ListeRecapInfirmerie->DefinirNombreLignes(int(n), 0, 0);
        TrierAffichageDesInfirmeries(ListeRecapInfirmerie->LireNumeroColonne(etatRecapAbsRet.Tris[3]));
        PanelTotaliteInfirmerie->SetCaption(" " + TraduireCle("EcnAffRecapAbsRetNombreTotInfirmerie") + " " + std::to_string(n));
    }
    // read once here: the lists draw from these rows, whoever fills the table after
    for (const uint8_t genre : {kEvenementAbsence, kEvenementRetard, kEvenementRepas, kEvenementPunition, kEvenementPassage}) LireLignes(genre);
    if (!etatRecapAbsRet.DansFiche) ActualiserClasses();
    ActualiserTitres();
    // The selection is held as a row number. Left in place after a refill or a sort, it would
    // point at another absence and the detail would show the wrong minutes.
    ListeRecapAbsence->ViderSelection();
    CalculerDetail();
    // Comes last because the layout depends on which panels are visible and on the row counts,
    // both settled above.
    Disposer();
    ListeRecapAbsence->Invalidate();
    ListeRecapRetard->Invalidate();
}

void TFicheAffichageRecapAbsRet::ActualiserClasses() {
    std::vector<std::string> noms;
    // Names are gathered in the order of selection, which is the order handed on to build the
    // label.
    for (uint32_t classe : SelectionRessources[kVueRessourceClasses].OrdreSelection()) {
        std::string nom;
        LireNomClasse(classe, nom);
        noms.push_back(nom);
    }
    // The count of non-historical classes and the wording for "all" go with the names, so that the
    // label can be worded against the whole set. Caption and hint are replaced together and don't
    // drift apart.
    const LibelleCritere l = LibelleEnsembleChoisi(noms, ClassesCompterNonHistoriques(), TraduireCle("EcnAffRecapRepasAbsRetToutes"));
    LabelClassesChoisies->SetCaption(l.Texte);
    LabelClassesChoisies->SetHint(l.Astuce);
}

void TFicheAffichageRecapAbsRet::ActualiserTitres() {
    const bool fiche = etatRecapAbsRet.DansFiche;
    TFicheAffichageStatAbsenceRetard* hote = fiche ? nullptr : FicheStatAbsenceRetard();
    TVyxPanel* titreAbsences = PanelTitreAbsence;
    const std::vector<uint32_t> eleves = ElevesDuRecap();
    if (eleves.empty()) {
        // Without a pupil everything is hidden, then in the recaps host the absence panel alone
        // comes back, emptied of its lists, so that its title can carry the invitation. In the
        // pupil file nothing remains.
        for (QWidget* w : std::initializer_list<QWidget*>{PanelListeAbsences, PanelListeAbsenceRepas, PanelListeRetards, PanelListeInfirmerie}) w->hide();
        // the invitation stands where the lists would
        static_cast<QWidget*>(PanelListeAbsences)->setVisible(!fiche);
        for (QWidget* w : std::initializer_list<QWidget*>{ListeRecapAbsence, ListeRecapTotAbsence, ListeAbsenceDetailParMatiere, LabelDetailParMatiere})
            w->setVisible(false);
        titreAbsences->SetCaption(fiche ? std::string() : "  " + TraduireCle("EcnAffRecapAbsRetSelectionnezEleve"));
        if (hote) hote->PanelTitreStatistiques->SetCaption("");
        return;
    }
    // A previous pass without a pupil may have hidden all the panels, so those of the current
    // choice are put back before being refined.
    MontrerPanneauxDuChoix();
    std::string nom;
    // At this point there is exactly one pupil when called from Actualiser, since several make it
    // return earlier.
    FormaterNomEleve(eleves.front(), 3, nom);
    // In the recaps host the title uses the wording that expects a name and adds the pupil's; in
    // the pupil file, where the pupil is already known, it uses the wording without a name.
    const auto titre = [&](const char* clefiche, const char* cleHote, bool) {
        return TraduireCle(fiche ? clefiche : cleHote) + (fiche ? std::string() : " " + nom);
    };
    const uint8_t c = ChoixAffichageAbsRet;
    const uint32_t nAbs = RecapAbsRetNombreLignes(kEvenementAbsence);
    if (c == kRecapAbsencesEtRetards || c == kRecapAbsences) {
        static_cast<QWidget*>(PanelListeAbsences)->show();
        const bool avec = nAbs > 0;
        titreAbsences->SetCaption("  " + (avec ? titre("EcnAffRecapAbsRetListeDesAbsences", "EcnAffRecapAbsRetListeDesAbsencesDe", true)
                                                : titre("EcnAffRecapAbsRetPasDAbsence", "EcnAffRecapAbsRetPasDAbsencePour", true)));
        for (QWidget* w : std::initializer_list<QWidget*>{ListeRecapAbsence, ListeRecapTotAbsence}) w->setVisible(avec);
        // The detail needs both an absence to break down and lessons in the base; if either is
        // missing, its list and its label disappear together.
        const bool detail = avec && BaseAvecCours();
        for (QWidget* w : std::initializer_list<QWidget*>{ListeAbsenceDetailParMatiere, LabelDetailParMatiere}) w->setVisible(detail);
    }
    if (c == kRecapAbsencesEtRetards || c == kRecapRepas) {
        const uint32_t n = RecapAbsRetNombreLignes(kEvenementRepas);
        // Four outcomes: meals were missed, list and total are shown; none missed by a pupil who
        // takes meals, a title says so; no meals and the meals view chosen, the title names the
        // missing regime; no meals in the joint view, the whole panel goes and Disposer shares its
        // height among the others.
        if (n > 0) {
            static_cast<QWidget*>(PanelListeAbsenceRepas)->show();
            for (QWidget* w : std::initializer_list<QWidget*>{ListeRecapAbsenceRepas, PanelTotaliteAbsenceRepas}) w->show();
            PanelTitreAbsenceRepas->SetCaption("  " + titre("EcnAffRecapAbsRetListeDesAbsenceRepas", "EcnAffRecapAbsRetListeDesAbsenceRepasDe", false));
        } else {
            for (QWidget* w : std::initializer_list<QWidget*>{ListeRecapAbsenceRepas, PanelTotaliteAbsenceRepas}) w->hide();
            if (EleveAvecRepas(eleves.front())) {
                static_cast<QWidget*>(PanelListeAbsenceRepas)->show();
                PanelTitreAbsenceRepas->SetCaption("  " + titre("EcnAffRecapAbsRetPasDeAbsenceRepas", "EcnAffRecapAbsRetPasDeAbsenceRepasPour", false));
            } else if (c == kRecapRepas) {
                static_cast<QWidget*>(PanelListeAbsenceRepas)->show();
                PanelTitreAbsenceRepas->SetCaption("  " + TraduireCle("EcnAffRecapAbsRetPasDeRegimeDemiPensionnaire"));
            } else {
                static_cast<QWidget*>(PanelListeAbsenceRepas)->hide();
            }
        }
    }
    if (c == kRecapAbsencesEtRetards || c == kRecapRetards) {
        // With nothing to list, the panel stays and its title says that there is nothing, while
        // the list and the total are hidden.
        const bool avec = RecapAbsRetNombreLignes(kEvenementRetard) > 0;
        for (QWidget* w : std::initializer_list<QWidget*>{ListeRecapRetard, PanelTotaliteRetard}) w->setVisible(avec);
        PanelTitreRetard->SetCaption("  " + (avec ? titre("EcnAffRecapAbsRetListeDesRetards", "EcnAffRecapAbsRetListeDesRetardsDe", false)
                                                   : titre("EcnAffRecapAbsRetPasDeRetard", "EcnAffRecapAbsRetPasDeRetardPour", false)));
    }
    if (c == kRecapInfirmerie) {
        const bool avec = RecapAbsRetNombreLignes(kEvenementPassage) > 0;
        for (QWidget* w : std::initializer_list<QWidget*>{ListeRecapInfirmerie, PanelTotaliteInfirmerie}) w->setVisible(avec);
        PanelTitreInfirmerie->SetCaption("  " + (avec ? titre("EcnAffRecapAbsRetListeDesPassageInfirmeries", "EcnAffRecapAbsRetListeDesPassageInfirmeriesDe", false)
                                                       : titre("EcnAffRecapAbsRetPasDePassageInfirmerie", "EcnAffRecapAbsRetPasDePassageInfirmeriePour", false)));
    }
}

void TFicheAffichageRecapAbsRet::CalculerDetail() {
    // Works from the form's copy of the rows, so it must follow LireLignes. It runs at each
    // refresh and at each change of selection.
    const std::vector<LigneEvenementEleve>& absences = lignes_[kEvenementAbsence];
    const LigneEvenementEleve* choisie = nullptr;
    if (ListeRecapAbsence->NombreLignesSelectionnees() == 1) {
        // The list numbers its selected rows from 1, title rows left out: row 1 is absences[0].
        // The bounds are checked before the pointer is taken, and without a valid row choisie
        // stays null, which leaves just the overall totals to show.
        const int rang = ListeRecapAbsence->LigneSelectionnee(1);
        if (rang >= 1 && size_t(rang) <= absences.size()) choisie = &absences[size_t(rang - 1)];
    }
    detail_ = CalculerDetailParMatiere(absences, choisie);
    ListeAbsenceDetailParMatiere->DefinirNombreLignes(int(detail_.size()), 0, 0);
    ListeAbsenceDetailParMatiere->Invalidate();
}

void TFicheAffichageRecapAbsRet::ListeSurSelection() {
    // The detail is computed before the repaint; the absences are then redrawn so that the
    // highlight follows the new row.
    CalculerDetail();
    ListeRecapAbsence->Invalidate();
}

// ---------------------------------------------------------------- layout

void TFicheAffichageRecapAbsRet::Disposer() {
    // Nothing to place until the event rows exist, for instance when a resize comes while the form
    // is being built.
    if (!LignesEvenementsExiste()) return;
    AdapterTailleEcran(false);
    const int classe = ClasseLargeurRecapAbsRet();
    const size_t k = size_t(classe - 1);
    const int hauteurLigne = HauteurLigneListe(ClasseHauteurRecapAbsRet());
    // From the outside in: the enclosing panels must have their final size before the height to be
    // shared is read.
    for (TVyxPanel* p : {PanelAffichageRecapAbsRet, PanelAffichageDesListes}) p->Realign();
    const int hauteurListes = PanelAffichageDesListes->Height();
    if (ChoixAffichageAbsRet == kRecapAbsencesEtRetards) {
        // A visible meals panel makes three equal parts, otherwise there are two. For 600 pixels,
        // the absences get 200 or 300, and lateness takes what is left. The height given to a
        // hidden meals panel takes no space.
        const bool repas = PanelListeAbsenceRepas->isVisible();
        PanelListeAbsences->SetAlign(TAlign::alTop);
        PanelListeAbsences->SetHeight(hauteurListes / (repas ? 3 : 2));
        PanelListeAbsenceRepas->SetAlign(TAlign::alTop);
        PanelListeAbsenceRepas->SetHeight(hauteurListes / 3);
        PanelListeRetards->SetAlign(TAlign::alClient);
    } else {
        // Outside the joint choice a single panel is visible, so each may ask for the whole space.
        for (TVyxPanel* p : {PanelListeAbsences, PanelListeAbsenceRepas, PanelListeRetards, PanelListeInfirmerie}) p->SetAlign(TAlign::alClient);
    }
    PanelAffichageDesListes->Realign();
    for (TVyxPanel* p : {PanelListeAbsences, PanelListeAbsenceRepas, PanelListeRetards, PanelListeInfirmerie, PanelTitreAbsence}) p->Realign();
    for (TVyxSortedStringList* l :
         {ListeRecapAbsence, ListeRecapTotAbsence, ListeAbsenceDetailParMatiere, ListeRecapAbsenceRepas, ListeRecapRetard, ListeRecapInfirmerie}) {
        l->Liste->Font().SetSize(TaillePoliceListe(classe));
        l->Liste->SetDefaultRowHeight(hauteurLigne);
    }
    // Widths are given by position, and the name is asked of the list at each position. The number
    // of values must therefore match the number of displayed columns.
    const auto largeurs = [&](TVyxSortedStringList* l, std::initializer_list<int> ls) {
        int p = 1;
        for (int w : ls) l->EcrireLargeurColonneNommee(l->LireNomColonneAffichee(p++), w);
    };
    largeurs(ListeRecapAbsence, {kLargeursDate[k], kLargeursTexte[k], kLargeursCourt[k], kLargeursCourt[k], kLargeursCourt[k], kLargeursCourt[k],
                                 kLargeursCourt[k], kLargeursCourt[k]});
    // The fifth cell spans the last four absence columns and the three lines between them. For
    // class 4 that is 4 x 62 = 248, plus three line widths; without the lines, the right edges
    // wouldn't meet.
    largeurs(ListeRecapTotAbsence, {kLargeursDate[k], kLargeursTexte[k], kLargeursCourt[k], kLargeursCourt[k],
                                    4 * kLargeursCourt[k] + 3 * ListeRecapAbsence->Liste->ListLineWidth()});
    largeurs(ListeAbsenceDetailParMatiere, {kLargeursTexte[k], kLargeursCourt[k] + 10, kLargeursCourt[k] + 10});
    largeurs(ListeRecapRetard, {kLargeursTexte[k], kLargeursCourt[k], kLargeursCourt[k], kLargeursTexte[k], kLargeursTexte[k], kLargeursCourt[k]});
    largeurs(ListeRecapAbsenceRepas, {kLargeursDate[k], kLargeursCourt[k]});
    largeurs(ListeRecapInfirmerie, {kLargeursTexte[k], kLargeursTexte[k], kLargeursCourt[k], kLargeursTexte[k], kLargeursDate[k]});
    // Height of a list from its rows, title rows included, each with one pixel of separation, plus
    // 33 and the sort header if there is one. Ten rows of 18 give 10 x 19 + 33 = 223 before the
    // header. The ceiling wins for long lists, which then scroll, and a negative ceiling gives 0.
    const auto hauteur = [&](TVyxSortedStringList* l, int plafond) {
        const int rangees = l->Liste->RowCount();
        const int curseurs = l->Entete() ? l->Entete()->Height() : 0;
        return std::max(0, std::min(rangees * (hauteurLigne + 1) + 33 + curseurs, plafond));
    };
    const int total = hauteurLigne + 2;
    {
        // the dates give way first when the lists and the detail do not fit side by side
        const int besoin = ListeRecapAbsence->CalculerLargeurTotale() + 4 + 8 + ListeAbsenceDetailParMatiere->CalculerLargeurTotale() + 4 + 17 + 5;
        // The excess is taken from the date column, down to 100 pixels. At class 4, an excess of
        // 40 brings 160 to 120, while an excess of 90 stops at 100. The first total cell takes the
        // same width, or the totals would shift.
        if (const int trop = besoin - PanelListeAbsences->Width(); trop > 0) {
            const int date = std::max(100, kLargeursDate[k] - trop);
            ListeRecapAbsence->EcrireLargeurColonneNommee("1_A", date);
            ListeRecapTotAbsence->EcrireLargeurColonneNommee("1_tot", date);
        }
        // Leaves the title bar and 3 pixels above the lists; when the bar is hidden, the 3 pixels
        // alone.
        const int haut = PanelTitreAbsence->isVisible() ? PanelTitreAbsence->Height() + 3 : 3;
        // still too wide: the list scrolls sideways, its total with it
        const int detail = ListeAbsenceDetailParMatiere->isVisible() ? ListeAbsenceDetailParMatiere->CalculerLargeurTotale() + 4 + 17 + 8 : 0;
        const int pleine = ListeRecapAbsence->CalculerLargeurTotale() + 4;
        // The list takes its full width if the panel allows it, otherwise what the detail leaves,
        // with a floor of 200. With 600 pixels, a detail taking 283 and a full width of 500, it
        // gets 600 - 10 - 283 = 307, so the horizontal scroll bar is turned on.
        const int largeur = std::max(200, std::min(pleine, PanelListeAbsences->Width() - 10 - detail));
        ListeRecapAbsence->Liste->SetScrollBars(largeur < pleine ? TScrollStyle::ssBoth : TScrollStyle::ssVertical);
        // The ceiling sets aside the title, the total row and 6 pixels. In a panel of 400 with a
        // top of 25 and a total of 20, the list can reach 349.
        const int h = hauteur(ListeRecapAbsence, PanelListeAbsences->Height() - haut - total - 6);
        ListeRecapAbsence->SetBounds(5, haut, largeur, h);
        // Same left edge and same width as the absences, two pixels below them, so that the
        // columns of both correspond.
        ListeRecapTotAbsence->SetBounds(5, haut + h + 2, largeur, total);
        const int gauche = 5 + largeur + 3;
        LabelDetailParMatiere->SetBounds(gauche + 2, haut, 160, 16);
        // The detail starts 20 pixels lower, under its label. With a label 16 high, the
        // subtraction makes up for that offset, and the detail ends two pixels above the bottom of
        // the total row.
        const int hd = std::max(0, h + total - LabelDetailParMatiere->Height() - 4);
        ListeAbsenceDetailParMatiere->SetBounds(gauche, haut + 20, ListeAbsenceDetailParMatiere->CalculerLargeurTotale() + 4 + 17, hd);
        // Each list arranges its own inside once its outer bounds are known.
        for (TVyxSortedStringList* l : {ListeRecapAbsence, ListeRecapTotAbsence, ListeAbsenceDetailParMatiere}) l->Disposer();
    }
    // The three other lists share one arrangement: title, list, total panel. Their width has a
    // fixed allowance of 4 + 17 pixels beyond the columns and isn't limited by the panel.
    const auto disposer = [&](TVyxPanel* panneau, TVyxPanel* titre, TVyxSortedStringList* l, TVyxPanel* tot) {
        const int haut = titre->Height() + 3;
        const int largeur = l->CalculerLargeurTotale() + 4 + 17;
        const int h = hauteur(l, panneau->Height() - haut - total - 6);
        l->SetBounds(5, haut, largeur, h);
        tot->SetBounds(5, haut + h + 2, largeur, total);
        l->Disposer();
    };
    disposer(PanelListeAbsenceRepas, PanelTitreAbsenceRepas, ListeRecapAbsenceRepas, PanelTotaliteAbsenceRepas);
    disposer(PanelListeRetards, PanelTitreRetard, ListeRecapRetard, PanelTotaliteRetard);
    disposer(PanelListeInfirmerie, PanelTitreInfirmerie, ListeRecapInfirmerie, PanelTotaliteInfirmerie);
}

// ---------------------------------------------------------------- events

void TFicheAffichageRecapAbsRet::ComboChoixAbsRetChange() {
    // The entries are rebuilt to find the text that matches the chosen index, because the shared
    // school-life filter is set by text and not by number.
    std::vector<std::string> items;
    int index = 0;
    RemplirChoixGenreEvenement(VieScolaire, items, index);
    const int i = ComboChoixAbsRet->currentIndex();
    if (i >= 0 && size_t(i) < items.size()) ChoisirGenreEvenement(VieScolaire, items[size_t(i)]);
    // Having no entry gives -1, which becomes 0; the upper bound is the fifth kind. The panels are
    // switched before the refresh, as ActualiserTitres and Disposer rely on them.
    ChoixAffichageAbsRet = uint8_t(std::clamp(i, 0, 4));
    MontrerPanneauxDuChoix();
    if (!enCreation_) Actualiser();
}

void TFicheAffichageRecapAbsRet::ComboChoixComptabilisationChange() {
    // Entry 0 is mode 1. The clamp also turns the -1 of an empty combo into mode 1, so the 0 that
    // FormCreate treats as "not chosen" isn't stored here.
    ModeDemiJourneesRecapAbsRet = uint8_t(std::clamp(ComboChoixComptabilisation->currentIndex() + 1, 1, 3));
    if (!enCreation_) Actualiser();
}

void TFicheAffichageRecapAbsRet::BtnSelectionClassesClick() {
    // The dialog works on a copy: cancelling leaves both the selection and the remembered classes
    // as they were. The set has to be initialised before use and is released at the end on both
    // paths.
    LongSet choisies{};
    LongSetInitialiser(choisies);
    LongSetReunir(SelectionRessources[kVueRessourceClasses].Ensemble(), choisies);
    if (SelectionnerClassesDansListe(choisies)) {
        SelectionRessources[kVueRessourceClasses].Definir(choisies);
        // A union only adds, so the memory is emptied first; otherwise the classes just unticked
        // would come back at the next opening.
        LongSetVider(SelectionClassesMemorisee);
        LongSetReunir(choisies, SelectionClassesMemorisee);
        // The pupils panel goes first, and Actualiser then reads the current pupils as they stand
        // after the change of classes.
        ActualiserPanelElevesSelection(true);
        Actualiser();
    }
    LongSetLiberer(choisies);
}

// ---------------------------------------------------------------- the view's routines

void AfficherRecapAbsRet(QWidget* hote) {
    // Does nothing if the screen is already displayed, even in the pupil file: it has to be
    // removed from there first.
    if (etatRecapAbsRet.Affichee) return;
    etatRecapAbsRet.DansFiche = false;
    // If the docking fails, the host's view is set back to none, so it doesn't name a screen that
    // isn't there.
    if (!ecranRecapAbsRet.Afficher(hote)) DefinirVueStatAbsenceRetard(kVueStatAucune);
}

void AfficherRecapAbsRetFicheEleve(QWidget* hote) {
    if (etatRecapAbsRet.Affichee) return;
    // Set before the docking, as the hooks read it, and withdrawn if the docking fails; otherwise
    // the pupils would still be looked up in the file's selection.
    etatRecapAbsRet.DansFiche = true;
    if (!ecranRecapAbsRet.Afficher(hote)) etatRecapAbsRet.DansFiche = false;
}

void RetirerRecapAbsRet() { ecranRecapAbsRet.Retirer(); }

void ActualiserRecapAbsRet() {
    // No effect when the form isn't displayed, so the callers needn't check first.
    // DisposerRecapAbsRet follows the same rule.
    if (TFicheAffichageRecapAbsRet* f = ecranRecapAbsRet.FicheAffichee()) f->Actualiser();
}

void DisposerRecapAbsRet() {
    if (TFicheAffichageRecapAbsRet* f = ecranRecapAbsRet.FicheAffichee()) f->Disposer();
}

// Asks for both the flag and the form, so a true answer guarantees that there is a form behind the
// display.
bool RecapAbsRetAffiche() { return etatRecapAbsRet.Affichee && etatRecapAbsRet.Fiche; }
bool RecapAbsRetDansFicheEleve() { return RecapAbsRetAffiche() && etatRecapAbsRet.DansFiche; }
TFicheAffichageRecapAbsRet* FicheRecapAbsRet() { return ecranRecapAbsRet.FicheAffichee(); }

uint8_t ChoixAffichageRecapAbsRetEcran() { return ChoixAffichageAbsRet; }
uint8_t ModeDJRecapAbsRetEcran() { return ModeDJRecapAbsRet(); }
PeriodeRecapAbsRet PeriodeRecapAbsRetEcran() { return PeriodeRecapAbsRetAffichee(); }
std::vector<uint32_t> ElevesRecapAbsRetEcran() { return ElevesDuRecap(); }

// ---------------------------------------------------------------- its printout's request

namespace {

// The column the list of that kind is sorted on, as the sorts number them; the date (1) when the
// screen is not open.
int ColonneTriRecapAbsRet(uint8_t genre) {
    const TFicheAffichageRecapAbsRet* f = FicheRecapAbsRet();
    if (!f) return 1;
    const TVyxSortedStringList* l = genre == kEvenementAbsence ? f->ListeRecapAbsence
                                    : genre == kEvenementRetard ? f->ListeRecapRetard
                                    : genre == kEvenementRepas  ? f->ListeRecapAbsenceRepas
                                                                : f->ListeRecapInfirmerie;
    if (!l) return 1;
    // Reads the list's present sort column rather than the saved name, with the same cut as in the
    // sort handler. A column that isn't found gives 1, the value used when the form isn't open.
    const int n = l->LireNumeroColonne(l->LireColonneTri(1).substr(0, kLongueurNomColonneRecapAbsRet));
    return n > 0 ? n : 1;
}

// The pupil event rows rebuilt by the printout: whoever reads them takes his own back.
void RetablirVuesRecapAbsRet() {
    // The first case that applies decides. With the form open, the full refresh fills, sorts and
    // copies the rows again; the last two cases either release the table or hand it back to the
    // absence grid.
    if (FicheRecapAbsRet()) ActualiserRecapAbsRet();
    else if (VieScolaireDonnees.EcranAbsencesEleveActif()) RemplirRecapAbsRet(ChoixAffichageAbsRet);
    else if (ModeCourantAbsences() != kModeGrilleAbsences) LignesEvenementsLibererTable();
    // the absence grid reads them too: its own rows again
    else ActualiserGrilleAbsRet(false);
}

} // namespace

std::vector<uint32_t> ElevesListesImpRecapAbsRet() { return ElevesAffichesPanelEleves(); }

std::vector<uint32_t> ElevesSelectionnesImpRecapAbsRet() {
    // Keeps the first occurrence of each pupil and the order of selection, and drops null
    // identifiers: 5, 0, 7, 5 gives 5, 7.
    std::vector<uint32_t> v;
    // in the pupil file, the pupils of its selection, as the recap screen there shows them
    for (const uint32_t e : RecapAbsRetDansFicheEleve() ? ElevesRecapAbsRetEcran() : ElevesCourants())
        if (e != 0 && std::find(v.begin(), v.end(), e) == v.end()) v.push_back(e);
    return v;
}

DemandeImpressionRecapAbsRet DemandeImpressionRecapAbsRetEcran() {
    DemandeImpressionRecapAbsRet d;
    // the pupil file lists absences and lateness whatever the recap's choice
    d.Choix = VueDossierEleveAffichee ? uint8_t(0) : std::min<uint8_t>(ChoixAffichageAbsRet, 4);
    d.ModeDJ = ModeDJRecapAbsRet();
    // Same order as the saved sorts: absences, lateness, meals, infirmary. These are column
    // numbers and not names, with 1 for a list that can't be read.
    d.Tris = {ColonneTriRecapAbsRet(kEvenementAbsence), ColonneTriRecapAbsRet(kEvenementRetard), ColonneTriRecapAbsRet(kEvenementRepas),
              ColonneTriRecapAbsRet(kEvenementPassage)};
    d.Selection = ElevesSelectionnesImpRecapAbsRet();
    d.Tous = ElevesListesImpRecapAbsRet();
    // Given along with the request because the printout refills the event table that the screens
    // share; this routine puts the rows of the current view back.
    d.RetablirVue = RetablirVuesRecapAbsRet;
    return d;
}

bool LancerImpressionRecapAbsRet(bool requeteSeule) {
    // Refused when the recap isn't displayed. With requeteSeule the answer just says whether
    // printing is possible, and no print form is opened.
    if (!VieScolaireDonnees.EcranAbsencesEleveActif()) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheimpAbsenceRecapAbsRetListe>(DemandeImpressionRecapAbsRetEcran());
}

void InitialiserRecapAbsRetEcran() {
    etatRecapAbsRet.Tris = {"1_A", "1_R", "1_AR", "1_INF"};
    // The recap follows the change of current pupil. The registration can stay in place for good,
    // since the refresh does nothing while the form isn't displayed.
    InscrireSuiviEleveCourant(SuiviEleve::RecapAbsencesEleve, [] { ActualiserRecapAbsRet(); });
    // Lets other screens ask whether the recap is displayed without depending on this form.
    // LancerImpressionRecapAbsRet goes through the same question.
    VieScolaireDonnees.EcranAbsencesEleveActif = [] { return RecapAbsRetAffiche(); };
    // The recaps host drives the screen through these four functions. The pupil file doesn't use
    // them and calls AfficherRecapAbsRetFicheEleve instead.
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t) { AfficherRecapAbsRet(hote); };
    v.Desactiver = [] { RetirerRecapAbsRet(); };
    v.Actualiser = [](int32_t) { ActualiserRecapAbsRet(); };
    v.Redimensionner = [] { DisposerRecapAbsRet(); };
    InscrireVueStatAbsenceRetard(kVueRecapAbsRet, std::move(v));
}

void FinaliserRecapAbsRetEcran() {
    // The docking helper must finish first: it works with the addresses of the form pointer and of
    // the display flag, which the reset below clears.
    ecranRecapAbsRet.Finaliser();
    VueDossierEleveAffichee = false;
    etatRecapAbsRet = {};
    // Replaced rather than emptied, so a later call still gets an answer, and that answer is no.
    VieScolaireDonnees.EcranAbsencesEleveActif = [] { return false; };
}

} // namespace tvl
