#pragma once
// The settings of pupil files and discipline shown in the settings dialog: the behaviour reasons with
// their automatic-file switch, the punishment natures with their kind, the sanction natures; each
// with its SMS template. One list serves the two nature tabs. Every change is written at once through
// the record tables' journalled mutators.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclSaisie.h"
#include "platform/vcl/Forms.h"

class QLabel;
class QTabWidget;

namespace tvl {

class IListeCellules;
class TVyxSortedStringList;

// A reason's label typed in place over a list cell: a new reason of the category when `motif` is 0,
// else that reason renamed. A label its category already has beeps and says so. True when written.
bool SaisirLibelleMotifDossier(IListeCellules& liste, int colonne, int ligne, TypeToucheDeValidation& touche, uint8_t categorie,
                               uint32_t motif);
// A file, a punishment or a sanction has the reason.
bool MotifDossierUtilise(uint32_t motif);
// Does not ask whether the reason is used: the caller does.
bool SupprimerMotifDossier(uint32_t motif);

// The tabs in the order the callers number them.
enum OngletParametreDossier : int { opdMotifs = 0, opdSanctions = 1, opdPunitions = 2 };

class TFicheParametreDossier : public vcl::TForm {
public:
    explicit TFicheParametreDossier(QWidget* owner = nullptr);
    ~TFicheParametreDossier() override;

    QWidget* PanelDossier;
    QTabWidget* PageDossier;
    QWidget *TabMotif, *TabPunitions, *TabSanction;
    TVyxSortedStringList* ListeComportement;
    TVyxSortedStringList* ListeCommune;
    QLabel *LabelMotifs, *TitreSelectionMotifs;
    QLabel *LabelPunitions, *TitreSelectionPunitions;
    QLabel *LabelSanctions, *TitreSelectionSanctions;
    QWidget* PanelFondCommentaire;
    QLabel *L1, *L2, *L3, *L4;

    // The tab shown by its caller's number; other values keep the current one.
    void ChoisirOnglet(int onglet);
    // The tab of that page index made ready: comment texts, list declared and filled.
    void PreparerOnglet(int index);
    // The list of the shown tab filled again from the tables.
    void Actualiser();

    // What each row stands for (row 1 = the first under the fixed rows); 0 past the end.
    uint32_t MotifDeLigne(int ligne) const;
    uint32_t NatureDeLigne(int ligne) const;
    int LigneDuMotif(uint32_t motif) const;
    int LigneDeLaNature(uint32_t nature) const;
    // Which nature list the shared list shows now: true punishments, false sanctions.
    bool ListePunitions() const { return ongletCommun_ == opdPunitions; }

    // The label of a punishment nature waiting for its kind on the creation row.
    std::string NatureEnCreation;

    // The reasons and natures lists may be changed by the logged-in user.
    static bool MotifsModifiables();
    static bool NaturesModifiables();

private:
    void DeclarerMotifs();
    void DeclarerNatures(bool punitions);
    void RemplirMotifs();
    void RemplirNatures();
    void SupprimerMotifsChoisis();
    void SupprimerNaturesChoisies();
    void BasculerDossierAutomatique(uint32_t motif);
    void CompterMotifs();
    void CompterNatures();
    std::vector<uint32_t> motifs_, natures_;
    int ongletCommun_ = -1;
    bool preparation_ = false;
};

extern TFicheParametreDossier* FicheParametreDossier;

// The form built into the host on that tab (0 reasons, 1 sanctions, 2 punishments; other values:
// the first tab); a form left from an earlier opening is given back first.
int32_t AfficherParametresDossier(QWidget* hote, int32_t onglet);
// The entry windows reload their lists, the form goes back to the open-form registry.
void MasquerParametresDossier();
void ChoisirOngletDossier(int onglet);
void FinaliserParametresDossiers();

// A pupil-file dialog is running: the settings tabs do not change under it. The dialog holds a
// TDossierEnCreation for as long as it runs.
bool DossierEnCreation();
class TDossierEnCreation {
public:
    TDossierEnCreation();
    ~TDossierEnCreation();
    TDossierEnCreation(const TDossierEnCreation&) = delete;
    TDossierEnCreation& operator=(const TDossierEnCreation&) = delete;
};

} // namespace tvl
