#pragma once
// Le dossier de la vie scolaire : pour chaque élève choisi, ses dossiers particuliers (ceux de l'écran
// du dossier élève) avec leur description, les événements de ceux qui sont dépliés, et en option le
// tableau de ses comptes d'événements. Chaque ligne imprimée est une ligne du document, dessinée sur
// une grille de neuf colonnes de largeurs fixes ; les longues descriptions sont coupées en lignes par
// le formateur de colonnes. La fiche n'a pas d'écran à elle : le lot de documents par élève la
// construit cachée (mode 1), la montre pour ses options, puis l'imprime en silence (mode 2).
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "printouts/sheets/EcnImpRessourceClasseIdent.h"
#include "tables/ShortString.h"

class QCheckBox;
class QGroupBox;

namespace tvl {

class TQRVCLBande;
class TQRVCLImprimante;

enum TypeLigneDossierVS : uint8_t {
    kDossierVSTitrePage = 0,
    kDossierVSAnnee = 1,
    kDossierVSEleve = 2,
    kDossierVSSection = 3,
    kDossierVSComptes = 4,
    kDossierVSEnTeteDossier = 5,
    kDossierVSRemarque = 6,
    kDossierVSDescription = 7,
    kDossierVSEnTeteEvenements = 8,
    kDossierVSEvenement = 9,
    kDossierVSVide = 10,
};

// Les six cases de comptes, dans leur ordre imprimé.
constexpr int kNombreCasesDossierVS = 6;

struct LigneDossierVS {
    uint32_t Numero;
    uint8_t Type;
    std::array<ShortString<20>, kNombreCasesDossierVS> Comptes;
    std::array<uint32_t, kNombreCasesDossierVS> CouleursComptes;
    ShortString<30> Date;
    ShortString<255> Texte;
    ShortString<2> Reception;
    ShortString<2> Lettre;
    ShortString<40> Genre;
    ShortString<40> RespAdministratif;
    ShortString<40> RespEleve;
    ShortString<40> Commentaire;
    ShortString<40> LibelleGenreDossier;
    ShortString<4> Publie;
    uint8_t PublieImage;
    uint8_t Deploye;
    uint8_t PremierEvenement;
    uint8_t EvenementDossier;
    uint8_t GenreDossier;
    uint8_t Style;  // 1 gras, 2 italique, 3 les deux
    uint32_t CouleurTexte;
    uint32_t CouleurFond;
    uint8_t ARemarque;
    uint32_t LignesDescription;
};

// Les lignes d'un passage, remplies en mémoire puis versées au document. Une ligne neuve est vide,
// blanche, en noir ; elle garde du dépliage, de l'événement, du genre de dossier et des comptes de la
// précédente, que les lignes qui s'en servent posent toujours.
class TLignesDossierVS {
public:
    LigneDossierVS& Ajouter(uint8_t type = kDossierVSVide);
    void Vide() { Ajouter(); }
    // Les lignes vides jusqu'au bas de la page, aucune quand elle est pleine juste.
    void CompleterPage(uint32_t parPage);
    std::vector<LigneDossierVS> Lignes;
};

struct OptionsDossierVS {
    bool AvecEvenements = false, DossiersDeployes = false, UnTabParEleve = true, UnEleveParPage = true;
};

// Ce dont le remplissage a besoin au-delà des options.
struct ReglesDossierVS {
    OptionsDossierVS Options;
    uint32_t LignesParPage = 0;
    // La période de l'impression (les dossiers, la classe des titres) et celle des listes d'élèves
    // (la classe des en-têtes de dossier d'un tableau pour tous).
    double Debut = 0, Fin = 0;
    double DebutListes = 0, FinListes = 0;
    // La description rognée coupée en lignes sur les colonnes 2 à 8 ; nulle : une seule ligne.
    std::function<std::vector<std::string>(const std::string& texte)> Decouper;
};

// Le texte d'une case de comptes : le nombre, un blanc, le libellé au singulier jusqu'à 1. `genre` au
// rang des compteurs de l'écran du dossier (0 absences, 1 retards, 2 dispenses, 3 punitions,
// 4 sanctions, 5 courriers).
std::string TexteCompteDossierVS(int genre, int32_t nombre);

// Les lignes des élèves, dans leur ordre, ajoutées à `f`. La table des dossiers de l'écran du dossier
// élève est refaite élève par élève ; l'appelant la rend à l'écran.
void AjouterDossiersVS(TLignesDossierVS& f, const std::vector<uint32_t>& eleves, const ReglesDossierVS& regles);

// Rend à l'écran du dossier élève, à sa destruction, ses lignes, ses compteurs et ses moyennes tels
// qu'il les montrait : sur tous les chemins d'un passage (imprimé, refusé, exception, arrêt).
class TGardeVueDossiersVS {
public:
    TGardeVueDossiersVS();
    ~TGardeVueDossiersVS();
    TGardeVueDossiersVS(const TGardeVueDossiersVS&) = delete;
    TGardeVueDossiersVS& operator=(const TGardeVueDossiersVS&) = delete;

private:
    bool avaitLignes_;
    double debut_ = 0, fin_ = 0;
    std::array<int32_t, 6> compteurs_{}, moyennes_{};
};

class TFicheImpRessourceEleveIdentVS : public vcl::TForm {
public:
    // Le constructeur du lot : mode 0 normal, 1 intégré, 2 silencieux ; `lot` donne les élèves à
    // chaque passage.
    TFicheImpRessourceEleveIdentVS(QWidget* owner, uint8_t mode, std::function<DemandeFicheEleve()> lot);
    ~TFicheImpRessourceEleveIdentVS() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxContenu = nullptr;
    QGroupBox* GroupBoxDisposition = nullptr;
    QCheckBox *CheckBoxAvecEvenements = nullptr, *CheckBoxAvecDossiersDeployes = nullptr, *CheckBoxUnTabParEleve = nullptr,
              *CheckBoxUnEleveParPage = nullptr;
    // Hors du mode normal : vrai imprime la sélection, faux l'extraction ; le lot le règle.
    bool ImprimerSelection = true;
    // La période de l'impression, posée à la construction.
    double DebutPeriode = 0, FinPeriode = 0;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu) { return Imprimer(apercu ? 1 : 2, 0); }
    // Le passage : 1 aperçu, 2 impression, 3 ferme ; `eleve` seul quand il est donné (le lot). Vrai
    // quand des pages ont été préparées.
    bool Imprimer(uint32_t bouton, uint32_t eleve);
    std::vector<uint32_t> ElevesAImprimer() const;
    uint8_t Mode() const { return mode_; }
    const std::vector<LigneDossierVS>& Lignes() const { return construites_; }

    // Les règles des cases : chaque clic suit les options.
    void CheckBoxUnTabParEleveClick();
    void CheckBoxUnEleveParPageClick();

private:
    void ChargerOptions();
    void AppliquerUnEleveParPage();
    uint8_t mode_ = 0;
    uint32_t eleve_ = 0;
    bool noirEtBlanc_ = false;
    // la coche des dossiers et des événements publiés, imprimée en couleur
    QImage coche_;
    std::function<DemandeFicheEleve()> lot_;
    DemandeFicheEleve demande_;
    TLignesImpression<LigneDossierVS> lignes_;
    std::vector<LigneDossierVS> construites_;
};

// Les options de la fiche, lues de l'arbre des impressions sous "impRessourceEleveIdentVS" et
// enregistrées à la fermeture ; les cases les suivent à chaque clic.
OptionsDossierVS& OptionsImpDossierVS();

} // namespace tvl
