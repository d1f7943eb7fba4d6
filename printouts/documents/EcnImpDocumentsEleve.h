#pragma once
// Le lot de documents par élève : pour les élèves choisis sur l'écran des classes, des groupes ou des
// élèves, les documents cochés parmi onze, élève après élève, chacun produit par sa propre fiche
// d'impression construite cachée (son constructeur de lot) et menée en silence ; ou le seul document
// qui répond à la page montrée de la fiche de l'élève. La fiche ne dessine rien elle-même.
//
// Sans imprimante, un passage enregistre un seul PDF : le fichier demandé une fois, chaque document
// écrit à la suite (TLotPdf, print/dialogs/SortiePdf.h), le fichier mis à sa place quand le passage
// est complet ; vers une imprimante, chaque document est son propre travail.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "printouts/sheets/EcnImpRessourceClasseIdent.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tvl {

class TQRVCLImprimante;
class TVyxPanel;

// Les bits du masque des documents cochés.
enum : uint16_t {
    kDocFiche = 0x0001,
    kDocReleve = 0x0002,
    kDocBulletin = 0x0004,
    kDocBrevet = 0x0008,
    kDocSuiviPluriannuel = 0x0010,
    kDocOrientation = 0x0020,
    kDocVieScolaire = 0x0040,
    kDocRecapitulatifAbsence = 0x0080,
    kDocSuiviAbsence = 0x0100,
    kDocCumulAbsence = 0x0200,
    kDocSanction = 0x0400,
};
constexpr uint16_t kMasqueDocumentsParDefaut = 0x0086;
constexpr size_t kNombreDocumentsEleve = 11;

// Un document tel que le lot le mène : sa fiche construite cachée, ses réglages montrés (mode 1),
// puis imprimé en silence (mode 2) pour un élève ou pour l'ensemble choisi.
class TDocumentLot {
public:
    virtual ~TDocumentLot() = default;
    // Les copies du lot, pour le document qui n'a pas de panneau.
    int32_t Copies = 1;
    // Le panneau qui reçoit les copies et le noir et blanc du lot ; nul pour le bulletin.
    virtual TQRVCLImprimante* Panneau() = 0;
    // Le mode du panneau et du rapport de la fiche : 1 ses réglages, 2 en silence.
    virtual void DefinirMode(uint8_t mode) = 0;
    // Les élèves sélectionnés plutôt que l'extraction.
    virtual void DefinirSelection(bool selection) = 0;
    virtual void MontrerReglages() = 0;
    // 1 aperçu, 2 impression ; `eleve` seul, ou 0 pour l'ensemble choisi. Vrai quand il a produit.
    virtual bool Imprimer(uint32_t bouton, uint32_t eleve) = 0;
};

// Ce que le lot donne à la construction d'un document : les élèves choisis, lus à chaque passage.
using TDemandeLot = std::function<DemandeFicheEleve()>;

// Une ligne de la table des documents, dans l'ordre des cases, qui est aussi celui d'un élève.
struct DocumentEleve {
    uint16_t Bit;
    const char* Mot;          // le mot des noms de la case, du bouton et du libellé
    const char* CleLibelle;
    bool Periode;             // le document concerne la période : " (*)"
    bool PeriodeSurRessources; // " (*)" seulement depuis les classes et les groupes
    std::function<bool()> Droit;
    // Nulle : le document n'est pas encore construit, jamais offert.
    std::function<std::unique_ptr<TDocumentLot>(QWidget* owner, TDemandeLot lot)> Creer;
};
const std::array<DocumentEleve, kNombreDocumentsEleve>& DocumentsEleve();
// Le rang dans la table du document de ce bit ; -1 sans lui.
int RangDocumentEleve(uint16_t bit);

// Le document de la page montrée de la fiche de l'élève (pages 0 à 11 ; la page des absences selon
// le mode d'affichage de sa vue, 1 à 3) ; 0 sans document (la page de l'emploi du temps).
uint16_t DocumentDeLaPage(int page, uint8_t affichageAbsences);

// Le texte de la légende : la période courante, l'année complète, ou rien.
std::string LegendeDocumentsEleve(bool anneeComplete, const std::string& nomPeriode);

class TFicheImpDocumentsEleve : public vcl::TForm {
public:
    // `demande` : l'écran d'où la commande part, ses élèves sélectionnés et son extraction.
    TFicheImpDocumentsEleve(QWidget* owner, std::function<DemandeFicheEleve()> demande);
    ~TFicheImpDocumentsEleve() override;

    // Rempli à la construction quand il n'y a rien à imprimer : la commande le dit à la place.
    std::string Erreur;
    uint16_t Masque = kMasqueDocumentsParDefaut;
    int32_t Compteur = 0;

    TQRVCLImprimante* QRVCLImprimanteBidon = nullptr;
    TQRVCLReport RapportBidon;
    TVyxPanel* PanelNombreEleves = nullptr;
    QLabel* LabelNombreEleves = nullptr;
    std::array<QCheckBox*, kNombreDocumentsEleve> CheckBox{};
    std::array<QPushButton*, kNombreDocumentsEleve> Button{};
    std::array<QLabel*, kNombreDocumentsEleve> Label{};
    QLabel* LabelLegende = nullptr;
    QPushButton *ButtonFermer = nullptr, *ButtonApercu = nullptr, *ButtonImprimerDocCourant = nullptr,
                *ButtonImprimerDocCoche = nullptr;

    void FormShow();
    void FormClose();
    void CheckBoxClick(size_t rang);
    void ButtonParametresClick(size_t rang);
    void ButtonApercuClick() { ImprimerDocumentCourant(1); }
    void ButtonImprimerDocCourantClick() { ImprimerDocumentCourant(2); }
    void ButtonImprimerDocCocheClick();
    void ConfigurationImprimante();

    // Le document est offert : son droit, et il est construit.
    bool Offert(size_t rang) const;
    // L'emplacement de la case d'un document (la fiche toujours 0), -1 caché.
    int Emplacement(size_t rang) const;
    // Les documents d'un passage : cochés et offerts, dans l'ordre d'un élève.
    std::vector<size_t> DocumentsDuPassage() const;
    // Le dernier passage a été interrompu.
    bool Interrompu() const { return interrompu_; }

private:
    void ImprimerDocumentCourant(uint32_t mode);
    // Un document mené : réglages (settings) ou produit ; l'avancée de la jauge ensuite.
    void MenerDocument(size_t rang, bool reglages, uint32_t mode, uint32_t eleve);
    // Le passage vers le PDF du lot sans imprimante ; faux quand l'utilisateur renonce.
    template <class F> bool Passage(bool impression, F&& travail);
    void CreerDocuments();
    void Disposer();

    std::function<DemandeFicheEleve()> lireDemande_;
    DemandeFicheEleve demande_;
    std::array<std::unique_ptr<TDocumentLot>, kNombreDocumentsEleve> documents_;
    bool interrompu_ = false;
    bool enPassage_ = false;
};

// Les élèves de l'écran courant : sa sélection et son extraction.
DemandeFicheEleve DemandeDocumentsEleveEcran();
// La commande d'impression de l'écran des classes, des groupes ou des élèves.
bool LancerImpDocumentsEleve(bool requeteSeule);

void InitialiserImpDocumentsEleve();
void FinaliserImpDocumentsEleve();

} // namespace tvl
