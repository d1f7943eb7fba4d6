#pragma once
// The news categories beside the information items: published flag, name and picture. The list is
// read from the categories table each time it docks or the table changes; an administrator in
// modification mode publishes or withdraws a category, renames it and gives it a picture.
#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/web/TvlCategories.h"

namespace tvl {

void AfficherListeCategories(QWidget* panneau);
void MasquerListeCategories();

// The category (record number) of the selected row, kept between showings; 0 when none. The items
// list filters its items and titles itself by it.
uint32_t CategorieSelectionneeListeCategories();

// What the items list beside it is told, set by the items list's module: the category chosen when
// it changes, its name when it may have changed, and whether the item entry lets the selection move.
struct ListeCategoriesPourInfos {
    std::function<void(uint32_t categorie)> ChoisirCategorie;
    std::function<void()> AfficherCategorie;
    std::function<bool()> SelectionPermise;
};
ListeCategoriesPourInfos& CrochetListeCategoriesInfos();

// Where a picture of that size is drawn in a cell: scaled so that it fits the cell less 10 pixels
// each way, whole pixels, centred. False, nothing drawn, for a cell 10 pixels wide or high or less
// or an empty picture.
bool RectangleImageCategorie(int largeur, int hauteur, const vcl::TRect& cellule, vcl::TRect& dessin);

// The width of the publication and name columns for the user's list size (1 .. 10).
int LargeurColonnePublieeCategories(int taille);
int LargeurColonneNomCategories(int taille);

class TFicheAffInternetListeCategories : public vcl::TForm {
public:
    explicit TFicheAffInternetListeCategories(QWidget* owner = nullptr);
    ~TFicheAffInternetListeCategories() override;

    TVyxPanel* PanelAffichage;
    vcl::TLabel* LabelLibelleCategorie;
    TVyxStringList* ListeCategories;

    // The work rows, in the categories' record order.
    std::vector<LigneCategorieActualites> Lignes;
    // The picture of each category numbered 1 .. 100, at number − 1.
    std::array<QImage, 100> Images;
    QImage ImageCoche;

    // Rows read again, the selection kept on its category (or its row), the first row taken when
    // none was selected yet.
    void Remplir();
    void ChargerImages();
    void Disposer();
    bool Modifiable() const;
    const LigneCategorieActualites* LigneDe(int row) const;

    void BasculerPubliee(int row);
    void Renommer(int col, int row, TypeToucheDeValidation& touche);
    void ChoisirImage(int row);
    void ListeCategoriesSurSelection();

private:
    void DeclarerListe();
};

extern TFicheAffInternetListeCategories* FicheAffInternetListeCategories;

void InitialiserListeCategoriesActualites();
void FinaliserListeCategoriesActualites();

} // namespace tvl
