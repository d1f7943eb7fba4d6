#pragma once
// The pupil-file reasons dialog: one list per file category, where reasons are created, renamed and
// deleted (those in use stay). The file view's settings button and the file dialog's reason button
// open it.
#include <array>

#include "platform/vcl/Forms.h"

class QLabel;

namespace tvl {

class TVyxPanel;
class TVyxSortedStringList;
class TVyxSpeedButton;

class TFicheMotifDossier : public vcl::TForm {
public:
    explicit TFicheMotifDossier(QWidget* owner = nullptr);
    ~TFicheMotifDossier() override;

    // By category: behaviour, health, family and social, miscellaneous.
    std::array<TVyxSortedStringList*, 4> Listes{};
    std::array<QLabel*, 4> Labels1{}, Labels2{};
    // Each in its category's colour.
    std::array<TVyxPanel*, 4> Panels1{};
    TVyxSpeedButton* BtnFermer;

    // The lists' columns and rows, for the logged-in user's rights.
    void DeclarerListes();
    void Actualiser();
    // The reason of a row of a category's list (row 1 = the first data row); 0 past the end.
    static uint32_t MotifDeLigne(uint8_t categorie, int ligne);
    static int LigneDuMotif(uint8_t categorie, uint32_t motif);
    // Administrators in modification create, rename and delete; everyone else reads.
    static bool Modifiable();
};

extern TFicheMotifDossier* FicheMotifDossier;

// Shows the dialog modally; True when it was closed with its button.
bool OuvrirMotifsDossier();
void FinaliserMotifsDossier();

} // namespace tvl
