#pragma once
// Les courriers qui donnent à chaque professeur son identifiant et son mot de passe de l'espace web
// des professeurs, avec l'adresse du site : un, deux, trois ou quatre courriers par page (quatre sur
// deux colonnes). Les mots de passe y sont en clair : la commande n'est offerte qu'à un
// administrateur qui peut imprimer ; un professeur dont le mot de passe est masqué n'a pas de
// courrier. Les lignes n'existent que le temps d'un passage, en mémoire puis dans le document du
// passage ; les options ne gardent que le nombre de courriers par page et l'adresse.
#include <cstdint>
#include <string>
#include <vector>

#include "people/LignesProfesseurs.h"
#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "printouts/lists/LignesEcranImpression.h"
#include "tables/ShortString.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tvl {

class TQRVCLBande;
class TQRVCLImprimante;

// Une ligne imprimée : sa moitié gauche et, à quatre par page, sa moitié droite (seconde colonne).
// Une étiquette vide ne dessine rien ; "Txt" écrit son texte replié sur la ligne et ses lignes en
// plus ; "TxtFin" l'écrit une ligne plus bas, sur une ligne, aligné à droite.
struct LigneMotDePasseProfKorvi {
    uint32_t Numero;
    ShortString<10> EtiquetteGauche, EtiquetteDroite;
    ShortString<255> TexteGauche, TexteDroite;
    uint8_t GrasGauche, GrasDroite;
    int32_t LignesEnPlusGauche, LignesEnPlusDroite;
};

// Ce qu'un courrier dit d'un professeur, le temps du passage.
struct CourrierProfesseur {
    std::string Nom;         // au format 2
    std::string NomCourt;    // au format 3, pour la colonne étroite
    std::string Identifiant;
    std::string MotDePasse;  // vide : la ligne n'est pas imprimée
};

// Une demi-ligne d'un courrier.
struct DemiLigneCourrier {
    std::string Etiquette, Texte;
    bool Gras = false;
    int32_t LignesEnPlus = 0;
};

// Les lignes d'un courrier, dans leur ordre ; l'adresse vide laisse sa ligne de côté.
std::vector<DemiLigneCourrier> LignesCourrier(const CourrierProfesseur& c, const std::string& adresse, bool quatreParPage);

// Les lignes de tous les courriers posés sur des pages de `lignesParPage` lignes, `parPage` courriers
// par page (1 à 4). Faux (et rien de posé) quand un courrier ne tient pas dans sa case ou qu'une page
// ne tient aucune ligne : jamais de nombre de lignes négatif ni de division par zéro.
struct PlanCourriers {
    std::vector<LigneMotDePasseProfKorvi> Lignes;
    bool Tient = true;
};
PlanCourriers PlacerCourriers(const std::vector<CourrierProfesseur>& courriers, const std::string& adresse, uint32_t parPage,
                              uint32_t lignesParPage);
// Le moins de lignes par page où tout courrier tient dans sa case, quel que soit le professeur (avec
// son mot de passe), pour ce nombre par page et cette adresse ; au-dessus, toute page convient.
uint32_t LignesParPageMinCourriers(uint32_t parPage, const std::string& adresse);

class TFicheImpMotDePasseProfKorvi : public vcl::TForm {
public:
    explicit TFicheImpMotDePasseProfKorvi(QWidget* owner = nullptr);
    TFicheImpMotDePasseProfKorvi(DemandeImpLignes<LigneTriProfesseur> demande, QWidget* owner = nullptr);
    ~TFicheImpMotDePasseProfKorvi() override;
    const DemandeImpLignes<LigneTriProfesseur> Demande;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QWidget* PanneauCourriers = nullptr;
    QGroupBox* GroupMDPParPage = nullptr;
    QRadioButton *MDP1 = nullptr, *MDP2 = nullptr, *MDP3 = nullptr, *MDP4 = nullptr;
    QGroupBox* GroupBoxAdresseDuSite = nullptr;
    QLabel* LabelAdresseDuSite = nullptr;
    QLabel* LabelPrefixeSite = nullptr;
    QLineEdit* EditAdresseDuSite = nullptr;

    // Pourquoi la fiche ne s'ouvre pas ; vide : elle s'ouvre.
    std::string Erreur;
    ResultatPassage DernierPassage;
    uint32_t NombreMDPParPage = 1;
    std::string AdresseDuSite;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    void MDPClick();
    void EditAdresseDuSiteChange();
    // Boutons 1 (aperçu) et 2 (impression).
    bool Imprimer(bool apercu);

private:
    void Remplir(uint32_t lignesParPage);
    TLignesImpression<LigneMotDePasseProfKorvi> lignes_;
};

// La commande « EcnMenusCmdImprimerDocSpecial » : la fiche ouverte pour un administrateur qui peut
// imprimer ; faux sinon, rien d'ouvert.
bool OuvrirImpressionMotsDePasseProfKorvi();
// La commande est active : un administrateur qui peut imprimer, sur la liste des professeurs de
// l'onglet des données.
bool CommandeMotsDePasseProfKorviActive();
void InitialiserImpMotDePasseProfKorvi();
void FinaliserImpMotDePasseProfKorvi();

} // namespace tvl
