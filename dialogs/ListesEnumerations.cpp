/*
 * Fills and positions combo boxes from the enumeration and establishment tables, and drives the
 * small selection list where the labels of one genre are created and renamed. Everything about
 * labels rests on one index ordered by genre and then name: the labels of a genre form a
 * contiguous block, so a combo rank or list row becomes a table position by adding the number of
 * labels in front of that block. The list works through callbacks that move the table's current
 * record, and the drawing routine then reads whichever record is current. A combo has to be filled
 * before an item is selected in it.
 */
#include "dialogs/ListesEnumerations.h"

#include <QApplication>
#include <QComboBox>
#include <string>

#include "controls/EtatFenetre.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/ReglagesListeSelection.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexGenreLibelle = 2, kIndexEtablissements = 3;

TTableStockage* E_ListesEnumerations() { return UniteEnumerations().Table(); }
TTableStockage* Etab() { return UniteEtablissements().Table(); }

// Le nombre de libellés des genres qui précèdent celui-ci dans l'index.
uint32_t LibellesAvant(uint8_t genre) {
    uint32_t n = 0;
    UniteEnumerations().Parcourir(kIndexGenreLibelle, [&] {
        // Returning true ends the walk. The index puts lower genres first, so the first label of
        // this genre or a later one closes the count: with genres 1, 1, 2, 2, 2 and genre 2 the
        // result is 2.
        if (EnumerationCourante().Genre >= genre) return true;
        ++n;
        return false;
    });
    return n;
}

} // namespace

void RemplirComboEnumerations(QComboBox* combo, uint8_t genre) {
    if (!combo) return;
    combo->clear();
    // The blank item takes index 0, so the first label of the genre sits at index 1. The selection
    // routine counts on this offset.
    combo->addItem(QString());
    if (!E_ListesEnumerations()) return;
    TPositionSauvee position(E_ListesEnumerations());
    UniteEnumerations().Parcourir(kIndexGenreLibelle, [&] {
        if (EnumerationCourante().Genre == genre) combo->addItem(vcl::AnsiToQString(EnumerationCourante().Libelle.Texte()));
        // The block of this genre is over once a higher genre appears, so the rest of the index is
        // not read.
        return EnumerationCourante().Genre > genre;
    });
}

void SelectionnerDansComboEnumerations(uint32_t enumeration, QComboBox* combo, uint8_t genre) {
    if (!combo) return;
    if (enumeration == 0 || !E_ListesEnumerations()) {
        combo->setCurrentIndex(0);
        return;
    }
    TPositionSauvee position(E_ListesEnumerations());
    const uint32_t ici = StockagePositionDuRecord(E_ListesEnumerations(), enumeration, kIndexGenreLibelle);
    // Table positions count from 1 over all genres. With 2 labels in front of the genre and the
    // wanted label at position 4, the item is 4 - 2 = 2, the second label behind the blank.
    combo->setCurrentIndex(int(ici) - int(LibellesAvant(genre)));
}

void RemplirComboEtablissements(QComboBox* combo) {
    if (!combo) return;
    combo->clear();
    combo->addItem(QString());
    if (!Etab()) return;
    // Returning false for every record walks the whole index, so items stand in index order with
    // no gaps.
    UniteEtablissements().Parcourir(kIndexEtablissements, [&] {
        std::string texte;
        FormaterNomEtablissementCourant(true, texte);
        combo->addItem(vcl::AnsiToQString(texte));
        return false;
    });
}

void SelectionnerDansComboEtablissements(uint32_t etablissement, QComboBox* combo) {
    if (!combo) return;
    if (etablissement == 0 || !Etab()) {
        combo->setCurrentIndex(0);
        return;
    }
    TPositionSauvee position(Etab());
    // The whole table is listed, so nothing is subtracted: position 1 is item 1, just behind the
    // blank one.
    combo->setCurrentIndex(int(StockagePositionDuRecord(Etab(), etablissement, kIndexEtablissements)));
}

void CompterListeEnumerations(uint8_t genre) {
    if (!FicheListeSelection) return;
    FicheListeSelection->NombreLignes = int32_t(E_ListesEnumerations() ? EnumerationsCompterGenre(genre) : 0);
    FicheListeSelection->ListeSelection->DefinirNombreLignes(FicheListeSelection->NombreLignes, 2, 0);
}

namespace {

// Le libellé d'une ligne de données du genre (depuis 1), rendu courant.
bool AllerALaLigne(uint8_t genre, int ligne) {
    // The count of preceding labels is worked out before the move, because that count itself walks
    // the table. With 2 labels in front, row 3 is position 5. A row past the genre's last label
    // would land in the next genre, so the caller's row count must match the genre.
    return E_ListesEnumerations() && ligne > 0 && StockageAllerALaPosition(E_ListesEnumerations(), kIndexGenreLibelle, LibellesAvant(genre) + uint32_t(ligne));
}

// Pendant une saisie en cellule, Échap et Entrée sont à elle : les boutons de la petite liste perdent
// leurs rôles.
class BoutonsDesarmes {
public:
    BoutonsDesarmes() {
        if (!FicheListeSelection) return;
        valider_ = FicheListeSelection->BtnValider->isDefault();
        FicheListeSelection->BtnValider->setDefault(false);
    }
    ~BoutonsDesarmes() {
        // The form pointer is global and is tested again here, since the form may have gone while
        // the cell was being edited.
        if (FicheListeSelection) FicheListeSelection->BtnValider->setDefault(valider_);
    }
    // A copy would put the default button back a second time, so copying is forbidden.
    BoutonsDesarmes(const BoutonsDesarmes&) = delete;
    BoutonsDesarmes& operator=(const BoutonsDesarmes&) = delete;

private:
    bool valider_ = false;
};

} // namespace

void SaisirEnumerationDansListe(uint8_t genre, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche,
                                bool& continuer) {
    continuer = false;
    if (!E_ListesEnumerations() || !liste) return;
    const bool creation = liste->EtatSaisie & esCreation;
    Enumeration travail{};
    if (!creation && AllerALaLigne(genre, row - liste->FixedRows() + 1)) travail = EnumerationCourante();
    std::string texte = creation ? std::string() : travail.Libelle.Texte();
    bool valide = false;
    {
        BoutonsDesarmes garde;
        valide = SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 35, true, !creation, nullptr, touche, texte);
    }
    if (!valide) return;
    texte = texte.substr(0, 35);
    if (creation) {
        if (!CreerEnumeration(texte, genre)) {
            QApplication::beep();
            AfficherMessage(true, TraduireCle("TvlConstNomDejaDansListe"), "", gmSimple, mbOK);
            // Clearing the key tells the caller that the refused creation was not validated.
            touche = tvAucune;
        }
    } else {
        // Un nom que le genre tient déjà est refusé par la table ; la liste montre l'ancien.
        ModifierLibelleEnumeration(texte);
    }
    CompterListeEnumerations(genre);
    liste->Invalidate();
}

void DessinerCelluleEnumeration(TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState etat) {
    vcl::TCanvas& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    DessinerTexteCellule(c, r, 2, 0, E_ListesEnumerations() ? EnumerationCourante().Libelle.Texte() : std::string(), vcl::DT_LEFT | vcl::DT_VCENTER);
}

void DessinerTitreLibelle(TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
    vcl::TCanvas& c = liste->Canvas();
    c.Font.SetColor(vcl::clBlack);
    c.Font.SetStyle(vcl::fsBold);
    DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstLibelle"), vcl::DT_LEFT | vcl::DT_VCENTER);
}

void DessinerLigneCreationNouveau(TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
    vcl::TCanvas& c = liste->Canvas();
    c.Brush.Color = liste->CreateColor();
    c.Font.SetColor(vcl::clNavy);
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetSize(TaillePoliceCreation());
    DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstNouveau"), vcl::DT_LEFT | vcl::DT_VCENTER);
}

// The index runs on into the next genre without a sign here; the row count given to the list is
// what ends the walk in time.
bool AvancerEnumeration(TVyxCustomList*, TListCoord) { return E_ListesEnumerations() && StockageAllerAuSuivant(E_ListesEnumerations(), kIndexGenreLibelle); }

bool EditerEnumerationsDansListe(uint8_t genre, const char* titre) {
    if (!E_ListesEnumerations()) return false;
    auto remplir = [genre] {
        TFicheListeSelection* f = FicheListeSelection;
        TVyxSortedStringList* l = f->ListeSelection;
        l->SupprimerColonnes();
        f->ModeCoche = 0;
        l->Liste->SetVyxOptions(AvecCreation | AvecSuppression | AvecModification);
        l->AjouterColonne("1", 300, DessinerTitreLibelle, DessinerLigneCreationNouveau, DessinerCelluleEnumeration,
                          [genre](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& t, bool& c) {
                              SaisirEnumerationDansListe(genre, liste, col, row, t, c);
                          },
                          "");
        f->ProcAccederAuPremier = [genre](TVyxCustomList* liste, TListCoord c) {
            return AllerALaLigne(genre, c.Y - liste->FixedRows() + 1);
        };
        f->ProcAvancer = AvancerEnumeration;
        f->ProcSelection = [genre](TVyxCustomList* liste) {
            // Selected lines are already numbered from 1 among the data rows, so fixed rows are
            // not subtracted as they are for a grid coordinate.
            return liste->NombreLignesSelectionnees() > 0 && AllerALaLigne(genre, liste->LigneSelectionnee(1));
        };
        f->ProcSuppression = [genre](TVyxCustomList*) { CompterListeEnumerations(genre); };
        f->ProcSauverPointeurs = [] { StockageSauverPosition(E_ListesEnumerations()); };
        f->ProcRestaurerPointeurs = [] { StockageRestaurerPosition(E_ListesEnumerations()); };
        f->ProcAccederInfoFantome = [](TVyxCustomList*, int, int) { return EnumerationCourante().Libelle.Texte(); };
        f->NombreLignes = int32_t(EnumerationsCompterGenre(genre));
    };
    return OuvrirListeSelection({100, 100}, TraduireCle(titre), "", remplir, nullptr, 4) == vcl::mrOk;
}

} // namespace tvl
