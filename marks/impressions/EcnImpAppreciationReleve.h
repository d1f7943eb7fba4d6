#pragma once
// The printout of the transcript appraisals from the appraisal pages of the transcripts sheet
// (by class or by group): service by service, a title (teacher, class or group, subject, period),
// one block per pupil (name, class for a group, tests, average, appraisal) never split across
// pages when it fits on one, and the class averages, never alone at a page top without a title.
// Each service starts a page; a service ending exactly at a page end adds no blank page.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"
#include "tables/notes/TvlAffAppreciationReleve.h"

namespace tvl {

class TQRVCLImprimante;

// Row kinds.
enum : uint8_t { kLigneAppRelVide = 0, kLigneAppRelTitre = 1, kLigneAppRelEntete = 2, kLigneAppRelEleve = 3, kLigneAppRelMoyennes = 4 };

struct TypeLigneAppreciationReleve {
    int32_t Numero;
    uint8_t Genre;
    ShortString<75> Texte1;
    ShortString<75> Texte2;
    ShortString<10> Texte3;
    ShortString<10> Texte4;
    ShortString<255> Appreciation;
    uint8_t Editable;
    uint8_t Grise;
    int32_t Etendue; // on a pupil block's first row: its rows
};

// The page arithmetic of the row table, P rows a page: whether a count is at a page start, the rows
// left on its page, and whether a block of n rows must go to the next page (not at a page start,
// and it would fit on a fresh page under its title rows, but not in what is left).
struct PagesAppreciationReleve {
    uint32_t ParPage;
    bool DebutPage(uint32_t lignes) const { return lignes % ParPage == 0; }
    uint32_t Reste(uint32_t lignes) const { return ParPage - lignes % ParPage; }
    bool Deplacer(uint32_t lignes, uint32_t bloc, uint32_t titre) const {
        return !DebutPage(lignes) && bloc > Reste(lignes) && bloc + titre <= ParPage;
    }
};

class TFicheImpAppreciationReleve : public vcl::TForm {
public:
    explicit TFicheImpAppreciationReleve(QWidget* owner = nullptr);
    ~TFicheImpAppreciationReleve() override;

    TQRVCLImprimante* QRVCLImprimante = nullptr;
    TQRVCLReport QRVCLReport1;
    // Left by the creation when there is nothing to print: the dispatcher shows it instead.
    std::string Erreur;
    uint8_t GenreRessource = 3;

    void FormShow();
    void FormClose();
    void QRVCLImprimanteInitialiserLesParametres();
    void QRVCLImprimanteClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

    // What the last run built, for the tests (the table itself is freed after each run).
    struct LigneConstruite {
        uint8_t Genre;
        std::string Texte1, Texte2, Texte3, Texte4, Appreciation;
        bool Editable, Grise;
        int32_t Etendue;
    };
    std::vector<LigneConstruite> LignesConstruites;
    uint32_t LignesParPage = 0;

private:
    void CalculerLignesAppreciationsReleve();
    void ImprimerAppreciationsService(uint32_t service);
    void AjouterTitre(bool suite, bool entetes);
    uint32_t LignesTitre(bool entetes) const;
    void CompleterPage();
    TypeLigneAppreciationReleve& NouvelleLigne();
    void Ajouter();
    std::string TitreProfesseur(bool suite) const;
    std::string DetailsService() const;
    TTableStockage* lignes_ = nullptr;
    uint32_t nombre_ = 0;
    double largeurs_[5] = {};   // tenths of millimetres
    int32_t pixels_[5] = {};    // printer pixels
    uint32_t service_ = 0;      // the service printed
    TableauAppreciationsReleve tableau_;  // its rows, built for each service printed
    uint32_t periode_ = 0;
};

// The print command while an appraisal page of the transcripts is shown: with requeteSeule only
// whether it answers; otherwise the form, or the reason there is nothing to print.
bool LancerImpressionAppreciationReleve(bool requeteSeule);

void InitialiserImpAppreciationReleve();
void FinaliserImpAppreciationReleve();

} // namespace tvl
