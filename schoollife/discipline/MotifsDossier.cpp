/*
 * Builds and runs the modal dialog that edits the reasons of the pupil file, one list for each of
 * four categories. The constructor lays out the widgets and sets the handlers, DeclarerListes then
 * gives each list its column according to the user's rights, and Actualiser sets the row counts
 * from the stored reasons. The lists hold no copy of the reasons: drawing, hints, entry and
 * deletion turn a row into a record number through MotifDeLigne and read the record when needed.
 * OuvrirMotifsDossier must therefore call DeclarerListes before showing the form, which outlives
 * its closing until the next opening or FinaliserMotifsDossier.
 */
#include "schoollife/discipline/MotifsDossier.h"

#include <QLabel>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/LignesDossier.h"
#include "schoollife/discipline/ParametresDossiers.h"
#include "tables/UniteTable.h"
#include "tables/viescolaire/TvlObjetDossier.h"

namespace tvl {

TFicheMotifDossier* FicheMotifDossier = nullptr;

namespace {
namespace MotifsDossierLocal {

constexpr uint32_t kGauche = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr int kLargeurColonne = 166, kLargeurListe = kLargeurColonne + 22;
// The index in these three tables is also the category number given to the stored reasons, so all
// three must keep the same order.
constexpr const char* kNomsListes[4] = {"ListeComportement", "ListeSante", "ListeSocial", "ListeDivers"};
constexpr const char* kSuffixes[4] = {"Comportement", "Sante", "Social", "Divers"};
constexpr const char* kCategories[4] = {"EcnMotifDossierComportement", "EcnMotifDossierSante", "EcnMotifDossierSocial",
                                        "EcnMotifDossierDivers"};

QString Q(const std::string& s) { return win::ToQString(s); }

} // namespace MotifsDossierLocal
} // namespace

namespace Mdo = MotifsDossierLocal;

bool TFicheMotifDossier::Modifiable() { return AdministrationEcrans.EstAdministrateurEnModification(); }

// The record number is read while the position guard is still alive, because it comes from the
// table's current position, which the search has just moved. A missing table, a row below 1 or a
// row past the category's count gives 0, which callers take as "no reason here".
uint32_t TFicheMotifDossier::MotifDeLigne(uint8_t categorie, int ligne) {
    TTableStockage* t = UniteObjetsDossier().Table();
    if (!t || ligne < 1 || uint32_t(ligne) > ObjetsDossierCompter(categorie)) return 0;
    TPositionSauvee garde(t);
    return ObjetsDossierAllerAuNieme(uint32_t(ligne), categorie) ? StockageNumeroRecordCourant(t) : 0;
}

// Walks the rows from 1 through MotifDeLigne until the record matches; 0 means the category does
// not hold it.
int TFicheMotifDossier::LigneDuMotif(uint8_t categorie, uint32_t motif) {
    const uint32_t nombre = ObjetsDossierCompter(categorie);
    for (uint32_t n = 1; n <= nombre; ++n)
        if (MotifDeLigne(categorie, int(n)) == motif) return int(n);
    return 0;
}

TFicheMotifDossier::TFicheMotifDossier(QWidget* owner) : vcl::TForm(owner) {
    SetName("FicheMotifDossier");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poMainFormCenter;
    SetCaption(TraduireCle("EcnMotifDossierTitre"));
    QWidget* fond = vcl::Child<QWidget>(this, "PanelFondMotif").Bounds(0, 0, 4 * (Mdo::kLargeurListe + 8) + 8, 360);
    for (int i = 0; i < 4; ++i) {
        // Each list takes 188 pixels plus a gap of 8, so the four start at 8, 204, 400 and 596.
        // The last ends at 784, which leaves the same margin of 8 in the 792-pixel background.
        const int x = 8 + i * (Mdo::kLargeurListe + 8);
        QWidget* entete = vcl::Child<QWidget>(fond, std::string("PanelEntete") + Mdo::kSuffixes[i]).Bounds(x, 8, Mdo::kLargeurListe, 40);
        entete->setAutoFillBackground(true);
        entete->setStyleSheet("background: white;");
        Panels1[size_t(i)] = vcl::Child<TVyxPanel>(entete, std::string("Panel1") + Mdo::kSuffixes[i]).Bounds(4, 6, 12, 28);
        Panels1[size_t(i)]->SetColor(vcl::TColor(CouleurCategorieDossier(uint8_t(i))));
        Labels1[size_t(i)] = vcl::Child<QLabel>(entete, std::string("Label1") + Mdo::kSuffixes[i]);
        Labels1[size_t(i)]->setGeometry(22, 2, Mdo::kLargeurListe - 24, 18);
        Labels1[size_t(i)]->setText(Mdo::Q(TraduireCle("EcnParametreDossierCategorieDossier")));
        Labels2[size_t(i)] = vcl::Child<QLabel>(entete, std::string("Label2") + Mdo::kSuffixes[i]);
        Labels2[size_t(i)]->setGeometry(22, 20, Mdo::kLargeurListe - 24, 18);
        QFont gras = Labels2[size_t(i)]->font();
        gras.setBold(true);
        Labels2[size_t(i)]->setFont(gras);
        Labels2[size_t(i)]->setText(Mdo::Q(TraduireCle(Mdo::kCategories[i])));
        TVyxSortedStringList* l = vcl::Child<TVyxSortedStringList>(fond, Mdo::kNomsListes[i]);
        l->SetBounds(x, 52, Mdo::kLargeurListe, 300);
        l->setProperty("Tag", i);
        Listes[size_t(i)] = l;
        const uint8_t categorie = uint8_t(i);
        l->SurAccederInfoFantome = [categorie, l](vcl::TObject*, int, int row) -> std::string {
            // Grid rows become reason rows counted from 1: with one fixed row, grid row 1 gives 1;
            // with none, grid row 0 gives 1.
            const auto o = LireEnregistrement<ObjetDossier>(MotifDeLigne(categorie, row - l->Liste->FixedRows() + 1));
            return o ? TraduireCle("EcnMotifDossierSuppressionDe") + " " + o->Libelle.Texte() : std::string();
        };
        l->SurRequeteSuppression = [categorie, l](vcl::TObject*, TListCoord c) {
            return Modifiable() && MotifDeLigne(categorie, c.Y - l->Liste->FixedRows() + 1) != 0;
        };
        // a reason in use stays; the others go at once
        l->SurSuppression = [this, categorie, l](vcl::TObject*) {
            if (!Modifiable()) return;
            // The whole selection is turned into record numbers before anything is deleted, since
            // a deletion shifts the rows after it: once row 2 is gone, the former row 3 answers as
            // row 2.
            std::vector<uint32_t> choisis;
            for (int k = 1; k <= l->NombreLignesSelectionnees(); ++k)
                if (const uint32_t m = MotifDeLigne(categorie, l->LigneSelectionnee(k))) choisis.push_back(m);
            bool refus = false;
            for (uint32_t m : choisis) {
                if (MotifDossierUtilise(m)) refus = true;
                else SupprimerMotifDossier(m);
            }
            // One message after the loop, however many reasons were refused.
            if (refus) AfficherMessage(true, TraduireCle("EcnParametreDossierObjetDossierUtilise"), "", gmInformation, mbOK);
            l->ViderSelection();
            Actualiser();
        };
        l->SurTerminerEdition = [this](TVyxCustomList*) { Actualiser(); };
    }
    BtnFermer = vcl::Child<TVyxSpeedButton>(this, "BtnFermer").Caption(TraduireCle("TvlConstFermer"));
    // This result is what makes OuvrirMotifsDossier return true. It confirms nothing: deletions
    // are already done by then.
    BtnFermer->ModalResult = vcl::mrOk;
    BtnFermer->SetBounds(fond->width() - 100, 366, 92, 26);
    resize(fond->width(), 400);
}

// The lists are child widgets, destroyed only after this body and the form's own members. Their
// handlers and column callbacks capture the form, so they are removed here while it is still
// whole.
TFicheMotifDossier::~TFicheMotifDossier() {
    for (TVyxSortedStringList* l : Listes) {
        l->SurAccederInfoFantome = nullptr;
        l->SurRequeteSuppression = nullptr;
        l->SurSuppression = nullptr;
        l->SurTerminerEdition = nullptr;
        l->SupprimerColonnes();
    }
}

void TFicheMotifDossier::DeclarerListes() {
    const bool modifiable = Modifiable();
    for (int i = 0; i < 4; ++i) {
        TVyxSortedStringList* l = Listes[size_t(i)];
        const uint8_t categorie = uint8_t(i);
        l->ViderSelection();
        // Dropping the old column first lets this run again without adding a second one.
        l->SupprimerColonnes();
        const auto titre = [](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            liste->Canvas().Brush.Color = vcl::clBtnFace;
            liste->Canvas().FillRect(r);
        };
        const auto creation = [](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            vcl::TCanvas& c = liste->Canvas();
            c.Brush.Color = vcl::clWhite;
            c.FillRect(r);
            c.Font.SetColor(vcl::clNavy);
            c.Font.SetStyle(vcl::fsBold);
            c.Font.SetSize(GrandesPolices ? 8 : 7);
            DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstNouveau"), Mdo::kGauche);
            // The data cells set their colours but not their style, so a bold left on the canvas
            // would spread to them.
            c.Font.SetStyle(0);
        };
        const auto cellule = [categorie](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            vcl::TCanvas& c = liste->Canvas();
            const bool choisie = etat & gdSelected;
            c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
            c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
            c.FillRect(r);
            const auto o = LireEnregistrement<ObjetDossier>(MotifDeLigne(categorie, row - liste->FixedRows() + 1));
            if (o) DessinerTexteCellule(c, r, 2, 0, o->Libelle.Texte(), Mdo::kGauche);
        };
        l->AjouterColonne(
            "0", Mdo::kLargeurColonne, titre, creation, cellule,
            [this, categorie](TVyxCustomList* liste, int c, int row, TypeToucheDeValidation& touche, bool& continuer) {
                continuer = false;
                if (!Modifiable()) return;
                const bool enCreation = liste->EtatSaisie & esCreation;
                // In creation, 0 asks for a new reason. Outside creation the same 0 means a row
                // without a reason, and the test below keeps it from opening an entry.
                const uint32_t motif = enCreation ? 0 : MotifDeLigne(categorie, row - liste->FixedRows() + 1);
                if ((enCreation || motif) && SaisirLibelleMotifDossier(*liste, c, row, touche, categorie, motif)) Actualiser();
            },
            "");
        auto* liste = l->Liste;
        liste->SetVyxOptions(modifiable ? (AvecCreation | AvecSuppression | AvecModification) : 0);
        const int fixes = modifiable ? 1 : 0;
        // The count is raised before the fixed rows are set, so that at least one ordinary row
        // remains: with one fixed row and a count of 1, it becomes 2.
        if (liste->RowCount() <= fixes) liste->SetRowCount(fixes + 1);
        liste->SetFixedRows(fixes);
        l->setFixedWidth(l->CalculerLargeurTotale() + 22);
    }
    Actualiser();
}

// The repaint is needed even when the counts are unchanged, as after a renaming, because cells
// read their text only when drawn.
void TFicheMotifDossier::Actualiser() {
    for (int i = 0; i < 4; ++i) {
        Listes[size_t(i)]->DefinirNombreLignes(int(ObjetsDossierCompter(uint8_t(i))), 2, 0);
        Listes[size_t(i)]->Invalidate();
    }
}

bool OuvrirMotifsDossier() {
    // The previous form is deleted only if it was still registered as open.
    if (FicheMotifDossier && DesinscrireFicheOuverte(FicheMotifDossier)) delete FicheMotifDossier;
    FicheMotifDossier = new TFicheMotifDossier;
    // The rest works on this local pointer, so it keeps to the form it created even if the global
    // changes during the modal loop.
    TFicheMotifDossier* f = FicheMotifDossier;
    f->DeclarerListes();
    const bool ok = f->ShowModal() == vcl::mrOk;
    InscrireFicheOuverte(f, &FicheMotifDossier);
    return ok;
}

void FinaliserMotifsDossier() {
    if (FicheMotifDossier && DesinscrireFicheOuverte(FicheMotifDossier)) delete FicheMotifDossier;
    FicheMotifDossier = nullptr;
}

} // namespace tvl
