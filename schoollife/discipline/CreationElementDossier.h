#pragma once
// The item choice dialog of pupil files: the absences, lateness, exemptions, punishments, sanctions or
// communications of some pupils, shown (mode 0) or picked to become items of a file (mode 2); in mode 2
// a new communication may be entered instead. The candidates are rows held from the opening to the
// closing, one per record offered, shown by their key.
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

constexpr uint8_t kModeElementDossierConsultation = 0;
constexpr uint8_t kModeElementDossierAjout = 2;

struct CandidatElement {
    ShortString<40> NomEleve;
    ShortString<40> LibelleDate;
    ShortString<40> Libelle1;
    ShortString<40> Libelle2;
    ShortString<40> Libelle3;
    ShortString<40> Libelle4;
    ShortString<2> MarqueRA; // "RA": a settled absence or lateness
    double DateCandidat;
    uint32_t NumeroObjet;
    uint32_t TypeContact; // communications: their contact type; letters: the letters'
    int32_t CleTri;
    uint8_t EstCourrier; // NumeroObjet is a sent letter, filed through its communication
};

// Key 1 is the display order; the others are the sort columns'.
constexpr uint32_t kIndexCandidatsTri = 1, kIndexCandidatsDate = 2, kIndexCandidatsLibelle1 = 3, kIndexCandidatsLibelle2 = 4,
                   kIndexCandidatsLibelle3 = 5, kIndexCandidatsLibelle4 = 6, kIndexCandidatsNom = 7, kIndexCandidatsRA = 8;

// The candidates of that kind for the pupils, in their order; for communications, each pupil's sent
// letters, then his communications made for no letter. With `extraction`, absences, lateness,
// exemptions and punishments already in a file are left out.
void RemplirCandidats(uint8_t genre, const std::vector<uint32_t>& eleves, bool extraction);
void LibererCandidats();
// The rows, null between two openings.
const std::vector<CandidatElement>* CandidatsElement();
uint32_t CandidatsNombre();
// From 1, in display order.
std::optional<CandidatElement> CandidatALaPosition(uint32_t position);
// Each key becomes the row's position in that column's order; False (nothing changed) for a column
// that does not sort.
bool TrierCandidats(const std::string& colonne);

class TFicheCreationElementDossier : public vcl::TForm {
public:
    explicit TFicheCreationElementDossier(uint8_t mode, QWidget* owner = nullptr);
    ~TFicheCreationElementDossier() override;

    TVyxPanel* PanelListe;
    TVyxPanel* PanelChoixSelection;
    vcl::TLabel* LabelChoixSelection;
    QCheckBox* CBChoixSelection;
    TVyxPanel* PanelExtraction;
    QCheckBox* CBExtraction;
    TVyxPanel* PanelFondListe;
    TVyxSortedStringList* ListeElement;
    TVyxPanel* PanelChoixCreation;
    vcl::TLabel* LabelChoixCreation;
    QCheckBox* CBChoixCreation;
    vcl::TLabel* LabelNombreMoyen;
    TVyxPanel* PanelCommentaire;
    vcl::TLabel* LabelCommentaire;
    QPlainTextEdit* EditCommentaire;
    TVyxPanel* PAnelCommunication;
    vcl::TDateTimePicker* DTDateCourrier;
    QComboBox* ComboAction;
    QComboBox* CBAgent;
    QToolButton* BtnAgent;
    QComboBox* CBResponsable;
    QRadioButton* RBEnvoi;
    QRadioButton* RBReception;
    TVyxPanel* PanelBoutons;
    vcl::TButton* BtnValider;
    vcl::TButton* BtnAnnuler;

    uint8_t Mode;
    uint8_t Genre = 0;
    std::vector<uint32_t> Eleves;
    uint32_t Objet = 0;
    // The validation adds the rows chosen rather than creating a communication.
    bool ChoisirExistants = true;
    // The staff of CBAgent's entries, the empty first one 0.
    std::vector<uint32_t> Agents;

    void Preparer(const std::string& titre, uint8_t genre, const std::vector<uint32_t>& eleves, uint32_t objet);
    void Disposer();
    void ListeElementSurSelection();
    void CBChoixClick(QCheckBox* clique);
    void CBExtractionClick();
    void RBEnvoiReceptionClick();
    void BtnEditionEtSelectionClick();
    void ListeElementSurTrierColonnes();
    void ListeElementMouseMove(int x, int y);
    // What the validation writes: items of the file, or a new communication and its item.
    void Valider();

private:
    bool dansChoix_ = false;
    void DeclarerColonnes();
};

// `genre` 0 absences to 5 communications; `objet` the file in addition mode, 0 in consultation.
vcl::TModalResult ChoisirElementsDossier(const std::string& titre, uint8_t genre, const std::vector<uint32_t>& eleves,
                                         uint8_t mode, uint32_t objet);
// The dialog while it runs; null otherwise.
TFicheCreationElementDossier* FicheCreationElementDossier();

} // namespace tvl
