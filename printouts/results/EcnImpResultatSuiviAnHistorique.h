#pragma once
// L'impression de la liste des moyennes de classes de l'historique (Ctrl+P sur cette liste) : une
// ligne par ligne de la liste, ses sept textes tels que la liste les montre, toutes dans l'ordre de la
// liste ou les seules sélectionnées ; la ligne des titres reprise en haut de chaque page.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "results/history/DemandeListeMoyenneClasseHistorique.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

struct TLigneHistoriqueImp {
    uint32_t Numero;
    ShortString<15> Annee;
    ShortString<30> Niveau;
    ShortString<30> MetaMatiere;
    ShortString<16> Classe;
    ShortString<60> Professeurs;
    ShortString<66> Etablissement;
    ShortString<15> MoyenneClasse;
};

// Les lignes imprimées : toutes celles de la liste dans son ordre (Tout), ou celles des positions
// données, dans l'ordre croissant (Sélection).
std::vector<TLigneHistoriqueImp> RemplirTableHistoriqueImp(TRessourceImpression ressource, const std::vector<uint32_t>& selection);

class TFicheimpResultatSuiviAnHistorique : public vcl::TForm {
public:
    explicit TFicheimpResultatSuiviAnHistorique(QWidget* owner = nullptr);
    explicit TFicheimpResultatSuiviAnHistorique(DemandeListeMoyenneClasseHistorique demande, QWidget* owner = nullptr);
    ~TFicheimpResultatSuiviAnHistorique() override;

    const DemandeListeMoyenneClasseHistorique Demande;
    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    std::string Erreur;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

private:
    void DessinerCellule(int colonne, TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas, vcl::TRect& rect);
    TLignesImpression<TLigneHistoriqueImp> lignes_;
};

bool LancerImpResultatSuiviAnHistorique(bool requeteSeule);

void InitialiserImpResultatSuiviAnHistorique();
void FinaliserImpResultatSuiviAnHistorique();

} // namespace tvl
