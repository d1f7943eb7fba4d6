#pragma once
// The printout of the reusable appraisals of the category shown in the catalogue screen: families
// on the left, their texts on the right, each family kept on one page when it fits (a family longer
// than a page starts a page and runs over). Opened by the catalogue's print button.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

struct LigneImpEditionAppreciations {
    uint32_t Numero;
    ShortString<50> NomFamille;
    int32_t DecalageFamille; // rows above this one in the same family cell
    ShortString<250> TexteAppreciation;
    int32_t DecalageTexte;   // rows above this one in the same text cell
};

// The rows a family's texts take: a text of n characters takes 1 + n / (680 / font size) rows
// (whole divisions); a family without texts one row.
uint32_t RangsFamilleEdition(const std::vector<size_t>& longueurs, int32_t taillePolice);


class TFicheImpEditionDesAppreciations : public vcl::TForm {
public:
    explicit TFicheImpEditionDesAppreciations(QWidget* owner = nullptr);
    ~TFicheImpEditionDesAppreciations() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

    // What the last run built, for the tests (the table itself is freed after each run).
    struct LigneConstruite {
        std::string Famille, Texte;
        int32_t DecalageFamille, DecalageTexte;
    };
    std::vector<LigneConstruite> LignesConstruites;
    uint32_t LignesParPage = 0;

private:
    void AjouterLigne(const std::string& famille, int32_t decalageFamille, const std::string& texte, int32_t decalageTexte);
    TTableStockage* lignes_ = nullptr;
    uint32_t numero_ = 0;
    uint8_t categorie_ = 0;
    int onglet_ = 0;
};

// The print button of the catalogue: the form, or, when the category shown has no family, the
// reason instead.
void OuvrirImpEditionDesAppreciations();

} // namespace tvl
