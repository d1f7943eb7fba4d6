#pragma once
// L'impression de la vue des compteurs : le titre, puis une ligne par table (nom, compteur, dernier
// ident, nombre d'enregistrements), par l'aperçu, l'imprimante ou le PDF du panneau d'impression.
#include <cstdint>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

struct LigneImpCompteurs {
    uint32_t Numero;
    ShortString<80> Nom;
    ShortString<16> Compteur;
    ShortString<16> Ident;
    ShortString<16> Nombre;
};

class TLignesImpCompteurs : public TLignesImpression<LigneImpCompteurs> {};

class TFicheImpCompteurs : public vcl::TForm {
public:
    explicit TFicheImpCompteurs(QWidget* owner = nullptr);

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

private:
    void DessinerCellule(TQRVCLBande& b, int colonne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);
    TLignesImpCompteurs document_;
};

void ImprimerCompteurs();

} // namespace tvl
