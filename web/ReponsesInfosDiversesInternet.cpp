/*
 * Shows who has answered or read an information item, as a tree of everyone, levels, classes or
 * groups and pupils, with a second list beside it for the answer columns. Actualiser reads the
 * item, builds the answer table and declares the columns; Relire copies the table's rows into
 * Lignes, from which the cell functions draw; Disposer sets the sizes. Both lists show the same
 * rows, so selection and top row are copied from one to the other. Changes go to the base and to
 * the table, then through Relire. What was open and selected is held in EtatReponses between two
 * builds.
 */
#include "web/ReponsesInfosDiversesInternet.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <map>
#include <tuple>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "tables/EtatBase.h"
#include "tables/web/SaisieReponsesInfosDiverses.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "web/ListesCochesInternet.h"

namespace tvl {

// The cell functions are plain functions without an object, so they reach the rows and pictures
// through this pointer and must accept it being null.
TFicheInternetReponsesInfosDiverses* FicheInternetReponsesInfosDiverses = nullptr;

namespace {

using vcl::TRect;

// These names are keys as well as labels for the code: the sort, the widths and the hints look
// columns up by them. Items that ask for no answer have their own set, so a name tells which
// layout is declared.
constexpr const char* kColLibelleAucune = "ColLibelleReponseAucune";
constexpr const char* kColLuAucune = "ColLuReponseAucune";
constexpr const char* kColNonLuAucune = "ColNonLuReponseAucune";
constexpr const char* kColLibelleReponses = "ColLibelleReponseInfosDiverses";
constexpr const char* kColParticipation = "ColParticipationInfosDiverses";
constexpr int kHauteurTitreReponses = 20, kHauteurBoutonReponses = 30;
// DT_NOPREFIX makes an ampersand in a label print as it is instead of underlining the next letter.
constexpr uint32_t kFormatGaucheReponses = vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
constexpr uint32_t kFormatCentreReponses = vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
// A TColor holds red in the low byte, then green, then blue; 225 in the three gives a light grey.
constexpr vcl::TColor kFondWebReponses = vcl::TColor(225 | 225 << 8 | 225 << 16);

bool AfficheeReponsesInfos = false;

// What the user opened in the tree, kept while the same item is rebuilt (after an answer written
// here or on another station): the rows expanded or collapsed, the row selected.
using CleLigneReponses = std::tuple<int32_t, uint32_t, uint32_t, uint32_t>;
// Info 0 means nothing saved. Rows are known here by their key and not by Numero, so that they can
// be found again in a table that has been rebuilt.
struct EtatArbreReponses {
    uint32_t Info = 0;
    std::map<CleLigneReponses, bool> Deployees;
    CleLigneReponses Choisie{0, 0, 0, 0};
    int Haut = 0;
};
EtatArbreReponses EtatReponses;

CleLigneReponses CleReponses(const LigneReponsesInfo& l) { return {l.Genre, l.Niveau, l.ClasseOuGroupe, l.Eleve}; }

// The screen's life in callbacks: posing shows the panel, showing and resizing lay it out,
// withdrawing frees the answer table, giving it back empties Lignes. As withdrawing frees the
// table, anything to be remembered from the tree has to be saved before Retirer.
TEcranAncre<TFicheInternetReponsesInfosDiverses> ecranReponsesInfos = [] {
    using F = TFicheInternetReponsesInfosDiverses;
    TEcranAncre<F> e(&FicheInternetReponsesInfosDiverses, &AfficheeReponsesInfos);
    e.Panneaux = {&F::PanelFenetreReponsesInfosDiverses};
    e.SuivreTailleHote = true;
    e.MasquerAuRetour = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) { f.PanelFenetreReponsesInfosDiverses->show(); };
    e.SurAfficher = [](F& f, QWidget*, int32_t) { f.Disposer(); };
    e.SurRetirer = [](F&) { ReponsesInfoLibererTable(); };
    e.SurRendre = [](F& f) { f.Lignes.clear(); };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Disposer(); };
    return e;
}();

int BarreReponses() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

// The pictures of an answer given on the web and at the school, unless the program has its own.
QImage PictogrammeReponses(bool web) {
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (web) {
        p.setPen(QPen(QColor(0, 64, 160), 1.2));
        p.setBrush(QColor(120, 180, 240));
        p.drawEllipse(QRectF(1, 1, 10, 10));
        p.drawLine(QPointF(1, 6), QPointF(11, 6));
        p.drawEllipse(QRectF(4, 1, 4, 10));
    } else {
        p.setPen(QColor(110, 60, 20));
        p.setBrush(QColor(200, 140, 80));
        p.drawRect(2, 5, 8, 6);
        const QPointF toit[] = {{1, 6}, {6, 1}, {11, 6}};
        p.drawPolygon(toit, 3);
    }
    return image;
}

// A picture is registered only when the name gives none, so one supplied by the program is kept,
// and a second call finds the first call's pictures and adds nothing.
void InscrireImagesReponses() {
    InscrireCocheListesInternet();
    if (vcl::LoadResource("INFOSDIVERSES_INTERNET", vcl::TResourceType::Bitmap).isNull())
        vcl::RegisterResource("INFOSDIVERSES_INTERNET", vcl::TResourceType::Bitmap, [] { return PictogrammeReponses(true); });
    if (vcl::LoadResource("INFOSDIVERSES_ETABLISSEMENT", vcl::TResourceType::Bitmap).isNull())
        vcl::RegisterResource("INFOSDIVERSES_ETABLISSEMENT", vcl::TResourceType::Bitmap, [] { return PictogrammeReponses(false); });
}

TFicheInternetReponsesInfosDiverses* FicheReponses() { return FicheInternetReponsesInfosDiverses; }

// Row colours when not selected: everyone, a level, a class or group, a pupil.
void FondReponses(vcl::TCanvas& c, const TRect& r, const LigneArbreReponsesInfo* l, TListVyxDrawState etat, bool web = false) {
    const bool choisie = etat & gdSelected;
    vcl::TColor fond = vcl::clWhite, texte = vcl::clBlack;
    bool gras = false;
    if (l) switch (l->Ligne.Genre) {
        case kReponsesTotal: fond = vcl::TColor(0 | 64 << 8 | 128 << 16), texte = vcl::clWhite, gras = true; break;
        case kReponsesNiveau: fond = vcl::TColor(128 | 191 << 8 | 187 << 16), gras = true; break;
        case kReponsesClasse:
        case kReponsesGroupe: fond = vcl::TColor(193 | 255 << 8 | 255 << 16), gras = true; break;
        // Only pupil rows come here, so the `web` grey never covers the colour of a level, class
        // or group.
        default: if (web) fond = kFondWebReponses;
        }
    // Applied last so that the selection wins over the row's own colours; the bold style stays.
    if (choisie) fond = vcl::clHighlight, texte = vcl::clWhite;
    c.Brush.Color = fond;
    c.Font.SetColor(texte);
    c.Font.SetStyle(gras ? vcl::fsBold : 0);
    c.FillRect(r);
}

// The text is captured by value because the column calls the function long after the caller's
// string is gone. The bold style is taken off at the end, since the next cell is drawn on the same
// canvas.
TDessinColonne TitreReponses(std::string texte) {
    return [texte](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        vcl::TCanvas& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.FillRect(r);
        c.Font.SetStyle(vcl::fsBold);
        c.Font.SetColor(vcl::clBlack);
        DessinerTexteCellule(c, r, 1, 1, texte, kFormatCentreReponses);
        c.Font.SetStyle(0);
    };
}

// One to four spaces put in front of the label show the depth; a class and a group stand at the
// same level.
std::string IndentationReponses(int32_t genre) {
    switch (genre) {
    case kReponsesTotal: return " ";
    case kReponsesNiveau: return "  ";
    case kReponsesClasse:
    case kReponsesGroupe: return "   ";
    default: return "    ";
    }
}

void DessinerLibelleReponses(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    TFicheInternetReponsesInfosDiverses* f = FicheReponses();
    const LigneArbreReponsesInfo* l = f ? f->LigneDe(row) : nullptr;
    vcl::TCanvas& c = liste->Canvas();
    // The background is painted even without a row, so that a line past the end of Lignes does not
    // keep old pixels.
    FondReponses(c, r, l, etat);
    if (l) DessinerTexteCellule(c, r, 1, 0, IndentationReponses(l->Ligne.Genre) + l->Libelle, kFormatGaucheReponses);
}

void DessinerParticipationReponses(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    TFicheInternetReponsesInfosDiverses* f = FicheReponses();
    const LigneArbreReponsesInfo* l = f ? f->LigneDe(row) : nullptr;
    vcl::TCanvas& c = liste->Canvas();
    FondReponses(c, r, l, etat);
    if (!l) return;
    if (l->Ligne.Genre != kReponsesEleve) {
        DessinerTexteCellule(c, r, 1, 0, ReponsesInfoTexteReponses(l->Ligne), kFormatCentreReponses);
        return;
    }
    // Drapeau tells where the answer was given: set, the web picture; clear, the school's. A pupil
    // without an answer gets an empty cell.
    if (l->Ligne.Repondu) DessinerImageCentreeListesInternet(c, r, l->Ligne.Drapeau ? f->ImageInternet : f->ImageEtablissement);
}

// "Lu" (1) and "Non lu" (2) of an item that asks for no answer.
void DessinerLuReponses(TVyxCustomList* liste, int row, TRect& r, TListVyxDrawState etat, int quoi) {
    TFicheInternetReponsesInfosDiverses* f = FicheReponses();
    const LigneArbreReponsesInfo* l = f ? f->LigneDe(row) : nullptr;
    vcl::TCanvas& c = liste->Canvas();
    FondReponses(c, r, l, etat);
    if (!l) return;
    if (l->Ligne.Genre == kReponsesEleve) {
        // The tick goes in the column that agrees with the pupil's state. Repondu set: true ==
        // true for column 1, true == false for column 2, so \"Lu\" is ticked; Repondu clear
        // reverses both.
        if ((l->Ligne.Repondu != 0) == (quoi == 1)) DessinerImageCentreeListesInternet(c, r, f->ImageCoche);
        return;
    }
    c.Font.SetStyle(ReponsesInfoMajoritaire(l->Ligne, quoi) ? vcl::fsBold : 0);
    DessinerTexteCellule(c, r, 1, 0, ReponsesInfoPourcentageReponses(l->Ligne, quoi), kFormatCentreReponses);
}

// The answer column of option `choix` (1 for yes, 2 for no, a list's rank).
TDessinColonne CelluleChoixReponses(int choix) {
    return [choix](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        TFicheInternetReponsesInfosDiverses* f = FicheReponses();
        const LigneArbreReponsesInfo* l = f ? f->LigneDe(row) : nullptr;
        vcl::TCanvas& c = liste->Canvas();
        const bool eleve = l && l->Ligne.Genre == kReponsesEleve;
        // A pupil's answer that came from the web is greyed across the answer columns; these are
        // the cells RequeteModification refuses to change.
        FondReponses(c, r, l, etat, eleve && l->Ligne.Repondu && l->Ligne.Drapeau);
        if (!l) return;
        if (eleve) {
            // Repondu is tested first, so a choice is looked up only for a pupil who has answered.
            if (l->Ligne.Repondu && ReponsesInfoAChoix(l->Ligne, choix)) DessinerImageCentreeListesInternet(c, r, f->ImageCoche);
            return;
        }
        const std::string texte = ReponsesInfoPourcentageChoix(l->Ligne, choix);
        if (texte.empty()) return;
        c.Font.SetStyle(ReponsesInfoChoixMajoritaire(l->Ligne, choix) ? vcl::fsBold : 0);
        DessinerTexteCellule(c, r, 1, 0, texte, kFormatCentreReponses);
    };
}

// Given to each column as its edit function: it stops the in-place editor, as changes pass through
// RequeteModification instead.
void SansEditionReponses(TVyxCustomList*, int, int, TypeToucheDeValidation&, bool& continuer) { continuer = false; }

// The saved state put back on a tree just built for the same item.
void RestaurerEtatReponses(uint32_t info) {
    if (EtatReponses.Info != info || EtatReponses.Deployees.empty()) return;
    // Opening a row brings in children that the list being walked did not hold, so the walk is
    // repeated. From a closed tree, pass 1 opens everyone, pass 2 the levels, pass 3 the classes
    // and groups, and pass 4 finds nothing left to change.
    for (int passe = 0; passe < 4; ++passe) {
        bool change = false;
        for (const LigneArbreReponsesInfo& l : ReponsesInfoLignesMontrees()) {
            const auto e = EtatReponses.Deployees.find(CleReponses(l.Ligne));
            // A row the saved state does not know, such as a class added since, keeps the state it
            // was built with.
            if (e == EtatReponses.Deployees.end() || e->second == (l.Ligne.Deployee != 0)) continue;
            ReponsesInfoBasculerDeploiement(l.Numero);
            change = true;
        }
        if (!change) break;
    }
}

// Has to run while the table and f.Info still belong to the item shown: with the table freed or no
// item, it leaves the earlier state alone. Pupils are left out as they have nothing to expand.
void SauverEtatReponses(const TFicheInternetReponsesInfosDiverses& f) {
    if (!ReponsesInfoTable() || f.Info == 0) return;
    EtatReponses.Info = f.Info;
    EtatReponses.Deployees.clear();
    for (const LigneArbreReponsesInfo& l : f.Lignes)
        if (l.Ligne.Genre != kReponsesEleve) EtatReponses.Deployees[CleReponses(l.Ligne)] = l.Ligne.Deployee != 0;
    const LigneArbreReponsesInfo* c = f.LigneChoisie();
    EtatReponses.Choisie = c ? CleReponses(c->Ligne) : CleLigneReponses{0, 0, 0, 0};
    EtatReponses.Haut = f.ListeReponsesInfosDiverses->Liste->TopRow();
}

} // namespace

// Shares the width out in equal parts: two for the label, one for the participation and, except
// for text answers, four for answer columns. With a host of 400, a bar of 17 and a yes/no item, c
// = 394 - 4 - 17 - 1 - 6 = 366, so Colonne = 366 / 7 = 52 and Libelle = 2 + 104 + 1 = 107. The
// label takes the remainder of the division. A host of 170 or less is counted as 164.
LargeursReponsesInfosDiverses CalculerLargeursReponsesInfosDiverses(int largeurHote, uint8_t genre, int barre) {
    const int a = genre == kReponseTextuelle ? 0 : 4;
    int c = (largeurHote <= 170 ? 164 : largeurHote - 6) - a - barre - 1;
    if (a != 0) c -= 6;
    LargeursReponsesInfosDiverses l;
    l.Colonne = std::max(0, c / (a + 3));
    l.Libelle = std::max(0, c % (a + 3) + 2 * l.Colonne + 1);
    return l;
}

TFicheInternetReponsesInfosDiverses::TFicheInternetReponsesInfosDiverses(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheInternetReponsesInfosDiverses");
    SetCaption("FicheInternetReponsesInfosDiverses");
    PanelFenetreReponsesInfosDiverses = vcl::Child<TVyxPanel>(this, "PanelFenetreReponsesInfosDiverses");
    PanelFenetreReponsesInfosDiverses->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreEleveParClasseEtGroupe = vcl::Child<TVyxPanel>(PanelFenetreReponsesInfosDiverses, "PanelTitreEleveParClasseEtGroupe");
    PanelTitreEleveParClasseEtGroupe->SetBevelOuter(TBevelCut::bvNone);
    TitreSelectionListeEleveParClasseEtGroupe = vcl::Child<TVyxPanel>(PanelTitreEleveParClasseEtGroupe, "TitreSelectionListeEleveParClasseEtGroupe");
    TitreSelectionListeEleveParClasseEtGroupe->SetColor(vcl::clHighlight);
    TitreSelectionListeEleveParClasseEtGroupe->Font().SetColor(vcl::clWhite);
    TitreListeEleveParClasseEtGroupe = vcl::Child<TVyxPanel>(PanelTitreEleveParClasseEtGroupe, "TitreListeEleveParClasseEtGroupe");
    TitreListeEleveParClasseEtGroupe->SetColor(vcl::clRed);
    LabelEleveParClasseEtGroupe = vcl::Child<vcl::TLabel>(TitreListeEleveParClasseEtGroupe, "LabelEleveParClasseEtGroupe");
    LabelEleveParClasseEtGroupe->Font().SetColor(vcl::clWhite);
    LabelEleveParClasseEtGroupe->Font().SetStyle(vcl::fsBold);
    PanelListeReponsesInfosDiverses = vcl::Child<TVyxPanel>(PanelFenetreReponsesInfosDiverses, "PanelListeReponsesInfosDiverses");
    PanelListeReponsesInfosDiverses->SetBevelOuter(TBevelCut::bvNone);
    ListeReponsesInfosDiverses = vcl::Child<TVyxSortedStringList>(PanelListeReponsesInfosDiverses, "ListeReponsesInfosDiverses");
    PanelListeParticipationsInfosDiverses = vcl::Child<TVyxPanel>(PanelFenetreReponsesInfosDiverses, "PanelListeParticipationsInfosDiverses");
    PanelListeParticipationsInfosDiverses->SetBevelOuter(TBevelCut::bvNone);
    ListeParticipationsInfosDiverses = vcl::Child<TVyxStringList>(PanelListeParticipationsInfosDiverses, "ListeParticipationsInfosDiverses");
    PanelBoutonSupprimer = vcl::Child<TVyxPanel>(PanelFenetreReponsesInfosDiverses, "PanelBoutonSupprimer");
    PanelBoutonSupprimer->SetBevelOuter(TBevelCut::bvNone);
    BoutonSupprimerReponses = vcl::Child<vcl::TButton>(PanelBoutonSupprimer, "BoutonSupprimerReponses")
                                  .Caption(TraduireCle("EcnInternetReponsesInfosDiversesSupprimer"));
    BoutonSupprimerReponses->OnClick = [this](vcl::TObject*) { BoutonSupprimerInfosDiversesOnClick(); };
    LabellSaisieSurInternet = vcl::Child<vcl::TLabel>(PanelBoutonSupprimer, "LabellSaisieSurInternet")
                                  .Caption(TraduireCle("EcnInternetReponsesInfosDiversesSaisieSurInternet"));
    LabellSaisieSurInternet->hide();
    // The pictures must be registered before the three loads below ask for them by name.
    InscrireImagesReponses();
    ImageCoche = ImageSansBlancListesInternet("CHECK");
    ImageInternet = ImageSansBlancListesInternet("INFOSDIVERSES_INTERNET");
    ImageEtablissement = ImageSansBlancListesInternet("INFOSDIVERSES_ETABLISSEMENT");
    DeclarerListe(ListeReponsesInfosDiverses->Liste);
    DeclarerListe(ListeParticipationsInfosDiverses);
    // Rows count from 1 under the header and 0 stands for no selection. SelectionnerLigne then
    // gives the other list the same row.
    ListeReponsesInfosDiverses->SurSelection = [this](vcl::TObject*) {
        TVyxCustomList* l = ListeReponsesInfosDiverses->Liste;
        SelectionnerLigne(l->NombreLignesSelectionnees() > 0 ? l->LigneSelectionnee(1) : 0);
    };
    ListeParticipationsInfosDiverses->SurSelection = [this](vcl::TObject*) {
        TVyxCustomList* l = ListeParticipationsInfosDiverses;
        SelectionnerLigne(l->NombreLignesSelectionnees() > 0 ? l->LigneSelectionnee(1) : 0);
    };
    // The last argument says which list asked: a column number means an answer option only in the
    // participation list.
    ListeReponsesInfosDiverses->SurRequeteModification = [this](vcl::TObject*, TListCoord c) {
        RequeteModification(c.X, c.Y, false);
        return false;
    };
    ListeParticipationsInfosDiverses->SurRequeteModification = [this](vcl::TObject*, TListCoord c) {
        RequeteModification(c.X, c.Y, true);
        return false;
    };
    ListeReponsesInfosDiverses->SurTrierColonnes = [this](vcl::TObject*, TypeTrisChanges) {
        const std::string col = ListeReponsesInfosDiverses->LireColonneTri(1);
        const LigneArbreReponsesInfo* c = LigneChoisie();
        // The number is copied out before Relire, which replaces Lignes and so ends the life of
        // what `c` points to.
        const uint32_t garder = c ? c->Numero : 0;
        Ordre = col == kColLibelleReponses ? kOrdreLibelleReponsesInfo
                : col == kColParticipation ? kOrdreParticipationReponsesInfo
                                           : kOrdreArbreReponsesInfo;
        Relire(garder);
    };
    // the two lists scroll together
    ListeReponsesInfosDiverses->OnTopLeftChanged = [this](vcl::TObject*) {
        const int haut = ListeReponsesInfosDiverses->Liste->TopRow();
        // The comparison ends the exchange: moving one list calls the other's handler, which finds
        // the rows equal and stops.
        if (ListeParticipationsInfosDiverses->TopRow() != haut) ListeParticipationsInfosDiverses->EcrirePremiereLigneVisible(haut);
    };
    ListeParticipationsInfosDiverses->OnTopLeftChanged = [this](vcl::TObject*) {
        const int haut = ListeParticipationsInfosDiverses->TopRow();
        if (ListeReponsesInfosDiverses->Liste->TopRow() != haut) ListeReponsesInfosDiverses->Liste->EcrirePremiereLigneVisible(haut);
    };
    // over the label the row's label, over the participation its text (not a pupil's)
    ListeReponsesInfosDiverses->Liste->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int x, int y) {
        TVyxStringList* l = ListeReponsesInfosDiverses->Liste;
        const TListCoord c = l->CelluleSousSouris(x, y);
        // Over the header or past the last row LigneDe gives null; the column name then stays
        // empty, neither test below matches, and the hint is cleared without the row being read.
        const LigneArbreReponsesInfo* ligne = c.X >= 0 ? LigneDe(c.Y) : nullptr;
        const std::string col = ligne ? l->LireNomColonneAffichee(c.X + 1) : std::string();
        std::string bulle;
        if (col == kColLibelleReponses || col == kColLibelleAucune) bulle = ligne->Libelle;
        else if (col == kColParticipation && ligne->Ligne.Genre != kReponsesEleve) bulle = ReponsesInfoTexteReponses(ligne->Ligne);
        l->SetHint(bulle);
    };
    // Stays hidden until the anchored screen poses it in a host.
    PanelFenetreReponsesInfosDiverses->hide();
}

TFicheInternetReponsesInfosDiverses::~TFicheInternetReponsesInfosDiverses() {
    // Cleared only if it still designates this form, so that destroying another instance does not
    // cut off the current one.
    if (FicheInternetReponsesInfosDiverses == this) FicheInternetReponsesInfosDiverses = nullptr;
}

// Settings common to both lists. They must agree on the single header row and on accepting any
// row, since a row number is passed from one to the other unchanged.
void TFicheInternetReponsesInfosDiverses::DeclarerListe(TVyxCustomList* l) {
    l->SetColor(vcl::clWhite);
    l->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
    l->SetFixedCols(0);
    l->SetRowCount(2);
    l->SetFixedRows(1);
    // a double click asks for a change on any row: expanding needs no right
    l->SetVyxOptions(AvecModification);
    l->Editable = true;
    l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    l->SurSauverPointeurs = [](vcl::TObject*) {};
    l->SurRestaurerPointeurs = [](vcl::TObject*) {};
    l->SurRequeteSelection = [](vcl::TObject*, TListCoord) { return true; };
    l->ShowVyxHint = true;
}

// Asked afresh at each use: Disposer hides the delete button by it, and the two writing paths test
// it again just before they act.
bool TFicheInternetReponsesInfosDiverses::SaisiePermise() {
    return ModeAccesEnModification() && AdministrationEcrans.AutoriseSaisieActualites();
}

// Row 0 is the header, so row 1 is Lignes[0]. The pointer is good only until Lignes is filled
// again: callers copy the number they need before Relire or Actualiser.
const LigneArbreReponsesInfo* TFicheInternetReponsesInfosDiverses::LigneDe(int row) const {
    const int i = row - 1;
    if (i < 0 || size_t(i) >= Lignes.size()) return nullptr;
    return &Lignes[size_t(i)];
}

// Reads the selection of the tree, which is present for every kind of item, while the
// participation list may be hidden.
const LigneArbreReponsesInfo* TFicheInternetReponsesInfosDiverses::LigneChoisie() const {
    TVyxCustomList* l = ListeReponsesInfosDiverses->Liste;
    return l->NombreLignesSelectionnees() > 0 ? LigneDe(l->LigneSelectionnee(1)) : nullptr;
}

// 0 for text items and items without an answer, which tells Disposer to leave the participation
// panel alone.
int TFicheInternetReponsesInfosDiverses::NombreColonnesReponses() const {
    if (Genre == kReponseOuiNon) return 2;
    if (Genre == kReponseListe) return int(Choix.size());
    return 0;
}

// The order matters. The state is saved first, while Info and Lignes are still the old item's;
// then the item is read, the table built, the rows reopened, the columns declared for the new
// kind, and only then the rows and sizes set. With `info` 0 the current item is taken.
void TFicheInternetReponsesInfosDiverses::Actualiser(uint32_t info) {
    if (ReponsesInfoTable()) SauverEtatReponses(*this);
    Info = info ? info : InformationDiverseCouranteNumero();
    const auto item = LireEnregistrement<InformationDiverse>(UniteInformationsDiverses(), Info);
    // An item that no longer exists is shown as one asking for no answer, with no choices.
    Genre = item ? item->GenreReponse : kReponseAucune;
    Choix = Genre == kReponseListe && item ? ChoixListeReponsesInfoDiverse(item->NumeroEnumere) : std::vector<std::string>{};
    ChoixMultiple = Genre == kReponseListe && item && ListeReponsesInfoDiverseMultiple(item->NumeroEnumere);
    ReponsesInfoConstruirePour(Info);
    RestaurerEtatReponses(Info);
    if (Genre != kReponseTextuelle) Ordre = kOrdreArbreReponsesInfo;
    DeclarerColonnes();
    DeclarerParticipations();
    // The selected row is looked up by key, since the number it had may not be the same after the
    // build. 0 keeps no row.
    uint32_t garder = 0;
    if (EtatReponses.Info == Info)
        for (const LigneArbreReponsesInfo& l : ReponsesInfoLignesMontrees(Ordre))
            if (CleReponses(l.Ligne) == EtatReponses.Choisie) garder = l.Numero;
    Relire(garder);
    Disposer();
    if (EtatReponses.Info == Info && EtatReponses.Haut > 0) {
        // The tree may have become shorter: with a saved top row of 40 and 12 rows left, the list
        // starts at 12. An empty tree gives 1.
        ListeReponsesInfosDiverses->Liste->EcrirePremiereLigneVisible(std::min(EtatReponses.Haut, std::max(1, int(Lignes.size()))));
    }
    EtatReponses.Info = Info;
    AlignerHauts();
}

// The tree leads and the participation list follows.
void TFicheInternetReponsesInfosDiverses::AlignerHauts() {
    const int haut = ListeReponsesInfosDiverses->Liste->TopRow();
    if (ListeParticipationsInfosDiverses->TopRow() != haut) ListeParticipationsInfosDiverses->EcrirePremiereLigneVisible(haut);
}

void TFicheInternetReponsesInfosDiverses::DeclarerColonnes() {
    TVyxSortedStringList* l = ListeReponsesInfosDiverses;
    // The earlier columns go first, as the names and the number of columns change with the kind of
    // item.
    l->SupprimerColonnes();
    const bool aucune = Genre == kReponseAucune;
    if (aucune) {
        l->AjouterColonne(kColLibelleAucune, 100, TitreReponses(TraduireCle("EcnInternetReponsesInfosDiversesPublic")), nullptr,
                          DessinerLibelleReponses, SansEditionReponses, "");
        l->AjouterColonne(kColLuAucune, 40, TitreReponses(TraduireCle("EcnInternetReponsesInfosDiversesLu")), nullptr,
                          [](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState e) { DessinerLuReponses(liste, row, r, e, 1); },
                          SansEditionReponses, "");
        l->AjouterColonne(kColNonLuAucune, 40, TitreReponses(TraduireCle("EcnInternetReponsesInfosDiversesNonLu")), nullptr,
                          [](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState e) { DessinerLuReponses(liste, row, r, e, 2); },
                          SansEditionReponses, "");
    } else {
        l->AjouterColonne(kColLibelleReponses, 100, TitreReponses(TraduireCle("EcnInternetReponsesInfosDiversesPublic")), nullptr,
                          DessinerLibelleReponses, SansEditionReponses, "");
        l->AjouterColonne(kColParticipation, 40, TitreReponses(TraduireCle("EcnInternetReponsesInfosDiversesParticipe")), nullptr,
                          DessinerParticipationReponses, SansEditionReponses, "");
    }
    if (Genre == kReponseTextuelle) {
        // Text items alone can be sorted, by one column at a time. Ordre is set along with the
        // column so that the first reading agrees with the mark in the header.
        l->SetNombreTris(1);
        l->DefinirColonneTri(1, kColLibelleReponses);
        Ordre = kOrdreLibelleReponsesInfo;
    } else {
        l->SetNombreTris(0);
    }
    // With answer columns beside it the tree has no bar of its own: it is scrolled by the
    // participation list's bar. Without them it needs at least the vertical one.
    l->Liste->SetScrollBars(Genre == kReponseTextuelle ? TScrollStyle::ssBoth : aucune ? TScrollStyle::ssVertical : TScrollStyle::ssNone);
}

void TFicheInternetReponsesInfosDiverses::DeclarerParticipations() {
    TVyxStringList* l = ListeParticipationsInfosDiverses;
    l->SupprimerColonnes();
    if (Genre == kReponseOuiNon) {
        l->AjouterColonne("ColOuiReponseOuiNon", 40, TitreReponses(TraduireCle("EcnInternetReponsesInfosDiversesOui")), nullptr,
                          CelluleChoixReponses(1), SansEditionReponses, "");
        l->AjouterColonne("ColNonReponseOuiNon", 40, TitreReponses(TraduireCle("EcnInternetReponsesInfosDiversesNon")), nullptr,
                          CelluleChoixReponses(2), SansEditionReponses, "");
    } else if (Genre == kReponseListe) {
        // n is the rank of the choice, counted from 1 as CelluleChoixReponses and the answer bits
        // count it; the text is at n - 1.
        for (size_t n = 1; n <= Choix.size(); ++n)
            l->AjouterColonne("ColEnumere" + std::to_string(n) + "ReponseEnumere", 40, TitreReponses(Choix[n - 1]), nullptr,
                              CelluleChoixReponses(int(n)), SansEditionReponses, Choix[n - 1]);
    }
    // Four columns fit in the width; from the fifth on, a horizontal bar is needed.
    l->SetScrollBars(Genre == kReponseListe && Choix.size() > 4 ? TScrollStyle::ssBoth : TScrollStyle::ssVertical);
    PanelListeParticipationsInfosDiverses->setVisible(Genre == kReponseOuiNon || Genre == kReponseListe);
}

// Copies the rows shown from the table and puts both lists in step with them. `garder` is a row's
// Numero, not its position: the row may have moved after a sort or an expansion, and if it is no
// longer shown nothing is selected.
void TFicheInternetReponsesInfosDiverses::Relire(uint32_t garder) {
    Lignes = ReponsesInfoLignesMontrees(Genre == kReponseTextuelle ? Ordre : kOrdreArbreReponsesInfo);
    int choisie = 0;
    for (size_t i = 0; i < Lignes.size(); ++i)
        if (garder && Lignes[i].Numero == garder) choisie = int(i) + 1;
    for (TVyxCustomList* l : {static_cast<TVyxCustomList*>(ListeReponsesInfosDiverses->Liste), static_cast<TVyxCustomList*>(ListeParticipationsInfosDiverses)}) {
        // The row count is set before the selection, which would otherwise name a row the list
        // does not have yet.
        l->DefinirNombreLignes(int(Lignes.size()), 0, 0);
        l->ViderSelection();
        if (choisie) l->SelectionnerLigne(choisie);
        l->Invalidate();
    }
    if (choisie) {
        ListeReponsesInfosDiverses->Liste->DefinirCourante({0, choisie});
        ListeReponsesInfosDiverses->Liste->MontrerSelection();
    }
    AlignerHauts();
    const std::string eleves = ReponsesInfoCompterEleves(1);
    LabelEleveParClasseEtGroupe->SetCaption(TraduireCle("EcnInternetReponsesInfosDiversesEleves") + eleves);
    TitreSelectionListeEleveParClasseEtGroupe->SetCaption(std::to_string(ListeReponsesInfosDiverses->Liste->NombreLignesSelectionnees()));
    // Comes last because it reads the selection and the counts just renewed.
    ActualiserBouton();
}

// Does nothing without a host, so it can be called while the screen is not placed. It depends on
// Genre, Choix and the declared columns, so it must follow the two Declarer methods when these
// change.
void TFicheInternetReponsesInfosDiverses::Disposer() {
    QWidget* hote = ecranReponsesInfos.Hote();
    if (!hote) return;
    const int W = hote->width(), H = hote->height();
    const int barre = BarreReponses();
    PanelFenetreReponsesInfosDiverses->SetBounds(0, 0, W, H);
    const bool texte = Genre == kReponseTextuelle;
    const int titre = texte ? kHauteurTitreReponses + 10 : 0;
    PanelTitreEleveParClasseEtGroupe->setVisible(texte);
    PanelTitreEleveParClasseEtGroupe->SetBounds(0, 0, W, kHauteurTitreReponses);
    TitreSelectionListeEleveParClasseEtGroupe->SetBounds(0, 0, 40, kHauteurTitreReponses);
    TitreListeEleveParClasseEtGroupe->SetBounds(41, 0, std::max(0, W - 41), kHauteurTitreReponses);
    LabelEleveParClasseEtGroupe->SetBounds(4, 3, std::max(0, W - 49), kHauteurTitreReponses - 6);
    const bool bouton = SaisiePermise();
    PanelBoutonSupprimer->setVisible(bouton);
    const int bas = bouton ? kHauteurBoutonReponses : 0;
    PanelBoutonSupprimer->SetBounds(0, H - kHauteurBoutonReponses, W, kHauteurBoutonReponses);
    BoutonSupprimerReponses->SetBounds(2, 3, 300, 25);
    for (TVyxCustomList* l : {static_cast<TVyxCustomList*>(ListeReponsesInfosDiverses->Liste), static_cast<TVyxCustomList*>(ListeParticipationsInfosDiverses)}) {
        PoliceFenetrePrincipaleListesInternet(l);
        l->EcrireHauteurLigne(0, kHauteurTitreReponses);
    }
    const LargeursReponsesInfosDiverses lg = CalculerLargeursReponsesInfosDiverses(W, Genre, barre);
    const int n = NombreColonnesReponses();
    const int barreH = Genre == kReponseListe && n > 4 ? barre : 0;
    // The height lost to the horizontal bar is taken from the tree, so both lists show the same
    // number of rows. With H = 600, the button shown, six choices and a bar of 17: 600 - 0 - 30 -
    // 17 - 5 = 548 for the tree, 565 for its panel and for the participation panel.
    const int haut = std::max(0, H - titre - bas - barreH - 5);
    TVyxSortedStringList* t = ListeReponsesInfosDiverses;
    const bool aucune = Genre == kReponseAucune;
    int largeurArbre = W;
    if (texte) {
        t->EcrireLargeurColonneNommee(kColLibelleReponses, std::max(40, W - lg.Colonne - barre - 6));
        t->EcrireLargeurColonneNommee(kColParticipation, std::max(20, lg.Colonne));
    } else {
        t->EcrireLargeurColonneNommee(aucune ? kColLibelleAucune : kColLibelleReponses, lg.Libelle);
        // The three names belong to two layouts; a column that is not declared has no number and
        // is passed over.
        for (const char* c : {kColLuAucune, kColNonLuAucune, kColParticipation})
            if (t->LireNumeroColonne(c) > 0) t->EcrireLargeurColonneNommee(c, lg.Colonne);
        // Adds the narrow columns with a grid line each, the label and 5 for the border. For a
        // yes/no item at W = 400 and a bar of 17: 1 * 53 + 107 + 5 = 165, where the participation
        // panel begins. Without answer columns the tree has its own vertical bar, whose width is
        // added.
        largeurArbre = (t->LireNombreColonnes() - 1) * (lg.Colonne + 1) + lg.Libelle + 5 + (aucune ? barre : 0);
    }
    PanelListeReponsesInfosDiverses->SetBounds(0, titre, std::min(W, largeurArbre), haut + barreH);
    // as high as the answer columns' rows, above their horizontal bar
    t->SetBounds(0, 0, std::min(W, largeurArbre), haut);
    if (n > 0) {
        TVyxStringList* p = ListeParticipationsInfosDiverses;
        for (int i = 1; i <= n; ++i) p->EcrireLargeurColonne(i, lg.Colonne);
        // At most four columns are given room; further ones are reached with the horizontal bar.
        // Four of 52 take 17 + 208 + 6 = 231, which after 165 still fits in 400.
        const int largeur = barre + std::min(n, 4) * lg.Colonne + 6;
        PanelListeParticipationsInfosDiverses->SetBounds(largeurArbre, 0, largeur, std::max(0, H - bas - 5));
        // the tree's sort strip, when it has one, stands above its header
        const int decalage = t->Liste->y();
        p->SetBounds(0, decalage, largeur, std::max(0, H - bas - 5 - decalage));
    }
    AlignerHauts();
}

void TFicheInternetReponsesInfosDiverses::SelectionnerLigne(int ligne) {
    for (TVyxCustomList* l : {static_cast<TVyxCustomList*>(ListeReponsesInfosDiverses->Liste), static_cast<TVyxCustomList*>(ListeParticipationsInfosDiverses)}) {
        // A list already showing the right selection is passed over, so a list that reports its
        // selection back does not set off another round. `ligne` 0 clears both.
        if (l->NombreLignesSelectionnees() == (ligne ? 1 : 0) && (!ligne || l->LigneSelectionnee(1) == ligne)) continue;
        l->ViderSelection();
        if (ligne) l->SelectionnerLigne(ligne);
        l->Invalidate();
    }
    if (ligne) ListeReponsesInfosDiverses->Liste->DefinirCourante({0, ligne});
    TitreSelectionListeEleveParClasseEtGroupe->SetCaption(std::to_string(ligne ? 1 : 0));
    ActualiserBouton();
    if (Genre == kReponseTextuelle) ActualiserTexteReponses();
}

// There must be something to delete: an answer for a pupil, at least one answer below for any
// other row. The user's right is not tested here.
void TFicheInternetReponsesInfosDiverses::ActualiserBouton() {
    const LigneArbreReponsesInfo* l = LigneChoisie();
    const bool actif = l && (l->Ligne.Genre == kReponsesEleve ? l->Ligne.Repondu != 0 : l->Ligne.NombreRepondus > 0);
    BoutonSupprimerReponses->SetEnabled(actif);
}

// A request on a pupil in the participation list ticks or clears an option; on any other row, in
// either list, it expands or collapses. On a pupil in the tree it does nothing.
void TFicheInternetReponsesInfosDiverses::RequeteModification(int col, int row, bool participations) {
    const LigneArbreReponsesInfo* l = LigneDe(row);
    if (!l) return;
    const uint32_t numero = l->Numero;
    if (participations && l->Ligne.Genre == kReponsesEleve) {
        // An answer given on the web is never altered from this screen, whatever the user's right.
        if (l->Ligne.Repondu && l->Ligne.Drapeau) return;
        if (!SaisiePermise()) return;
        const int k = col + 1;
        if (k < 1 || k > NombreColonnesReponses()) return;
        const uint64_t avant = l->Ligne.Repondu ? ReponsesInfoChoix(l->Ligne) : 0;
        // Option k is bit k, so bit 0 is not used: option 1 is 2, option 3 is 8. With several
        // choices allowed, 2 and a click on option 3 give 10, and a second click returns to 2.
        // With a single choice, 2 becomes 8, and a click on the option already ticked gives 0, no
        // answer.
        const uint64_t bit = uint64_t(1) << k;
        const bool multiple = Genre == kReponseListe && ChoixMultiple;
        const uint64_t apres = multiple ? (avant ^ bit) : (avant & bit ? 0 : bit);
        if (apres == avant) return;
        const uint32_t eleve = l->EleveNumero;
        const EcritureReponseInfoDiverse e = EcrireChoixReponseInfoDiverse(Info, eleve, apres, ReponsesInfoAujourdhui());
        if (e == EcritureReponseInfoDiverse::VenueDuWeb || e == EcritureReponseInfoDiverse::Refusee) {
            // another station's answer came in meanwhile: the tree is read again to show it
            QApplication::beep();
            Actualiser(Info);
            return;
        }
        // The table is changed only once the base has accepted the answer, and by pupil number
        // instead of by row. A mask of 0 takes the answer away, so the pupil no longer counts as
        // having answered.
        if (apres == 0) ReponsesInfoRetirerEleveNumero(eleve);
        else ReponsesInfoModifierEleveNumero(eleve, apres);
        Relire(numero);
        return;
    }
    if (l->Ligne.Genre == kReponsesEleve) return;
    ReponsesInfoBasculerDeploiement(numero);
    Relire(numero);
}

void TFicheInternetReponsesInfosDiverses::BoutonSupprimerInfosDiversesOnClick() {
    const LigneArbreReponsesInfo* l = LigneChoisie();
    if (!l || !SaisiePermise()) return;
    // After the question only this number is used, since the rows may be read again while the
    // dialog is open and `l` would then point to nothing valid.
    const uint32_t numero = l->Numero;
    std::string question = TraduireCle("EcnInternetReponsesInfosDiversesConfirmer");
    switch (l->Ligne.Genre) {
    case kReponsesTotal: question += TraduireCle("EcnInternetReponsesInfosDiversesToutes"); break;
    case kReponsesNiveau: question += TraduireCle("EcnInternetReponsesInfosDiversesDuNiveau") + l->Libelle; break;
    case kReponsesClasse: question += TraduireCle("EcnInternetReponsesInfosDiversesDeLaClasse") + l->Libelle; break;
    case kReponsesGroupe: question += TraduireCle("EcnInternetReponsesInfosDiversesDuGroupe") + l->Libelle; break;
    default: question += TraduireCle("EcnInternetReponsesInfosDiversesDeLEleve") + l->Libelle; break;
    }
    question += " ?";
    if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon, this) != vcl::mrYes) return;
    // The row may stand for many pupils; those without an answer in the base are dropped, so that
    // the number deleted can be compared with the number asked.
    const std::vector<uint32_t> eleves = ReponsesInfoElevesSous(numero);
    std::vector<uint32_t> repondus;
    for (uint32_t e : eleves)
        if (ReponseQuestionnaireDe(Info, e)) repondus.push_back(e);
    if (repondus.empty()) return;
    // The table is emptied and shown at once, before the base is written. If 5 deletions are asked
    // and 3 are made, 3 < 5 and the tree is built again from the base.
    for (uint32_t e : repondus) ReponsesInfoRetirerEleveNumero(e);
    Relire(numero);
    if (Genre == kReponseTextuelle) ActualiserTexteReponses();
    // a station that took no change (consultation) keeps the answers: the tree shows them again
    if (SupprimerReponsesElevesInfoDiverse(Info, repondus) < repondus.size()) Actualiser(Info);
}

// A screen already shown is withdrawn first so that it can move to another host. Showing it only
// poses and lays out the panel: the rows come with Actualiser.
void AfficherReponsesInfosDiverses(QWidget* hote) {
    if (ecranReponsesInfos.Affichee()) ecranReponsesInfos.Retirer();
    ecranReponsesInfos.Afficher(hote);
}

void MasquerReponsesInfosDiverses() {
    // Saved before Retirer, which frees the table; after it SauverEtatReponses would return at
    // once.
    if (TFicheInternetReponsesInfosDiverses* f = FicheReponses(); f && ecranReponsesInfos.Affichee()) SauverEtatReponses(*f);
    ecranReponsesInfos.Retirer();
}

void ActualiserReponsesInfosDiverses() {
    if (TFicheInternetReponsesInfosDiverses* f = FicheReponses(); f && ecranReponsesInfos.Affichee()) f->Actualiser();
}

// Declares the answer columns again and lays them out, without reading the item or the rows: Choix
// stays as Actualiser left it.
void ActualiserParticipationsInfosDiverses() {
    if (TFicheInternetReponsesInfosDiverses* f = FicheReponses(); f && ecranReponsesInfos.Affichee()) {
        f->DeclarerParticipations();
        f->Disposer();
    }
}

void FinaliserReponsesInfosDiversesInternet() {
    ecranReponsesInfos.Finaliser();
    ReponsesInfoLibererTable();
    // Item numbers are all that ties the state to an item, so it is forgotten here; otherwise a
    // later item with the same number would take over these rows.
    EtatReponses = EtatArbreReponses{};
}

} // namespace tvl
