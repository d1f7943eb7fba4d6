#pragma once
// Which pupil files the file view shows: each file's extracted flag, a display state written without
// command, journal entry or modified mark. The dialog adds, removes or keeps only the files of one
// category within two dates and, optionally, of chosen reasons; the menu commands extract every file,
// only the files selected in the view, or take the selected ones out. The last criteria applied are
// remembered and mentioned in the view's title.
#include <QComboBox>
#include <QWidget>
#include <cstdint>
#include <set>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "schoollife/discipline/LignesDossier.h"

namespace tvl {

enum ModeExtractionDossiers : int { kExtractionAjouter = 1, kExtractionEnlever = 2, kExtractionExtraire = 3 };

// The file of that date, category and reason (record numbers) meets the criteria: its day within the
// dates, its category, and its reason among those chosen when some are.
bool DossierSatisfaitCriteresExtraction(const CriteresExtraction& criteres, double date, uint8_t categorie, uint32_t objet);
// Every file visited: add sets the flag of those that match, remove clears it, extract gives each
// file whether it matches. The criteria become the remembered ones.
void AppliquerExtractionDossiers(const CriteresExtraction& criteres, int mode);
void MarquerTousDossiersExtraits(uint8_t valeur);

// The menu commands; they act on the file view's list and need it docked.
void ToutExtraireDossiers();
void ExtraireSelectionDossiers();
void EnleverSelectionDossiers();
void OuvrirExtractionDossiers();

class TFicheExtractionDossier : public vcl::TForm {
public:
    explicit TFicheExtractionDossier(QWidget* owner = nullptr);
    ~TFicheExtractionDossier() override;

    vcl::TDateTimePicker* DTDebut;
    vcl::TDateTimePicker* DTFin;
    QComboBox* ComboCategorie;
    TVyxSortedStringList* ListeMotifs;
    TVyxPanel* PanelBoutons;
    vcl::TButton* ButtonAnnuler;
    vcl::TButton* ButtonAjouter;
    vcl::TButton* ButtonEnlever;
    vcl::TButton* ButtonExtraire;

    CriteresExtraction CriteresEnCours;
    // The chosen category's reasons in label order, one per row.
    std::vector<uint32_t> Motifs;

    void ComboCategorieChange();
    // The reason of that row (from 1) ticked or unticked.
    void BasculerMotif(int ligne);
    void AppliquerExtractionDossier(int mode);

private:
    void RemplirMotifs();
};

void InitialiserExtractionDossiers();
void FinaliserExtractionDossiers();

} // namespace tvl
