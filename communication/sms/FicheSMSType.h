#pragma once
// The SMS templates' page of the templates container: the templates (label and category) on the left,
// the text of the selected one on the right in a spell-checked editor, with a button that inserts the
// merge field of its category. The list-and-editor panel can be lent to the SMS composition, which
// lists only the templates suited to its recipients.
#include <QTextEdit>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclSaisie.h"
#include "platform/vcl/Forms.h"
#include "tables/viescolaire/TvlSMSType.h"

class QLabel;
class QPushButton;

namespace tvl {

class TVyxSortedStringList;
class TVyxCustomList;

struct LigneListeSMSType {
    uint32_t Numero = 0; // the template's record number
};

class TFicheSMSType : public vcl::TForm {
public:
    // genre: the recipient kind of the composition (2 teachers, 5 pupils, 6 guardians, 8 staff),
    // 0 for every template.
    explicit TFicheSMSType(uint8_t genre = 0);

    QWidget* PanelSMSType = nullptr;
    QWidget* PanelTitreModele = nullptr;
    QLabel* LabelTitre = nullptr;
    QWidget* PanelBoutons = nullptr;
    QWidget* PanelListeModeleSMSType = nullptr;
    TVyxSortedStringList* ListeSMSType = nullptr;
    QWidget* PanelModele = nullptr;
    QLabel* PanelTitreMiseEnPage = nullptr;
    QPushButton* BtnAjouterPrenom = nullptr;
    QLabel* LabelLimitation = nullptr;
    QTextEdit* MemoTexte = nullptr;

    uint8_t GenreRessourceSMS = 0;
    // The text typed is stored into its template when another one is shown; the SMS composition
    // stores it only through its "save and send".
    bool SauverEnChangeant = true;
    uint32_t SMSTypeCourantNumero = 0; // the template shown, 0 none
    SMSType SMSTypeEdite{};
    std::vector<LigneListeSMSType> Lignes;

    void RemplirListeSMSType();
    void AfficherSMSTypeCourant();
    void SauverMemoSMS();
    void BtnAjouterPrenomClick();
    void BtnSupprimerClick();

private:
    void SaisirLibelleSMSType(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    void ChoisirCategorieSMSType(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    const LigneListeSMSType* LigneDe(int row) const;
    int RangeeDe(uint32_t numero) const;
    void Options();
    void Refuser();
    int ligneCourante_ = -1;
    std::vector<int> pointeurs_;
};

// The category key of a template and the merge field its button inserts.
const char* CleCategorieSMSType(uint8_t destinataire, uint8_t genreInfo);
const char* ChampCategorieSMSType(uint8_t destinataire, uint8_t genreInfo);
const char* CleBoutonCategorieSMSType(uint8_t destinataire, uint8_t genreInfo);
// Whether a template suits the composition's recipient kind (0 or another value: all).
bool SMSTypeConvientAuGenre(uint8_t genre, uint8_t destinataire, uint8_t genreInfo);

// The page's routines, called by the templates container.
void AfficherPageSMSType(QWidget* hote, int32_t argument);
void MasquerPageSMSType();
void RemplirListeSMSType();
// The page's screen while it is shown, else null.
TFicheSMSType* FicheSMSTypeAffichee();
bool PageSMSTypeActive();

void InitialiserFicheSMSType();
void FinaliserFicheSMSType();

} // namespace tvl
