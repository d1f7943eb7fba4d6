#pragma once
// L'impression de la liste des personnels (Ctrl+P sur l'écran des personnels, sauf quand il montre
// la fiche d'identité d'un membre) : une ligne par membre du personnel, inspecteurs exclus, les
// colonnes choisies parmi celles du genre 21 du catalogue ; à la première utilisation, celles que la
// liste montre.
#include <cstdint>
#include <memory>
#include <string>

#include "people/ListeAgents.h"
#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "printouts/lists/LignesEcranImpression.h"

namespace tvl {

class TColonnesImpressionListe;
class TQRVCLImprimante;

struct LigneImpListePersonnel {
    uint32_t Numero;
    uint32_t NumeroEnregistrement;
};

class TFicheImpListePersonnel : public vcl::TForm {
public:
    explicit TFicheImpListePersonnel(QWidget* owner = nullptr);
    ~TFicheImpListePersonnel() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    std::unique_ptr<TColonnesImpressionListe> Colonnes;
    std::string Erreur;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);
    ResultatPassage DernierPassage;

private:
    void DessinerCellule(int code, TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas,
                         vcl::TRect& rect);
    TLignesImpression<LigneImpListePersonnel> lignes_;
    bool premiereUtilisation_ = false;
};

// Le texte imprimé d'une colonne pour le membre courant ; "1" ou "0" pour une case, qui n'est cochée
// qu'avec son numéro ou son adresse ; l'identifiant vide et le mot de passe masqué quand un
// professeur est connecté.
std::string TexteImpListePersonnel(int code);

SourceLignesEcran<TFicheListeAgents::Ligne> SourceListePersonnels();
bool LancerImpListePersonnel(bool requeteSeule);
void InitialiserImpListePersonnel();
void FinaliserImpListePersonnel();

} // namespace tvl
