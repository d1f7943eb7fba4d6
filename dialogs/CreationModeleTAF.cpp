/*
 * Runs a modal window where homework templates of one genre are listed, created, renamed and
 * deleted for one teacher. OuvrirCreationModeleTAF builds the window and sets its teacher and
 * genre, then ConstruireListeModelesTAF fills a sort table with one line per template. Each line
 * holds the template's position in the owner-label index, so the cell functions go from grid row
 * to rank, to line, to template. Those positions can shift when a label is added, changed or
 * removed, hence the rebuild after such a write. The cell functions receive no window and find it
 * through the global pointer, set before the list is built.
 */
#include "dialogs/CreationModeleTAF.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <optional>
#include <cstring>
#include <string>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/TablesDeTri.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/emploidutemps/TvlModelesTravailAFaire.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"

namespace tvl {

TFicheCreationModeleTAF* FicheCreationModeleTAF = nullptr;

namespace {

using namespace vcl;

constexpr int kHauteurLigneModeles = 19;
// 0xE1E1E1: its three bytes are equal, so the grey is the same whichever end holds the red.
constexpr TColor kFondModeleCommun = 14803425;

// Can be null: OuvrirCreationModeleTAF refuses to open in that case, and the functions below count
// on that check.
TTableStockage* T_ModelesTAF() { return UniteModelesTravailAFaire().Table(); }

// Un modèle porte le genre du travail qu'il propose : le libellé est celui du travail à faire.
static_assert(kGenreModeleAApprendre == kTravailAApprendre && kGenreModeleAFaire == kTravailAFaire);

// La ligne de données (depuis 1) d'une ligne de la liste.
int RangDeLigne(TVyxCustomList* liste, int row) { return row - liste->FixedRows() + 1; }

// Met la table des lignes et celle des modèles sur le modèle de la ligne de données.
bool AllerAuModeleDeLigne(TFicheCreationModeleTAF* f, int rang) {
    // Ranks run from 1 to NombreLignes. The two fixed rows give ranks below 1 and are refused
    // here: with FixedRows at 2, grid row 2 is rank 1 and grid row 1 is rank 0.
    if (!f || !f->Lignes || rang < 1 || rang > f->NombreLignes) return false;
    if (!StockageAllerALaPosition(f->Lignes, kIndexTriCroissant, uint32_t(rang))) return false;
    // Enregistrement holds a position in the owner-label index, not a record number, so the move
    // must go through that same index.
    return StockageAllerALaPosition(T_ModelesTAF(), kIndexProfesseurLibelleModeles, LigneTri(f->Lignes).Enregistrement);
}

// Le modèle de la ligne, lu sans rien déplacer.
std::optional<ModeleTravailAFaire> ModeleDeLigne(TFicheCreationModeleTAF* f, int rang) {
    if (!f || !f->Lignes || rang < 1 || rang > f->NombreLignes) return std::nullopt;
    // Two lookups in a row: rank to line record, then the position kept in that line to template
    // record. Both tables keep their current record, so a repaint cannot change the template that
    // an edit or a deletion is working on.
    const uint32_t ligne = StockageRecordALaPosition(f->Lignes, uint32_t(rang), kIndexTriCroissant);
    LigneTableDeTri l;
    if (!ligne || !StockageLireRecord(f->Lignes, ligne, &l, sizeof l)) return std::nullopt;
    return LireEnregistrement<ModeleTravailAFaire>(StockageRecordALaPosition(T_ModelesTAF(), l.Enregistrement, kIndexProfesseurLibelleModeles));
}

// Le libellé seul compte, quel que soit le propriétaire, comme pour la saisie et la suppression.
bool EstModeleParDefaut(const ModeleTravailAFaire& m) {
    for (const ModeleParDefaut& d : kModelesTravailAFaireParDefaut) {
        std::string texte = TraduireCle(d.Cle);
        // Stored labels are limited to this length, so a longer translation has to be cut the same
        // way or it would not equal its own stored copy.
        if (texte.size() > kLongueurLibelleModeleTravailAFaire) texte.resize(kLongueurLibelleModeleTravailAFaire);
        if (texte == m.Libelle.Texte()) return true;
    }
    return false;
}

// Called for each template the walks pass over, with that template as the current record. It takes
// no context, so the window comes from the global pointer.
bool AjouterLigneModele(void*) {
    TFicheCreationModeleTAF* f = FicheCreationModeleTAF;
    LigneTableDeTri& l = LigneTri(f->Lignes);
    std::memset(&l, 0, sizeof l);
    // The current record number is turned into its position in the owner-label index, which is
    // what the other functions expect to find in a line.
    l.Enregistrement = StockagePositionDuRecord(T_ModelesTAF(), StockageNumeroRecordCourant(T_ModelesTAF()), kIndexProfesseurLibelleModeles);
    ShortString<kLongueurLibelleModeleTravailAFaire> libelle;
    libelle.Affecter(ModeleTravailAFaireCourant().Libelle.Texte());
    // The whole ShortString is copied as raw bytes into the free area of the line; a longer label
    // type that overflowed it would stop the build here.
    static_assert(sizeof libelle <= sizeof l.Libre);
    std::memcpy(l.Libre, &libelle, sizeof libelle);
    StockageAjouterRecord(f->Lignes);
    return false;
}

// Serves both the creation row and the rename of an existing line; the esCreation flag tells them
// apart. A rename starts from the current label, a creation from an empty text.
void SaisirModele(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    TFicheCreationModeleTAF* f = FicheCreationModeleTAF;
    if (!f) return;
    const bool creation = liste->EtatSaisie & esCreation;
    std::string texte;
    uint32_t modele = 0;
    if (!creation) {
        if (!AllerAuModeleDeLigne(f, RangDeLigne(liste, row))) return;
        // un modèle par défaut ne se renomme pas
        if (ModeleTravailAFaireEstParDefaut()) return;
        // The record number is kept rather than the position: it still designates the template
        // after the cursor has moved or the new label has changed its place in the index.
        modele = StockageNumeroRecordCourant(T_ModelesTAF());
        texte = LireLibelleModeleTravailAFaire();
    }
    const std::string avant = texte;
    // Échap et Entrée vont à la saisie tant qu'elle dure.
    auto* annuler = dynamic_cast<TBoutonDialogue*>(f->BtnAnnuler);
    if (annuler) annuler->SuspendreAnnulation(true);
    // The default state is saved to be put back afterwards. While it is off, event() no longer
    // turns Enter into a click on the Close button.
    const bool defaut = f->BtnValider->isDefault();
    f->BtnValider->setDefault(false);
    const bool valide = SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, int(kLongueurLibelleModeleTravailAFaire), !creation,
                                               false, nullptr, touche, texte);
    // If the window was destroyed during the entry, its destructor has cleared the global pointer
    // and f points to nothing. Comparing the pointers does not read f, so this test must come
    // before the next use of it.
    if (FicheCreationModeleTAF != f) return;
    f->BtnValider->setDefault(defaut);
    if (annuler) annuler->SuspendreAnnulation(false);
    if (!valide) {
        // The entry was abandoned: the list is set again to the number of lines it had, and no
        // template is written.
        f->ListeModeleTAF->DefinirNombreLignes(f->NombreLignes, 2, 0);
        return;
    }
    // Cut before the comparison and the duplicate search, so that both work on the text as it
    // would be stored.
    if (texte.size() > kLongueurLibelleModeleTravailAFaire) texte.resize(kLongueurLibelleModeleTravailAFaire);
    if (!creation) {
        // An unchanged label writes nothing. Otherwise the template is found again by its number,
        // since the current record may have moved during the entry.
        if (texte == avant || !StockageAllerAuRecord(T_ModelesTAF(), modele)) return;
        // un libellé que le propriétaire a déjà est refusé par la table, sans message
        ModifierLibelleModeleTravailAFaire(texte);
        // A new label can move this template and its neighbours in the index, so the positions
        // held by the old lines are no longer valid. LigneDuModele must run after this rebuild to
        // find the line to select.
        f->ConstruireListeModelesTAF();
        f->ListeModeleTAF->ViderSelection();
        if (const int r = f->LigneDuModele(modele)) f->ListeModeleTAF->SelectionnerLigne(r);
        return;
    }
    if (texte.empty()) return;
    bool existe = false;
    {
        // The searches below can move the current template; the guard puts it back at the end of
        // the block.
        TPositionSauvee garde(T_ModelesTAF());
        // Searched under the teacher, then under owner 0, so a teacher cannot create a second copy
        // of a common template. The genre is not passed: a label already used for the other genre
        // is refused too.
        existe = ModelesTravailAFaireTrouverParLibelle(f->Professeur, texte) || ModelesTravailAFaireTrouverParLibelle(0, texte);
    }
    if (existe) {
        AfficherMessage(true, TraduireCle("EcnAffSaisieCahierTravailAFaireDejaExistantAvecDesc"), "", gmSimple, mbOK);
        f->ListeModeleTAF->DefinirNombreLignes(f->NombreLignes, 2, 0);
        f->ListeModeleTAF->ViderSelection();
        return;
    }
    // The list is rebuilt only when the table accepted the new template.
    if (CreerModeleTravailAFaire(f->Professeur, texte, f->Genre)) f->ConstruireListeModelesTAF();
}

void DessinerModele(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    TCanvas& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    const auto m = ModeleDeLigne(FicheCreationModeleTAF, RangDeLigne(liste, row));
    // Selection wins over ownership: a selected common template is navy, an unselected one grey. A
    // row without a template is painted white with an empty text.
    c.Brush.Color = choisie ? clNavy : (m && m->Professeur == 0 ? kFondModeleCommun : clWhite);
    c.Font.SetColor(choisie ? clWhite : clBlack);
    // The creation row sets bold on this same canvas, so the style has to be reset for ordinary
    // lines.
    c.Font.SetStyle(0);
    DessinerTexteCellule(c, r, 2, 0, m ? m->Libelle.Texte() : std::string(), DT_LEFT | DT_VCENTER);
}

void DessinerCreationModele(TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
    TCanvas& c = liste->Canvas();
    // The creation cell turns white while a new label is being typed in it, and otherwise keeps
    // the list's creation colour.
    c.Brush.Color = (liste->EtatSaisie & esCreation) ? clWhite : liste->CreateColor();
    c.Font.SetColor(clNavy);
    c.Font.SetStyle(fsBold);
    c.Font.SetSize(GrandesPolices ? 8 : 7);
    DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstNouveau"), DT_LEFT | DT_VCENTER);
}

} // namespace

// Creates the controls and connects their handlers. The bounds of the list and buttons, the column
// and the lines are left to OuvrirCreationModeleTAF, which knows the genre and the teacher.
TFicheCreationModeleTAF::TFicheCreationModeleTAF(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheCreationModeleTAF");
    SetCaption(TraduireCle("EcnCreationModeleTravailAFaireTitre"));
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poScreenCenter;
    Font().SetName("Arial");
    Font().SetSize(8);
    setFixedSize(348, 271);

    PanelSelectionGenreTAF = new QGroupBox(vcl::AnsiToQString(TraduireCle("EcnCreationModeleTravailAFaireGenre")), this);
    PanelSelectionGenreTAF->setObjectName("PanelSelectionGenreTAF");
    PanelSelectionGenreTAF->setGeometry(8, 4, 332, 40);
    RBGenreApprendre = new QRadioButton(vcl::AnsiToQString(TraduireCle("EcnCreationModeleTravailAFaireApprendre")), PanelSelectionGenreTAF);
    RBGenreApprendre->setObjectName("RBGenreApprendre");
    // The tags are not the genre values: RBGenreClick reads 1 as "learn" and anything else as
    // "do".
    RBGenreApprendre->setProperty("tag", 1);
    RBGenreApprendre->setGeometry(16, 16, 140, 20);
    RBGenreFaire = new QRadioButton(vcl::AnsiToQString(TraduireCle("EcnCreationModeleTravailAFaireFaire")), PanelSelectionGenreTAF);
    RBGenreFaire->setObjectName("RBGenreFaire");
    RBGenreFaire->setProperty("tag", 0);
    RBGenreFaire->setGeometry(176, 16, 140, 20);
    for (QRadioButton* b : {RBGenreApprendre, RBGenreFaire})
        QObject::connect(b, &QRadioButton::clicked, this, [this, b] { RBGenreClick(b); });

    ListeModeleTAF = vcl::Child<TVyxSortedStringList>(this, "ListeModeleTAF");
    auto* l = ListeModeleTAF->Liste;
    l->SetColor(clWhite);
    l->SetDefaultRowHeight(kHauteurLigneModeles);
    l->Font().SetName("Arial");
    l->Font().SetSize(8);
    l->SetFixedCols(0);
    l->SetScrollBars(TScrollStyle::ssVertical);
    // sans ses traits, l'intervalle entre deux lignes resterait non peint
    l->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goThumbTracking);
    l->SetVyxOptions(AvecCreation | AvecSuppression | AvecModification);
    // Together with SurAvancer, lets the list walk its lines: this one puts both tables on the
    // starting line, the other steps to the next line and brings the template table along. Moving
    // one table without the other would pair a line with the wrong template.
    ListeModeleTAF->SurAccederAuPremier = [this](vcl::TObject*, TListCoord c) {
        AllerAuModeleDeLigne(this, RangDeLigne(ListeModeleTAF->Liste, c.Y));
        return false;
    };
    ListeModeleTAF->SurAvancer = [this](vcl::TObject*, TListCoord) {
        if (Lignes && StockageAllerAuSuivant(Lignes, kIndexTriCroissant))
            StockageAllerALaPosition(T_ModelesTAF(), kIndexProfesseurLibelleModeles, LigneTri(Lignes).Enregistrement);
        return false;
    };
    ListeModeleTAF->SurSauverPointeurs = [this](vcl::TObject*) {
        if (Lignes) StockageSauverPosition(Lignes);
        ModelesTravailAFaireSauverPosition();
    };
    // Restores in the reverse order of the save above, templates first, then lines.
    ListeModeleTAF->SurRestaurerPointeurs = [this](vcl::TObject*) {
        ModelesTravailAFaireRestaurerPosition();
        if (Lignes) StockageRestaurerPosition(Lignes);
    };
    ListeModeleTAF->SurSelection = [this](vcl::TObject*) {
        if (ListeModeleTAF->NombreLignesSelectionnees() > 0) AllerAuModeleDeLigne(this, ListeModeleTAF->LigneSelectionnee(1));
    };
    ListeModeleTAF->SurAccederInfoFantome = [this](vcl::TObject*, int, int row) {
        const auto m = ModeleDeLigne(this, RangDeLigne(ListeModeleTAF->Liste, row));
        return m ? m->Libelle.Texte() : std::string();
    };
    // Reads the template without moving the cursor. An unreadable row gives false, like a default
    // template.
    ListeModeleTAF->SurRequeteSuppression = [this](vcl::TObject*, TListCoord c) {
        const auto m = ModeleDeLigne(this, RangDeLigne(ListeModeleTAF->Liste, c.Y));
        return m && !EstModeleParDefaut(*m);
    };
    ListeModeleTAF->SurSuppression = [this](vcl::TObject*) {
        // Deletion acts on the current template, so the cursor is first put on the selected line;
        // the default test and SupprimerModeleTravailAFaire both depend on it.
        if (ListeModeleTAF->NombreLignesSelectionnees() == 0 || !AllerAuModeleDeLigne(this, ListeModeleTAF->LigneSelectionnee(1))) return;
        if (ModeleTravailAFaireEstParDefaut()) {
            AfficherMessage(true, TraduireCle("TvlAffSaisieCahierSuppCategorieImp"), "", gmSimple, mbOK);
            return;
        }
        // Any answer other than Yes leaves the template in place.
        if (AfficherMessage(true, TraduireCle("EcnAffSaisieCahierConfirmerSuppression"), "", gmConfirmation, mbOui | mbNon) != mrYes)
            return;
        SupprimerModeleTravailAFaire();
        ConstruireListeModelesTAF();
        ListeModeleTAF->ViderSelection();
    };

    // Kept hidden, but SaisirModele relies on it being a TBoutonDialogue to suspend its cancelling
    // while a cell is edited.
    BtnAnnuler = new TBoutonDialogue(this, true);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    BtnAnnuler->setVisible(false);
    BtnAnnuler->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    BtnValider = new TBoutonDialogue(this, false);
    BtnValider->setObjectName("BtnValider");
    BtnValider->SetCaption(TraduireCle("TvlConstFermer"));
    BtnValider->Font().SetStyle(fsBold);
    BtnValider->setDefault(true);
    BtnValider->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrOk); };
}

TFicheCreationModeleTAF::~TFicheCreationModeleTAF() {
    LibererTableDeTri(Lignes);
    // Cleared only if it still designates this window, so that destroying one instance does not
    // lose another.
    if (FicheCreationModeleTAF == this) FicheCreationModeleTAF = nullptr;
}

// Handles the keys before the form's own processing: Escape closes with mrCancel, Enter presses
// Close as long as that button is the default one. Returning true ends the handling of the key.
bool TFicheCreationModeleTAF::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            SetModalResult(vcl::mrCancel);
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && BtnValider->isDefault()) {
            BtnValider->Click();
            return true;
        }
    }
    return vcl::TForm::event(e);
}

void TFicheCreationModeleTAF::RBGenreClick(QRadioButton* bouton) {
    if (RadiosMuets) return;
    Genre = bouton->property("tag").toInt() == 1 ? kGenreModeleAApprendre : kGenreModeleAFaire;
    ConstruireListeModelesTAF();
}

// Starts again from a new sort table. Must be called after each change of genre, label or number
// of templates, and once the list has its bounds and its column, since it also sets the column
// width.
void TFicheCreationModeleTAF::ConstruireListeModelesTAF() {
    CreerTableDeTri(Lignes);
    {
        TPositionSauvee garde(T_ModelesTAF());
        ParcourirModelesTravailAFaireCommuns(Genre, AjouterLigneModele, nullptr);
        // Teacher 0 stands for the common templates, already added by the line above; walking them
        // again would show them twice.
        if (Professeur != 0) ProfesseurParcourirModelesTravailAFaire(Genre, Professeur, AjouterLigneModele, nullptr);
    }
    NombreLignes = int(StockageNombreRecords(Lignes));
    ListeModeleTAF->DefinirNombreLignes(NombreLignes, 2, 0);
    auto* l = ListeModeleTAF->Liste;
    const int largeur = ListeModeleTAF->Width();
    int colonne = largeur - 5;
    // Each row takes its height plus one pixel of line. With rows of 19 and an inner height of
    // 177, six templates need (2 + 6) * 20 = 160 and fit in 175; seven need 180, so the column
    // gives up the width of the scroll bar.
    if (l->DefaultRowHeight() > 0 && (l->FixedRows() + NombreLignes) * (l->DefaultRowHeight() + 1) > ListeModeleTAF->Liste->Height() - 2)
        colonne = largeur - QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 5;
    ListeModeleTAF->EcrireLargeurColonneNommee("1", std::max(20, colonne));
    ListeModeleTAF->Invalidate();
}

int TFicheCreationModeleTAF::LigneDuModele(uint32_t modele) const {
    if (!Lignes || modele == 0) return 0;
    TPositionSauvee garde(Lignes);
    // The lines know positions, not record numbers, so the number is converted once and then
    // compared with each line in turn.
    const uint32_t position = StockagePositionDuRecord(T_ModelesTAF(), modele, kIndexProfesseurLibelleModeles);
    for (int rang = 1; rang <= NombreLignes; ++rang)
        if (StockageAllerALaPosition(Lignes, kIndexTriCroissant, uint32_t(rang)) && LigneTri(Lignes).Enregistrement == position)
            return rang;
    return 0;
}

bool OuvrirCreationModeleTAF(uint8_t genre, uint32_t professeur) {
    if (!T_ModelesTAF()) return false;
    // A window kept from an earlier opening is taken off the register before being deleted, so the
    // register does not hold a dead pointer. The delete that follows covers a window that was not
    // registered, and does nothing on null.
    if (FicheCreationModeleTAF && DesinscrireFicheOuverte(FicheCreationModeleTAF)) {
        delete FicheCreationModeleTAF;
        FicheCreationModeleTAF = nullptr;
    }
    delete FicheCreationModeleTAF;
    FicheCreationModeleTAF = new TFicheCreationModeleTAF();
    TFicheCreationModeleTAF* f = FicheCreationModeleTAF;
    f->Professeur = professeur;
    f->Genre = genre;
    if (genre != 0) {
        f->PanelSelectionGenreTAF->setVisible(false);
        f->SetCaption(TraduireCle("EcnCreationModeleTravailAFaireCreationModele") + " \"" + LireGenreTravailAFaire(genre) + "\"");
    } else {
        f->PanelSelectionGenreTAF->setVisible(true);
        f->SetCaption(TraduireCle("EcnCreationModeleTravailAFaireModeles"));
        // Genre 0 leaves the choice to the user, but the list needs a real genre to be filled, so
        // it starts on "learn".
        f->Genre = kGenreModeleAApprendre;
    }
    f->RadiosMuets = true;
    f->RBGenreApprendre->setChecked(f->Genre != kGenreModeleAFaire);
    f->RBGenreFaire->setChecked(f->Genre == kGenreModeleAFaire);
    f->RadiosMuets = false;

    // sous le choix du genre quand il est montré, la liste au-dessus du bouton Fermer
    const int haut = genre == 0 ? 50 : 8;
    // The list ends at 227 in both cases, 50 + 177 with the choice of genre or 8 + 219 without it,
    // which leaves 12 pixels above the buttons placed at 239.
    f->ListeModeleTAF->SetBounds(8, haut, 332, 271 - haut - 44);
    f->BtnValider->SetBounds(134, 271 - 32, 80, 25);
    f->BtnAnnuler->SetBounds(220, 271 - 32, 80, 25);
    auto* l = f->ListeModeleTAF->Liste;
    f->ListeModeleTAF->SupprimerColonnes();
    f->ListeModeleTAF->AjouterColonne(
        "1", 200, [](TVyxCustomList*, int, int, TRect&, TListVyxDrawState) {}, DessinerCreationModele, DessinerModele, SaisirModele, "");
    // Raised to 3 before two rows are fixed, so that at least one ordinary row remains below them.
    if (l->RowCount() <= 2) l->SetRowCount(3);
    l->SetFixedRows(2);
    f->ConstruireListeModelesTAF();

    f->SetModalResult(vcl::mrNone);
    f->PlaceOnShow();
    const bool ferme = f->ShowModal() == vcl::mrOk;
    QApplication::processEvents();
    // The window may have gone while the pending events ran, so the pointer is checked before f is
    // used. A surviving window loses its lines, and its count of 0 makes later row lookups return
    // nothing; it stays registered until the next opening replaces it.
    if (FicheCreationModeleTAF == f) {
        LibererTableDeTri(f->Lignes);
        f->NombreLignes = 0;
        InscrireFicheOuverte(f, &FicheCreationModeleTAF);
    }
    return ferme;
}

void FinaliserCreationModeleTAF() {
    if (FicheCreationModeleTAF) {
        // Taken off the register first, while the pointer is still valid.
        DesinscrireFicheOuverte(FicheCreationModeleTAF);
        delete FicheCreationModeleTAF;
        FicheCreationModeleTAF = nullptr;
    }
}

} // namespace tvl
