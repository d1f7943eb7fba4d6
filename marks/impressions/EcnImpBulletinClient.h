#pragma once
// The printout of the report-card appraisals of a class or group, service by service, as the entry
// by service shows them: for each pupil the number of tests, the evolution, the reminder averages,
// his average and annual average and the appraisals A, B and C; then the class averages and,
// optionally, the service's general appraisal. Each service begins on a new page whose columns are
// those its template shows. The print command opens it while the entry by service is the report
// cards' current view; the services are chosen with the print panel's three resource radios.
#include <cstdint>
#include <string>
#include <vector>

#include "marks/bulletins/TvlAffBulletinClient.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "print/engine/VclQrReport.h"
#include "recordstore/Stockage.h"

class QGroupBox;

namespace tvl {

class TQRVCLImprimante;

// A text of at most N characters kept in a fixed record (UTF-8, so up to four bytes each).
template <size_t N>
struct TexteLigneClient {
    uint16_t Longueur;
    char Octets[4 * N];
    void Affecter(const std::string& texte);
    std::string Texte() const { return std::string(Octets, Longueur); }
};

// One line of the printed document; the report's row r is the line numbered r.
enum : int32_t {
    kLigneClientTitreService = 0,
    kLigneClientTitresColonnes = 1,
    kLigneClientEleve = 2,
    kLigneClientMoyennes = 3,
    kLigneClientTitreAppreciationGenerale = 4,
    kLigneClientAppreciationGenerale = 5,
    kLigneClientVide = 6,
};

struct LigneImpressionClient {
    uint32_t Numero;
    int32_t TypeLigne;
    int32_t LignesSupplementaires; // rows after this one that a pupil row covers
    uint8_t Remplissage;           // drawn by no routine
    TexteLigneClient<50> Nom;
    TexteLigneClient<20> Classe;
    TexteLigneClient<100> NombreDevoirs;
    TexteLigneClient<10> Evolution;
    uint8_t EvolutionGrisee;
    TexteLigneClient<10> Moyenne1;
    uint8_t Moyenne1Grisee;
    TexteLigneClient<10> Moyenne2;
    uint8_t Moyenne2Grisee;
    TexteLigneClient<10> MoyenneEleve;
    TexteLigneClient<10> MoyenneAnnee;
    uint8_t MoyenneAnneeGrisee;
    TexteLigneClient<255> AppreciationA;
    uint8_t AppreciationAGrisee;
    TexteLigneClient<255> AppreciationB;
    uint8_t AppreciationBGrisee;
    TexteLigneClient<255> AppreciationC;
    uint8_t AppreciationCGrisee;
    uint8_t ServicePrincipal;
    uint16_t Colonnes; // the service's column set (kColBc… bits)
};

class TFicheImpBulletinClient : public vcl::TForm {
public:
    explicit TFicheImpBulletinClient(QWidget* owner = nullptr);
    ~TFicheImpBulletinClient() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxContenu = nullptr;
    vcl::TCheckBox* CheckBoxAppreciationGenerale = nullptr;
    // Left by the creation when there is nothing to print: the dispatcher shows it instead.
    std::string Erreur;

    void FormShow();
    void FormClose();
    void CheckBoxAppreciationGeneraleClick();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    // Buttons 1 (preview) and 2 (print); true when the report says it printed.
    bool Imprimer(bool apercu);

    // For the tests: the kinds of the lines of the last run, in order (the document itself is freed
    // after each run), and the option.
    std::vector<int32_t> TypesLignes;
    std::vector<uint16_t> ColonnesLignes;
    bool AppreciationGenerale = true;
    bool VueGroupes = false;

private:
    void CreerLignesImpressionClient();
    void LibererLignesImpressionClient();
    void ViderLigneImpressionClient();
    void AjouterLigne();
    void AjouterLigneVideClient();
    void CompleterPageClient();
    void ReserverLignesClient(uint32_t n);
    void AjouterEnTeteService(bool suite);
    void AjouterBlocMoyennesClient();
    void AjouterAppreciationGeneraleService();
    int32_t LignesNecessaires() const;
    void ConstruireBlocService();
    void ImprimerService(uint32_t service);
    void ConstruireImpressionBulletinClient();
    uint32_t CompterServicesTous();
    // The width of an appraisal column for the column set, in tenths of a millimetre.
    double LargeurAppreciation(uint16_t colonnes) const;
    std::vector<std::string> Envelopper(const std::string& texte) const;
    LigneImpressionClient& Ligne() const;

    TTableStockage* lignes_ = nullptr;
    ContexteBulletinClient contexte_;
    uint32_t numero_ = 0;      // lines added
    uint32_t parPage_ = 0;     // P
    uint16_t colonnes_ = 0;    // the set of the service being added
    uint32_t periode_ = 0;
};

// The print command while the entry by service is the report cards' current view: with
// requeteSeule only whether there is a printout; otherwise the form is opened (or the reason shown).
bool LancerImpressionBulletinClient(bool requeteSeule);

void InitialiserImpBulletinClient();
void FinaliserImpBulletinClient();

} // namespace tvl
