/*
 * Shows and edits the authorisation profiles of teachers: a list of profiles on the left, and on
 * the right the input modes and the grid of rights of the selected one. Selecting a row sets
 * ProfilCourant and copies its record into Profil, from which the grid lines, the visible columns
 * and the greyed cells are worked out. A change goes the other way: the table is placed on
 * ProfilCourant, a copy of the record is altered and written, then it becomes the new Profil and
 * the display is refreshed. Since reads and writes go through the table's current record, the
 * positioning must come just before them. The end of the code ties the screen to its host and
 * registers the page and the saved state of the folded headings.
 */
#include "admin/profiles/AutorisationsProfesseurs.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <algorithm>
#include <cstring>
#include <string>

#include "admin/AccesDroits.h"
#include "admin/parameters/DefautsParametres.h"
#include "admin/parameters/Parametres.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "people/DonneeProfesseur.h"
#include "platform/rtl/Stream.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/web/TvlPublicationSurInternet.h"

namespace tvl {

namespace {

using vcl::TRect;

// Rows and records are converted in both directions through this one index. A profile's row is its
// rank in that order, so a rename or a creation can move other rows; keep record numbers, not
// rows, across a change.
constexpr uint32_t kIndexLibelleAutorisationsProfesseurs = 2;
constexpr vcl::TColor kCouleurTitrePanneau = 52479;
constexpr vcl::TColor kCouleurTitreRubrique = 5885183;
constexpr vcl::TColor kGris = 14869218;
constexpr uint32_t kFormatAutorisationsProfesseurs = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr uint32_t kFormatCentreAutorisationsProfesseurs = vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
// The rank in this table is the column number used for titres, modes, CaseGrisee and the arrays of
// a line. CliquerAutorisation finds that number by searching for the name here, so the four orders
// must change together. The mode check boxes follow a different order, given by their tag.
constexpr const char* kColonnes[kNombreColonnesAutorisation] = {"ColAutModeEnsTavelin", "ColAutDravo", "ColAutInternet"};

// The table is asked for again at each use and may be null, which is why the methods test it
// before they position or count.
TTableStockage* T_AutorisationsProfesseurs() { return UniteAutorisationsProf().Table(); }

// L'arbre des espaces et des onglets de la publication web suit les noms des profils ; la
// publication n'existe pas encore : rien à rafraîchir.
void ActualiserArbreEspacesWeb() {}

// Strips spaces only, not tabs. With "  ab " the first kept index is 2 and the last is 3, so 3 - 2
// + 1 = 2 characters are returned; a text made only of spaces gives an empty string, which the
// callers take as nothing entered.
std::string SansBlancsAutorisationsProfesseurs(const std::string& s) {
    const size_t debut = s.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

void Message(const std::string& texte) {
    QApplication::beep();
    AfficherMessage(true, texte, "", gmInformation, mbOK);
}

void TitreAutorisationsProfesseurs(TVyxCustomList* l, TRect& r, const std::string& texte) {
    auto& c = l->Canvas();
    c.Brush.Color = l->FixedColor();
    c.FillRect(r);
    c.Font.SetColor(vcl::clBlack);
    c.Font.SetStyle(vcl::fsBold);
    DessinerTexteCellule(c, r, 2, 1, texte, kFormatCentreAutorisationsProfesseurs);
}

void DessinerCoche(vcl::TCanvas& c, const TRect& r) {
    // The tick is placed from the centre of the cell: for a cell from 0 to 100 by 0 to 18, the
    // centre is (50, 9) and the stroke runs through (45, 9), (48, 13) and (55, 5).
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    c.Pen.Color = vcl::clBlack;
    c.Pen.Width = 2;
    c.Polyline({{x - 5, y}, {x - 2, y + 4}, {x + 5, y - 4}});
    // The canvas is shared with the drawing of the other cells, so the pen goes back to 1 pixel.
    c.Pen.Width = 1;
}

// Le triangle d'une rubrique : pointe en bas dépliée, à droite pliée.
void DessinerPliage(vcl::TCanvas& c, const TRect& r, bool depliee) {
    // The triangle starts 3 pixels in and is at most 6 wide, so it ends by Left + 9, within the 10
    // pixels by which the caller shifts the heading's text. The brush and the pen are left black
    // on return.
    const int x = r.Left + 3, y = (r.Top + r.Bottom) / 2;
    c.Brush.Color = vcl::clBlack;
    c.Pen.Color = vcl::clBlack;
    if (depliee) c.Polygon({{x, y - 2}, {x + 6, y - 2}, {x + 3, y + 2}});
    else c.Polygon({{x + 1, y - 3}, {x + 5, y}, {x + 1, y + 3}});
}

} // namespace

// ---- Construction --------------------------------------------------------------------------------

TFicheAffichageAutorisationProf::TFicheAffichageAutorisationProf() {
    setObjectName("FicheAffichageAutorisationProf");
    PanelAffichage = vcl::Child<TVyxPanel>(this, "PanelAffichageAutorisationProf");
    PanelAffichage->SetBevelOuter(TBevelCut::bvNone);
    // posé dans l'hôte, le panneau part avec lui si l'hôte est détruit avant la fermeture
    QObject::connect(PanelAffichage, &QObject::destroyed, this, [this] { PanelAffichage = nullptr; });
    // The layout is made of computed pixel positions, so Disposer has to run again each time the
    // panel changes size.
    PanelAffichage->OnPostResize = [this](vcl::TObject*) { Disposer(); };
    PanelTitre = vcl::Child<TVyxPanel>(PanelAffichage, "PanelTitre").Color(kCouleurTitrePanneau);
    PanelTitre->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelTitre->Font().SetStyle(vcl::fsBold);
    PanelTitre->SetCaption("  " + TraduireCle("EcnAffAutorisationProfTitre"));

    ListeProfils = vcl::Child<TVyxStringList>(PanelAffichage, "ListeProfils");
    ListeProfils->SetDefaultRowHeight(19);
    ListeProfils->SetDefaultMinColWidth(0);
    ListeProfils->SetFixedCols(0);
    ListeProfils->SetScrollBars(TScrollStyle::ssVertical);

    PanelAutorisations = vcl::Child<QWidget>(PanelAffichage, "PanelAutorisations");
    PanelTitreAutorisations = vcl::Child<TVyxPanel>(PanelAutorisations, "PanelTitreAutorisations");
    PanelTitreAutorisations->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelTitreAutorisations->Font().SetStyle(vcl::fsBold);
    GBModeDeSaisie = vcl::Child<QGroupBox>(PanelAutorisations, "GBModeDeSaisie")
            .Text(win::ToQString(TraduireCle("EcnAffAutorisationProfModeDeSaisieAuto")));
    CBAutorisationDravo = vcl::Child<QCheckBox>(GBModeDeSaisie, "CBAutorisationDravo")
            .Text(win::ToQString(TraduireCle("EcnAffAutorisationProfSaisieDravo")));
    CBAutorisationTavelin = vcl::Child<QCheckBox>(GBModeDeSaisie, "CBAutorisationTavelin")
            .Text(win::ToQString(TraduireCle("EcnAffAutorisationProfSaisieTavelin")));
    CBAutorisationTavelinNet =
        new QCheckBox(win::ToQString(TraduireCle("EcnAffAutorisationProfSaisieEspaceProf")), GBModeDeSaisie);
    CBAutorisationTavelinNet->setObjectName("CBAutorisationTavelinNet");
    // The box for the web mode stays hidden but is still filled, wired and placed like the two
    // others, so the code that handles the three by rank needs no special case.
    CBAutorisationTavelinNet->hide();
    // Each handler captures its own value of tag: 0 for Dravo, 1 for Tavelin, 2 for the hidden
    // box. ModeDeSaisieClique uses it as the index of its two tables, so this order must stay the
    // same as theirs.
    int tag = 0;
    for (QCheckBox* b : {CBAutorisationDravo, CBAutorisationTavelin, CBAutorisationTavelinNet}) {
        b->setProperty("tag", tag);
        QObject::connect(b, &QCheckBox::clicked, this, [this, tag] { ModeDeSaisieClique(tag); });
        ++tag;
    }
    Labeltexte = vcl::Child<vcl::TLabel>(PanelAutorisations, "Labeltexte");
    Labeltexte->SetAutoSize(false);
    Labeltexte->SetWordWrap(true);
    Labeltexte->SetCaption(TraduireCle("EcnAffAutorisationProfAutorisationsParDefautDesProfsPrincipaux"));

    ListeAutorisation = vcl::Child<TVyxStringList>(PanelAutorisations, "ListeAutorisation");
    ListeAutorisation->SetDefaultRowHeight(19);
    ListeAutorisation->SetDefaultMinColWidth(0);
    ListeAutorisation->SetFixedCols(0);
    ListeAutorisation->SetFixedRows(1);
    ListeAutorisation->SetScrollBars(TScrollStyle::ssVertical);
    ListeAutorisation->SetVyxOptions(SansSelection);
    ListeAutorisation->Editable = false;

    // ---- la liste des profils
    Modifiable = droits::AutoriseModifProfilsProfesseurs();
    ListeProfils->AjouterColonne(
        "ColProfil", 200,
        [](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) { TitreAutorisationsProfesseurs(l, r, TraduireCle("EcnAffAutorisationProfLibelleProfil")); },
        [](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) {
            auto& c = l->Canvas();
            c.Brush.Color = (l->EtatSaisie & esCreation) ? vcl::clWhite : l->CreateColor();
            c.FillRect(r);
            c.Font.SetColor(vcl::clNavy);
            c.Font.SetStyle(vcl::fsBold);
            c.Font.SetSize(GrandesPolices ? 8 : 7);
            DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstNouveau"), kFormatAutorisationsProfesseurs);
        },
        [this](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
            auto& c = l->Canvas();
            const bool choisie = etat & gdSelected;
            std::string nom;
            bool defaut = false;
            if (T_AutorisationsProfesseurs()) {
                // Painting has to move the table to the record of the row being drawn. The guard
                // is taken first, so that a repaint does not leave code that had positioned the
                // table on another record.
                TPositionSauvee garde(T_AutorisationsProfesseurs());
                // Profile ranks start at 1 below the fixed rows: with two fixed rows, grid row 2
                // gives 2 - 2 + 1 = 1. A rank without a profile gives 0, and the cell is then
                // drawn with an empty name.
                if (const uint32_t n = ProfilDeLigne(row - l->FixedRows() + 1); n && StockageAllerAuRecord(T_AutorisationsProfesseurs(), n)) {
                    nom = AutorisationProfCourante().Libelle.Texte();
                    defaut = AutorisationProfEstCreeeParDefaut();
                }
            }
            c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
            c.FillRect(r);
            c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
            c.Font.SetStyle(defaut ? vcl::fsBold : 0);
            DessinerTexteCellule(c, r, 2, 0, nom, kFormatAutorisationsProfesseurs);
        },
        [this](TVyxCustomList*, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            SaisirNomProfil(col, row, touche, continuer);
        },
        "");
    auto* lp = ListeProfils;
    lp->SetVyxOptions(Modifiable ? (AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification) : AvecMultiSelec);
    // With the right to modify, a second fixed row sits under the title to create a profile;
    // without it only the title remains. The row count is raised first so that at least one
    // ordinary row is left below the fixed ones.
    const int fixes = Modifiable ? 2 : 1;
    if (lp->RowCount() <= fixes) lp->SetRowCount(fixes + 1);
    lp->SetFixedRows(fixes);
    lp->Editable = Modifiable;
    lp->SurSelection = [this](vcl::TObject*) { SelectionChangee(); };
    lp->SurRequeteCreation = [this](vcl::TObject*, TListCoord) { return Modifiable; };
    lp->SurRequeteSuppression = [this](vcl::TObject*, TListCoord) { return Modifiable; };
    // Decides whether the name in this row may be edited. A profile created by default is refused
    // with a message; SaisirNomProfil makes the same test again before it writes.
    lp->SurRequeteModification = [this](vcl::TObject*, TListCoord c) {
        if (!Modifiable || !T_AutorisationsProfesseurs()) return false;
        TPositionSauvee garde(T_AutorisationsProfesseurs());
        const uint32_t n = ProfilDeLigne(c.Y - ListeProfils->FixedRows() + 1);
        if (!n || !StockageAllerAuRecord(T_AutorisationsProfesseurs(), n)) return false;
        if (AutorisationProfEstCreeeParDefaut()) {
            Message(TraduireCle("EcnAffAutorisationProfModificationImp"));
            return false;
        }
        return true;
    };
    lp->SurSuppression = [this](vcl::TObject*) { SupprimerProfilsSelectionnes(); };

    // ---- la liste des autorisations
    auto* la = ListeAutorisation;
    la->AjouterColonne(
        "ColAutorisation", 300,
        [](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) { TitreAutorisationsProfesseurs(l, r, TraduireCle("EcnAffAutorisationProfAutorisations")); },
        nullptr,
        [this](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState) {
            auto& c = l->Canvas();
            const int k = row - l->FixedRows();
            // Rows without an entry in Affichees can still be painted, for instance when no
            // profile is selected and the list has been emptied. They are filled in white before
            // anything is indexed.
            if (k < 0 || size_t(k) >= Affichees.size()) {
                c.Brush.Color = vcl::clWhite;
                c.FillRect(r);
                return;
            }
            const LigneAutorisation& g = Lignes.Lignes()[size_t(Affichees[size_t(k)])];
            if (g.Titre) {
                c.Brush.Color = kCouleurTitreRubrique;
                c.FillRect(r);
                c.Font.SetColor(vcl::clBlack);
                c.Font.SetStyle(vcl::fsBold);
                TRect t = r;
                if (g.Depliable) {
                    const bool depliee = RubriquesAutorisationsProfDepliees()[size_t(g.Rubrique)] != 0;
                    DessinerPliage(c, r, depliee);
                    // DessinerPliage left the brush black; the heading's colour is put back before
                    // the text is drawn.
                    c.Brush.Color = kCouleurTitreRubrique;
                    t.Left += 10;
                }
                DessinerTexteCellule(c, t, 2, 0, g.Texte, kFormatAutorisationsProfesseurs);
                return;
            }
            c.Brush.Color = kGris;
            c.FillRect(r);
            c.Font.SetStyle(0);
            c.Font.SetColor(vcl::clBlack);
            const std::string retrait(g.Niveau == 2 ? 9 : 2, ' ');
            // Texte already includes the suffix at its end, so the cut below relies on Suffixe
            // being no longer than Texte. With 30 characters, 5 of them in the suffix, the first
            // 25 are drawn in black and the rest in maroon.
            if (g.Suffixe.empty()) {
                DessinerTexteCellule(c, r, 2, 0, retrait + g.Texte, kFormatAutorisationsProfesseurs);
                return;
            }
            // le suffixe des professeurs principaux en marron après le texte en noir
            const std::string debut = retrait + g.Texte.substr(0, g.Texte.size() - g.Suffixe.size());
            DessinerTexteCellule(c, r, 2, 0, debut, kFormatAutorisationsProfesseurs);
            TRect s = r;
            // The second part starts after the 2 pixel margin of the first and its measured width,
            // and is itself drawn with no margin. The width must be measured while the font of the
            // first part is still set.
            s.Left += 2 + c.TextWidth(debut);
            c.Font.SetColor(vcl::clMaroon);
            DessinerTexteCellule(c, s, 0, 0, g.Suffixe, kFormatAutorisationsProfesseurs);
        },
        nullptr, "");
    std::string titres[kNombreColonnesAutorisation] = {TraduireCle("EcnAffAutorisationProfModeEnseignantTavelin"),
                                                       TraduireCle("EcnAffAutorisationProfDravo"),
                                                       TraduireCle("EcnAffAutorisationProfEspaceProf")};
    // The titles are in the same order as kColonnes. Each drawing function keeps its own copy of
    // the title or of the column number, because titres and colonne no longer exist once the
    // constructor has returned.
    for (int colonne = 0; colonne < kNombreColonnesAutorisation; ++colonne) {
        la->AjouterColonne(
            kColonnes[colonne], 100,
            [texte = titres[colonne]](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) { TitreAutorisationsProfesseurs(l, r, texte); }, nullptr,
            [this, colonne](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState) {
                auto& c = l->Canvas();
                const int k = row - l->FixedRows();
                if (k < 0 || size_t(k) >= Affichees.size()) {
                    c.Brush.Color = vcl::clWhite;
                    c.FillRect(r);
                    return;
                }
                const LigneAutorisation& g = Lignes.Lignes()[size_t(Affichees[size_t(k)])];
                if (g.Titre) {
                    c.Brush.Color = kCouleurTitreRubrique;
                    c.FillRect(r);
                    return;
                }
                // Greying depends on the whole profile and not on this line alone, hence the use
                // of Profil. It changes only the background: a number or a tick held in a greyed
                // cell is still drawn.
                const bool grisee = CaseGrisee(Profil, g.Genre, colonne);
                c.Brush.Color = grisee ? kGris : vcl::clWhite;
                c.FillRect(r);
                if (g.SansCase[colonne]) return;
                if (g.Numerique) {
                    c.Font.SetStyle(0);
                    c.Font.SetColor(vcl::clBlack);
                    DessinerTexteCellule(c, r, 0, 0, std::to_string(g.Nombre[colonne]), kFormatCentreAutorisationsProfesseurs);
                } else if (g.Valeur[colonne]) {
                    DessinerCoche(c, r);
                }
            },
            nullptr, "");
    }
    la->AjouterColonne("ColPasDAutorisation", 300, [](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) { TitreAutorisationsProfesseurs(l, r, ""); },
                       nullptr,
                       [](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState) {
                           auto& c = l->Canvas();
                           c.Brush.Color = vcl::clWhite;
                           c.FillRect(r);
                           // This column is shown when no mode is ticked, and its message is split
                           // over two grid rows. With one fixed row, these are entries 9 and 10 of
                           // the displayed lines.
                           if (row != 10 && row != 11) return;
                           c.Font.SetStyle(vcl::fsBold);
                           c.Font.SetColor(vcl::clRed);
                           DessinerTexteCellule(c, r, 2, 0,
                                                row == 10 ? TraduireCle("EcnAffAutorisationProfSelectionnezUn")
                                                          : TraduireCle("EcnAffAutorisationProfModeDeSaisie"),
                                                kFormatCentreAutorisationsProfesseurs);
                       },
                       nullptr, "");
    // The list is neither editable nor selectable, so a click is converted into a cell here and
    // passed to CliquerAutorisation. That also lets a heading be folded when the profile cannot be
    // modified.
    la->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int x, int y) {
        if (b != vcl::TMouseButton::mbLeft) return;
        TInfosDessin i;
        ListeAutorisation->CalculerInfosDessin(i);
        const TListCoord c = ListeAutorisation->CalculerCelluleDuPoint(x, y, i);
        CliquerAutorisation(c.X, c.Y);
    };
    // Only a heading that can be folded gets the hand and a tooltip, and it leaves early. Anywhere
    // else the code falls through to the reset, without which the hand would stay after the mouse
    // has left the heading.
    la->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int x, int y) {
        TInfosDessin i;
        ListeAutorisation->CalculerInfosDessin(i);
        const TListCoord c = ListeAutorisation->CalculerCelluleDuPoint(x, y, i);
        const int k = c.Y - ListeAutorisation->FixedRows();
        QWidget* client = ListeAutorisation->Client();
        if (c.X >= 0 && k >= 0 && size_t(k) < Affichees.size()) {
            const LigneAutorisation& g = Lignes.Lignes()[size_t(Affichees[size_t(k)])];
            if (g.Titre && g.Depliable) {
                const bool depliee = RubriquesAutorisationsProfDepliees()[size_t(g.Rubrique)] != 0;
                client->setCursor(Qt::PointingHandCursor);
                client->setToolTip(win::ToQString(depliee ? TraduireCle("EcnAffAutorisationProfesseurMasquerAut")
                                                         : TraduireCle("EcnAffAutorisationProfesseurAfficherAut")));
                return;
            }
        }
        client->unsetCursor();
        client->setToolTip(QString());
    };

    // seules les cases des modes se grisent : la liste des droits reste ouverte au défilement et
    // au pliage, ses clics ne changent rien sans le droit
    GBModeDeSaisie->setEnabled(Modifiable);
    PanelAutorisations->hide();
}

// ---- Profils ---------------------------------------------------------------------------------------

int TFicheAffichageAutorisationProf::LigneDuProfil(uint32_t numero) const {
    // Ranks start at 1, so 0 means that no row matches; SelectionnerProfil relies on this.
    if (!T_AutorisationsProfesseurs() || numero == 0) return 0;
    return int(StockagePositionDuRecord(T_AutorisationsProfesseurs(), numero, kIndexLibelleAutorisationsProfesseurs));
}

// The inverse of LigneDuProfil. It takes a rank from 1 to the number of profiles, not a grid row,
// so callers subtract the fixed rows first. Anything outside that range gives 0, which stands for
// no profile.
uint32_t TFicheAffichageAutorisationProf::ProfilDeLigne(int ligne) const {
    if (!T_AutorisationsProfesseurs() || ligne < 1 || uint32_t(ligne) > AutorisationsProfCompter()) return 0;
    return StockageRecordALaPosition(T_AutorisationsProfesseurs(), uint32_t(ligne), kIndexLibelleAutorisationsProfesseurs);
}

// Gives record numbers in the order of the selected rows, which are numbered from 1. Rows that
// match no profile are skipped, so the result can be shorter than the selection.
std::vector<uint32_t> TFicheAffichageAutorisationProf::ProfilsSelectionnes() const {
    std::vector<uint32_t> r;
    for (int i = 1; i <= ListeProfils->NombreLignesSelectionnees(); ++i)
        if (const uint32_t n = ProfilDeLigne(ListeProfils->LigneSelectionnee(i))) r.push_back(n);
    return r;
}

// The selection is carried over by record number because rows may have moved: a profile on row 2
// is found again on row 3 if a new name now sorts before it. Profiles deleted meanwhile can no
// longer be reached and drop out. The method moves the table's current record and does not itself
// call SelectionChangee.
void TFicheAffichageAutorisationProf::RemplirProfils() {
    const std::vector<uint32_t> avant = ProfilsSelectionnes();
    ListeProfils->ViderSelection();
    ListeProfils->DefinirNombreLignes(T_AutorisationsProfesseurs() ? int(AutorisationsProfCompter()) : 0, 0, 0);
    for (uint32_t n : avant)
        if (T_AutorisationsProfesseurs() && StockageAllerAuRecord(T_AutorisationsProfesseurs(), n)) ListeProfils->SelectionnerLigne(LigneDuProfil(n));
    ListeProfils->Invalidate();
}

// Given 0 or a number that has no row, the method leaves nothing selected; the call to
// SelectionChangee then hides the right-hand side.
void TFicheAffichageAutorisationProf::SelectionnerProfil(uint32_t numero) {
    ListeProfils->ViderSelection();
    if (const int l = LigneDuProfil(numero); l > 0) {
        ListeProfils->SelectionnerLigne(l);
        ListeProfils->MontrerSelection();
    }
    ListeProfils->Invalidate();
    SelectionChangee();
}

// Brings the right-hand side into line with the selection. When several profiles are selected, the
// title gives their number, but the rights shown, and those changed by a click, belong to the
// first one only.
void TFicheAffichageAutorisationProf::SelectionChangee() {
    const std::vector<uint32_t> choisis = ProfilsSelectionnes();
    ProfilCourant = choisis.empty() ? 0 : choisis.front();
    // This test also places the table on the profile, which the title and the copy into Profil
    // below depend on. A record that cannot be reached is treated as no selection.
    if (ProfilCourant && (!T_AutorisationsProfesseurs() || !StockageAllerAuRecord(T_AutorisationsProfesseurs(), ProfilCourant))) ProfilCourant = 0;
    std::string titre;
    if (choisis.size() == 1 && ProfilCourant) {
        titre = TraduireCle("EcnAffAutorisationProfAutorisationsDe") + " " + AutorisationProfCourante().Libelle.Texte();
    } else if (choisis.size() > 1) {
        titre = std::to_string(choisis.size()) + " " + TraduireCle("EcnAffAutorisationProfProfilsDAutorisationSelectionne");
    } else if (T_AutorisationsProfesseurs() && AutorisationsProfCompter() > 0) {
        titre = TraduireCle("EcnAffAutorisationProfSelectionnezProfil");
    } else {
        titre = TraduireCle("EcnAffAutorisationProfCreezProfil");
    }
    PanelTitreAutorisations->SetCaption(titre);
    if (!ProfilCourant) {
        PanelAutorisations->hide();
        // With both lists empty, the drawing and mouse functions, which compare the row with the
        // size of Affichees, have nothing to index.
        Lignes.Vider();
        Affichees.clear();
        return;
    }
    // The cells are drawn from this copy, so a repaint does not need to move the table.
    Profil = AutorisationProfCourante();
    // While the boxes are being filled, ModeDeSaisieClique returns at once, so showing a profile
    // cannot write it back.
    Remplissage = true;
    CBAutorisationDravo->setChecked(Profil.HorsLigne[0] != 0);
    CBAutorisationTavelin->setChecked(Profil.ModeEnseignant[0] != 0);
    CBAutorisationTavelinNet->setChecked(Profil.Web[0] != 0);
    Remplissage = false;
    ReconstruireLignes();
    AfficherColonnes();
    PanelAutorisations->show();
}

// Lignes and Affichees are redone together because the second holds indices into the first. The
// folded state comes from the shared setting and not from the profile, so headings keep it when
// another profile is selected.
void TFicheAffichageAutorisationProf::ReconstruireLignes() {
    Lignes.Construire(Profil, RubriquesAutorisationsProfDepliees(), [](const char* cle) { return TraduireCle(cle); });
    Affichees = Lignes.Affichees();
    ListeAutorisation->DefinirNombreLignes(int(Affichees.size()), 0, 0);
    ListeAutorisation->Invalidate();
}

// Each mode ticked in the profile shows its own column. With only HorsLigne set, ColAutDravo alone
// is visible; with none set, the three give way to ColPasDAutorisation, which carries the message.
void TFicheAffichageAutorisationProf::AfficherColonnes() {
    const bool modes[kNombreColonnesAutorisation] = {Profil.ModeEnseignant[0] != 0, Profil.HorsLigne[0] != 0, Profil.Web[0] != 0};
    for (int c = 0; c < kNombreColonnesAutorisation; ++c) ListeAutorisation->AfficherColonneNommee(kColonnes[c], modes[c]);
    ListeAutorisation->AfficherColonneNommee("ColPasDAutorisation", !modes[0] && !modes[1] && !modes[2]);
    ListeAutorisation->Invalidate();
}

// Serves both the creation row and the renaming of an existing profile, told apart by the state of
// the list. The name is entered first; the table is written only once the text has been cut,
// stripped and found not empty.
void TFicheAffichageAutorisationProf::SaisirNomProfil(int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if (!T_AutorisationsProfesseurs() || !Modifiable) return;
    const bool creation = ListeProfils->EtatSaisie & esCreation;
    uint32_t numero = 0;
    std::string texte;
    if (!creation) {
        numero = ProfilDeLigne(row - ListeProfils->FixedRows() + 1);
        if (!numero || !StockageAllerAuRecord(T_AutorisationsProfesseurs(), numero)) return;
        texte = AutorisationProfCourante().Libelle.Texte();
    }
    if (!SaisirDansCelluleListe(*ListeProfils, TTypeDonnee::tdChaine, col, row, 30, !creation, true, nullptr, touche, texte))
        return;
    // The cut comes before the stripping, so a space left at the end by the cut goes too: 29
    // letters, a space and more text give a name of 29 letters.
    texte = SansBlancsAutorisationsProfesseurs(texte.substr(0, 30));
    if (texte.empty()) return;
    bool reussi;
    if (creation) {
        // A blank record is initialised only to supply the starting rights of the three modes to
        // the creation.
        AutorisationProfesseur r;
        AutorisationsProfInitialiserEnregistrement(r);
        reussi = CreerAutorisationProfesseur(texte, r.HorsLigne, r.ModeEnseignant, r.Web);
        if (reussi) {
            // The new record is the current one at this point. Its number is read now because
            // RemplirProfils moves the table, and it is needed afterwards to select the right row.
            numero = StockageNumeroRecordCourant(T_AutorisationsProfesseurs());
            // le nouveau profil reçoit tout de suite ses drapeaux sous les onglets de l'espace professeurs
            DeclarerNonPublieProfilCourant();
        }
    } else {
        // The table may have moved during the entry, since the list can be repainted, so it is
        // placed again before the current record is tested and renamed.
        if (!StockageAllerAuRecord(T_AutorisationsProfesseurs(), numero)) return;
        if (AutorisationProfEstCreeeParDefaut()) {
            Message(TraduireCle("EcnAffAutorisationProfModificationImp"));
            return;
        }
        // An unchanged name counts as a success without being written, so confirming the entry as
        // it stands does not lead to the message about a name already in the list.
        reussi = texte == AutorisationProfCourante().Libelle.Texte() || ModifierLibelleAutorisationProfesseur(texte);
    }
    if (!reussi) {
        Message(TraduireCle("TvlConstNomDejaDansListe"));
        RemplirProfils();
        return;
    }
    // The list is refilled first: the row of a new profile must exist before it can be selected,
    // and a renamed one may have changed rows.
    RemplirProfils();
    SelectionnerProfil(numero);
    ActualiserArbreEspacesWeb();
}

// The loop runs over record numbers collected beforehand. If rows 2 and 3 are selected, deleting
// the first moves the other up to row 2, but its number still finds it. A profile created by
// default or in use is refused with a message, and the loop goes on to the next.
void TFicheAffichageAutorisationProf::SupprimerProfilsSelectionnes() {
    if (!Modifiable || !T_AutorisationsProfesseurs()) return;
    for (uint32_t n : ProfilsSelectionnes()) {
        if (!StockageAllerAuRecord(T_AutorisationsProfesseurs(), n)) continue;
        if (AutorisationProfEstCreeeParDefaut()) {
            Message(TraduireCle("EcnLstSelectionSuppressionImpossibleCreeeParDefaut"));
        } else if (AutorisationProfEstUtilisee()) {
            Message(TraduireCle("EcnLstSelectionSuppressionImpossibleProfilUtilis\xE9"));
        } else {
            SupprimerAutorisationProfesseur();
            ActualiserArbreEspacesWeb();
        }
    }
    RemplirProfils();
    SelectionChangee();
}

// ---- Droits ----------------------------------------------------------------------------------------

void TFicheAffichageAutorisationProf::CliquerAutorisation(int col, int row) {
    const int k = row - ListeAutorisation->FixedRows();
    if (col < 0 || k < 0 || size_t(k) >= Affichees.size()) return;
    const int indice = Affichees[size_t(k)];
    // A copy, because folding and the entry of a number can both alter Lignes while this line is
    // still needed.
    const LigneAutorisation ligne = Lignes.Lignes()[size_t(indice)];
    if (ligne.Titre) {
        if (!ligne.Depliable) return;
        const int etat = Lignes.Basculer(indice);
        std::array<uint8_t, kNombreRubriquesAutorisations> depliees = RubriquesAutorisationsProfDepliees();
        // The new state is stored in the shared setting as well as in Lignes. Otherwise the next
        // ReconstruireLignes would bring back the old one, and the settings block would save it.
        depliees[size_t(ligne.Rubrique)] = uint8_t(etat);
        FixerRubriquesAutorisationsProfDepliees(depliees);
        Affichees = Lignes.Affichees();
        ListeAutorisation->DefinirNombreLignes(int(Affichees.size()), 0, 0);
        ListeAutorisation->Invalidate();
        return;
    }
    if (!Modifiable || !ProfilCourant || !T_AutorisationsProfesseurs()) return;
    // Hidden columns shift the ones after them, so the position on screen does not give the column
    // number. With only the web mode ticked, cell column 1 is read as displayed column 2, named
    // ColAutInternet, which is number 2 in kColonnes.
    const std::string nom = ListeAutorisation->LireNomColonneAffichee(col + 1);
    const int colonne = int(std::find(std::begin(kColonnes), std::end(kColonnes), nom) - std::begin(kColonnes));
    // A click on the text of the right, or on the message column, finds no name in kColonnes: the
    // search gives 3 and the method stops. The second test also places the table on the profile
    // for the read that follows.
    if (colonne >= kNombreColonnesAutorisation || !StockageAllerAuRecord(T_AutorisationsProfesseurs(), ProfilCourant)) return;
    AutorisationProfesseur p = AutorisationProfCourante();
    bool change = false;
    if (colonne != kColAutProf) {
        change = CliquerAutreColonne(p, ligne.Genre, colonne);
    } else if (!ligne.Numerique) {
        change = CliquerColonneProfesseur(p, ligne.Genre);
    } else if (!CaseGrisee(p, ligne.Genre, colonne)) {
        std::string texte = std::to_string(ligne.Nombre[colonne]);
        TypeToucheDeValidation touche = tvRetour;
        if (!SaisirDansCelluleListe(*ListeAutorisation, TTypeDonnee::tdEntier, col, row, 4, true, true, nullptr, touche, texte))
            return;
        texte = SansBlancsAutorisationsProfesseurs(texte);
        // Only 1 to 4 digits are accepted, so the conversion below receives a value from 0 to 9999
        // and can neither fail nor overflow. Entries such as "-1" or "1.5" leave the profile
        // unchanged.
        if (texte.empty() || texte.size() > 4 || !std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return;
        // The profile is reached and read again after the entry, so the number is applied to the
        // record as it is now; if it can no longer be reached, nothing is written.
        if (!StockageAllerAuRecord(T_AutorisationsProfesseurs(), ProfilCourant)) return;
        p = AutorisationProfCourante();
        change = FixerNombreSemaines(p, ligne.Genre, std::stoi(texte));
    }
    if (!change) return;
    // Writes to the current record, which was placed on ProfilCourant above. All the lines are
    // then rebuilt from the new profile, since one click may alter more than the cell that was
    // clicked.
    ModifierAutorisationProfesseur(p);
    Profil = p;
    ReconstruireLignes();
}

void TFicheAffichageAutorisationProf::ModeDeSaisieClique(int tag) {
    if (Remplissage || !Modifiable || !ProfilCourant || !T_AutorisationsProfesseurs() || !StockageAllerAuRecord(T_AutorisationsProfesseurs(), ProfilCourant)) return;
    AutorisationProfesseur p = AutorisationProfCourante();
    QCheckBox* boites[] = {CBAutorisationDravo, CBAutorisationTavelin, CBAutorisationTavelinNet};
    // Same order as boites and as the tag given in the constructor: tag 1 puts the state of the
    // Tavelin box into ModeEnseignant[0]. The pointers aim at the local copy, so nothing is stored
    // until the write below.
    uint8_t* octets[] = {&p.HorsLigne[0], &p.ModeEnseignant[0], &p.Web[0]};
    if (tag < 0 || tag > 2) return;
    *octets[tag] = boites[tag]->isChecked() ? 1 : 0;
    ModifierAutorisationProfesseur(p);
    Profil = p;
    // The lines themselves do not change with a mode. Showing or hiding the columns and repainting
    // is enough, and the greyed cells follow because they are worked out from Profil.
    AfficherColonnes();
}

void TFicheAffichageAutorisationProf::Disposer() {
    // le panneau remplit l'hôte (sa mise en page) ; le contenu en laisse 5 pixels
    if (!PanelAffichage) return;
    // Sizes are kept at 0 or more for a panel that is still tiny. For a panel of 805 by 505, w is
    // 800 and h is 500: the profiles take 220 by 470 and the right-hand side starts at x = 225
    // with a width of 575.
    const int w = std::max(0, PanelAffichage->width() - 5), h = std::max(0, PanelAffichage->height() - 5);
    PanelTitre->SetBounds(0, 0, w, 25);
    const int largeurProfils = 220;
    ListeProfils->SetBounds(0, 30, largeurProfils, std::max(0, h - 30));
    ListeProfils->EcrireLargeurColonneNommee("ColProfil", std::max(50, largeurProfils - 20));
    PanelAutorisations->setGeometry(largeurProfils + 5, 30, std::max(0, w - largeurProfils - 5), std::max(0, h - 30));
    const int wa = PanelAutorisations->width(), ha = PanelAutorisations->height();
    PanelTitreAutorisations->SetBounds(0, 0, wa, 22);
    // le mode web caché rend le cadre de 17 pixels plus court
    const int hauteurCadre = 62 - 17;
    GBModeDeSaisie->setGeometry(0, 25, wa, hauteurCadre);
    CBAutorisationDravo->setGeometry(10, 20, 300, 18);
    CBAutorisationTavelin->setGeometry(320, 20, 300, 18);
    CBAutorisationTavelinNet->setGeometry(630, 20, 300, 18);
    Labeltexte->SetBounds(0, 25 + hauteurCadre + 3, wa, 18);
    // The frame is 45 pixels high, so the label lies from 73 to 91 and the list starts at 94. On a
    // right-hand side 470 high, 376 pixels remain for the list.
    const int haut = 25 + hauteurCadre + 24;
    ListeAutorisation->SetBounds(0, haut, wa, std::max(0, ha - haut));
}

// ---- Ouverture et fermeture ----------------------------------------------------------------------

namespace {

// Le panneau prend l'hôte, au profil du professeur choisi dans la vue des professeurs.
TEcranAncre<TFicheAffichageAutorisationProf> ecranAutorisationsProfesseurs = [] {
    using F = TFicheAffichageAutorisationProf;
    TEcranAncre<F> e;
    e.HoteFacultatif = true;
    e.SurPoser = [](F& f, QWidget* hote, int32_t) { PoserDansHote(f.PanelAffichage, hote); };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        // The rows must be there before SelectionnerProfil looks for one. The selection carried
        // over by this call is then replaced by the profile of the chosen teacher.
        f.RemplirProfils();
        uint32_t profil = 0;
        const uint32_t professeur = SelectionRessources[kVueRessourceProfesseurs].Premier();
        // Without a chosen teacher, profil keeps its starting value of 0 and the screen opens with
        // no profile selected.
        if (professeur) ProfilDuProfesseur(professeur, profil);
        f.SelectionnerProfil(profil);
        f.PanelAffichage->show();
        f.Disposer();
    };
    e.SurRendre = [](F& f) {
        f.Lignes.Vider();
        f.Affichees.clear();
        // The pointer is null if the host was destroyed with the panel inside it. Otherwise the
        // panel is hidden and handed back to the sheet, so that it no longer depends on the life
        // of the host.
        if (f.PanelAffichage) {
            f.PanelAffichage->hide();
            f.PanelAffichage->setParent(&f);
        }
    };
    return e;
}();

} // namespace

TFicheAffichageAutorisationProf* FicheAutorisationsProfesseurs() { return ecranAutorisationsProfesseurs.FicheAffichee(); }

void OuvrirAutorisationsProfesseurs(QWidget* hote) { ecranAutorisationsProfesseurs.Afficher(hote); }
void FermerAutorisationsProfesseurs() { ecranAutorisationsProfesseurs.Retirer(); }

// Does nothing while the screen is closed. Unlike an opening, it keeps the profiles already
// selected and does not go back to the one of the chosen teacher.
void ActualiserAutorisationsProfesseurs() {
    TFicheAffichageAutorisationProf* f = FicheAutorisationsProfesseurs();
    if (!f || !f->PanelAffichage) return;
    f->RemplirProfils();
    f->SelectionChangee();
}

void DisposerAutorisationsProfesseurs() {
    if (TFicheAffichageAutorisationProf* f = FicheAutorisationsProfesseurs()) f->Disposer();
}

// ---- Module --------------------------------------------------------------------------------------

namespace {

// Serves both when the settings have no value to restore and when the saved block turns out to be
// too short.
void RubriquesParDefaut() {
    std::array<uint8_t, kNombreRubriquesAutorisations> r{};
    InitialiserRubriquesAutorisationsProfDepliees(r);
    FixerRubriquesAutorisationsProfDepliees(r);
}

} // namespace

void InitialiserAutorisationsProfesseurs() {
    TVueCoquille page;
    // The page callbacks go through the same opening, closing, refresh and layout functions as any
    // direct caller, so there is one path to the sheet. The number passed by the shell is not used
    // here.
    page.Activer = [](QWidget* h, int32_t) { OuvrirAutorisationsProfesseurs(h); };
    page.Desactiver = FermerAutorisationsProfesseurs;
    page.Actualiser = [](int32_t) { ActualiserAutorisationsProfesseurs(); };
    page.Redimensionner = DisposerAutorisationsProfesseurs;
    InscrirePageDonneeProfesseur(kPageAutorisationsProfesseurs, std::move(page));

    TBlocParametres bloc;
    bloc.Cle = kBlocRubriquesAutorisationsProf;
    bloc.Version = 1;
    bloc.Lire = [](rtl::Stream& flux, uint16_t) {
        std::array<uint8_t, kNombreRubriquesAutorisations> r{};
        // The block is one byte per heading, in the order of the heading numbers, with no length
        // in front. A change to kNombreRubriquesAutorisations therefore changes its layout. A
        // short read discards what was read, sets the default state and reports failure.
        if (flux.Read(r.data(), int32_t(r.size())) != int32_t(r.size())) {
            RubriquesParDefaut();
            return false;
        }
        // Brings each byte back to 0 or 1, so a stored 7 becomes 1 and the shared state holds only
        // these two values after a read.
        for (uint8_t& o : r) o = o ? 1 : 0;
        FixerRubriquesAutorisationsProfDepliees(r);
        return true;
    };
    bloc.Ecrire = [](rtl::Stream& flux) {
        const std::array<uint8_t, kNombreRubriquesAutorisations> r = RubriquesAutorisationsProfDepliees();
        flux.Write(r.data(), int32_t(r.size()));
    };
    bloc.ParDefaut = RubriquesParDefaut;
    RegistreCoquille().AjouterBlocParametres(std::move(bloc));
}

void FinaliserAutorisationsProfesseurs() {
    ecranAutorisationsProfesseurs.Finaliser();
}

} // namespace tvl
