#pragma once
// L'impression de la liste des élèves (Ctrl+P sur la liste des élèves de l'onglet des données) : une
// ligne par élève, les colonnes que l'utilisateur choisit parmi celles du genre 9 du catalogue, dans
// son ordre et à ses largeurs ; à la première utilisation, celles que la liste montre. Les lignes
// suivent l'écran : la sélection dans l'ordre de la liste, l'extraction dans l'ordre de l'écran, tout
// (sans les élèves historiques) trié comme l'écran trie ; l'écran n'en est pas changé. L'exemple
// complet des impressions de listes aux colonnes choisies (print/panel/SqueletteImpression.h et
// ColonnesImpressionListe.h).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"

namespace tvl {

class TColonnesImpressionListe;
class TQRVCLImprimante;
struct SourceRessourcesEcran;

// Une ligne imprimée : l'élève (numéro d'enregistrement).
struct LigneImpListeEleve {
    uint32_t Numero;
    uint32_t NumeroEnregistrement;
};

class TFicheImpListeEleve : public vcl::TForm {
public:
    explicit TFicheImpListeEleve(QWidget* owner = nullptr);
    ~TFicheImpListeEleve() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    std::unique_ptr<TColonnesImpressionListe> Colonnes;
    // Pourquoi la fiche ne s'ouvre pas ; vide : elle s'ouvre.
    std::string Erreur;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    // Boutons 1 (aperçu) et 2 (impression).
    bool Imprimer(bool apercu);
    // Ce que le dernier passage a fait (pour les essais : le document est libéré).
    ResultatPassage DernierPassage;

private:
    void Remplir();
    void DessinerCellule(int code, TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas,
                         vcl::TRect& rect);
    TLignesImpression<LigneImpListeEleve> lignes_;
    bool premiereUtilisation_ = false;
};

// Ce que l'impression lit de la liste des élèves pour ses trois boutons radio.
SourceRessourcesEcran SourceListeEleves();

// Sous la clé "impListeEleve" de l'aiguillage : la fiche ouverte (requeteSeule : rien de créé).
bool LancerImpListeEleve(bool requeteSeule);

void InitialiserImpListeEleve();
void FinaliserImpListeEleve();

} // namespace tvl
