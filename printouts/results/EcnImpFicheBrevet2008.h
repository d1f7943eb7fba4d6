#pragma once
// L'impression de la fiche brevet (clé d'options "impResultatBrevet") : pour une liste d'élèves, un
// des quatre documents du dossier du brevet (la fiche scolaire, la fiche de langue, la fiche B2i ou
// l'attestation B2i), la fiche scolaire pouvant joindre à chaque élève sa fiche de langue et sa fiche
// B2i. Chaque document tient une page imprimée, dessinée par PagesFicheBrevet.h ; une ligne du
// document par ligne du rapport, complétée de lignes vides jusqu'à la page suivante. La fiche de
// l'écran partage son contexte avec l'impression : l'impression faite, l'écran reconstruit la sienne.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "printouts/results/PagesFicheBrevet.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace tvl {

class TQRVCLImprimante;
class TQRVCLBande;
struct TEtatLigne;

// Les élèves que l'impression peut prendre : ceux des lignes choisies et ceux de toutes les lignes.
struct DemandeImpFicheBrevet {
    std::vector<uint32_t> Selection;
    std::vector<uint32_t> Extraction;
};
// Les élèves choisis et montrés du panneau des élèves.
DemandeImpFicheBrevet DemandeFicheBrevet();

// Les six listes : choisis, extraits (les choisis quand il n'y en a pas) et, pour chacune, ceux qui
// ont une fiche d'informations du brevet, une série, et n'ont pas le niveau A2 (le B2i) acquis.
struct ListesElevesBrevet {
    std::vector<uint32_t> Selection, Extraction, SelectionSansA2, ExtractionSansA2, SelectionSansB2i, ExtractionSansB2i;
};
ListesElevesBrevet ConstruireListesElevesBrevet(const DemandeImpFicheBrevet& demande, uint32_t eleve);

// Une ligne du document : son genre de page (0 vide) et son élève.
struct LignePageBrevet {
    uint32_t Numero;
    uint8_t Genre;
    uint32_t Eleve;
};
// Les pages des élèves de la liste (sélection : la ressource choisie), chaque document suivi de
// lignes vides jusqu'à un multiple de parPage.
std::vector<LignePageBrevet> PlanPagesBrevet(const TOptionsFicheBrevet& options, const ListesElevesBrevet& listes, bool selection,
                                             uint32_t parPage);

class TFicheImpResultatFicheBrevet : public vcl::TForm {
public:
    explicit TFicheImpResultatFicheBrevet(DemandeImpFicheBrevet demande, QWidget* owner = nullptr);
    // Le constructeur du lot de documents par élève : mode 1 intégré (ses options seules), 2
    // silencieux ; `lot` donne les élèves à chaque passage. La ressource est la sélection.
    TFicheImpResultatFicheBrevet(QWidget* owner, uint8_t mode, std::function<DemandeImpFicheBrevet()> lot);
    ~TFicheImpResultatFicheBrevet() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QComboBox* ComboChoix = nullptr;
    QGroupBox* GroupBoxContenu = nullptr;
    QCheckBox* CheckBoxNoteGlobale = nullptr;
    QCheckBox* CheckBoxAppreciation = nullptr;
    QCheckBox* CBLogo = nullptr;
    QGroupBox* GBAnnexes = nullptr;
    QCheckBox* CBLV = nullptr;
    QCheckBox* CBB2i = nullptr;
    QRadioButton* RBPourTousA2 = nullptr;
    QRadioButton* RBSansA2 = nullptr;
    QRadioButton* RBPourTousB2i = nullptr;
    QRadioButton* RBSansB2i = nullptr;
    // Les deux paires « pour tous » avec leurs comptes : dans les documents joints pour la fiche
    // scolaire, sous le contenu pour les fiches de langue (côté sélection) et B2i (côté extraction).
    QWidget* PanelChoixA2 = nullptr;
    QWidget* PanelChoixB2i = nullptr;
    QLabel* LabelNbLV = nullptr;
    QLabel* LabelNbSelec = nullptr;
    QLabel* LabelNbB2i = nullptr;
    QLabel* LabelNbExtrac = nullptr;
    QGroupBox* GBOrientation = nullptr;
    QToolButton* BtnPortrait = nullptr;
    QToolButton* BtnPaysage = nullptr;
    QGroupBox* GBTitre = nullptr;
    QCheckBox* CBTitre = nullptr;
    QLineEdit* EditTitre = nullptr;
    QCheckBox* CBPiedSousTitre = nullptr;
    QLineEdit* EditPiedSousTitre = nullptr;

    DemandeImpFicheBrevet Demande;
    TOptionsFicheBrevet Options;
    ListesElevesBrevet Listes;
    std::string Erreur;
    ResultatPassage DernierPassage;
    // Hors du mode normal : vrai imprime la sélection, faux l'extraction ; le lot le règle.
    bool ImprimerSelection = true;

    void FormShow();
    void FormClose();
    void ComboChoixChange();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);
    // Le passage pour un élève donné (0 : les listes), sans fenêtre d'attente pour un élève.
    bool ImprimerFicheBrevet(bool apercu, uint32_t eleve);
    // Le passage du lot : 1 aperçu, 2 impression, 3 ferme ; vrai quand des pages ont été produites.
    bool Imprimer(uint32_t bouton, uint32_t eleve);

private:
    void Construire();
    void ChargerOptions();
    void DisposerOptions();
    std::pair<uint8_t*, uint8_t*> PourTous();
    void AfficherNombres();
    void ActiverChoixRessources();
    void LireControles();
    void Remplir(uint32_t parPage);
    void DessinerCellule(TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas, vcl::TRect& rect);
    TLignesImpression<LignePageBrevet> lignes_;
    uint32_t eleve_ = 0;
    uint32_t parPage_ = 0;
    int hautOptions_ = -1; // le haut de la zone des options sous ceux du panneau
    std::function<DemandeImpFicheBrevet()> lot_;
};

bool LancerImpResultatBrevet(bool requeteSeule);
void InitialiserImpResultatBrevet();
void FinaliserImpResultatBrevet();

} // namespace tvl
