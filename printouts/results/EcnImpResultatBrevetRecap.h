#pragma once
// L'impression du récapitulatif des fiches brevet (Ctrl+P sur le récapitulatif) : une ligne par élève
// imprimé, ses neuf textes tels que l'écran les montre, puis quatre lignes des comptes des niveaux A2
// et B2I des seuls élèves imprimés. Sélection, extraction ou tout, dans l'ordre de l'écran ; en
// paysage, les quatre lignes de titres reprises en haut de chaque page.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"
#include "tables/notes/RecapBrevet.h"

namespace tvl {

class TQRVCLImprimante;

// Une ligne imprimée : 1 un élève, 2 une ligne des comptes ; ses neuf textes.
struct LigneImpResultatBrevetRecap {
    uint32_t Numero;
    uint8_t Genre;
    std::array<ShortString<255>, kColonnesRecapBrevet> Textes;
};

// Ce que l'écran donne : les positions de ses lignes choisies dans l'ordre montré, le texte de son
// choix de classes.
struct DemandeImpResultatBrevetRecap {
    std::vector<uint32_t> Selection;
    std::string Classes;
};

// Les lignes imprimées pour les ressources choisies : les élèves, puis les quatre lignes des comptes
// de ces seuls élèves. Les comptes du récapitulatif servent au calcul et sont rendus ensuite,
// recomptés sur ses lignes montrées, même quand le remplissage échoue.
std::vector<LigneImpResultatBrevetRecap> LignesImpResultatBrevetRecap(TRessourceImpression ressource,
                                                                      const std::vector<uint32_t>& selection);

class TFicheImpResultatBrevetRecap : public vcl::TForm {
public:
    explicit TFicheImpResultatBrevetRecap(QWidget* owner = nullptr);
    explicit TFicheImpResultatBrevetRecap(DemandeImpResultatBrevetRecap demande, QWidget* owner = nullptr);
    ~TFicheImpResultatBrevetRecap() override;

    const DemandeImpResultatBrevetRecap Demande;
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
    void DessinerTitre(int colonne, TQRVCLBande& bande, int32_t ligne, vcl::TCanvas& canvas, vcl::TRect& rect);
    void DessinerCellule(int colonne, TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas,
                         vcl::TRect& rect);
    TLignesImpression<LigneImpResultatBrevetRecap> lignes_;
};

bool LancerImpResultatBrevetRecap(bool requeteSeule);

void InitialiserImpResultatBrevetRecap();
void FinaliserImpResultatBrevetRecap();

} // namespace tvl
