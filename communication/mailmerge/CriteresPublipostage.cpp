/*
 * Builds the mail merge's criteria panel and keeps it in step with globals it shares with the
 * list: CriteresPublipostageEleves and CriteresEleveActifs for pupils, VieScolaire for absences
 * and lateness, GenresPublipostage for the kinds. A handler writes the user's change into one of
 * these globals and normally calls ActualiserListePublipostage, which runs the list callback and
 * then Rafraichir. Rafraichir sets the controls again from the globals, so what the panel shows
 * follows the stored values and not the click. Within a refresh the enabled states are laid before
 * the values, because several values are shown according to whether their box is enabled. The pick
 * lists work on a copy of a set and give it back only on OK.
 */
#include "communication/mailmerge/CriteresPublipostage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QPalette>
#include <QRadioButton>
#include <QSignalBlocker>
#include <set>
#include <vector>

#include "communication/mailmerge/RemplissagePublipostage.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclGrille.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "dialogs/EtatVieScolaire.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/ReglagesListeSelection.h"
#include "objectdb/Traduction.h"
#include "people/pupils/ExtractionEleves.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/UniteTable.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"

namespace tvl {

using vcl::TRect;

namespace {

// Highest number PanelNombreClick accepts in the number panels. The entry mask has three digits,
// so 151 to 999 can be typed and are refused only afterwards.
constexpr int kNombreMaximumCriteresCriteresPub = 150;
constexpr vcl::TColor kEncreEteinteCriteresPub = vcl::clSilver; // 12632256

// Translated texts are ANSI strings: the Qt widgets need this conversion, while the vcl labels and
// panels take the translation as it is.
QString QCriteresPub(const char* cle) { return vcl::AnsiToQString(TraduireCle(cle)); }

TVyxPanel* PanneauCriteresPub(QWidget* parent, const char* nom, const QRect& r) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetBounds(r.x(), r.y(), r.width(), r.height());
    return p;
}

QCheckBox* CaseCriteresPub(QWidget* parent, const char* nom, const QRect& r, const char* cle = nullptr) {
    QCheckBox* c = vcl::Child<QCheckBox>(parent, nom);
    c->setGeometry(r);
    if (cle) c->setText(QCriteresPub(cle));
    return c;
}

// Without Qt's exclusivity a click on a ticked button unticks it, and ticking one does not untick
// its neighbour. The click handlers and the refresh therefore have to set both buttons of a pair
// themselves.
QRadioButton* RadioCriteresPub(QWidget* parent, const char* nom, const QRect& r, const char* cle) {
    QRadioButton* b = vcl::Child<QRadioButton>(parent, nom);
    b->setGeometry(r);
    b->setText(QCriteresPub(cle));
    // each button is its own group: the stored value alone decides which one is ticked
    b->setAutoExclusive(false);
    return b;
}

vcl::TLabel* LibelleCriteresPub(QWidget* parent, const char* nom, int x, int y, const std::string& texte = {}) {
    vcl::TLabel* l = vcl::Child<vcl::TLabel>(parent, nom);
    // The 10 by 16 size is only a start: AutoSize fits the label to its caption, so only the
    // position matters to the callers.
    l->SetBounds(x, y, 10, 16);
    l->SetAutoSize(true);
    l->SetCaption(texte);
    return l;
}

TVyxSpeedButton* BoutonCriteresPub(QWidget* parent, const char* nom, const QRect& r) {
    TVyxSpeedButton* b = vcl::Child<TVyxSpeedButton>(parent, nom);
    b->SetBounds(r.x(), r.y(), r.width(), r.height());
    b->SetCaption("...");
    return b;
}

// A number panel: sunken, its value as caption, typed over in place.
TVyxPanel* PanneauNombreCriteresPub(QWidget* parent, const char* nom, const QRect& r) {
    TVyxPanel* p = PanneauCriteresPub(parent, nom, r);
    p->SetBevelOuter(TBevelCut::bvLowered);
    p->SetColor(vcl::clWhite);
    return p;
}

// The ink follows the criterion's value, not the enabled state: setColor without a colour group
// covers the disabled look too. Both text roles are set so that the ink holds whichever of them
// the widget draws its text with.
void EncreCaseCriteresPub(QWidget* w, bool noire) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, noire ? Qt::black : Qt::gray);
    p.setColor(QPalette::ButtonText, noire ? Qt::black : Qt::gray);
    w->setPalette(p);
}
void EncreCriteresPub(vcl::TControlState* c, vcl::TColor couleur) {
    // Detached from the parent's font first, so that the parent's colour does not take the place
    // of the one set here.
    c->ParentFont = false;
    c->Font().SetColor(couleur);
    c->Widget()->update();
}

// The number stays readable when the panel is off, in silver ink. `actif` also decides whether it
// can be typed over, since PanelNombreClick ignores a disabled panel.
void PoserNombreCriteresPub(TVyxPanel* p, bool actif, uint32_t valeur) {
    p->SetEnabled(actif);
    EncreCriteresPub(p, actif ? vcl::clBlack : kEncreEteinteCriteresPub);
    p->SetCaption(std::to_string(valeur));
}

// The caller owns the result and must hand it to LongSetLiberer, as the pick list and the reasons
// counter both do on their way out.
LongSet VersLongSetCriteresPub(const std::set<uint32_t>& s) {
    LongSet l{};
    LongSetInitialiser(l);
    for (uint32_t v : s) LongSetAjouter(v, l);
    return l;
}
std::set<uint32_t> DepuisLongSetCriteresPub(const LongSet& l) {
    std::set<uint32_t> s;
    // A LongSet is indexed from 1 to Nombre inclusive, and an empty one gives an empty set. The
    // std::set puts the idents in order and drops duplicates.
    for (uint32_t i = 1; i <= l.Nombre; ++i) s.insert(l[i]);
    return s;
}

TDessinColonne TitreColonneCriteresPub(const std::string& texte) {
    // The title is captured by copy because the list calls this drawing function long after the
    // caller's string is gone.
    return [texte](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.Font.SetColor(vcl::clBlack);
        c.Font.SetStyle(vcl::fsBold);
        DessinerTexteCellule(c, r, 2, 2, texte, vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX);
    };
}

// A reason's row: its colour swatch, then its code and label.
void DessinerMotifCriteresPub(TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat) {
    auto& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    const vcl::TColor fond = choisie ? vcl::clNavy : vcl::clWhite;
    c.Brush.Color = fond;
    c.FillRect(r);
    // The background is already painted at this point, so a cell whose row cannot be reached stays
    // blank instead of keeping old pixels.
    if (!AllerALaLigneListeSelection(liste, TListCoord{col, row})) return;
    const LigneListeSelection& l = LigneListe();
    c.Font.SetStyle(0);
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    std::string texte = l.Libelle.Texte();
    // The space is added only with a second text, so a reason without one leaves no trailing
    // blank.
    if (!l.Complement.Texte().empty()) texte += " " + l.Complement.Texte();
    DessinerTexteCellule(c, TRect{r.Left + 28, r.Top, r.Right, r.Bottom}, 0, 0, texte,
                         vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX);
    c.Brush.Color = l.Couleur;
    // The swatch runs from 5 to 23 pixels from the cell's left edge and the text starts at 28,
    // which leaves a gap of 5. In a row 20 pixels high it goes from 2 to 18.
    c.FillRect(TRect{r.Left + 5, r.Top + 2, r.Left + 23, r.Bottom - 2});
    // The brush goes back to the row's background, so that whatever is drawn next on this shared
    // canvas does not come out in the reason's colour.
    c.Brush.Color = fond;
}

// Column "1" with its title and the row's label (or the reason's swatch), column "2" the tick. The
// dialogs' own tick layout is laid first for its row callbacks and its row count.
void PreparerColonnesCriteresPub(const std::string& titre, int largeur, bool motifs) {
    // Must come before the columns are removed below: what is wanted from this call is the setup
    // that outlives its columns.
    DefinirColonnesCocheLibelle();
    TFicheListeSelection* f = FicheListeSelection;
    TVyxSortedStringList* l = f->ListeSelection;
    l->SupprimerColonnes();
    l->Liste->SetVyxOptions(motifs ? 0 : AvecModification);
    const TDessinColonne cellule = motifs ? TDessinColonne(DessinerMotifCriteresPub) : TDessinColonne(DessinerLibelleNormalListeSelection);
    // Both columns are given the same toggle function, so the label works like the tick beside it.
    l->AjouterColonne("1", largeur, TitreColonneCriteresPub(titre), nullptr, cellule, BasculerCocheListeSelection, "");
    l->AjouterColonne("2", 40, TitreColonneCriteresPub(""), nullptr, DessinerCocheListeSelection, BasculerCocheListeSelection, "");
    f->ModeCoche = 2;
}

// The pick list over a set: replaced only when the list closes with OK.
void ChoisirDansListeCriteresPub(std::set<uint32_t>& ensemble, const char* titre, const char* commentaire,
                      const std::function<void(const LongSet&)>& remplir, const std::string& colonne, int largeur,
                      bool motifs) {
    // The order matters: the selection table must exist before `remplir` puts rows in it, and
    // `remplir` receives the present choice so that it can mark those rows. The columns are laid
    // by a callback because they act on FicheListeSelection, the dialog that OuvrirListeSelection
    // works with.
    CreerTableListeSelection();
    LongSet l = VersLongSetCriteresPub(ensemble);
    remplir(l);
    const int32_t r = OuvrirListeSelection(vcl::TPoint{0, 0}, TraduireCle(titre), TraduireCle(commentaire),
                                           [&] { PreparerColonnesCriteresPub(colonne, largeur, motifs); }, nullptr, 4);
    // Any other result leaves `ensemble` untouched. An empty choice is not refused here: the set
    // then becomes empty and its counter shows the text for none.
    if (r == vcl::mrOk) {
        RecupererCochesListeSelection(l);
        ensemble = DepuisLongSetCriteresPub(l);
    }
    // Reached after OK and after a cancel alike, so the copy and the table are released in both
    // cases.
    LongSetLiberer(l);
    LibererTableListeSelection();
}

std::string NomRegimeCriteresPub(uint32_t regime) {
    // 0 is a choice of its own, pupils without a regime, and has no record to read. For another
    // ident whose record cannot be read the name is empty, and the label then shows "()".
    if (regime == 0) return TraduireCle("EcnExtractionEleveSansRegime");
    const auto r = LireEnregistrement<RegimeEleve>(UniteRegimesEleve(), regime);
    return r ? r->Libelle.Texte() : std::string();
}

// Caption for the chosen reasons, counted among those in use. None is tested before all, so with
// no reason in use at all the text is the one for none. With 12 in use, 12 chosen gives the text
// for all, 1 gives its code in brackets and 3 gives "(3/12)". When the single one in use is
// chosen, the text for all wins over its code.
std::string CompteurMotifsCriteresPub(const std::set<uint32_t>& motifs, bool absences) {
    LongSet l = VersLongSetCriteresPub(motifs);
    const uint32_t n = absences ? CompterMotifsAbsenceUtilisesDe(l) : CompterMotifsRetardUtilisesDe(l);
    const uint32_t total = absences ? CompterMotifsAbsenceUtilises() : CompterMotifsRetardUtilises();
    std::string texte;
    if (n == 0) {
        texte = TraduireCle("EcnAffPublipostageAucun");
    } else if (n == total) {
        texte = "(" + TraduireCle("EcnAffPublipostageTous") + ")";
    } else if (n == 1) {
        bool trouve = false;
        const uint32_t m = absences ? PremierMotifAbsenceUtiliseDe(l, trouve) : PremierMotifRetardUtiliseDe(l, trouve);
        // Ident 0 can be the single chosen reason but has no record, so it takes a text of its own
        // instead of a code.
        if (m == 0) {
            texte = TraduireCle("EcnAffPublipostageMNEC");
        } else if (absences) {
            const auto r = LireEnregistrement<MotifAbsence>(UniteMotifsAbsence(), m);
            texte = "(" + (r ? r->Code.Texte() : std::string()) + ")";
        } else {
            const auto r = LireEnregistrement<MotifRetard>(UniteMotifsRetard(), m);
            texte = "(" + (r ? r->Code.Texte() : std::string()) + ")";
        }
    } else {
        texte = "(" + std::to_string(n) + "/" + std::to_string(total) + ")";
    }
    // No branch above returns early, so the copy is released whichever text was chosen.
    LongSetLiberer(l);
    return texte;
}

// The named groups and levels: those the selections' reset puts in.
uint32_t TotalRegroupementCriteresPub(uint8_t appartenance) {
    // The total is counted on a throwaway selection that has just been reset, so after a reset the
    // label reads as all. The shared selection is not touched. Any value other than 1 counts the
    // levels.
    CriteresPublipostageEleve tous;
    CriteresPublipostageReinitialiser(appartenance, tous);
    return uint32_t(appartenance == 1 ? tous.Groupes.size() : tous.Niveaux.size());
}

} // namespace

// All is tested before none, unlike in the reasons counter: 0 of 0 gives `tous`, and 1 of 1 gives
// `tous` rather than the name. With a total of 5, 0 gives `aucun`, 1 gives `un` in brackets and 3
// gives "(3/5)". `un` is used only for a count of 1, so callers may leave it empty otherwise.
std::string TexteCompteurCriteres(uint32_t n, uint32_t total, const std::string& tous, const std::string& aucun,
                                  const std::string& un) {
    if (n == total) return tous;
    if (n == 0) return aucun;
    if (n == 1) return "(" + un + ")";
    return "(" + std::to_string(n) + "/" + std::to_string(total) + ")";
}

// Turns the event choice into the mask of kinds shown, where 1 is absences, 2 lateness and 4
// meals. Choice 0 gives 7, that is 1 + 2 + 4, and choice 3 gives 4.
uint8_t GenresDuChoixPublipostage(int choix, uint8_t genres) {
    // infirmary visits and boarding absences are no rows: the kinds stay
    switch (choix) {
    case 0: return 7;
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    default: return genres;
    }
}

// Bit 1 is yes and bit 2 is no, and the result is never 0, so the pair always lets something
// through. From 3, a click on yes leaves 2. From 2, it gives 3. From 1, where only yes was ticked,
// it does not clear the pair but switches it to 2, only no. The no box works the same way round.
uint8_t BasculerOuiNonCriteres(uint8_t valeur, bool oui) {
    if (oui) return (valeur & 1) ? 2 : uint8_t(valeur | 1);
    return (valeur & 2) ? 1 : uint8_t(valeur | 2);
}

// ---- The panel ---------------------------------------------------------------------------------

namespace {
// Used for the heading strips of the criteria and for the kinds bar, so that a kind keeps one
// colour in both places.
constexpr vcl::TColor kCouleurAbsencesCriteres = 11788021, kCouleurRetardsCriteres = 16768730, kCouleurRepasCriteres = 15728602;
} // namespace

// Creates the controls at their starting places, connects them, then fills them from the globals.
// The places given here are those of the full layout, and ActualiserVisibiliteCriteres moves and
// hides from there according to the mode.
TVoletCriteresPublipostage::TVoletCriteresPublipostage(QWidget* parent) : QWidget(parent) {
    setObjectName("VoletCriteresPublipostage");
    resize(1100, 260);
    // Default action of the list refresh. It is tested before each call, so it may be replaced or
    // emptied.
    ActualiserListe = [] { PublipostageRemplir(); };

    // The full layout is 215 pixels for the criteria plus 45 for PanelBas below, which makes the
    // 260 given to resize.
    PanelCritere = PanneauCriteresPub(this, "PanelCritere", QRect(0, 0, 1100, 215));
    PanelPeriode = PanneauCriteresPub(PanelCritere, "PanelPeriode", QRect(0, 0, 230, 30));
    BtnAffichageParametres = vcl::Child<TVyxSpeedButton>(PanelCritere, "BtnAffichageParametres");
    BtnAffichageParametres->SetBounds(235, 4, 160, 22);
    ComboBoxAbsence = vcl::Child<QComboBox>(PanelCritere, "ComboBoxAbsence");
    ComboBoxAbsence->setGeometry(405, 4, 220, 22);

    // Pupils: one line, then the grouping and the count filter.
    PanelSousCritereEleve = PanneauCriteresPub(PanelCritere, "PanelSousCritereEleve", QRect(0, 30, 1100, 82));
    RBTousEleves = RadioCriteresPub(PanelSousCritereEleve, "RBTousEleves", QRect(8, 4, 60, 20), "EcnAffPublipostageTous");
    RBSelonCriteresEleve = RadioCriteresPub(PanelSousCritereEleve, "RBSelonCriteresEleve", QRect(70, 4, 120, 20), "EcnCriteresPublipostageSelonCriteres");
    RdBtnClasse = RadioCriteresPub(PanelSousCritereEleve, "RdBtnClasse", QRect(200, 4, 70, 20), "EcnCriteresPublipostageClasse");
    RdBtnGroupe = RadioCriteresPub(PanelSousCritereEleve, "RdBtnGroupe", QRect(350, 4, 75, 20), "EcnCriteresPublipostageGroupe");
    RdBtnNiveau = RadioCriteresPub(PanelSousCritereEleve, "RdBtnNiveau", QRect(505, 4, 70, 20), "EcnCriteresPublipostageNiveau");
    LabelNClasse = LibelleCriteresPub(PanelSousCritereEleve, "LabelNClasse", 272, 6);
    LabelNGroupe = LibelleCriteresPub(PanelSousCritereEleve, "LabelNGroupe", 427, 6);
    LabelNNiveau = LibelleCriteresPub(PanelSousCritereEleve, "LabelNNiveau", 577, 6);
    BtnSelectionEleve = BoutonCriteresPub(PanelSousCritereEleve, "BtnSelectionEleve", QRect(660, 3, 24, 22));
    CheckBoxMineur = CaseCriteresPub(PanelSousCritereEleve, "CheckBoxMineur", QRect(700, 4, 90, 20), "EcnCriteresPublipostageMineur");
    PanelCritereEleve2 = PanneauCriteresPub(PanelSousCritereEleve, "PanelCritereEleve2", QRect(0, 26, 1100, 28));
    LabelRegime = LibelleCriteresPub(PanelCritereEleve2, "LabelRegime", 200, 6, TraduireCle("EcnCriteresPublipostageRegime"));
    LabelNRegime = LibelleCriteresPub(PanelCritereEleve2, "LabelNRegime", 272, 6);
    BtnSelectionRegime = BoutonCriteresPub(PanelCritereEleve2, "BtnSelectionRegime", QRect(660, 3, 24, 22));
    PanelCritereEleve3 = PanneauCriteresPub(PanelSousCritereEleve, "PanelCritereEleve3", QRect(0, 54, 1100, 28));
    CBAvecCritereEleveAbsRet = CaseCriteresPub(PanelCritereEleve3, "CBAvecCritereEleveAbsRet", QRect(200, 4, 300, 20),
                                    "EcnCriteresPublipostageElevesAyantPlusDe");
    PanelCritereEleveAbsRet = PanneauNombreCriteresPub(PanelCritereEleve3, "PanelCritereEleveAbsRet", QRect(505, 3, 40, 22));
    CBCritereEleveAbsRet = vcl::Child<QComboBox>(PanelCritereEleve3, "CBCritereEleveAbsRet");
    CBCritereEleveAbsRet->setGeometry(552, 3, 200, 22);

    // Absences, meals and lateness side by side.
    PanelCritereAbsEtRet = PanneauCriteresPub(PanelCritere, "PanelCritereAbsEtRet", QRect(0, 112, 1100, 100));
    PanelCritereAbsence = PanneauCriteresPub(PanelCritereAbsEtRet, "PanelCritereAbsence", QRect(0, 0, 650, 100));
    PanelAfficherAbsencesCritere = PanneauCriteresPub(PanelCritereAbsence, "PanelAfficherAbsencesCritere", QRect(0, 0, 650, 20));
    PanelAfficherAbsencesCritere->SetColor(kCouleurAbsencesCriteres);
    CBAfficherAbsencesCritere = CaseCriteresPub(PanelAfficherAbsencesCritere, "CBAfficherAbsencesCritere", QRect(6, 0, 110, 20),
                                     "EcnCriteresPublipostageAbsences");
    RBTousAbsence = RadioCriteresPub(PanelAfficherAbsencesCritere, "RBTousAbsence", QRect(120, 0, 70, 20), "EcnCriteresPublipostageToutes");
    RBSelonCriteresAbsence = RadioCriteresPub(PanelAfficherAbsencesCritere, "RBSelonCriteresAbsence", QRect(195, 0, 120, 20),
                                   "EcnCriteresPublipostageSelonCriteres");
    CheckBoxDuree = CaseCriteresPub(PanelCritereAbsence, "CheckBoxDuree", QRect(6, 23, 85, 20), "EcnCriteresPublipostageDureeEn");
    ComboBoxUniteDuree = vcl::Child<QComboBox>(PanelCritereAbsence, "ComboBoxUniteDuree");
    ComboBoxUniteDuree->setGeometry(92, 22, 200, 22);
    LabelSuperieur = LibelleCriteresPub(PanelCritereAbsence, "LabelSuperieur", 298, 25, TraduireCle("EcnCriteresPublipostageSuperieurA"));
    PanelDureeAbsence = PanneauNombreCriteresPub(PanelCritereAbsence, "PanelDureeAbsence", QRect(325, 22, 40, 22));
    CritereSelMotifAbs1 = PanneauCriteresPub(PanelCritereAbsence, "CritereSelMotifAbs1", QRect(375, 21, 245, 26));
    LabelMotifAbsence = LibelleCriteresPub(CritereSelMotifAbs1, "LabelMotifAbsence", 2, 4, TraduireCle("EcnCriteresPublipostageMotifs"));
    LabelNExtraitAbsence = LibelleCriteresPub(CritereSelMotifAbs1, "LabelNExtraitAbsence", 60, 4);
    BtnMotifAbsences = BoutonCriteresPub(CritereSelMotifAbs1, "BtnMotifAbsences", QRect(155, 1, 24, 22));
    // Lays one label with its yes and no boxes and stores them in the members passed by reference.
    // `ecart` is the distance from the label to the yes box, and the no box comes 52 further: for
    // LabelSante, x 195 and a gap of 45 put them at 240 and 292.
    const auto paire = [this](const char* libelle, const char* cle, const char* oui, const char* non, int x, int ecart,
                              vcl::TLabel*& l, QCheckBox*& o, QCheckBox*& n) {
        l = LibelleCriteresPub(PanelCritereAbsence, libelle, x, 47, TraduireCle(cle));
        o = CaseCriteresPub(PanelCritereAbsence, oui, QRect(x + ecart, 45, 50, 20), "EcnCriteresPublipostageOui");
        n = CaseCriteresPub(PanelCritereAbsence, non, QRect(x + ecart + 52, 45, 55, 20), "EcnCriteresPublipostageNon");
    };
    paire("LabelRecevable", "EcnCriteresPublipostageRecevable", "CheckBoxOuiRecevable", "CheckBoxNonRecevable", 6, 70, LabelRecevable,
          CheckBoxOuiRecevable, CheckBoxNonRecevable);
    paire("LabelSante", "EcnCriteresPublipostageSante", "CheckBoxOuiSante", "CheckBoxNonSante", 195, 45, LabelSante, CheckBoxOuiSante,
          CheckBoxNonSante);
    paire("LabelHorsEtab", "EcnCriteresPublipostageHorsEtab", "CheckBoxOuiHorsEtab", "CheckBoxNonHorsEtab", 355, 118, LabelHorsEtab,
          CheckBoxOuiHorsEtab, CheckBoxNonHorsEtab);
    CritereSelectioAbsenceCourrier = PanneauCriteresPub(PanelCritereAbsence, "CritereSelectioAbsenceCourrier", QRect(0, 70, 650, 26));
    CBNombreCourrierAbsence = CaseCriteresPub(CritereSelectioAbsenceCourrier, "CBNombreCourrierAbsence", QRect(6, 2, 190, 20),
                                   "EcnCriteresPublipostageAyantDejaFaitLObjet");
    PanelNombreCourrierAbsence = PanneauNombreCriteresPub(CritereSelectioAbsenceCourrier, "PanelNombreCourrierAbsence", QRect(198, 1, 30, 22));
    LabelCourrier = LibelleCriteresPub(CritereSelectioAbsenceCourrier, "LabelCourrier", 231, 4, TraduireCle("EcnCriteresPublipostageCourrier"));
    CBSeulCourrierAbsenceAvecReponse = CaseCriteresPub(CritereSelectioAbsenceCourrier, "CBSeulCourrierAbsenceAvecReponse",
                                            QRect(300, 2, 180, 20), "EcnCriteresPublipostageEtDAucuneReponse");

    PanelAfficherAbsenceRepasCritere = PanneauCriteresPub(PanelCritereAbsEtRet, "PanelAfficherAbsenceRepasCritere", QRect(655, 0, 445, 20));
    PanelAfficherAbsenceRepasCritere->SetColor(kCouleurRepasCriteres);
    CBAfficherAbsencesRepasCritere = CaseCriteresPub(PanelAfficherAbsenceRepasCritere, "CBAfficherAbsencesRepasCritere",
                                          QRect(6, 0, 120, 20), "EcnCriteresPublipostageRepas");

    PanelCritereRetard = PanneauCriteresPub(PanelCritereAbsEtRet, "PanelCritereRetard", QRect(655, 26, 445, 74));
    PanelAfficherRetardsCritere = PanneauCriteresPub(PanelCritereRetard, "PanelAfficherRetardsCritere", QRect(0, 0, 445, 20));
    PanelAfficherRetardsCritere->SetColor(kCouleurRetardsCriteres);
    CBAfficherRetardsCritere = CaseCriteresPub(PanelAfficherRetardsCritere, "CBAfficherRetardsCritere", QRect(6, 0, 90, 20),
                                    "EcnCriteresPublipostageRetards");
    RBTousRetard = RadioCriteresPub(PanelAfficherRetardsCritere, "RBTousRetard", QRect(100, 0, 60, 20), "EcnAffPublipostageTous");
    RBSelonCriteresRetard = RadioCriteresPub(PanelAfficherRetardsCritere, "RBSelonCriteresRetard", QRect(165, 0, 120, 20),
                                  "EcnCriteresPublipostageSelonCriteres");
    LabelMotifRetard = LibelleCriteresPub(PanelCritereRetard, "LabelMotifRetard", 6, 27, TraduireCle("EcnCriteresPublipostageMotifs"));
    LabelNExtraitRetard = LibelleCriteresPub(PanelCritereRetard, "LabelNExtraitRetard", 64, 27);
    BtnMotifRetard = BoutonCriteresPub(PanelCritereRetard, "BtnMotifRetard", QRect(160, 24, 24, 22));
    PanelCritereCourrierRetard = PanneauCriteresPub(PanelCritereRetard, "PanelCritereCourrierRetard", QRect(0, 48, 445, 24));
    CBNombreCourrierRetard = CaseCriteresPub(PanelCritereCourrierRetard, "CBNombreCourrierRetard", QRect(6, 2, 190, 20),
                                  "EcnCriteresPublipostageAyantDejaFaitLObjet");
    PanelNombreCourrierRetard = PanneauNombreCriteresPub(PanelCritereCourrierRetard, "PanelNombreCourrierRetard", QRect(198, 1, 30, 22));
    LabelCourrierRetard = LibelleCriteresPub(PanelCritereCourrierRetard, "LabelCourrierRetard", 231, 4, TraduireCle("EcnCriteresPublipostageCourrier"));
    CBSeulCourrierRetardAvecReponse = CaseCriteresPub(PanelCritereCourrierRetard, "CBSeulCourrierRetardAvecReponse",
                                           QRect(300, 2, 140, 20), "EcnCriteresPublipostageEtDAucuneReponse");

    // Bottom: the two row filters and the kinds bar.
    PanelBas = PanneauCriteresPub(this, "PanelBas", QRect(0, 215, 1100, 45));
    CBUniquementAbsencesNonReglees = CaseCriteresPub(PanelBas, "CBUniquementAbsencesNonReglees", QRect(6, 0, 420, 20),
                                          "EcnCriteresPublipostageAfficherAussiReglees");
    CBUniquementEnvoisUrgents = CaseCriteresPub(PanelBas, "CBUniquementEnvoisUrgents", QRect(430, 0, 260, 20),
                                     "EcnCriteresPublipostageAfficherUrgentes");
    LabelUniquementEnvoiUrgent = LibelleCriteresPub(PanelBas, "LabelUniquementEnvoiUrgent", 692, 2, TraduireCle("EcnCriteresPublipostageEcheanceRouge"));
    LabelUniquementEnvoiUrgent->Font().SetColor(vcl::clRed);
    PanelBoutonsBas = PanneauCriteresPub(PanelBas, "PanelBoutonsBas", QRect(0, 21, 1100, 24));
    PanelChoixAbsenceOuRetard = PanneauCriteresPub(PanelBoutonsBas, "PanelChoixAbsenceOuRetard", QRect(0, 0, 420, 24));
    CbAfficherAbsences = CaseCriteresPub(PanelChoixAbsenceOuRetard, "CbAfficherAbsences", QRect(6, 2, 110, 20), "EcnCriteresPublipostageAbsences");
    CBAfficherRetards = CaseCriteresPub(PanelChoixAbsenceOuRetard, "CBAfficherRetards", QRect(120, 2, 100, 20), "EcnCriteresPublipostageRetards");
    CBAfficherAbsencesRepas = CaseCriteresPub(PanelChoixAbsenceOuRetard, "CBAfficherAbsencesRepas", QRect(225, 2, 190, 20),
                                   "EcnCriteresPublipostageRepas");

    // the kinds bar in the kinds' colours, those of their rows
    for (const auto& [b, couleur] : {std::pair<QCheckBox*, vcl::TColor>{CbAfficherAbsences, kCouleurAbsencesCriteres},
                                     {CBAfficherRetards, kCouleurRetardsCriteres},
                                     {CBAfficherAbsencesRepas, kCouleurRepasCriteres}}) {
        QPalette pal = b->palette();
        pal.setColor(QPalette::Window, vcl::ToQColor(couleur));
        b->setPalette(pal);
        b->setBackgroundRole(QPalette::Window);
        // A child widget does not paint its own background by default, so without this line the
        // colour set in the palette would not show.
        b->setAutoFillBackground(true);
    }

    // Only the user's clicks reach the handlers; the refresh sets the controls without them.
    const auto clic = [this](QAbstractButton* b, auto fn) { QObject::connect(b, &QAbstractButton::clicked, this, fn); };
    // Each kind has two boxes, one in the bottom bar and one on its criteria strip. They carry the
    // same tag, so both write the same bit of GenresPublipostage, and the refresh sets the twin.
    // Tags 1, 2 and 3 stand for bits 1, 2 and 4.
    const std::pair<QCheckBox*, int> genres[] = {{CbAfficherAbsences, 1},        {CBAfficherRetards, 2},
                                                 {CBAfficherAbsencesRepas, 3},   {CBAfficherAbsencesCritere, 1},
                                                 {CBAfficherRetardsCritere, 2},  {CBAfficherAbsencesRepasCritere, 3}};
    for (const auto& [b, tag] : genres)
        clic(b, [this, b = b, tag = tag] { CBAvecCritereAbsenceOuRetardClick(b, tag); });
    // RBTousElevesClick reads only the other button, so that one is set first. Clicking this
    // button while it is ticked unticks it, ticks the other and so turns the criteria on: the pair
    // works as a switch.
    clic(RBTousEleves, [this] {
        RBSelonCriteresEleve->setChecked(!RBTousEleves->isChecked());
        RBTousElevesClick();
    });
    // The click has already changed this button, so the handler can read it directly. If it was
    // ticked it is now unticked, the criteria go off and the refresh ticks RBTousEleves.
    clic(RBSelonCriteresEleve, [this] { RBTousElevesClick(); });
    clic(RdBtnClasse, [this] { RdBtnChoixSourceExtractionEleveClick(0); });
    clic(RdBtnGroupe, [this] { RdBtnChoixSourceExtractionEleveClick(1); });
    clic(RdBtnNiveau, [this] { RdBtnChoixSourceExtractionEleveClick(2); });
    BtnSelectionEleve->OnClick = [this](vcl::TObject*) { BtnSelectionEleveClick(); };
    BtnSelectionRegime->OnClick = [this](vcl::TObject*) { BtnSelectionRegimeClick(); };
    BtnMotifAbsences->OnClick = [this](vcl::TObject*) { BtnMotifAbsencesClick(); };
    BtnMotifRetard->OnClick = [this](vcl::TObject*) { BtnMotifRetardClick(); };
    // Hiding the parameters changes no criterion, so neither the list nor the values are
    // refreshed. The layout comes first, so that the host's callback finds the new heights.
    BtnAffichageParametres->OnClick = [this](vcl::TObject*) {
        ParametresMasques = !ParametresMasques;
        ActualiserVisibiliteCriteres();
        if (Redimensionner) Redimensionner();
    };
    clic(CheckBoxMineur, [this] { CheckBoxMineurClick(); });
    clic(CBAvecCritereEleveAbsRet, [this] { CBAvecCritereEleveAbsRetClick(); });
    QObject::connect(ComboBoxAbsence, &QComboBox::activated, this, [this](int) { ComboBoxAbsenceChange(); });
    QObject::connect(CBCritereEleveAbsRet, &QComboBox::activated, this, [this](int) { CBCritereEleveAbsRetChange(); });
    // Same switch as for the pupils: RBTousAbsenceClick looks only at RBSelonCriteresAbsence,
    // which must be set before the call.
    clic(RBTousAbsence, [this] {
        RBSelonCriteresAbsence->setChecked(!RBTousAbsence->isChecked());
        RBTousAbsenceClick();
    });
    clic(RBSelonCriteresAbsence, [this] { RBTousAbsenceClick(); });
    clic(CheckBoxDuree, [this] { CheckBoxDureeClick(); });
    QObject::connect(ComboBoxUniteDuree, &QComboBox::activated, this, [this](int) { ComboBoxUniteDureeChange(); });
    // The number is the pair that CheckBoxOuiNonMouseUp expects: 0 for Recevable, 1 for
    // MotifSante, 2 for HorsEtablissement.
    const std::tuple<QCheckBox*, int, bool> ouiNon[] = {
        {CheckBoxOuiRecevable, 0, true}, {CheckBoxNonRecevable, 0, false}, {CheckBoxOuiSante, 1, true},
        {CheckBoxNonSante, 1, false},    {CheckBoxOuiHorsEtab, 2, true},   {CheckBoxNonHorsEtab, 2, false}};
    for (const auto& [b, p, oui] : ouiNon) clic(b, [this, p = p, oui = oui] { CheckBoxOuiNonMouseUp(p, oui); });
    clic(CBNombreCourrierAbsence, [this] { CBNombreCourrierAbsenceMouseUp(); });
    clic(CBSeulCourrierAbsenceAvecReponse, [this] { CBSeulCourrierAbsenceAvecReponseMouseUp(); });
    clic(RBTousRetard, [this] {
        RBSelonCriteresRetard->setChecked(!RBTousRetard->isChecked());
        RBTousRetardClick();
    });
    clic(RBSelonCriteresRetard, [this] { RBTousRetardClick(); });
    clic(CBNombreCourrierRetard, [this] { CBNombreCourrierRetardMouseUp(); });
    clic(CBSeulCourrierRetardAvecReponse, [this] { CBSeulCourrierRetardAvecReponseMouseUp(); });
    clic(CBUniquementAbsencesNonReglees, [this] { CBUniquementAbsencesNonRegleesMouseUp(); });
    clic(CBUniquementEnvoisUrgents, [this] { CBUniquementEnvoisUrgentsMouseUp(); });
    // The four number panels share one handler, which tells them apart by comparing the pointer. A
    // further number panel needs its own case there, or it would edit the pupils' threshold.
    for (TVyxPanel* p : {PanelDureeAbsence, PanelNombreCourrierAbsence, PanelNombreCourrierRetard, PanelCritereEleveAbsRet}) {
        p->OnClick = [this, p](vcl::TObject*) { PanelNombreClick(p); };
        // a click on a panel first ends an entry running over another one
        p->OnMouseDown = [](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { TerminerSaisieEnCours(false); };
    }

    // Comes before the refresh because the refresh selects an item by index in this combo, which
    // is still empty here. It also puts the shared GenreNombre back to the first choice for the
    // current event kind.
    RemplirCBCritereEleveAbsRet();
    Rafraichir();
}

// ---- Refresh ------------------------------------------------------------------------------------

void TVoletCriteresPublipostage::ActualiserListePublipostage() {
    // The callback runs on the globals the handler has just written, and the controls are then set
    // from what these hold afterwards. Handlers must therefore store their value before they call
    // this method.
    if (ActualiserListe) ActualiserListe();
    Rafraichir();
}

// Updates the controls alone, without running the list callback.
void TVoletCriteresPublipostage::ActualiserChoixGenres() { Rafraichir(); }

// Safe to repeat, since each control is set from the stored values and not from its previous look.
// It also corrects the boxes that a click has just flipped when the stored value did not follow.
void TVoletCriteresPublipostage::Rafraichir() {
    remplissage_ = true;
    ActualiserVisibiliteCriteres();
    ActualiserFiltreSurLesEleves();
    ActualiserFiltreEleveAbsent();
    ActualiserFiltreEleveEnRetard();
    const std::pair<QCheckBox*, uint8_t> genres[] = {{CbAfficherAbsences, 1},       {CBAfficherRetards, 2},
                                                     {CBAfficherAbsencesRepas, 4},  {CBAfficherAbsencesCritere, 1},
                                                     {CBAfficherRetardsCritere, 2}, {CBAfficherAbsencesRepasCritere, 4}};
    // The masks here are the bits themselves, 1, 2 and 4, not the tags 1, 2 and 3 used for the
    // clicks. Both boxes of a kind read the same bit and so agree.
    for (const auto& [b, bit] : genres) b->setChecked((GenresPublipostage & bit) != 0);
    remplissage_ = false;
}

void TVoletCriteresPublipostage::ActualiserVisibiliteCriteres() {
    // What a mode may hide is shown again first, so that the cases below mostly have to hide.
    // Without this, a control hidden by mode 4 would still be missing after a change to mode 2. A
    // control newly hidden in one case belongs in this list too.
    for (QWidget* w : std::initializer_list<QWidget*>{PanelAfficherAbsenceRepasCritere, PanelCritereEleve2, PanelCritereEleve3,
                                                      CritereSelMotifAbs1, CritereSelectioAbsenceCourrier,
                                                      CBUniquementAbsencesNonReglees, CBUniquementEnvoisUrgents,
                                                      LabelUniquementEnvoiUrgent, PanelChoixAbsenceOuRetard,
                                                      PanelCritereCourrierRetard, PanelCritereAbsence, PanelCritereRetard,
                                                      CbAfficherAbsences, CBAfficherRetards, CBAfficherAbsencesRepas})
        w->setVisible(true);
    BtnAffichageParametres->SetCaption(
        TraduireCle(ParametresMasques ? "EcnAffPublipostageAfficherParametres" : "EcnAffPublipostageCacherParametres"));
    ComboBoxAbsence->setVisible(ModePublipostage == 4);
    if (ModePublipostage == 4) {
        std::vector<std::string> items;
        int index = 0;
        RemplirChoixGenreEvenement(VieScolaire, items, index);
        // Rebuilt at each refresh, so the items follow VieScolaire. An index past the end, or an
        // empty list, leaves no item selected instead of a wrong one.
        ComboBoxAbsence->clear();
        for (const std::string& i : items) ComboBoxAbsence->addItem(vcl::AnsiToQString(i));
        ComboBoxAbsence->setCurrentIndex(index < int(items.size()) ? index : -1);
    }
    // The pupil block, the absence and lateness block and the two row filters of the bottom panel
    // are shown or hidden together.
    const auto criteres = [this](bool montres) {
        for (QWidget* w : std::initializer_list<QWidget*>{PanelSousCritereEleve, PanelCritereAbsEtRet, CBUniquementAbsencesNonReglees,
                                                          CBUniquementEnvoisUrgents, LabelUniquementEnvoiUrgent})
            w->setVisible(montres);
    };
    // An unknown mode keeps the present height and shows what was made visible above.
    int hauteur = PanelCritere->Height();
    switch (ModePublipostage) {
    case 1:
        PanelPeriode->setVisible(false);
        BtnAffichageParametres->setVisible(false);
        criteres(false);
        hauteur = 35;
        break;
    case 2:
        PanelPeriode->setVisible(true);
        BtnAffichageParametres->setVisible(true);
        // The kinds bar appears only while the parameters are hidden, since the strips of the open
        // criteria carry the same three boxes.
        PanelChoixAbsenceOuRetard->setVisible(ParametresMasques);
        criteres(!ParametresMasques);
        // Open, the blocks end at 30 + 82 + 100 = 212, and 215 leaves a small margin. Closed, only
        // the top line with the period and the button remains.
        hauteur = ParametresMasques ? 35 : 215;
        break;
    case 3:
        PanelPeriode->setVisible(true);
        BtnAffichageParametres->setVisible(true);
        PanelChoixAbsenceOuRetard->setVisible(false);
        if (ParametresMasques) {
            // Hiding the pupil block is enough here: the block below it then moves to 30, which is
            // just past the panel's height of 30, so it is clipped.
            PanelSousCritereEleve->setVisible(false);
            hauteur = 30;
        } else {
            // Everything is shown and then trimmed, so criteres must come before the hiding below,
            // or it would bring the row filters back.
            criteres(true);
            PanelCritereEleve2->setVisible(false);
            PanelCritereEleve3->setVisible(false);
            for (QWidget* w : std::initializer_list<QWidget*>{PanelAfficherAbsenceRepasCritere, CritereSelMotifAbs1,
                                                              CritereSelectioAbsenceCourrier, CBUniquementAbsencesNonReglees,
                                                              CBUniquementEnvoisUrgents, LabelUniquementEnvoiUrgent,
                                                              PanelCritereCourrierRetard})
                w->setVisible(false);
            hauteur = 120;
        }
        break;
    case 4:
        PanelPeriode->setVisible(true);
        BtnAffichageParametres->setVisible(false);
        // The kind is chosen in ComboBoxAbsence in this mode, which is why the three boxes and the
        // detailed criteria are hidden.
        for (QWidget* w : std::initializer_list<QWidget*>{CbAfficherAbsences, CBAfficherRetards, CBAfficherAbsencesRepas,
                                                          PanelSousCritereEleve, PanelCritereAbsence, PanelCritereRetard})
            w->setVisible(false);
        hauteur = 60;
        break;
    default:
        break;
    }
    // hidden lines give their place to the next ones
    const int eleves = 26 + (PanelCritereEleve2->isVisibleTo(PanelSousCritereEleve) ? 28 : 0) +
                       (PanelCritereEleve3->isVisibleTo(PanelSousCritereEleve) ? 28 : 0);
    PanelSousCritereEleve->SetHeight(eleves);
    // With the full pupil block this gives 30 + 82 = 112, with its first line alone 56. When the
    // block is hidden, the absences and lateness take its place at 30.
    PanelCritereAbsEtRet->SetTop(PanelSousCritereEleve->isVisibleTo(PanelCritere) ? 30 + eleves : 30);
    // The meals strip is 20 high and sits above the lateness block, which starts at 24 below it,
    // or at the top when the strip is hidden.
    PanelCritereRetard->SetTop(PanelAfficherAbsenceRepasCritere->isVisibleTo(PanelCritereAbsEtRet) ? 24 : 0);
    PanelCritere->SetHeight(hauteur);
    // With the two filters shown and a button line of 24 this gives 21 + 24 + 21 + 1 = 67, and the
    // buttons go to 67 - 1 - 24 = 42. With both hidden it gives 25, and the buttons go to 0.
    const int bas = (CBUniquementAbsencesNonReglees->isVisibleTo(this) ? CBUniquementAbsencesNonReglees->height() + 1 : 0) +
                    PanelBoutonsBas->Height() +
                    (CBUniquementEnvoisUrgents->isVisibleTo(this) ? CBUniquementEnvoisUrgents->height() + 1 : 0) + 1;
    PanelBas->SetBounds(0, hauteur, width(), bas);
    PanelBoutonsBas->SetTop(bas - 1 - PanelBoutonsBas->Height());
    // the host may lay the kinds bar beside the bottom buttons, on their line
    if (PanelChoixAbsenceOuRetard->parentWidget() == PanelBas) PanelChoixAbsenceOuRetard->SetTop(PanelBoutonsBas->Top());
}

// Shows the pupil criteria even when they are off: the controls are then disabled but keep their
// values, so turning the criteria on again finds them as they were.
void TVoletCriteresPublipostage::ActualiserFiltreSurLesEleves() {
    const CriteresPublipostageEleve& c = CriteresPublipostageEleves;
    const bool actifs = CriteresEleveActifs;
    // Comes first because the combo and the threshold below ask whether CBAvecCritereEleveAbsRet
    // is enabled. Set later, they would follow the state of the previous refresh.
    for (QWidget* w : std::initializer_list<QWidget*>{BtnSelectionEleve, RdBtnClasse, RdBtnGroupe, RdBtnNiveau, LabelNClasse,
                                                      LabelNGroupe, LabelNNiveau, BtnSelectionRegime, LabelRegime, LabelNRegime,
                                                      CheckBoxMineur, CBAvecCritereEleveAbsRet})
        w->setEnabled(actifs);
    CBCritereEleveAbsRet->setEnabled(actifs && c.FiltreNombre && CBAvecCritereEleveAbsRet->isEnabled());
    RBTousEleves->setChecked(!actifs);
    RBSelonCriteresEleve->setChecked(actifs);
    RdBtnClasse->setChecked(c.Appartenance == 0);
    RdBtnGroupe->setChecked(c.Appartenance == 1);
    RdBtnNiveau->setChecked(c.Appartenance == 2);
    CheckBoxMineur->setChecked(c.Mineurs);
    CBAvecCritereEleveAbsRet->setChecked(c.FiltreNombre);
    PoserNombreCriteresPub(PanelCritereEleveAbsRet, c.FiltreNombre && CBAvecCritereEleveAbsRet->isEnabled(), c.Seuil);
    // Lateness, value 2, is the single item of its own combo and so has index 0. Values 0 and 1
    // are the two items of the absence combo, in that order. CBCritereEleveAbsRetChange makes the
    // reverse conversion.
    CBCritereEleveAbsRet->setCurrentIndex(c.GenreNombre == 2 ? 0 : int(c.GenreNombre));

    std::string texte;
    const uint32_t totalClasses = ClassesCompterNonHistoriques();
    // The name is looked up only when a single class is chosen, as the caption uses it in no other
    // case. An ident whose name is not found leaves the text as it was, empty, provided the lookup
    // does not write to it.
    if (c.Classes.size() == 1) LireNomClasse(*c.Classes.begin(), texte);
    LabelNClasse->SetCaption(TexteCompteurCriteres(uint32_t(c.Classes.size()), totalClasses, TraduireCle("EcnExtractionEleveToutes"),
                                                   TraduireCle("EcnExtractionEleveAucune"), texte));
    // The same string serves the group's name, so the class name must not be left in it.
    texte.clear();
    if (c.Groupes.size() == 1) GroupeDonnerNomDe(*c.Groupes.begin(), texte);
    LabelNGroupe->SetCaption(TexteCompteurCriteres(uint32_t(c.Groupes.size()), TotalRegroupementCriteresPub(1),
                                                   TraduireCle("EcnExtractionEleveTous"), TraduireCle("EcnExtractionEleveAucun"), texte));
    LabelNNiveau->SetCaption(TexteCompteurCriteres(uint32_t(c.Niveaux.size()), TotalRegroupementCriteresPub(2),
                                                   TraduireCle("EcnExtractionEleveTous"), TraduireCle("EcnExtractionEleveAucun"),
                                                   c.Niveaux.size() == 1 ? LibelleNiveau(*c.Niveaux.begin()) : std::string()));
    const std::vector<uint32_t> regimes(c.Regimes.begin(), c.Regimes.end());
    bool trouve = false;
    const uint32_t nRegimes = RegimesDuTableauCompterUtilises(regimes);
    // 0 is a possible answer here, for pupils without a regime, so the count and not this ident
    // tells whether a single regime is chosen.
    const uint32_t premier = nRegimes == 1 ? PremierRegimeUtiliseDuTableau(regimes, trouve) : 0;
    LabelNRegime->SetCaption(TexteCompteurCriteres(nRegimes, RegimesEleveCompterUtilises(), TraduireCle("EcnExtractionEleveTous"),
                                                   TraduireCle("EcnExtractionEleveAucun"), nRegimes == 1 ? NomRegimeCriteresPub(premier) : ""));
}

// Shared by absences and lateness. `acces` says whether the whole kind can be edited; the number
// and the no-reply box need the count box ticked as well. The no-reply box keeps showing its
// stored value while disabled, so unticking the count does not lose it.
void TVoletCriteresPublipostage::PoserCourriers(const CriteresCourrier& c, bool acces, QCheckBox* cb, TVyxPanel* panneau,
                                                vcl::TLabel* libelle, QCheckBox* sansReponse) {
    cb->setEnabled(acces);
    libelle->setEnabled(acces);
    cb->setChecked(c.AuMoinsNCourriers != 0);
    EncreCaseCriteresPub(cb, c.AuMoinsNCourriers != 0);
    EncreCriteresPub(libelle, c.AuMoinsNCourriers != 0 ? vcl::clBlack : vcl::clGray);
    PoserNombreCriteresPub(panneau, c.AuMoinsNCourriers != 0 && cb->isEnabled(), uint32_t(c.N));
    sansReponse->setEnabled(c.AuMoinsNCourriers != 0 && cb->isEnabled());
    sansReponse->setChecked(c.SansReponse != 0);
}

// First level of access: the detailed criteria can be edited only when absences are among the
// kinds shown and not all of them are wanted. The caller then narrows this for the duration and
// the letter count, which also depend on their own box.
void TVoletCriteresPublipostage::ActualiserAccesComposantsCriteresAbsence() {
    const CriteresCourrier& c = VieScolaire.CriteresAbsences;
    const bool a = (GenresPublipostage & kFiltrePublipostageAbsences) && !c.ToutesLesLignes;
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxDuree, ComboBoxUniteDuree, LabelSuperieur, PanelDureeAbsence,
                                                      BtnMotifAbsences, LabelMotifAbsence, LabelNExtraitAbsence, LabelRecevable,
                                                      CheckBoxOuiRecevable, CheckBoxNonRecevable, CheckBoxOuiSante, CheckBoxNonSante,
                                                      CheckBoxOuiHorsEtab, CheckBoxNonHorsEtab, LabelSante, LabelHorsEtab,
                                                      CBNombreCourrierAbsence, PanelNombreCourrierAbsence, LabelCourrier,
                                                      CBSeulCourrierAbsenceAvecReponse})
        w->setEnabled(a);
    EncreCriteresPub(PanelDureeAbsence, a ? vcl::clBlack : kEncreEteinteCriteresPub);
    EncreCriteresPub(PanelNombreCourrierAbsence, a ? vcl::clBlack : kEncreEteinteCriteresPub);
}

void TVoletCriteresPublipostage::ActualiserFiltreEleveAbsent() {
    // Must run before the values: the duration and letter lines below read the enabled state that
    // this call has just set.
    ActualiserAccesComposantsCriteresAbsence();
    const CriteresCourrier& c = VieScolaire.CriteresAbsences;
    const bool montrees = GenresPublipostage & kFiltrePublipostageAbsences;
    EncreCriteresPub(PanelAfficherAbsencesCritere, montrees ? vcl::clBlack : vcl::clGray);
    RBTousAbsence->setEnabled(montrees);
    RBSelonCriteresAbsence->setEnabled(montrees);
    RBTousAbsence->setChecked(c.ToutesLesLignes != 0);
    RBSelonCriteresAbsence->setChecked(c.ToutesLesLignes == 0);

    CheckBoxDuree->setChecked(c.FiltreDuree != 0);
    ComboBoxUniteDuree->clear();
    // The order of these keys is the meaning of UniteDuree: the item's index, 0 to 3, is what gets
    // stored. Moving an item would change the unit of criteria already saved.
    for (const char* cle : {"TvlAbsenceAbsRetHeuresCours", "TvlAbsenceAbsRetDJBrutes2", "TvlAbsenceAbsRetDJCalc2", "TvlAbsenceAbsRetDJBul2"})
        ComboBoxUniteDuree->addItem(QCriteresPub(cle));
    // With the filter off no unit is shown, but UniteDuree keeps its value and comes back when the
    // box is ticked again. A value above 3 also shows nothing.
    ComboBoxUniteDuree->setCurrentIndex(c.FiltreDuree && c.UniteDuree <= 3 ? int(c.UniteDuree) : -1);
    EncreCriteresPub(LabelSuperieur, c.FiltreDuree ? vcl::clBlack : vcl::clGray);
    EncreCaseCriteresPub(CheckBoxDuree, c.FiltreDuree != 0);
    const bool duree = c.FiltreDuree && CheckBoxDuree->isEnabled();
    ComboBoxUniteDuree->setEnabled(duree);
    PoserNombreCriteresPub(PanelDureeAbsence, duree, uint32_t(c.DureeMinimale));

    // Each pair is one value with bit 1 for yes and bit 2 for no, so 3 ticks both boxes.
    CheckBoxOuiRecevable->setChecked(c.Recevable & 1);
    CheckBoxNonRecevable->setChecked(c.Recevable & 2);
    CheckBoxOuiSante->setChecked(c.MotifSante & 1);
    CheckBoxNonSante->setChecked(c.MotifSante & 2);
    CheckBoxOuiHorsEtab->setChecked(c.HorsEtablissement & 1);
    CheckBoxNonHorsEtab->setChecked(c.HorsEtablissement & 2);
    // This box and the next are read from the absence criteria alone. That is enough because their
    // handlers write the same value to the lateness criteria.
    CBUniquementAbsencesNonReglees->setChecked(c.EtatRegle != 2);
    CBUniquementEnvoisUrgents->setChecked(c.Urgentes != 0);
    // The box's own enabled state, set by the access call above, is passed on as the access of the
    // whole letter line.
    PoserCourriers(c, CBNombreCourrierAbsence->isEnabled(), CBNombreCourrierAbsence, PanelNombreCourrierAbsence, LabelCourrier,
                   CBSeulCourrierAbsenceAvecReponse);
    LabelNExtraitAbsence->SetCaption(CompteurMotifsCriteresPub(c.Motifs, true));
}

// Same rule as for absences, with fewer controls since lateness has no duration and no yes or no
// pairs.
void TVoletCriteresPublipostage::ActualiserAccesComposantsCriteresRetard() {
    const CriteresCourrier& c = VieScolaire.CriteresRetards;
    const bool a = (GenresPublipostage & kFiltrePublipostageRetards) && !c.ToutesLesLignes;
    for (QWidget* w : std::initializer_list<QWidget*>{BtnMotifRetard, LabelMotifRetard, LabelNExtraitRetard, CBNombreCourrierRetard,
                                                      PanelNombreCourrierRetard, LabelCourrierRetard, CBSeulCourrierRetardAvecReponse})
        w->setEnabled(a);
    EncreCriteresPub(PanelNombreCourrierRetard, a ? vcl::clBlack : kEncreEteinteCriteresPub);
}

void TVoletCriteresPublipostage::ActualiserFiltreEleveEnRetard() {
    // Before the values for the same reason as on the absence side: PoserCourriers is given the
    // enabled state that this call sets.
    ActualiserAccesComposantsCriteresRetard();
    const CriteresCourrier& c = VieScolaire.CriteresRetards;
    const bool montres = GenresPublipostage & kFiltrePublipostageRetards;
    EncreCriteresPub(PanelAfficherRetardsCritere, montres ? vcl::clBlack : vcl::clGray);
    RBTousRetard->setEnabled(montres);
    RBSelonCriteresRetard->setEnabled(montres);
    RBTousRetard->setChecked(c.ToutesLesLignes != 0);
    RBSelonCriteresRetard->setChecked(c.ToutesLesLignes == 0);
    PoserCourriers(c, CBNombreCourrierRetard->isEnabled(), CBNombreCourrierRetard, PanelNombreCourrierRetard, LabelCourrierRetard,
                   CBSeulCourrierRetardAvecReponse);
    LabelNExtraitRetard->SetCaption(CompteurMotifsCriteresPub(c.Motifs, false));
}

// Refills the combo of the pupils' count filter for the current event kind and starts the filter
// afresh: it is unticked and its kind goes to the first item. Called at construction, and in mode
// 2 when a kind is ticked or unticked. For an event kind above 2 nothing changes.
void TVoletCriteresPublipostage::RemplirCBCritereEleveAbsRet() {
    CriteresPublipostageEleve& c = CriteresPublipostageEleves;
    const uint8_t choix = VieScolaire.GenreEvenement;
    if (choix > 2) return;
    // Lateness has the value 2. The other kinds start on 0, the first item of the two-item combo
    // below.
    c.GenreNombre = choix == 2 ? 2 : 0;
    if (CBAvecCritereEleveAbsRet->isChecked()) {
        CBAvecCritereEleveAbsRet->setChecked(false);
        // The stored filter is cleared only while events are active; otherwise just the box is
        // unticked.
        if (EvenementsActifs) c.FiltreNombre = false;
    }
    // Clearing and filling a combo moves its current index, so its signals are held back until the
    // end of the method.
    const QSignalBlocker b(CBCritereEleveAbsRet);
    CBCritereEleveAbsRet->clear();
    if (choix == 2) {
        CBCritereEleveAbsRet->addItem(QCriteresPub("EcnAffPublipostageretardcritere"));
        CBCritereEleveAbsRet->setCurrentIndex(0);
    } else {
        // These two items must stay in this order, since their index is stored as GenreNombre, 0
        // or 1.
        CBCritereEleveAbsRet->addItem(QCriteresPub("EcnAffPublipostageAbsenceCritere"));
        CBCritereEleveAbsRet->addItem(QCriteresPub("EcnAffPublipostagedjabsence"));
        CBCritereEleveAbsRet->setCurrentIndex(c.GenreNombre);
    }
}

// ---- Handlers -----------------------------------------------------------------------------------

void TVoletCriteresPublipostage::CBAvecCritereAbsenceOuRetardClick(QCheckBox* emetteur, int tag) {
    // A tag outside 1 to 3 would give a bit that belongs to none of the three kinds.
    if (!EvenementsActifs || tag < 1 || tag > 3) return;
    const uint8_t bit = uint8_t(1u << (tag - 1));
    if (emetteur->isChecked()) {
        GenresPublipostage |= bit;
    } else {
        // With 3 stored, unticking lateness gives 3 & ~2 = 1. With 2 stored it would give 0, a
        // list without any kind, which the test below prevents.
        GenresPublipostage &= uint8_t(~bit);
        if (GenresPublipostage == 0) {
            // the last kind stays: its box is ticked again and its bit set back
            emetteur->setChecked(true);
            GenresPublipostage |= bit;
        }
    }
    // Only mode 2 restarts the pupils' count filter when the kinds change, and it must do so
    // before the list is rebuilt with it.
    if (ModePublipostage == 2) RemplirCBCritereEleveAbsRet();
    ActualiserListePublipostage();
    // Runs after the refresh, so the host can adapt to a layout that is already in place.
    if (Redimensionner) Redimensionner();
}

void TVoletCriteresPublipostage::RBTousElevesClick() {
    if (!EvenementsActifs) return;
    CriteresEleveActifs = RBSelonCriteresEleve->isChecked();
    ActualiserListePublipostage();
}

void TVoletCriteresPublipostage::RdBtnChoixSourceExtractionEleveClick(int tag) {
    CriteresPublipostageEleve& c = CriteresPublipostageEleves;
    // The three selections are reset before the groupings are compared, so a click on the current
    // one resets them as well. The refresh of the other branch then has work to do: the click has
    // unticked the button and the counters have changed.
    for (uint8_t a : {uint8_t(1), uint8_t(2), uint8_t(0)}) CriteresPublipostageReinitialiser(a, c);
    if (tag != c.Appartenance) {
        c.Appartenance = uint8_t(tag);
        ActualiserListePublipostage();
    } else {
        // the same grouping: its button stays ticked, the list is not rebuilt
        Rafraichir();
    }
}

// `liste` 0 to 2 are the values of Appartenance, and any other value opens the regimes. The small
// lambdas only fit the two-argument fill functions to the one-argument callback the pick list
// expects.
void TVoletCriteresPublipostage::ChoisirPourEleves(int liste) {
    CriteresPublipostageEleve& c = CriteresPublipostageEleves;
    const std::string nom = TraduireCle("EcnExtractionEleveNom");
    switch (liste) {
    case 0:
        ChoisirDansListeCriteresPub(c.Classes, "EcnExtractionEleveSelectionClasses", "EcnExtractionEleveSelectionCocherLesClasses",
                         [](const LongSet& e) { RemplirListeSelectionClasses(e, true); }, nom, 250, false);
        break;
    case 1:
        ChoisirDansListeCriteresPub(c.Groupes, "EcnExtractionEleveSelectionGroupes", "EcnExtractionEleveSelectionCocherLesGroupes",
                         [](const LongSet& e) { RemplirListeSelectionGroupes(e, true); }, nom, 138, false);
        break;
    case 2:
        ChoisirDansListeCriteresPub(c.Niveaux, "EcnExtractionEleveSelectionNiveaux", "EcnExtractionEleveSelectionCocherLesNiveaux",
                         [](const LongSet& e) { RemplirListeSelectionNiveaux(e, false); }, nom, 230, false);
        break;
    default:
        ChoisirDansListeCriteresPub(c.Regimes, "EcnExtractionEleveSelectionRegimes", "EcnExtractionEleveCocherLesRegimes",
                         RemplirListeSelectionRegimes, nom, 290, false);
        break;
    }
}

void TVoletCriteresPublipostage::BtnSelectionEleveClick() {
    CriteresPublipostageEleve& c = CriteresPublipostageEleves;
    // A value above 2 would fall into the default branch of ChoisirPourEleves and open the regimes
    // instead.
    if (c.Appartenance > 2) return;
    // the other two groupings, and the regimes, go back to all before the list opens
    for (uint8_t a = 0; a <= 2; ++a)
        if (a != c.Appartenance) CriteresPublipostageReinitialiser(a, c);
    ChoisirPourEleves(c.Appartenance);
    ActualiserListePublipostage();
}

void TVoletCriteresPublipostage::BtnSelectionRegimeClick() {
    // 3 is none of the groupings and so selects the regimes. The list is rebuilt after a cancel
    // too, then with the same set.
    ChoisirPourEleves(3);
    ActualiserListePublipostage();
}

void TVoletCriteresPublipostage::CheckBoxMineurClick() {
    CriteresPublipostageEleves.Mineurs = CheckBoxMineur->isChecked();
    ActualiserListePublipostage();
}

void TVoletCriteresPublipostage::CBAvecCritereEleveAbsRetClick() {
    if (!EvenementsActifs) return;
    CriteresPublipostageEleves.FiltreNombre = CBAvecCritereEleveAbsRet->isChecked();
    ActualiserListePublipostage();
}

void TVoletCriteresPublipostage::CBCritereEleveAbsRetChange() {
    if (!EvenementsActifs) return;
    // the lateness-only combo holds one item, lateness
    const int i = CBCritereEleveAbsRet->count() == 1 ? 2 : CBCritereEleveAbsRet->currentIndex();
    // An index of -1, when nothing is selected, keeps the previous kind.
    if (i >= 0 && i <= 2) CriteresPublipostageEleves.GenreNombre = uint8_t(i);
    ActualiserListePublipostage();
}

void TVoletCriteresPublipostage::RBTousAbsenceClick() {
    if (!EvenementsActifs) return;
    // The stored flag is the opposite of the button. Both buttons of the pair arrive here, the
    // first after its handler has set this one.
    VieScolaire.CriteresAbsences.ToutesLesLignes = !RBSelonCriteresAbsence->isChecked();
    ActualiserListePublipostage();
    if (Redimensionner) Redimensionner();
}

void TVoletCriteresPublipostage::CheckBoxDureeClick() {
    // Only the flag changes: the unit and the minimum stay stored and are shown again when the
    // filter comes back.
    VieScolaire.CriteresAbsences.FiltreDuree = CheckBoxDuree->isChecked();
    ActualiserListePublipostage();
}

void TVoletCriteresPublipostage::ComboBoxUniteDureeChange() {
    const int i = ComboBoxUniteDuree->currentIndex();
    // The index is stored as the unit, and -1 leaves the previous one in place.
    if (i >= 0 && i <= 3) VieScolaire.CriteresAbsences.UniteDuree = uint8_t(i);
    ActualiserListePublipostage();
}

void TVoletCriteresPublipostage::CheckBoxOuiNonMouseUp(int paire, bool oui) {
    CriteresCourrier& c = VieScolaire.CriteresAbsences;
    // The new value is computed from the stored one and not from the box, which the click has
    // already flipped. From 1, a click on yes unticks its box and stores 2, and the refresh then
    // ticks no.
    uint8_t* valeur = paire == 0 ? &c.Recevable : paire == 1 ? &c.MotifSante : &c.HorsEtablissement;
    *valeur = BasculerOuiNonCriteres(*valeur, oui);
    ActualiserListePublipostage();
}

void TVoletCriteresPublipostage::ChoisirMotifs(bool absences) {
    CriteresCourrier& c = absences ? VieScolaire.CriteresAbsences : VieScolaire.CriteresRetards;
    // The two kinds keep separate sets of reasons and differ here only in the title and the
    // function that fills the rows. The last argument asks for rows with the reason's colour
    // swatch.
    ChoisirDansListeCriteresPub(c.Motifs, absences ? "EcnAffPublipostageSelectionDesMotifs" : "EcnAffPublipostageSelectionMotifRetard",
                     "EcnAffPublipostageCocherLesMotifs",
                     absences ? RemplirListeSelectionMotifsAbsence : RemplirListeSelectionMotifsRetard,
                     TraduireCle("EcnAffPublipostageMotifAbsence"), 205, true);
    ActualiserListePublipostage();
}

void TVoletCriteresPublipostage::BtnMotifAbsencesClick() { ChoisirMotifs(true); }
void TVoletCriteresPublipostage::BtnMotifRetardClick() { ChoisirMotifs(false); }

void TVoletCriteresPublipostage::CBNombreCourrierAbsenceMouseUp() {
    // Only the on or off flag is written; the number itself is in N, which the panel beside the
    // box edits.
    VieScolaire.CriteresAbsences.AuMoinsNCourriers = CBNombreCourrierAbsence->isChecked();
    ActualiserListePublipostage();
}

void TVoletCriteresPublipostage::CBSeulCourrierAbsenceAvecReponseMouseUp() {
    // Can be reached only while the letter count is on, since the box is disabled otherwise. Its
    // value stays stored when the count is turned off.
    VieScolaire.CriteresAbsences.SansReponse = CBSeulCourrierAbsenceAvecReponse->isChecked();
    ActualiserListePublipostage();
}

void TVoletCriteresPublipostage::RBTousRetardClick() {
    if (!EvenementsActifs) return;
    // Lateness counterpart of the absence pair: the flag is again the opposite of
    // RBSelonCriteresRetard, whichever button was clicked.
    VieScolaire.CriteresRetards.ToutesLesLignes = !RBSelonCriteresRetard->isChecked();
    ActualiserListePublipostage();
    if (Redimensionner) Redimensionner();
}

void TVoletCriteresPublipostage::CBNombreCourrierRetardMouseUp() {
    if (!EvenementsActifs) return;
    VieScolaire.CriteresRetards.AuMoinsNCourriers = CBNombreCourrierRetard->isChecked();
    ActualiserListePublipostage();
}

void TVoletCriteresPublipostage::CBSeulCourrierRetardAvecReponseMouseUp() {
    if (!EvenementsActifs) return;
    VieScolaire.CriteresRetards.SansReponse = CBSeulCourrierRetardAvecReponse->isChecked();
    ActualiserListePublipostage();
}

void TVoletCriteresPublipostage::CBUniquementAbsencesNonRegleesMouseUp() {
    if (!EvenementsActifs) return;
    // Despite the box's name, unticked stores 2 and ticked stores 3, and its caption key speaks of
    // showing the settled ones too. Both criteria get the same value because the refresh reads the
    // box from the absences alone.
    const uint8_t etat = CBUniquementAbsencesNonReglees->isChecked() ? 3 : 2;
    VieScolaire.CriteresAbsences.EtatRegle = VieScolaire.CriteresRetards.EtatRegle = etat;
    ActualiserListePublipostage();
}

void TVoletCriteresPublipostage::CBUniquementEnvoisUrgentsMouseUp() {
    if (!EvenementsActifs) return;
    const uint8_t urgentes = CBUniquementEnvoisUrgents->isChecked();
    // One box for both kinds: writing only one side would let absences and lateness be filtered
    // differently while the box shows a single state.
    VieScolaire.CriteresAbsences.Urgentes = VieScolaire.CriteresRetards.Urgentes = urgentes;
    ActualiserListePublipostage();
}

void TVoletCriteresPublipostage::PanelNombreClick(TVyxPanel* panneau) {
    if (!panneau->isEnabled()) return;
    // Finds the stored number that belongs to the panel. Null stands for the pupils' threshold,
    // which is unsigned and lives in the other structure, so it is read and written separately
    // below.
    int32_t* cible = panneau == PanelDureeAbsence            ? &VieScolaire.CriteresAbsences.DureeMinimale
                     : panneau == PanelNombreCourrierAbsence ? &VieScolaire.CriteresAbsences.N
                     : panneau == PanelNombreCourrierRetard  ? &VieScolaire.CriteresRetards.N
                                                             : nullptr;
    uint32_t actuelle = cible ? uint32_t(*cible) : CriteresPublipostageEleves.Seuil;
    std::string texte = std::to_string(actuelle);
    TypeToucheDeValidation touche = tvAucune;
    // The entry opens in the panel's parent, so the rectangle is in the parent's coordinates. It
    // holds edges and not sizes: a panel at 325 that is 40 wide gives a right edge of 365.
    const TRect r{panneau->Left(), panneau->Top(), panneau->Left() + panneau->Width(), panneau->Top() + panneau->Height()};
    if (!SaisirNombreDansRectangle(panneau->parentWidget(), TTypeDonnee::tdEntier, r, "999", false, true, false,
                                   TesterToucheEntree, touche, texte, false))
        return;
    // Checked before std::stoi, which throws on a text without a number. An empty entry, a blank
    // or a sign is refused and the old number stays.
    if (texte.empty() || texte.size() > 3 || texte.find_first_not_of("0123456789") != std::string::npos) return;
    const int valeur = std::stoi(texte);
    // 0 and 150 are accepted, while 151 is dropped and leaves both the stored value and the
    // caption as they were.
    if (valeur < 0 || valeur > kNombreMaximumCriteresCriteresPub) return;
    if (cible)
        *cible = valeur;
    else
        CriteresPublipostageEleves.Seuil = uint32_t(valeur);
    ActualiserListePublipostage();
    panneau->SetCaption(std::to_string(valeur));
}

void TVoletCriteresPublipostage::ComboBoxAbsenceChange() {
    // The choice is passed on by its text, not by its index, so the items must keep the wording
    // that RemplirChoixGenreEvenement gave them.
    ChoisirGenreEvenement(VieScolaire, vcl::QStringToAnsi(ComboBoxAbsence->currentText()));
    // Must follow the call above, which sets the event kind read here. Kind 2 leaves the mask at
    // 2, lateness alone, and a kind above 3 keeps the mask as it was.
    GenresPublipostage = GenresDuChoixPublipostage(VieScolaire.GenreEvenement, GenresPublipostage);
    ActualiserListePublipostage();
    if (Redimensionner) Redimensionner();
}

void TVoletCriteresPublipostage::ModificationFiltrePeriodeEleveAbsent(double debut, double fin) {
    // Both kinds get the same bounds, so the list covers one period for absences and lateness. The
    // dates are stored before the list is rebuilt, which happens once for the two bounds.
    VieScolaire.CriteresAbsences.DateDebut = VieScolaire.CriteresRetards.DateDebut = debut;
    VieScolaire.CriteresAbsences.DateFin = VieScolaire.CriteresRetards.DateFin = fin;
    ActualiserListePublipostage();
}

} // namespace tvl
