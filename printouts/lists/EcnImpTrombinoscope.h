#pragma once
// L'impression des trombinoscopes (Ctrl+P sur le trombinoscope d'une classe, de son équipe
// pédagogique ou d'un groupe, onglet des données) : pour chaque classe (groupe) choisie, les photos de
// ses personnes en rangées, le nom sous chaque photo, chaque classe sur une page neuve sous son titre.
// La taille des photos est celle des photos d'identité ou celle que l'utilisateur donne. Une page ne
// porte jamais plus de rangées que sa hauteur n'en tient. L'écran n'est pas changé : "Tout" construit
// sa propre table.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/emploidutemps/PersonnesTrombinoscope.h"
#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tvl {

class TQRVCLImprimante;

// Les mesures d'une impression, en millimètres : la photo, l'écart entre deux photos, les photos par
// rangée, les rangées de photos par page et les lignes de texte que prend une rangée.
struct MiseEnPageTrombinoscope {
    int32_t Largeur = 35, Hauteur = 45, Ecart = 10;
    uint32_t ParRangee = 0, RangeesParPage = 0, LignesParRangee = 1;
};
// largeurImprimable et hauteurCorps en millimètres, hauteurLigne en dixièmes de millimètre.
MiseEnPageTrombinoscope CalculerMiseEnPageTrombinoscope(int32_t largeur, int32_t hauteur, double largeurImprimable,
                                                        double hauteurCorps, double hauteurLigne, uint32_t lignesFixes,
                                                        uint32_t lignesParPage);

// Une ligne du plan : une rangée de photos (les personnes Premiere à Premiere + Nombre - 1 de sa
// ressource) ou une ligne de remplissage, et la page de la ressource où elle tombe (1, 2...).
struct LignePlanTrombinoscope {
    bool Photos = false;
    uint32_t Premiere = 0, Nombre = 0, Page = 0;
};
// Les lignes d'une ressource de `personnes` personnes ajoutées au plan, `parPage` lignes par page,
// puis la page complétée ; rien pour une ressource vide ou quand aucune rangée ne tient.
void PlanifierRessourceTrombinoscope(std::vector<LignePlanTrombinoscope>& plan, uint32_t personnes,
                                     const MiseEnPageTrombinoscope& mise, uint32_t parPage);

// La place de la photo dans son cadre : aux proportions de l'image, centrée, aussi grande que le cadre
// le permet quel que soit le nombre de ses pixels (le rapport ne l'agrandit pas au-delà de ses pixels).
vcl::TRect CadrePhotoTrombinoscope(const vcl::TRect& cadre, int32_t largeur, int32_t hauteur);

// La taille saisie en centimètres à une décimale ("3,5") : les millimètres, ou la taille courante
// quand la saisie sort des bornes ; l'autre côté en suit les proportions 7 × 9 (arrondi au pair).
struct TaillePhotoTrombinoscope {
    int32_t Largeur, Hauteur;
};
TaillePhotoTrombinoscope SaisirLargeurTrombinoscope(const std::string& texte, TaillePhotoTrombinoscope courante);
TaillePhotoTrombinoscope SaisirHauteurTrombinoscope(const std::string& texte, TaillePhotoTrombinoscope courante);

// Ce que les listes des classes et des groupes donnent à l'impression quand la commande l'ouvre.
struct DemandeImpTrombinoscope {
    GenreTrombinoscope Genre = GenreTrombinoscope::ElevesClasse;
    std::vector<uint32_t> Selection;  // les ressources sélectionnées
    std::vector<uint32_t> Montrees;   // les ressources des lignes de la liste, dans son ordre
};
// equipe : le trombinoscope de l'équipe pédagogique (sa clé d'impression est la sienne).
DemandeImpTrombinoscope DemandeTrombinoscope(bool equipe);

struct LigneImpTrombinoscope {
    uint32_t Numero;
    uint8_t Photos;
    uint32_t Ressource;
    uint32_t Premiere;  // dans personnes_
    uint32_t Nombre;
    uint32_t Page;
};

class TFicheImpTrombinoscope : public vcl::TForm {
public:
    explicit TFicheImpTrombinoscope(DemandeImpTrombinoscope demande, QWidget* owner = nullptr);
    ~TFicheImpTrombinoscope() override;

    const DemandeImpTrombinoscope Demande;
    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxDimensionPhoto = nullptr;
    QRadioButton* RadioButtonPhotoStandard = nullptr;
    QRadioButton* RadioButtonPhotoPersonnalise = nullptr;
    QLineEdit* MaskEditLargeurPhoto = nullptr;
    QLineEdit* MaskEditHauteurPhoto = nullptr;
    QLabel* LabelLargeur = nullptr;
    QLabel* LabelHauteur = nullptr;
    std::string Erreur;
    bool Personnalise = true;
    TaillePhotoTrombinoscope Taille{35, 45};
    ResultatPassage DernierPassage;
    MiseEnPageTrombinoscope DerniereMiseEnPage;

    void FormShow();
    void FormClose();
    void RadioButtonPhotoClick();
    void MaskEditLargeurPhotoExit();
    void MaskEditHauteurPhotoExit();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

private:
    const char* Cle() const;
    void MontrerTaille();
    void Remplir(uint32_t parPage);
    void DessinerCellule(TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas, vcl::TRect& rect);
    void DessinerTitre(TQRVCLBande& bande, vcl::TCanvas& canvas, const vcl::TRect& rect);
    void DessinerRangee(TQRVCLBande& bande, int32_t ligne, vcl::TCanvas& canvas, const vcl::TRect& rect);
    TLignesImpression<LigneImpTrombinoscope> lignes_;
    std::vector<uint32_t> personnes_;
};

bool LancerImpTrombinoscope(bool requeteSeule);
bool LancerImpTrombinoscopeEquipe(bool requeteSeule);

void InitialiserImpTrombinoscope();
void FinaliserImpTrombinoscope();

} // namespace tvl
