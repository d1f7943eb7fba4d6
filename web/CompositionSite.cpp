/*
 * Shows the tree of site tabs in a grid with a check column for each audience, next to an HTML
 * preview of the resulting menu, in one screen for the establishment and one for the teachers. One
 * form class serves both, and its flag picks the texts, the columns and the outside calls. A
 * source function fills a local copy of the tree; drawing, hints and preview read that copy. A
 * click changes the copy first, then hands the collected changes to a writing function, and a
 * refusal reloads the copy from the source. The selected row is remembered by its place in the
 * tree, so it can be found again after a reload.
 */
#include "web/CompositionSite.h"

#include <QPainter>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <cctype>
#include <functional>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/QzHtmlLite.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"
#include "web/ListesCochesInternet.h"
#include "web/FichePublicationInternet.h"

namespace tvl {

namespace {

using vcl::TRect;

constexpr vcl::TColor kGrisCompoSite = 0x00E2E2E2; // RGB 226, 226, 226
constexpr uint32_t kFormatGaucheCompoSite = vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
// This table and the two below are read with the same index, the position of the check column, so
// their entries must stay in the same order.
constexpr const char* kColonnesEspacesCompoSite[] = {"ColPublieParent", "ColPublieEleve", "ColPublieEntreprise", "ColPublieAcademie"};
constexpr const char* kHintsEspacesCompoSite[] = {
    "EcnAffInternetCompositionSitePublicationHintEspaceParent", "EcnAffInternetCompositionSitePublicationHintEspaceEleve",
    "EcnAffInternetCompositionSitePublicationHintEspaceEntreprise", "EcnAffInternetCompositionSitePublicationHintEspaceAcademie"};
constexpr const char* kTitresCourtsCompoSite[] = {"P.", "El.", "En.", "Ac."};
// The preview's replacements for a colour the tree does not hold as "#RRGGBB".
constexpr const char* kFondSurCompoSite = "#FFFFFF";
constexpr const char* kTexteSurCompoSite = "#000000";

// The viewer of the preview: it loads nothing but the text it is given (no picture, no style sheet,
// no file, no address).
class TApercuMenuCompoSite : public TQzhtmlLite {
public:
    using TQzhtmlLite::TQzhtmlLite;
    // An invalid variant is the answer to each request, whatever the type or address, so a picture
    // named in the text is simply not drawn.
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// A row of the local table: its group (top-level tab counted from 1) and rank (0 for the top-level
// tab, then its sub-tabs).
struct PlaceCompoSite {
    int32_t Groupe = 0, Rang = 0;
};

// Each picture is registered only when none exists under its name, so a picture already present is
// kept and a second call does nothing. Both the module start and the form's constructor call this.
void InscrireImagesCompoSite() {
    if (vcl::LoadResource("COCHEVERTE", vcl::TResourceType::Bitmap).isNull())
        vcl::RegisterResource("COCHEVERTE", vcl::TResourceType::Bitmap, [] { return DessinerImageCoche(QColor(0, 150, 0), 15); });
    if (vcl::LoadResource("FLECHE_COMBO_SITE", vcl::TResourceType::Bitmap).isNull())
        vcl::RegisterResource("FLECHE_COMBO_SITE", vcl::TResourceType::Bitmap, [] {
            QImage img(9, 9, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 40, 40));
            const QPointF pointe[] = {{2, 1}, {7, 4.5}, {2, 8}};
            p.drawPolygon(pointe, 3);
            return img;
        });
}

// Works character by character, so the ampersands it adds are not escaped again: R&D gives
// R&amp;D. Bytes outside the five cases pass unchanged, which leaves multi-byte characters whole.
std::string EchapperCompoSite(const std::string& texte) {
    std::string s;
    s.reserve(texte.size());
    for (char c : texte) {
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '"': s += "&quot;"; break;
        case '\'': s += "&#39;"; break;
        default: s += c;
        }
    }
    return s;
}

// The result runs parallel to the rows, one place for each. Rows of the kinds top, sub, sub, top
// give (1,0), (1,1), (1,2), (2,0). A sub-tab standing before the first top-level tab gets group 0
// and a rank from 1.
std::vector<PlaceCompoSite> PlacesCompoSite(const CompositionWeb& c) {
    std::vector<PlaceCompoSite> places;
    int32_t groupe = 0, rang = 0;
    for (const LigneCompositionWeb& l : c.Lignes) {
        if (l.Premier) {
            ++groupe;
            rang = 0;
        } else {
            ++rang;
        }
        places.push_back({groupe, rang});
    }
    return places;
}

// Only the first check column decides what the preview shows, and a row without columns counts as
// unpublished. For the teachers a row flagged as never published stays out even when ticked.
bool MontreeDansApercuCompoSite(const LigneCompositionWeb& l, bool professeurs) {
    const bool publiee = !l.Publie.empty() && l.Publie[0];
    return publiee && !(professeurs && l.JamaisPublie);
}

// Leaves the cell open: the caller adds the label and the closing tag. Both colours go into the
// attributes as they are, so they must have passed through CouleurMenuSure first.
std::string CelluleMenuCompoSite(const std::string& texte, const std::string& fond, int largeur) {
    return "<td class=\"Texte10 Gras AlignementMilieu\" style=\"color:" + texte + "\" bgcolor=\"" + fond + "\" width=\"" +
           std::to_string(largeur) + "px\">";
}

// ---------------------------------------------------------------- the form

class TFicheCompositionSite : public vcl::TForm {
public:
    explicit TFicheCompositionSite(bool professeurs);

    const bool Professeurs;
    TVyxPanel* PanelAffichage = nullptr;
    TVyxPanel* Panelbandeaurougesup = nullptr;
    vcl::TLabel* LabelTitre = nullptr;
    TVyxPanel* PanelGauche = nullptr;
    TVyxPanel* PanelGaucheTitre = nullptr;
    vcl::TLabel* LabelGaucheTexte = nullptr;
    TVyxStringList* ListeOngletSite = nullptr;
    TVyxPanel* PanelGaucheAffichage = nullptr;
    TVyxPanel* PanelDroite = nullptr;
    TVyxPanel* PanelDroiteTitreMenuInternet = nullptr;
    TVyxPanel* PanelDroitWebBrowser = nullptr;
    TApercuMenuCompoSite* Apercu = nullptr;
    TVyxPanel* PanelDroitAffichage = nullptr;
    QImage ImageFleche, ImageCoche;

    // The local table: the rows and columns as the model gave them, changed by the clicks.
    CompositionWeb Composition;
    // Parallel to Composition.Lignes, so the two must be replaced or cleared together: the same
    // index reads both.
    std::vector<PlaceCompoSite> Places;
    // Nothing is selected while these are -1, 0 and -1. The group and rank outlive a reload,
    // whereas the tab number is looked up again from them.
    int32_t OngletChoisi = -1, GroupeChoisi = 0, RangChoisi = -1;
    // Holds the changes of one click, in the order they were made, and is emptied before the
    // handler gets them.
    std::vector<ChangementCompositionWeb> Changements;
    // Returns false when the changes were not written. While it is empty, clicks change the local
    // table alone.
    std::function<bool(const std::vector<ChangementCompositionWeb>&)> Gestionnaire;
    std::function<CompositionWeb()> Source;

    void ChargerComposition(CompositionWeb composition);
    void DeclarerColonnes();
    void PanelGaucheResize();
    void AfficherPageMenu();
    void ListeOngletSurSelection();
    void ListeOngletSurRequeteModification(int col, int row);
    std::string HintCellule(int col, int row) const;

    // Null for the title rows and for a grid row beyond the table, such as the blank row that
    // remains when the table is empty. The drawing and hint methods rely on that null.
    const LigneCompositionWeb* LigneDeGrille(int row) const {
        const int i = row - ListeOngletSite->FixedRows();
        return i >= 0 && size_t(i) < Composition.Lignes.size() ? &Composition.Lignes[size_t(i)] : nullptr;
    }
    // The check column of a grid column (0-based among the check columns), or -1 for the labels.
    int ColonneCoche(int col) const {
        // Displayed columns are asked for from 1, hence the added one. The name is then turned
        // into the declared number, which matches the model's column because the check columns are
        // declared before the label column: number 1 gives index 0.
        const std::string nom = ListeOngletSite->LireNomColonneAffichee(col + 1);
        if (nom == "ColOnglet") return -1;
        const int numero = ListeOngletSite->LireNumeroColonne(nom);
        return numero >= 1 && size_t(numero) <= Composition.Colonnes.size() ? numero - 1 : -1;
    }
    // True when at least one column of the row can be changed; a row with none is painted grey in
    // the label column.
    bool LigneModifiable(const LigneCompositionWeb& l) const {
        return std::any_of(l.Modifiable.begin(), l.Modifiable.end(), [](uint8_t m) { return m != 0; });
    }
    // The teachers' grid has a common title above the profile names, the establishment's a single
    // title row. Everything that turns a grid row into a table index depends on this count through
    // FixedRows.
    int LignesTitre() const { return Professeurs ? 2 : 1; }
    std::string Cle(const char* fin) const {
        return std::string(Professeurs ? "EcnAffInternetCompositionSiteProfesseurPublication" : "EcnAffInternetCompositionSitePublication") + fin;
    }

private:
    // The local value and the pending list are updated together, so the preview already shows what
    // is about to be written. Neither index is checked here: callers pass positions inside the
    // table.
    void NoterChangement(size_t colonne, size_t ligne, bool publie) {
        Composition.Lignes[ligne].Publie[colonne] = publie;
        Changements.push_back({Composition.Colonnes[colonne].Cle, Composition.Lignes[ligne].Onglet, publie});
    }
};

// Returns null when neither route leads to a form; the drawing functions then paint a background
// and no data.
TFicheCompositionSite* FicheCompoSite(TVyxCustomList* liste) {
    for (QWidget* w = liste; w; w = w->parentWidget())
        if (auto* f = dynamic_cast<TFicheCompositionSite*>(w)) return f;
    // docked: the list's panels live in the host, the form is found through the panel's owner
    QObject* o = liste->property("FicheCompoSite").value<QObject*>();
    return dynamic_cast<TFicheCompositionSite*>(o);
}

void DessinerTitreCompoSite(TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState) {
    TFicheCompositionSite* f = FicheCompoSite(liste);
    auto* sl = static_cast<TVyxStringList*>(liste);
    auto& c = liste->Canvas();
    // a merged title is drawn whole by each of its cells
    TRect t = r;
    sl->EtendreCelluleFusionnee(sl->LireNomColonneAffichee(col + 1), col + 1, row, t);
    c.Brush.Color = liste->FixedColor();
    c.FillRect(t);
    c.Pen.Color = vcl::clGray;
    c.Polyline({{t.Left, t.Bottom - 1}, {t.Right - 1, t.Bottom - 1}, {t.Right - 1, t.Top - 1}});
    if (!f) return;
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetColor(vcl::clBlack);
    const int k = f->ColonneCoche(col);
    // For the teachers, row 0 bears the common title over the check columns and row 1 the short
    // name of each profile. The label column has index -1 and falls through to the last branch.
    if (f->Professeurs && k >= 0 && row == 0) {
        DessinerTexteCellule(c, t, 1, 0, TraduireCle("EcnAffInternetCompositionSiteProfils"),
                             vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX);
    } else if (f->Professeurs && k >= 0) {
        DessinerTexteCellule(c, t, 2, 0, NomCourtProfilWeb(f->Composition.Colonnes[size_t(k)].Nom), kFormatGaucheCompoSite);
    } else {
        const std::string texte = k < 0 ? TraduireCle("EcnAffInternetCompositionSiteOngletsDuSite") : kTitresCourtsCompoSite[std::min(k, 3)];
        DessinerTexteCentreMultiligne(c, t, texte, liste->isEnabled());
    }
}

void DessinerLibelleCompoSite(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    TFicheCompositionSite* f = FicheCompoSite(liste);
    const LigneCompositionWeb* l = f ? f->LigneDeGrille(row) : nullptr;
    auto& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    // Selection wins over the other colours; otherwise grey marks a row that no column lets the
    // user change.
    c.Brush.Color = choisie ? vcl::clNavy : (l && !f->LigneModifiable(*l) ? kGrisCompoSite : vcl::clWhite);
    c.FillRect(r);
    if (!l) return;
    c.Font.SetStyle(l->Premier ? vcl::fsBold : 0);
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    TRect t = r;
    // Narrows the text area before the label is drawn, so a long label cannot run under the arrow.
    // With the 9-pixel arrow registered above, the text stops 13 pixels before the cell's edge.
    if (l->AvecParametres) t.Right -= f->ImageFleche.width() + 4;
    DessinerTexteCellule(c, t, 2, 0, l->Premier ? l->Libelle : "     " + l->Libelle, kFormatGaucheCompoSite);
    if (l->AvecParametres)
        c.Draw(r.Right - 2 - f->ImageFleche.width(), r.Top + (r.Height() - f->ImageFleche.height()) / 2, f->ImageFleche);
}

void DessinerCocheCompoSite(TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat) {
    TFicheCompositionSite* f = FicheCompoSite(liste);
    const LigneCompositionWeb* l = f ? f->LigneDeGrille(row) : nullptr;
    const int k = f ? f->ColonneCoche(col) : -1;
    auto& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    // Judged for this one cell, unlike the label column, which looks at the whole row: a row can
    // have white and grey cells side by side.
    const bool modifiable = l && k >= 0 && l->Modifiable[size_t(k)];
    c.Brush.Color = choisie ? vcl::clNavy : (modifiable ? vcl::clWhite : kGrisCompoSite);
    c.FillRect(r);
    // A published cell that cannot be changed still gets its tick, on grey, since only the
    // published value is tested here.
    if (!l || k < 0 || !l->Publie[size_t(k)]) return;
    const QImage& img = f->ImageCoche;
    // the tick is a 15-pixel picture
    c.Draw(r.Left + (r.Width() - 15) / 2, r.Top + (r.Height() - img.height()) / 2, img);
}

TFicheCompositionSite::TFicheCompositionSite(bool professeurs) : vcl::TForm(nullptr), Professeurs(professeurs) {
    setObjectName(professeurs ? "FicheAffInternetCompositionSiteProfesseurPublication" : "FicheAffInternetCompositionSitePublication");
    Font().SetName("Arial");
    Font().SetHeight(-11);
    SetBounds(0, 0, 900, 600);
    // Must come before the two loads below, which look the pictures up by name.
    InscrireImagesCompoSite();
    ImageFleche = ImageSansBlancListesInternet("FLECHE_COMBO_SITE");
    ImageCoche = ImageSansBlancListesInternet("COCHEVERTE");

    PanelAffichage = PanneauPlat(this, "PanelAffichage", vcl::TAlign::alClient);
    PanelAffichage->SetBorderWidth(5);
    Panelbandeaurougesup = PanneauPlat(PanelAffichage, "Panelbandeaurougesup", vcl::TAlign::alTop);
    Panelbandeaurougesup->SetHeight(22);
    LabelTitre = vcl::Child<vcl::TLabel>(Panelbandeaurougesup, "LabelTitre");
    LabelTitre->SetCaption(TraduireCle(Cle("Titre")));
    Panelbandeaurougesup->Hide();

    PanelGauche = PanneauPlat(PanelAffichage, "PanelGauche", vcl::TAlign::alLeft);
    PanelGauche->SetWidth(420);
    // The callback is attached before the list is created, so it can run while ListeOngletSite is
    // still null; PanelGaucheResize tests for that.
    PanelGauche->OnPostResize = [this](vcl::TObject*) { PanelGaucheResize(); };
    PanelGaucheTitre = vcl::Child<TVyxPanel>(PanelGauche, "PanelGaucheTitre").Color(0x00CCFF);
    PanelGaucheTitre->SetAlign(vcl::TAlign::alTop);
    PanelGaucheTitre->SetHeight(20);
    PanelGaucheTitre->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelGaucheTitre->Font().SetStyle(vcl::fsBold);
    PanelGaucheTitre->SetCaption(" " + TraduireCle(Cle("GaucheTitre")));
    auto* panelTexte = PanneauPlat(PanelGauche, "PanelGaucheTexte", vcl::TAlign::alTop);
    panelTexte->SetHeight(44);
    LabelGaucheTexte = vcl::Child<vcl::TLabel>(panelTexte, "LabelGaucheTexte");
    LabelGaucheTexte->SetWordWrap(true);
    LabelGaucheTexte->SetAlign(vcl::TAlign::alClient);
    LabelGaucheTexte->SetCaption(TraduireCle(Cle("GaucheTexte")));
    PanelGaucheAffichage = PanneauPlat(PanelGauche, "PanelGaucheAffichage", vcl::TAlign::alBottom);
    PanelGaucheAffichage->Hide();
    ListeOngletSite = vcl::Child<TVyxStringList>(PanelGauche, "ListeOngletSite");
    ListeOngletSite->SetAlign(vcl::TAlign::alClient);
    // The back link that FicheCompoSite falls back on when the list's parents no longer include
    // the form. It must be set before the list is first painted in a host.
    ListeOngletSite->setProperty("FicheCompoSite", QVariant::fromValue<QObject*>(this));
    ListeOngletSite->SetFixedCols(0);
    // the merged titles draw their own edges
    ListeOngletSite->Ctl3D = false;
    ListeOngletSite->SetDefaultMinColWidth(0);
    ListeOngletSite->SetScrollBars(TScrollStyle::ssBoth);
    ListeOngletSite->ShowHint = true;
    ListeOngletSite->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goThumbTracking);
    ListeOngletSite->SetVyxOptions(AvecModification);
    // Only rows backed by the table can be reached, so the selection cannot rest on a title or on
    // the blank row of an empty list.
    ListeOngletSite->SurAccederAuPremier = [this](vcl::TObject*, TListCoord c) { return LigneDeGrille(c.Y) != nullptr; };
    ListeOngletSite->SurAvancer = ListeOngletSite->SurAccederAuPremier;
    ListeOngletSite->SurSauverPointeurs = [](vcl::TObject*) {};
    ListeOngletSite->SurRestaurerPointeurs = [](vcl::TObject*) {};
    ListeOngletSite->SurSelection = [this](vcl::TObject*) { ListeOngletSurSelection(); };
    // the list's own entry never opens: a click in a check cell is the change request
    ListeOngletSite->SurRequeteModification = [](vcl::TObject*, TListCoord) { return false; };
    ListeOngletSite->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState s, int x, int y) {
        // Only a plain left press counts. Leaving out the press marked as double keeps a double
        // click from ticking a cell and unticking it at once.
        if (b != vcl::TMouseButton::mbLeft || (s & (vcl::ssShift | vcl::ssCtrl | vcl::ssAlt | vcl::ssDouble))) return;
        const TListCoord c = ListeOngletSite->CelluleSousSouris(x, y);
        if (c.X < 0 || c.Y < ListeOngletSite->FixedRows() || c.Y >= ListeOngletSite->RowCount()) return;
        ListeOngletSurRequeteModification(c.X, c.Y);
    };
    if (Professeurs) {
        ListeOngletSite->ShowVyxHint = true;
        ListeOngletSite->OnVyxHint = [this](vcl::TObject*, int col, int row) { return HintCellule(col, row); };
    }

    PanelDroite = PanneauPlat(PanelAffichage, "PanelDroite", vcl::TAlign::alClient);
    PanelDroiteTitreMenuInternet = vcl::Child<TVyxPanel>(PanelDroite, "PanelDroiteTitreMenuInternet").Color(0x00CCFF);
    PanelDroiteTitreMenuInternet->SetAlign(vcl::TAlign::alTop);
    PanelDroiteTitreMenuInternet->SetHeight(20);
    PanelDroiteTitreMenuInternet->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelDroiteTitreMenuInternet->Font().SetStyle(vcl::fsBold);
    PanelDroiteTitreMenuInternet->SetCaption(" " + TraduireCle(Cle("DroitTitre")));
    PanelDroitWebBrowser = PanneauPlat(PanelDroite, "PanelDroitWebBrowser", vcl::TAlign::alTop);
    // Room for the preview's five bands, 5 + 18 + 5 + 18 + 5 = 51 pixels.
    PanelDroitWebBrowser->SetHeight(62);
    Apercu = new TApercuMenuCompoSite(PanelDroitWebBrowser);
    Apercu->setObjectName("ApercuMenuInternet");
    Apercu->ParentColor = false;
    Apercu->SetDefBackground(vcl::clWhite);
    Apercu->SetAlign(vcl::TAlign::alClient);
    PanelDroitAffichage = PanneauPlat(PanelDroite, "PanelDroitAffichage", vcl::TAlign::alClient);

    // No composition is loaded yet, so this declares the label column alone; ChargerComposition
    // declares the columns again with the real ones.
    DeclarerColonnes();
}

// Rebuilds the columns from the current composition, so it must run after each change of
// Composition.Colonnes. The check columns go in first, in the model's order, and the label column
// last: ColonneCoche counts on that numbering.
void TFicheCompositionSite::DeclarerColonnes() {
    TVyxStringList* l = ListeOngletSite;
    l->SupprimerColonnes();
    const size_t n = Composition.Colonnes.size();
    for (size_t i = 0; i < n; ++i) {
        const std::string nom = Professeurs ? "ColPublieProfesseur_" + std::to_string(i + 1) : kColonnesEspacesCompoSite[std::min<size_t>(i, 3)];
        const std::string hint = Professeurs ? Composition.Colonnes[i].Nom : TraduireCle(kHintsEspacesCompoSite[std::min<size_t>(i, 3)]);
        l->AjouterColonne(nom, Professeurs ? 30 : 20, DessinerTitreCompoSite, nullptr, DessinerCocheCompoSite, nullptr, hint);
        if (Professeurs) l->FusionnerCellule(nom, 1, 0);
    }
    l->AjouterColonne("ColOnglet", 100, DessinerTitreCompoSite, nullptr, DessinerLibelleCompoSite, nullptr, "");
    PoliceFenetrePrincipaleListesInternet(l);
    // The grid is given at least one row below the titles before the number of fixed rows is
    // raised, so the fixed rows never make up the whole grid.
    if (l->RowCount() < LignesTitre() + 1) l->SetRowCount(LignesTitre() + 1);
    l->SetFixedRows(LignesTitre());
    PanelGaucheResize();
}

void TFicheCompositionSite::PanelGaucheResize() {
    TVyxStringList* l = ListeOngletSite;
    // Called by the panel's resize as well as by DeclarerColonnes, hence possibly before the list
    // or its columns exist.
    if (!l || l->LireNombreColonnes() == 0) return;
    const int colonnes = int(Composition.Colonnes.size());
    const int largeur = l->Width();
    // The label column takes what the check columns leave, each counted with one extra pixel for
    // its line. At a width of 420, four establishment columns leave 420 - 84 - 6 = 330. Six
    // profiles would leave 420 - 186 - 22 = 212, so the minimum of 214 applies and the list
    // scrolls sideways.
    const int libelle = Professeurs ? std::max(214, largeur - 31 * colonnes - 22) : std::max(40, largeur - 21 * colonnes - 6);
    l->EcrireLargeurColonneNommee("ColOnglet", libelle);
}

// Replaces the whole local table. The order matters: places are computed from the new rows, the
// columns are declared from the new composition, and the row count is set once the title rows are
// known.
void TFicheCompositionSite::ChargerComposition(CompositionWeb composition) {
    OngletChoisi = -1;
    Composition = std::move(composition);
    Places = PlacesCompoSite(Composition);
    // Without the right to modify, the option is removed, and ListeOngletSurRequeteModification
    // returns at once when it is missing.
    ListeOngletSite->SetVyxOptions(Composition.Modification ? AvecModification : 0);
    DeclarerColonnes();
    ListeOngletSite->DefinirNombreLignes(int(Composition.Lignes.size()), 2, 0);
    // The search goes by place, not by tab number: a selection at group 2, rank 1 goes to
    // whichever tab now stands there. If the place no longer exists, OngletChoisi stays at -1
    // while the group and rank are kept for a later reload.
    if (GroupeChoisi > 0 || RangChoisi >= 0) {
        // a reload keeps the selected row where it still is
        for (size_t i = 0; i < Places.size(); ++i)
            if (Places[i].Groupe == GroupeChoisi && Places[i].Rang == RangChoisi) OngletChoisi = int32_t(Composition.Lignes[i].Onglet);
    }
    ListeOngletSite->Invalidate();
    AfficherPageMenu();
}

// Builds the whole page again from the local table, so changes not yet written are visible in it.
void TFicheCompositionSite::AfficherPageMenu() {
    Apercu->ChargerTexteHtml(ConstruirePageMenuComposition(Composition, Professeurs, GroupeChoisi, RangChoisi));
}

void TFicheCompositionSite::ListeOngletSurSelection() {
    if (ListeOngletSite->NombreLignesSelectionnees() == 0) return;
    // The list counts rows from 1 and the table from 0. The range test that follows also covers a
    // selection left over after the table was emptied.
    const int i = ListeOngletSite->LigneSelectionnee(1) - 1;
    if (i < 0 || size_t(i) >= Composition.Lignes.size()) return;
    OngletChoisi = int32_t(Composition.Lignes[size_t(i)].Onglet);
    GroupeChoisi = Places[size_t(i)].Groupe;
    RangChoisi = Places[size_t(i)].Rang;
    AfficherPageMenu();
    // A row whose tab number is 0 still updates the preview, but the publication panel on the
    // right is not told about it.
    if (OngletChoisi != 0) {
        if (Professeurs) OngletSelectionnePublicationProfesseurInternet(OngletChoisi);
        else OngletSelectionnePublicationInternet(OngletChoisi);
    }
}

// Carries out one click in three stages: refuse it or change the local table, repaint, then pass
// the changes on for writing. A click on the label column, outside the rows or without the
// modification option ends here with no effect.
void TFicheCompositionSite::ListeOngletSurRequeteModification(int col, int row) {
    if (!(ListeOngletSite->VyxOptions() & AvecModification)) return;
    const int k = ColonneCoche(col);
    const int i = row - ListeOngletSite->FixedRows();
    if (k < 0 || i < 0 || size_t(i) >= Composition.Lignes.size()) return;
    const size_t colonne = size_t(k), ligne = size_t(i);
    std::vector<LigneCompositionWeb>& lignes = Composition.Lignes;
    if (lignes[ligne].Modifiable[colonne]) {
        const bool ancien = lignes[ligne].Publie[colonne] != 0, nouveau = !ancien;
        const bool premier = lignes[ligne].Premier;
        // Unticking is refused when no other row of the same level is ticked in the column.
        // Top-level tabs are compared with top-level tabs and sub-tabs with all sub-tabs, whatever
        // their group. When ticking, the starting value is false and the loop does not run.
        bool dernier = ancien;
        for (size_t j = 0; j < lignes.size() && dernier; ++j)
            if (j != ligne && lignes[j].Premier == premier && lignes[j].Publie[colonne]) dernier = false;
        if (dernier) {
            AfficherMessage(true, TraduireCle("EcnAffInternetCompositionSitePublicationMessage"),
                            TraduireCle("EcnAffInternetCompositionSitePublicationAttention"), gmInformation, mbOK, this);
        } else {
            NoterChangement(colonne, ligne, nouveau);
            const int32_t groupe = Places[ligne].Groupe;
            if (premier) {
                // A top-level tab carries its sub-tabs along. Those that cannot be changed or
                // already have the new value are skipped, so no empty change is sent.
                for (size_t j = ligne + 1; j < lignes.size() && Places[j].Groupe == groupe; ++j)
                    if (lignes[j].Modifiable[colonne] && bool(lignes[j].Publie[colonne]) != nouveau) NoterChangement(colonne, j, nouveau);
            } else {
                // Walks back to the head of the group. Sub-tabs standing before the first
                // top-level tab have no head: the walk then stops at row 0 with a rank other than
                // 0, and the test below leaves that row alone.
                size_t tete = ligne;
                while (tete > 0 && Places[tete].Rang != 0) --tete;
                bool restants = false;
                // Runs after the clicked row has been changed, so it counts the new value. If the
                // only ticked sub-tab of a group has just been unticked, nothing remains and the
                // head is unticked too, giving two changes.
                for (size_t j = tete + 1; j < lignes.size() && Places[j].Groupe == groupe; ++j)
                    restants = restants || lignes[j].Publie[colonne];
                // Ticking a sub-tab also ticks its head, while unticking one touches the head only
                // when no ticked sub-tab remains. A head that cannot be changed or already agrees
                // is left as it is.
                if (Places[tete].Rang == 0 && Places[tete].Groupe == groupe && (nouveau || !restants) &&
                    lignes[tete].Modifiable[colonne] && bool(lignes[tete].Publie[colonne]) != nouveau)
                    NoterChangement(colonne, tete, nouveau);
            }
        }
    }
    // Repainting comes before the writing, so the user sees the new state first. It also runs
    // after a refused click, where nothing changed.
    ListeOngletSite->Invalidate();
    AfficherPageMenu();
    std::vector<ChangementCompositionWeb> changements;
    // The pending list is emptied before the handler is called, so these changes cannot be sent a
    // second time with the next click, even if the handler refuses them.
    changements.swap(Changements);
    if (Gestionnaire && !changements.empty() && !Gestionnaire(changements)) {
        // another station changed the tree since the screen was loaded: nothing was written, the
        // screen shows the tree as it is now
        if (Source) ChargerComposition(Source());
        AfficherMessage(true, TraduireCle("EcnAffInternetCompositionSitePublicationMessage"),
                        TraduireCle("EcnAffInternetCompositionSitePublicationAttention"), gmInformation, mbOK, this);
    }
}

// Explains why a cell cannot be changed and gives an empty text when it can. In the label column
// the explanation appears only if no profile at all can change the row.
std::string TFicheCompositionSite::HintCellule(int col, int row) const {
    const LigneCompositionWeb* l = LigneDeGrille(row);
    if (!l) return {};
    const int k = ColonneCoche(col);
    if (k < 0) return LigneModifiable(*l) ? std::string() : TraduireCle("EcnAffInternetCompositionSiteProfesseurPublicationAucunProfil");
    if (l->Modifiable[size_t(k)]) return {};
    std::string texte = TraduireCle("EcnAffInternetCompositionSiteProfesseurPublicationLeProfil");
    const std::string nom = Composition.Colonnes[size_t(k)].Nom;
    const size_t p = texte.find("%s");
    // Only the first %s receives the profile's name; a translation without it is shown unchanged.
    if (p != std::string::npos) texte.replace(p, 2, nom);
    return texte;
}

// ---------------------------------------------------------------- the two screens

TFicheCompositionSite* FicheCompositionSitePublication = nullptr;
TFicheCompositionSite* FicheCompositionSiteProfesseurPublication = nullptr;

// Describes how a screen is created, docked and withdrawn. The flag is captured by value because
// these functions run long after this one has returned.
TEcranAncre<TFicheCompositionSite> EcranCompoSite(bool professeurs) {
    using F = TFicheCompositionSite;
    TEcranAncre<F> e(professeurs ? &FicheCompositionSiteProfesseurPublication : &FicheCompositionSitePublication);
    e.Panneaux = {&F::PanelAffichage};
    e.Masquer = true;
    e.MasquerAuRetour = true;
    e.MontrerAuRetour = true;
    e.Creer = [professeurs] { return new F(professeurs); };
    e.SurPoser = [professeurs](F& f, QWidget*, int32_t) {
        f.PanelAffichage->SetAlign(vcl::TAlign::alClient);
        // The publication panel is docked inside this form, in the area below the preview, so the
        // two screens are shown and hidden together.
        if (professeurs) AfficherPublicationProfesseurInternet(f.PanelDroitAffichage);
        else AfficherPublicationInternet(f.PanelDroitAffichage);
        // The source must be set before the next line calls it. It stays set after the screen is
        // withdrawn, so that later updates can still use it.
        f.Source = professeurs ? DonnerCompositionProfesseurs : DonnerCompositionEtablissement;
        f.ChargerComposition(f.Source());
        f.Gestionnaire = professeurs ? AppliquerModificationsProfesseurs : AppliquerModificationsEtablissement;
    };
    e.SurRetirer = [professeurs](F& f) {
        // Rows and places are cleared together, after which LigneDeGrille gives null for all rows.
        // The selected group and rank are not reset, so the next display finds the same place
        // again.
        f.Composition = {};
        f.Places.clear();
        if (professeurs) MasquerPublicationProfesseurInternet();
        else MasquerPublicationInternet();
    };
    // the tree changed by another station (or by this screen): the grid shows it as it is
    e.SurActualiser = [](F& f, int32_t) {
        // The source is empty until the form has been docked once, and calling an empty function
        // would throw.
        if (f.Source) f.ChargerComposition(f.Source());
    };
    e.TablesSuivies = {".PSI"};
    return e;
}

// Built during static initialisation. The call that makes a form is only stored in Creer at this
// point, not run.
TEcranAncre<TFicheCompositionSite> ecranCompositionSitePublication = EcranCompoSite(false);
TEcranAncre<TFicheCompositionSite> ecranCompositionSiteProfesseurPublication = EcranCompoSite(true);

} // namespace

std::string CouleurMenuSure(const std::string& couleur, const char* remplacement) {
    // Accepts exactly a # and six hexadecimal digits: #1A2B3C is kept, while #FFF and red give the
    // replacement. This keeps quotes and brackets out of the attributes the colour is written
    // into. The cast matters because isxdigit is undefined for a negative char.
    const bool bonne = couleur.size() == 7 && couleur[0] == '#' &&
                       std::all_of(couleur.begin() + 1, couleur.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    return bonne ? couleur : std::string(remplacement);
}

// Works on its arguments alone, without the form. A group of 0 selects no top-level tab, and a
// rank that matches no sub-tab, such as 0 or -1, highlights none.
std::string ConstruirePageMenuComposition(const CompositionWeb& composition, bool professeurs, int32_t groupe, int32_t rang) {
    const std::vector<PlaceCompoSite> places = PlacesCompoSite(composition);
    const std::string c = CouleurMenuSure(composition.CouleurBarre, kFondSurCompoSite);
    // The strip under the top-level tabs starts with the bar's colour and takes the selected tab's
    // background only if that tab is shown, which makes tab and strip look joined.
    std::string s = c, premiers, sous;
    for (size_t i = 0; i < composition.Lignes.size(); ++i) {
        const LigneCompositionWeb& l = composition.Lignes[i];
        if (!l.Premier || !MontreeDansApercuCompoSite(l, professeurs)) continue;
        const bool choisi = places[i].Groupe == groupe;
        const std::string fond = CouleurMenuSure(choisi ? l.CouleurSelectionFond : l.CouleurActifFond, kFondSurCompoSite);
        const std::string texte = CouleurMenuSure(choisi ? l.CouleurSelectionTexte : l.CouleurActifTexte, kTexteSurCompoSite);
        if (choisi) s = fond;
        premiers += CelluleMenuCompoSite(texte, fond, 140) + EchapperCompoSite(l.Libelle) + "</td>";
    }
    // The last strip follows the same rule one level down. With a bar of #FFFFFF, a selected tab
    // of #003366 and no selected sub-tab, both the middle and the last strip are #003366.
    std::string t = s;
    for (size_t i = 0; i < composition.Lignes.size(); ++i) {
        const LigneCompositionWeb& l = composition.Lignes[i];
        // Sub-tabs appear for the selected group only. Each is tested on its own published value,
        // not on that of its head.
        if (l.Premier || places[i].Groupe != groupe || !MontreeDansApercuCompoSite(l, professeurs)) continue;
        const bool choisi = places[i].Rang == rang;
        const std::string fond = CouleurMenuSure(choisi ? l.CouleurSelectionFond : l.CouleurActifFond, kFondSurCompoSite);
        const std::string texte = CouleurMenuSure(choisi ? l.CouleurSelectionTexte : l.CouleurActifTexte, kTexteSurCompoSite);
        if (choisi) t = fond;
        sous += CelluleMenuCompoSite(texte, fond, 160) + EchapperCompoSite(l.Libelle) + "</td><td width=\"1px\"></td>";
    }
    const std::string tableInterne = "<table height=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr>";
    std::string h;
    h += "<html><head><style type=\"text/css\">";
    h += ".Body {margin : 0px 0px 0px 0px;}";
    h += ".Texte10 {font-family:Verdana, Geneva, Arial, Helvetica, sans-serif; text-transform:none; font-size: 10px;}";
    h += ".Gras {font-weight:bold;}";
    h += ".AlignementMilieu {text-align:center;}";
    h += "</style></head><body class=\"Body\">";
    h += "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">";
    h += "<tr><td height=\"5px\" bgcolor=\"" + c + "\"></td></tr>";
    // The top-level tabs are aligned right and the sub-tabs left. The bar's colour stays behind
    // both rows and shows wherever no cell covers it.
    h += "<tr><td height=\"18px\" bgcolor=\"" + c + "\" align=\"right\">" + tableInterne + premiers + "</tr></table></td></tr>";
    h += "<tr><td height=\"5px\" bgcolor=\"" + s + "\"></td></tr>";
    h += "<tr><td height=\"18px\" bgcolor=\"" + c + "\" align=\"left\">" + tableInterne + sous + "</tr></table></td></tr>";
    h += "<tr><td height=\"5px\" bgcolor=\"" + t + "\"></td></tr>";
    h += "</table></body></html>";
    return h;
}

void InitialiserCompositionSite() { InscrireImagesCompoSite(); }

// Ends both screens, including one that was never displayed.
void FinaliserCompositionSite() {
    ecranCompositionSitePublication.Finaliser();
    ecranCompositionSiteProfesseurPublication.Finaliser();
}

// The four functions below only choose the screen; docking, loading and clearing happen in the
// callbacks set by EcranCompoSite.
void AfficherCompositionSitePublication(QWidget* panneau) { ecranCompositionSitePublication.Afficher(panneau); }
void MasquerCompositionSitePublication() { ecranCompositionSitePublication.Retirer(); }
void AfficherCompositionSiteProfesseurPublication(QWidget* panneau) { ecranCompositionSiteProfesseurPublication.Afficher(panneau); }
void MasquerCompositionSiteProfesseurPublication() { ecranCompositionSiteProfesseurPublication.Retirer(); }

} // namespace tvl
